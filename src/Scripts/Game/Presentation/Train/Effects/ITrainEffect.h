#pragma once
// A train effect that the effects switcher may turn off inside marked areas of the world: it tells
// its kind and where it is, and hears when it enters or leaves an area of its kind. What it does
// then is its own business.
#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Train::Effects {

enum class EffectTypeEnum : int { SMOKE = 0, LIGHTS = 1, HORN = 2 };

class ITrainEffect {
public:
    virtual ~ITrainEffect() = default;
    virtual EffectTypeEnum GetEffectType() const = 0;
    virtual void OnAreaEntered() = 0;
    virtual void OnAreaExited() = 0;
    // Flips whether the effect is enabled without applying it.
    virtual void ToggleEffect() = 0;
    // The world position with the height set to 0.
    virtual Engine::Vector3 GetFlatPosition() const = 0;
    virtual float GetYPosition() const = 0;
};

} // namespace Game::Presentation::Train::Effects
