/*
 * Pairs a state holding a name and rect references with a manager that inherits its whole change
 * of state from UIStateManagerOf. The current state is left before the new one is entered, so a
 * rect listed in both ends up shown.
 */
#pragma once
// Named states that show a list of UI rects when entered and hide them when left.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UIStateManagerOf.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIState.h"

namespace Quarrowe::Common::UxLibrary {

// Shows or hides each rect's object, in order.
void SetObjectsActive(const std::vector<Engine::Ref<Engine::UIRect>>& rects, bool active);

class BasicUIState : public BaseUIState {
public:
    BasicUIState() = default;
    BasicUIState(std::string name, std::vector<Engine::Ref<Engine::UIRect>> uiRectObjects)
        : _name(std::move(name)), _uiRectObjects(std::move(uiRectObjects)) {}

    const std::string& Name() const override { return _name; }
    void Enter() override { SetObjectsActive(_uiRectObjects, true); }
    void Exit() override { SetObjectsActive(_uiRectObjects, false); }

    // UIStateManagerOf calls this on each non-null state, so a state type used there must offer it
    // although BaseUIState is not overridden here.
    void RemapReferences(const Engine::ReferenceMap& map) { map(_uiRectObjects); }

private:
    std::string _name;
    std::vector<Engine::Ref<Engine::UIRect>> _uiRectObjects;
};

class BasicUIStateManager : public Engine::Cloneable<BasicUIStateManager, UIStateManagerOf<BasicUIState>> {
public:
    BasicUIStateManager() = default;
    BasicUIStateManager(const BasicUIStateManager&) = default;

    std::string TypeName() const override { return "BasicUIStateManager"; }
};

} // namespace Quarrowe::Common::UxLibrary
