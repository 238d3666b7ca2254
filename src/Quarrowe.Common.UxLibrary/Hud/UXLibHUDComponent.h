#pragma once
// A HUD element shown and hidden through its graph in five named states. A delayed hide (used
// around flying rewards) runs by itself: a later plain hide only records the state.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"

namespace Quarrowe::Common::UxLibrary {

enum class UXLibComponentState : int {
    Shown = 0,
    Hidden = 1,
    HiddenDelayed = 2,
    HiddenImmediate = 3,
    ShownDelayed = 4
};

enum class AnimationDirection : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class UXLibHUDComponent : public Engine::Cloneable<UXLibHUDComponent> {
public:
    UXLibHUDComponent() = default;
    UXLibHUDComponent(const UXLibHUDComponent& other)
        : Engine::Cloneable<UXLibHUDComponent>(other), CustomShowEventName(other.CustomShowEventName),
          Animations(other.Animations), _hideDirection(other._hideDirection) {}

    std::string CustomShowEventName;
    UXLibAnimations Animations;

    AnimationDirection HideDirection() const noexcept { return _hideDirection; }
    void SetHideDirection(AnimationDirection direction) noexcept { _hideDirection = direction; }
    UXLibComponentState CurrentState() const noexcept { return _currentState; }

    void SetState(UXLibComponentState newState);
    void SetVisibility(bool isVisible, bool isDelay);
    void HiddenDelayed() { SetState(UXLibComponentState::HiddenDelayed); }
    void HideImmediate() { SetState(UXLibComponentState::HiddenImmediate); }
    // On screen while a flying reward lands on it, leaving by itself afterwards.
    void SetVisibilityBeforeCollectAnimation();
    // The object's own flag, set directly: no event, no state change.
    bool IsVisible() const;
    void SetIsVisible(bool visible);

    void RemapReferences(const Engine::ReferenceMap& map) override { Animations.RemapReferences(map); }
    std::string TypeName() const override { return "UXLibHUDComponent"; }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    AnimationDirection _hideDirection = AnimationDirection::Top;
    bool _isInternalInitialize = false;
    UXLibComponentState _currentState = UXLibComponentState::Shown;
};

} // namespace Quarrowe::Common::UxLibrary
