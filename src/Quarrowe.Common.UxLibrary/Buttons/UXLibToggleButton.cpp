/*
 * Keeps an on/off state and shows it either through an event to the global graph core or by
 * switching two holders directly. The animated changes fall back to the immediate ones when the
 * graph link is disabled, and both immediate changes end in ShowOn.
 */
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"

#include "Quarrowe.Common.UxLibrary/Buttons/UXLibSelectableButton.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"

namespace Quarrowe::Common::UxLibrary {

Engine::UIRect* UXLibToggleButton::OnHolder() const { return SubComponentHolder(SubComponents, 0); }
Engine::UIRect* UXLibToggleButton::OffHolder() const { return SubComponentHolder(SubComponents, 1); }

void UXLibToggleButton::SetIsOn(bool on) {
    _isOn = on;
    if (on) {
        ChangeToOn();
    } else {
        ChangeToOff();
    }
}

void UXLibToggleButton::SetIsOnImmediately(bool on) {
    _isOn = on;
    if (on) {
        ChangeToOnImmediately();
    } else {
        ChangeToOffImmediately();
    }
}

void UXLibToggleButton::OnClick() {
    const bool wasOn = _isOn;
    // The state flips before the look changes, so an override of the change methods already sees
    // the new state. A click while on stores false, calls ChangeToOff and reports false.
    _isOn = !wasOn;
    if (wasOn) {
        ChangeToOff();
    } else {
        ChangeToOn();
    }
    InvokeClickAction(_isOn);
}

void UXLibToggleButton::ChangeToOn() {
    if (!Animations.Enabled) {
        ChangeToOnImmediately();
        return;
    }
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.PlayGlobal(GraphEventNames::TOGGLE_ON_GLOBAL_ANIM);
}

void UXLibToggleButton::ChangeToOff() {
    if (!Animations.Enabled) {
        ChangeToOffImmediately();
        return;
    }
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.PlayGlobal(GraphEventNames::TOGGLE_OFF_GLOBAL_ANIM);
}

void UXLibToggleButton::ShowOn(bool on) {
    // Fetching both holders first makes a missing one throw before anything moves.
    Engine::UIRect* onHolder = OnHolder();
    Engine::UIRect* offHolder = OffHolder();
    // Undo what an animation left of the holders' places.
    if (Animations.Enabled) {
        if (onHolder != nullptr) UIRectExtensions::SetPositionToZero(*onHolder);
        if (offHolder != nullptr) UIRectExtensions::SetPositionToZero(*offHolder);
    }
    if (on) {
        // The old look is hidden first, so the switch itself does not show both together.
        SetHolderActive(offHolder, false);
        SetHolderActive(onHolder, true);
    } else {
        SetHolderActive(onHolder, false);
        SetHolderActive(offHolder, true);
    }
}

void UXLibToggleButton::ChangeToOnImmediately() { ShowOn(true); }
void UXLibToggleButton::ChangeToOffImmediately() { ShowOn(false); }

} // namespace Quarrowe::Common::UxLibrary
