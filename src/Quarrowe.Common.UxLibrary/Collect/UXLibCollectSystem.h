#pragma once
// The flying-reward player: copies of a sprite appear at a source, fly to a target and count it
// up as they land. The flight is its graph's work; the system prepares the graph's attributes from
// its own fields, an optional configuration and fluent setters (each setter's value holds for one
// play), sends the play event and reports the graph's "OnCompleteCollectAnim".
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"

namespace Quarrowe::Common::UxLibrary {

struct UXLibCollectSystemInternalData {
    bool IsExternalConfig = false;
    bool IsSourceObjectSet = false;
    bool IsTargetObjectSet = false;
    bool IsTargetTextSet = false;
    bool IsParentSpawnedObjectsSet = false;
    bool IsDelayPlaySet = false;
    bool IsCountSpawnedObjectsSet = false;
    bool IsDelaySpawnObjectSet = false;
    bool IsSpawnReferenceSpriteSet = false;
    bool IsSpawnedObjectVarianceSet = false;
    bool IsSpawnedObjectRotationSet = false;
    bool IsSpawnedObjectScaleSet = false;
    bool IsPlayEventNameSet = false;
    bool IsCompleteEventNameSet = false;
    std::string PlayEventName;

    // Every flag cleared; PlayEventName stays.
    void SetDefaultValues();
};

class UXLibCollectSystem : public Engine::Cloneable<UXLibCollectSystem> {
public:
    static constexpr const char* ATTR_SOURCE_OBJECT = "sourceObject";
    static constexpr const char* ATTR_TARGET_OBJECT = "targetObject";
    static constexpr const char* ATTR_PARENT_SPAWNED_OBJECTS = "parentSpawnedObjects";
    static constexpr const char* ATTR_SPAWN_REFERENCE_SPRITE = "spawnReferenceSprite";
    static constexpr const char* ATTR_VARIANCE = "variance";
    static constexpr const char* ATTR_DELAY_PLAY = "delayPlay";
    static constexpr const char* ATTR_COUNT_SPAWNED_OBJECTS = "countSpawnedObjects";
    static constexpr const char* ATTR_DELAY_SPAWN_OBJECT = "delaySpawnObject";
    static constexpr const char* ATTR_EVENT_COMPLETE_NAME = "eventNameComplete";
    // The completion the system listens for, whatever "eventNameComplete" tells the graph.
    static constexpr const char* CompleteListenEventName = "OnCompleteCollectAnim";

    UXLibCollectSystem() = default;
    // A copy keeps the editor fields and starts idle, uninitialised and without an owner callback.
    UXLibCollectSystem(const UXLibCollectSystem& other);

    Engine::Ref<Engine::Transform> SourceObject;
    Engine::Ref<Engine::Transform> FakeSourceObject;
    Engine::Ref<Engine::Transform> TargetObject;
    std::shared_ptr<const Engine::Sprite> SpawnReferenceSprite;
    Engine::Ref<Engine::UIRect> ParentSpawnedObjects;
    float DelayPlay = 0.0F;
    int CountSpawnedObjects = 1;
    float DelaySpawnObject = 0.0F;
    float Variance = 100.0F;
    UxLibrary::RotationConfig RotationConfig = UxLibrary::RotationConfig::NoRotation;
    float RotationValue = 0.0F;
    float MinRotationValue = 0.0F;
    float MaxRotationValue = 0.0F;
    UxLibrary::ScaleConfig ScaleConfig = UxLibrary::ScaleConfig::NoScale;
    float ScaleValue = 1.0F;
    float MinScaleValue = 1.0F;
    float MaxScaleValue = 1.0F;
    std::string PlayEventName = "OnPlayCollectAnim";
    std::string CompleteEventName = "OnCompleteCollectAnim";
    UXLibAnimations Animations;
    std::function<void(UXLibCollectSystem&)> OnComplete;

    bool IsSetupViaCode() const noexcept { return _isSetupViaCode; }
    bool IsExecution() const noexcept { return _isExecution; }

    // With useFakeSourceObject the fake source is moved to the source and sent instead, so the
    // flight starts there even when the source moves or goes.
    UXLibCollectSystem& SetSourceObject(Engine::Transform* sourceObject, bool useFakeSourceObject);
    UXLibCollectSystem& SetSourceObject(const Engine::Vector3& sourceObjectPosition);
    UXLibCollectSystem& SetTargetObject(Engine::Transform* targetObject);
    UXLibCollectSystem& SetTargetText(Engine::TextComponent* targetText);
    UXLibCollectSystem& SetParentSpawnedObjects(Engine::UIRect* parentSpawnedObjects);
    UXLibCollectSystem& SetDelayPlay(float delayTime);
    UXLibCollectSystem& SetCountSpawnedObjects(int countSpawnedObjects);
    UXLibCollectSystem& SetDelaySpawnObject(float delaySpawnObject);
    UXLibCollectSystem& SetSpawnReferenceSprite(std::shared_ptr<const Engine::Sprite> spawnReferenceSprite);
    UXLibCollectSystem& SetVarianceSpawnedObject(int variance);
    UXLibCollectSystem& SetNoRotationSpawnedObject();
    UXLibCollectSystem& SetRotationSpawnedObject(float rotationValue);
    UXLibCollectSystem& SetRandomRotation(float minRotationValue, float maxRotationValue);
    UXLibCollectSystem& SetNoScale();
    UXLibCollectSystem& SetScale(float scaleValue);
    UXLibCollectSystem& SetRandomScale(float minScaleValue, float maxScaleValue);
    UXLibCollectSystem& SetPlayEventName(const std::string& eventName);
    UXLibCollectSystem& SetCompleteEventName(const std::string& eventName);
    // The configuration is held (not owned) for the next play.
    UXLibCollectSystem& SetExternalConfig(UXLibCollectSystemConfig* collectSystemConfig);
    UXLibCollectSystem& SetNumberValues(int fromValue, int toValue, int maxValue = 0);
    template <class T>
    UXLibCollectSystem& SetCustomAnimationData(const std::string& attrName, T attrValue) {
        InternalInitialization();
        Animations.SetAttribute(attrName, std::move(attrValue));
        return *this;
    }

    void Play();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibCollectSystem"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InternalInitialization();
    UXLibCollectSystem& Configured();
    void SetDefaultEvents();
    void WriteRotation(UxLibrary::RotationConfig config, float value, float min, float max);
    void WriteScale(UxLibrary::ScaleConfig config, float value, float min, float max);
    void ApplyExternalConfig(const UXLibCollectSystemConfig& config);
    void OnCompleteCollectAnim(const Engine::UIGraph::GraphDataPtr& data);

    bool _isInternalInitialization = false;
    UXLibCollectSystemInternalData _internalData;
    Engine::Ref<UXLibCollectSystemConfig> _externalConfig;
    bool _isSetupViaCode = false;
    bool _isExecution = false;
};

} // namespace Quarrowe::Common::UxLibrary
