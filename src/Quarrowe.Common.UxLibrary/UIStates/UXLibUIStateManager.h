/*
 * Extends the state that shows rects with references to modules, which are scene components the
 * state points to but does not own. The manager adds only its type name; lookup, first
 * initialisation and the copying of states come from UIStateManagerOf.
 */
#pragma once
// Named states that show a list of UI rects and enter their state modules when entered, and hide
// the rects and leave the modules when left.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BaseUXLibUIStateModule.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibUIState : public BaseUIState {
public:
    UXLibUIState() = default;
    UXLibUIState(std::string name, std::vector<Engine::Ref<Engine::UIRect>> uiRectObjects,
                 std::vector<Engine::Ref<BaseUXLibUIStateModule>> stateModules)
        : _name(std::move(name)), _uiRectObjects(std::move(uiRectObjects)), _stateModules(std::move(stateModules)) {}

    const std::string& Name() const override { return _name; }
    void Enter() override;
    void Exit() override;
    const std::vector<Engine::Ref<Engine::UIRect>>& UIRectObjects() const noexcept { return _uiRectObjects; }
    const std::vector<Engine::Ref<BaseUXLibUIStateModule>>& StateModules() const noexcept { return _stateModules; }

    // Copying a state copies its references as they are, so both lists have to pass through the
    // map for a copy to use its own rects and modules.
    void RemapReferences(const Engine::ReferenceMap& map) {
        map(_uiRectObjects);
        map(_stateModules);
    }

private:
    std::string _name;
    std::vector<Engine::Ref<Engine::UIRect>> _uiRectObjects;
    std::vector<Engine::Ref<BaseUXLibUIStateModule>> _stateModules;
};

class UXLibUIStateManager : public Engine::Cloneable<UXLibUIStateManager, UIStateManagerOf<UXLibUIState>> {
public:
    UXLibUIStateManager() = default;
    // The base copy constructor does not take over _isInternalInitialization, so a copy
    // initialises itself again on its first change.
    UXLibUIStateManager(const UXLibUIStateManager&) = default;

    std::string TypeName() const override { return "UXLibUIStateManager"; }
};

} // namespace Quarrowe::Common::UxLibrary
