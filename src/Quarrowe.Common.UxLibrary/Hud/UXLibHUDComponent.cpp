/*
 * Switches a HUD element between its states by playing named animation events. SetVisibility and
 * SetVisibilityBeforeCollectAnimation go through SetState, which runs the event and the show or
 * hide hook before it records the new state. IsVisible and SetIsVisible bypass all of that.
 */
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibHUDComponent::SetState(UXLibComponentState newState) {
    // Comes before the repeated-state check, so even a first request for Shown, the initial state,
    // passes the direction on. Later direction changes are not sent from here.
    if (!_isInternalInitialize) {
        _isInternalInitialize = true;
        Animations.SetAttribute("indexHideDirection", static_cast<int>(_hideDirection));
    }
    if (newState == _currentState) return;
    const bool fromDelayedHide = _currentState == UXLibComponentState::HiddenDelayed;
    switch (newState) {
    case UXLibComponentState::Shown:
        Animations.Play(CustomShowEventName.empty() ? std::string("OnShow") : CustomShowEventName, true);
        OnShow();
        break;
    case UXLibComponentState::ShownDelayed:
        Animations.Play("OnShowDelayed");
        OnShow();
        break;
    case UXLibComponentState::Hidden:
        // The delayed hide has already played its own event and called OnHide.
        if (!fromDelayedHide) {
            Animations.Play("OnHide");
            OnHide();
        }
        break;
    case UXLibComponentState::HiddenDelayed:
        Animations.Play("OnHideDelayed");
        OnHide();
        break;
    case UXLibComponentState::HiddenImmediate:
        if (!fromDelayedHide) Animations.Play("OnHideImmediate");
        break;
    }
    _currentState = newState;
}

void UXLibHUDComponent::SetVisibility(bool isVisible, bool isDelay) {
    if (!isVisible) {
        SetState(UXLibComponentState::Hidden);
    } else {
        SetState(isDelay ? UXLibComponentState::ShownDelayed : UXLibComponentState::Shown);
    }
}

void UXLibHUDComponent::SetVisibilityBeforeCollectAnimation() {
    if (_currentState == UXLibComponentState::Shown) return;
    // From Hidden, this plays the show event and then the delayed hide, ending in HiddenDelayed.
    SetState(UXLibComponentState::Shown);
    SetState(UXLibComponentState::HiddenDelayed);
}

bool UXLibHUDComponent::IsVisible() const { return SceneObject()->ActiveSelf(); }
void UXLibHUDComponent::SetIsVisible(bool visible) { SceneObject()->SetActive(visible); }

} // namespace Quarrowe::Common::UxLibrary
