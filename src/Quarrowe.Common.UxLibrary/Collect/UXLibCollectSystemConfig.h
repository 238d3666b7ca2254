/*
 * Holds plain data: a value and its switch are set independently, and nothing here checks one
 * against the other. Every switch starts off, so a fresh configuration overrides nothing. The two
 * enums also type the rotation and scale fields of UXLibCollectSystem, whose delays, count,
 * variance, rotation and scale start with the same defaults as here.
 */
#pragma once
// A collect play's configuration, handed to a system for one play: each value has its switch, and
// only switched-on values are applied.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"

namespace Quarrowe::Common::UxLibrary {

enum class RotationConfig : int { NoRotation = 0, Rotation = 1, RandomRotation = 2 };
enum class ScaleConfig : int { NoScale = 0, Scale = 1, RandomScale = 2 };

class UXLibCollectSystemConfig : public Engine::Cloneable<UXLibCollectSystemConfig> {
public:
    bool IsSourceObject = false;
    Engine::Ref<Engine::Transform> SourceObject;
    bool IsTargetObject = false;
    Engine::Ref<Engine::Transform> TargetObject;
    bool IsSpawnReferenceSprite = false;
    std::shared_ptr<const Engine::Sprite> SpawnReferenceSprite;
    bool IsParentSpawnedObjects = false;
    Engine::Ref<Engine::UIRect> ParentSpawnedObjects;
    bool IsDelayPlay = false;
    float DelayPlay = 0.0F;
    bool IsCountSpawnedObject = false;
    int CountSpawnedObjects = 1;
    bool IsDelaySpawnObject = false;
    float DelaySpawnObject = 0.0F;
    bool IsVariance = false;
    float Variance = 100.0F;
    // One switch covers the mode and its numbers: RotationValue goes with Rotation, the minimum
    // and maximum with RandomRotation.
    bool IsRotationConfig = false;
    // The field hides the enum of the same name inside the class, so the type is written with its
    // namespace.
    UxLibrary::RotationConfig RotationConfig = UxLibrary::RotationConfig::NoRotation;
    float RotationValue = 0.0F;
    float MinRotationValue = 0.0F;
    float MaxRotationValue = 0.0F;
    bool IsScaleConfig = false;
    UxLibrary::ScaleConfig ScaleConfig = UxLibrary::ScaleConfig::NoScale;
    float ScaleValue = 1.0F;
    float MinScaleValue = 1.0F;
    float MaxScaleValue = 1.0F;
    bool IsPlayEventName = false;
    std::string PlayEventName;
    bool IsCompleteEventName = false;
    std::string CompleteEventName;
    // One switch for the whole list; the pairs have none of their own here.
    bool AreAdditionalTargets = false;
    std::vector<UXLibAnimationTargetPair> TargetPairs;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibCollectSystemConfig"; }
};

} // namespace Quarrowe::Common::UxLibrary
