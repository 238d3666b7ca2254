#pragma once
// Named states that show a list of UI rects and apply colour setters when entered; a state can
// also be entered with colours the caller passes, one per setter.
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UIStateSetters.h"

namespace Quarrowe::Common::UxLibrary {

class ColorsUIState : public BaseUIState {
public:
    ColorsUIState() = default;
    ColorsUIState(std::string name, std::vector<Engine::Ref<Engine::UIRect>> uiRectObjects,
                  std::vector<ColorSetter> colorSetters)
        : _name(std::move(name)), _uiRectObjects(std::move(uiRectObjects)), _colorSetters(std::move(colorSetters)) {}

    const std::string& Name() const override { return _name; }
    void Enter() override;
    // The first setter takes color, setter k takes addtionalColors[k - 1] where that exists; the
    // others keep their colours.
    void Enter(const Engine::Color& color, const std::vector<Engine::Color>& addtionalColors);
    // Hides the objects only.
    void Exit() override { SetObjectsActive(_uiRectObjects, false); }

    void RemapReferences(const Engine::ReferenceMap& map);

private:
    std::string _name;
    std::vector<Engine::Ref<Engine::UIRect>> _uiRectObjects;
    std::vector<ColorSetter> _colorSetters;
};

class ColorsUIStateManager : public Engine::Cloneable<ColorsUIStateManager, UIStateManagerOf<ColorsUIState>> {
public:
    ColorsUIStateManager() = default;
    ColorsUIStateManager(const ColorsUIStateManager&) = default;

    using UIStateManagerOf<ColorsUIState>::ChangeStateTo;
    void ChangeStateTo(const std::string& newStateName, const Engine::Color& color,
                       const std::vector<Engine::Color>& addtionalColors);

    std::string TypeName() const override { return "ColorsUIStateManager"; }
};

} // namespace Quarrowe::Common::UxLibrary
