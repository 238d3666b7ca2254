/*
 * Combines two facts, whether the button is interactable and whether it is selected, into one
 * named look shown through a state manager. The look is worked out when one of the ChangeStateTo
 * methods is called, so a caller that changes the selection calls them afterwards. The warning
 * icon is independent of the look.
 */
#pragma once
// A quality button of the Advanced tab: a radio button with a warning icon and four looks
// (active or inactive, each selected or not).
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"

namespace Game::Presentation::UI::Popups {

class GraphicsOptimisationRadioButton final
    : public Engine::Cloneable<GraphicsOptimisationRadioButton, Quarrowe::Common::UxLibrary::UXLibRadioButton> {
public:
    static constexpr const char* _activeDeselectState = "ActiveDeselect";
    static constexpr const char* _activeSelectState = "ActiveSelect";
    static constexpr const char* _inactiveDeselectState = "InactiveDeselect";
    static constexpr const char* _inactiveSelectState = "InactiveSelect";

    GraphicsOptimisationRadioButton() = default;
    GraphicsOptimisationRadioButton(const GraphicsOptimisationRadioButton&) = default;

    Engine::Ref<Engine::UIRect> _waringImageRT;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // Reads the icon object's own active flag, so no separate bool can drift from what is set;
    // without an icon it is false.
    bool IsWarning() const { return _waringImageRT && _waringImageRT->SceneObject()->ActiveSelf(); }
    void SetIsWarning(bool value) {
        if (_waringImageRT) _waringImageRT->SceneObject()->SetActive(value);
    }
    void ChangeStateToActive() {
        SetInteractable(true);
        ChangeState(IsSelected() ? _activeSelectState : _activeDeselectState);
    }
    // A selected button that is locked gets "InactiveSelect", so the current choice stays
    // recognisable while it cannot be clicked.
    void ChangeStateToInactive() {
        SetInteractable(false);
        ChangeState(IsSelected() ? _inactiveSelectState : _inactiveDeselectState);
    }

    // The base class has references of its own to remap, so its version has to run too.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibRadioButton::RemapReferences(map);
        map(_waringImageRT);
        map(_stateManager);
    }
    std::string TypeName() const override { return "GraphicsOptimisationRadioButton"; }

private:
    void ChangeState(const char* state) {
        if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
    }
};

} // namespace Game::Presentation::UI::Popups
