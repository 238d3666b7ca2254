/*
 * Contract between a shine canvas, which measures its rects and gathers the settings, and the
 * player that runs the effect. The values travel in two plain structs, one for the sliding band
 * and one for sets of objects.
 */
#pragma once
#include <vector>

#include "Engine/Ref.h"

namespace Engine {
class UIRect;
}

namespace Quarrowe::Common::UxLibrary {

struct UXLibShineAnimationData {
    bool IsOppositeDirection = false;
    // The linear canvas adds the mask's and the band's sizes: 300 and 80 give 380, enough to cross
    // from fully outside one edge to fully outside the other.
    float Distance = 0.0F;
    float Duration = 0.0F;
    float LoopDelay = 0.0F;
    float StartDelay = 0.0F;
    bool UseLongDistanceAnimation = false;
};

struct UXLibObjectsShineAnimationData {
    float LoopDelay = 0.0F;
    float StartDelay = 0.0F;
    float MinStartObjectDelay = 0.0F;
    float MaxStartObjectDelay = 0.0F;
};

// The shines a feedback player plays; a shine runs until stopped.
class IUXLibShineAnimations {
public:
    virtual ~IUXLibShineAnimations() = default;
    virtual void Stop() = 0;
    // The linear canvas calls this with the mask inactive, so the player has to show it.
    virtual void PlayShineHorizontal(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                                     const UXLibShineAnimationData& animationData) = 0;
    virtual void PlayShineVertical(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                                   const UXLibShineAnimationData& animationData) = 0;
    virtual void PlayShineObjects(const std::vector<Engine::Ref<Engine::UIRect>>& shineObjects,
                                  const UXLibObjectsShineAnimationData& animationData) = 0;
};

} // namespace Quarrowe::Common::UxLibrary
