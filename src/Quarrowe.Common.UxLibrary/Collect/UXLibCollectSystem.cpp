/*
 * Prepares and starts a collect animation: its settings become graph attributes, and Play sends
 * them with a start event. Setters, which can be chained before Play, store their values at once
 * and flag what they set. Play then fills the unflagged settings from the component's fields and,
 * where one is given, from an external configuration that overrides the fields but not the
 * setters. After the send the flags are cleared, so overrides hold for one play. The graph answers
 * with a completion event, heard between Awake and OnDestroy, which ends the execution state and
 * runs OnComplete.
 */
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"

#include <utility>

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;
using TransformRef = Engine::Ref<Engine::Transform>;

} // namespace

void UXLibCollectSystemInternalData::SetDefaultValues() {
    // The name is moved out first because the assignment below replaces the whole object, flags
    // included; it is the one value that survives the reset.
    std::string playEventName = std::move(PlayEventName);
    *this = UXLibCollectSystemInternalData{};
    PlayEventName = std::move(playEventName);
}

// Copies the configuration and the graph link only. Setter flags, the external configuration, the
// completion action and the running state are not taken over, so values set for a pending play of
// the original are not flagged in the copy.
UXLibCollectSystem::UXLibCollectSystem(const UXLibCollectSystem& other)
    : Engine::Cloneable<UXLibCollectSystem>(other), SourceObject(other.SourceObject),
      FakeSourceObject(other.FakeSourceObject), TargetObject(other.TargetObject),
      SpawnReferenceSprite(other.SpawnReferenceSprite), ParentSpawnedObjects(other.ParentSpawnedObjects),
      DelayPlay(other.DelayPlay), CountSpawnedObjects(other.CountSpawnedObjects),
      DelaySpawnObject(other.DelaySpawnObject), Variance(other.Variance), RotationConfig(other.RotationConfig),
      RotationValue(other.RotationValue), MinRotationValue(other.MinRotationValue),
      MaxRotationValue(other.MaxRotationValue), ScaleConfig(other.ScaleConfig), ScaleValue(other.ScaleValue),
      MinScaleValue(other.MinScaleValue), MaxScaleValue(other.MaxScaleValue), PlayEventName(other.PlayEventName),
      CompleteEventName(other.CompleteEventName), Animations(other.Animations) {}

void UXLibCollectSystem::Awake() {
    // The listener sits on CompleteListenEventName, not on the configurable CompleteEventName, so
    // SetCompleteEventName does not move it. OnDestroy must name the same event and method, or the
    // graph link would keep a listener bound to a destroyed object.
    Animations.AddListener(CompleteListenEventName, Listener::Bind<&UXLibCollectSystem::OnCompleteCollectAnim>(this));
}

void UXLibCollectSystem::OnDestroy() {
    Animations.RemoveListener(CompleteListenEventName,
                              Listener::Bind<&UXLibCollectSystem::OnCompleteCollectAnim>(this));
}

void UXLibCollectSystem::RemapReferences(const Engine::ReferenceMap& map) {
    // An object reference added to this class needs its own line here; the graph link remaps its
    // own.
    map(SourceObject);
    map(FakeSourceObject);
    map(TargetObject);
    map(ParentSpawnedObjects);
    map(_externalConfig);
    Animations.RemapReferences(map);
}

void UXLibCollectSystem::SetDefaultEvents() {
    // The play name is kept in the internal data because Play sends it as the event itself, while
    // the complete name travels as an attribute for the graph to read.
    _internalData.PlayEventName = PlayEventName;
    Animations.SetAttribute(ATTR_EVENT_COMPLETE_NAME, CompleteEventName);
}

void UXLibCollectSystem::InternalInitialization() {
    // Runs once, from the first setter or the first Play. Without this guard, Play would wipe the
    // flags of the setters called just before it.
    if (_isInternalInitialization) return;
    _isSetupViaCode = false;
    _internalData = UXLibCollectSystemInternalData{};
    SetDefaultEvents();
    _isInternalInitialization = true;
}

UXLibCollectSystem& UXLibCollectSystem::Configured() {
    // Must come before the mark, because the first initialization sets _isSetupViaCode to false.
    // For the same reason setters call Configured before they touch a flag.
    InternalInitialization();
    _isSetupViaCode = true;
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetSourceObject(Engine::Transform* sourceObject, bool useFakeSourceObject) {
    Configured();
    // Flagged even for a null source, so neither the field nor the configuration fills it in
    // later.
    _internalData.IsSourceObjectSet = true;
    Engine::Transform* fake = FakeSourceObject.Get();
    if (useFakeSourceObject && fake != nullptr) {
        // The fake takes the source's position as it is now; later moves of the source are not
        // followed. With a null source it stays where it is.
        if (sourceObject != nullptr) fake->SetPosition(sourceObject->Position());
        Animations.SetAttribute(ATTR_SOURCE_OBJECT, TransformRef(fake));
    } else {
        Animations.SetAttribute(ATTR_SOURCE_OBJECT, TransformRef(sourceObject));
    }
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetSourceObject(const Engine::Vector3& sourceObjectPosition) {
    Configured();
    _internalData.IsSourceObjectSet = true;
    Engine::Transform* fake = FakeSourceObject.Get();
    // A bare position has no transform to hand over, so the fake is moved there and stands in for
    // the source.
    if (fake != nullptr) fake->SetPosition(sourceObjectPosition);
    Animations.SetAttribute(ATTR_SOURCE_OBJECT, TransformRef(fake));
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetTargetObject(Engine::Transform* targetObject) {
    Configured()._internalData.IsTargetObjectSet = true;
    Animations.SetAttribute(ATTR_TARGET_OBJECT, TransformRef(targetObject));
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetTargetText(Engine::TextComponent* targetText) {
    Configured()._internalData.IsTargetTextSet = true;
    Animations.SetAttribute("targetText", Engine::Ref<Engine::TextComponent>(targetText));
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetParentSpawnedObjects(Engine::UIRect* parentSpawnedObjects) {
    Configured()._internalData.IsParentSpawnedObjectsSet = true;
    Animations.SetAttribute(ATTR_PARENT_SPAWNED_OBJECTS, Engine::Ref<Engine::UIRect>(parentSpawnedObjects));
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetDelayPlay(float delayTime) {
    Configured()._internalData.IsDelayPlaySet = true;
    Animations.SetAttribute(ATTR_DELAY_PLAY, delayTime);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetCountSpawnedObjects(int countSpawnedObjects) {
    Configured()._internalData.IsCountSpawnedObjectsSet = true;
    Animations.SetAttribute(ATTR_COUNT_SPAWNED_OBJECTS, countSpawnedObjects);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetDelaySpawnObject(float delaySpawnObject) {
    Configured()._internalData.IsDelaySpawnObjectSet = true;
    Animations.SetAttribute(ATTR_DELAY_SPAWN_OBJECT, delaySpawnObject);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetSpawnReferenceSprite(
    std::shared_ptr<const Engine::Sprite> spawnReferenceSprite) {
    Configured()._internalData.IsSpawnReferenceSpriteSet = true;
    Animations.SetAttribute(ATTR_SPAWN_REFERENCE_SPRITE, std::move(spawnReferenceSprite));
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetVarianceSpawnedObject(int variance) {
    Configured()._internalData.IsSpawnedObjectVarianceSet = true;
    // A whole number here; the fields and the configuration write a float.
    Animations.SetAttribute(ATTR_VARIANCE, variance);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetNoRotationSpawnedObject() {
    Configured()._internalData.IsSpawnedObjectRotationSet = true;
    // The index tells the graph which mode applies, with the same numbers as WriteRotation: 0
    // none, 1 a fixed value, 2 a random one. The flag covers the whole group, so Play replaces
    // neither the index nor its values.
    Animations.SetAttribute("indexRotationConfig", 0);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetRotationSpawnedObject(float rotationValue) {
    Configured()._internalData.IsSpawnedObjectRotationSet = true;
    Animations.SetAttribute("indexRotationConfig", 1);
    Animations.SetAttribute("rotationValue", rotationValue);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetRandomRotation(float minRotationValue, float maxRotationValue) {
    Configured()._internalData.IsSpawnedObjectRotationSet = true;
    // The bounds are passed on unordered and unchecked: SetRandomRotation(-30, 30) writes index 2,
    // minimum -30 and maximum 30.
    Animations.SetAttribute("indexRotationConfig", 2);
    Animations.SetAttribute("minRotationValue", minRotationValue);
    Animations.SetAttribute("maxRotationValue", maxRotationValue);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetNoScale() {
    Configured()._internalData.IsSpawnedObjectScaleSet = true;
    Animations.SetAttribute("indexScaleConfig", 0);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetScale(float scaleValue) {
    Configured()._internalData.IsSpawnedObjectScaleSet = true;
    // Scale follows the rotation scheme: SetScale(1.5f) writes index 1 and the value 1.5, and
    // leaves the random bounds untouched.
    Animations.SetAttribute("indexScaleConfig", 1);
    Animations.SetAttribute("scaleValue", scaleValue);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetRandomScale(float minScaleValue, float maxScaleValue) {
    Configured()._internalData.IsSpawnedObjectScaleSet = true;
    Animations.SetAttribute("indexScaleConfig", 2);
    Animations.SetAttribute("minScaleValue", minScaleValue);
    Animations.SetAttribute("maxScaleValue", maxScaleValue);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetPlayEventName(const std::string& eventName) {
    Configured()._internalData.IsPlayEventNameSet = true;
    // Holds for the next play only; afterwards SetDefaultEvents puts the field's name back.
    _internalData.PlayEventName = eventName;
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetCompleteEventName(const std::string& eventName) {
    Configured()._internalData.IsCompleteEventNameSet = true;
    Animations.SetAttribute(ATTR_EVENT_COMPLETE_NAME, eventName);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetExternalConfig(UXLibCollectSystemConfig* collectSystemConfig) {
    Configured()._internalData.IsExternalConfig = true;
    // Only the reference is stored. The values are read in Play, so changes made to the
    // configuration until then count.
    _externalConfig = Engine::Ref<UXLibCollectSystemConfig>(collectSystemConfig);
    return *this;
}

UXLibCollectSystem& UXLibCollectSystem::SetNumberValues(int fromValue, int toValue, int maxValue) {
    Configured();
    // These three have no flag and no field behind them: Play never rewrites them, so they stay in
    // the graph data until the next call.
    Animations.SetAttribute("collectFromValue", fromValue);
    Animations.SetAttribute("collectToValue", toValue);
    Animations.SetAttribute("collectMaxValue", maxValue);
    return *this;
}

// The type is qualified because the member RotationConfig hides its name inside the class.
void UXLibCollectSystem::WriteRotation(UxLibrary::RotationConfig config, float value, float min, float max) {
    switch (config) {
    case UxLibrary::RotationConfig::NoRotation:
        Animations.SetAttribute("indexRotationConfig", 0);
        return;
    case UxLibrary::RotationConfig::Rotation:
        Animations.SetAttribute("indexRotationConfig", 1);
        Animations.SetAttribute("rotationValue", value);
        return;
    case UxLibrary::RotationConfig::RandomRotation:
        Animations.SetAttribute("indexRotationConfig", 2);
        Animations.SetAttribute("minRotationValue", min);
        Animations.SetAttribute("maxRotationValue", max);
        return;
    }
    // Reached only by a value outside the enumeration, which counts as no rotation.
    Animations.SetAttribute("indexRotationConfig", 0);
}

void UXLibCollectSystem::WriteScale(UxLibrary::ScaleConfig config, float value, float min, float max) {
    switch (config) {
    case UxLibrary::ScaleConfig::NoScale:
        Animations.SetAttribute("indexScaleConfig", 0);
        return;
    case UxLibrary::ScaleConfig::Scale:
        Animations.SetAttribute("indexScaleConfig", 1);
        Animations.SetAttribute("scaleValue", value);
        return;
    case UxLibrary::ScaleConfig::RandomScale:
        Animations.SetAttribute("indexScaleConfig", 2);
        Animations.SetAttribute("minScaleValue", min);
        Animations.SetAttribute("maxScaleValue", max);
        return;
    }
    // As for rotation, a value outside the enumeration counts as no scale.
    Animations.SetAttribute("indexScaleConfig", 0);
}

void UXLibCollectSystem::ApplyExternalConfig(const UXLibCollectSystemConfig& config) {
    // A value is taken only if no setter supplied it and the configuration switches it on. With a
    // field count of 5 and a configured 8, Play writes 5 and then 8 here; after
    // SetCountSpawnedObjects(3) both are skipped and 3 stays.
    UXLibCollectSystemInternalData& d = _internalData;
    if (!d.IsSourceObjectSet && config.IsSourceObject) Animations.SetAttribute(ATTR_SOURCE_OBJECT, config.SourceObject);
    if (!d.IsTargetObjectSet && config.IsTargetObject) Animations.SetAttribute(ATTR_TARGET_OBJECT, config.TargetObject);
    if (!d.IsSpawnReferenceSpriteSet && config.IsSpawnReferenceSprite)
        Animations.SetAttribute(ATTR_SPAWN_REFERENCE_SPRITE, config.SpawnReferenceSprite);
    if (!d.IsParentSpawnedObjectsSet && config.IsParentSpawnedObjects)
        Animations.SetAttribute(ATTR_PARENT_SPAWNED_OBJECTS, config.ParentSpawnedObjects);
    if (!d.IsDelayPlaySet && config.IsDelayPlay) Animations.SetAttribute(ATTR_DELAY_PLAY, config.DelayPlay);
    if (!d.IsCountSpawnedObjectsSet && config.IsCountSpawnedObject)
        Animations.SetAttribute(ATTR_COUNT_SPAWNED_OBJECTS, config.CountSpawnedObjects);
    if (!d.IsDelaySpawnObjectSet && config.IsDelaySpawnObject)
        Animations.SetAttribute(ATTR_DELAY_SPAWN_OBJECT, config.DelaySpawnObject);
    if (!d.IsSpawnedObjectVarianceSet && config.IsVariance) Animations.SetAttribute(ATTR_VARIANCE, config.Variance);
    if (!d.IsSpawnedObjectRotationSet && config.IsRotationConfig)
        WriteRotation(config.RotationConfig, config.RotationValue, config.MinRotationValue, config.MaxRotationValue);
    if (!d.IsSpawnedObjectScaleSet && config.IsScaleConfig)
        WriteScale(config.ScaleConfig, config.ScaleValue, config.MinScaleValue, config.MaxScaleValue);
    if (!d.IsPlayEventNameSet && config.IsPlayEventName) d.PlayEventName = config.PlayEventName;
    if (!d.IsCompleteEventNameSet && config.IsCompleteEventName)
        Animations.SetAttribute(ATTR_EVENT_COMPLETE_NAME, config.CompleteEventName);
    // No setter flag is checked here, and the pairs come last, so a pair named like a standard
    // attribute replaces even a setter's value.
    if (config.AreAdditionalTargets) {
        for (const UXLibAnimationTargetPair& pair : config.TargetPairs)
            Animations.SetAttribute(pair.AtrributeName, pair.TargetReference);
    }
}

void UXLibCollectSystem::Play() {
    InternalInitialization();
    // Written before the external configuration is applied, which may then overwrite it. It also
    // replaces what a setter left in the graph data for an earlier play.
    if (!_internalData.IsSpawnedObjectRotationSet)
        WriteRotation(RotationConfig, RotationValue, MinRotationValue, MaxRotationValue);
    if (!_internalData.IsSpawnedObjectScaleSet) WriteScale(ScaleConfig, ScaleValue, MinScaleValue, MaxScaleValue);
    // Stays true after the first setter call, since initialization does not run again. A later
    // Play without setters finds the flags cleared and takes the values from the fields.
    if (_isSetupViaCode) {
        const UXLibCollectSystemInternalData& d = _internalData;
        if (!d.IsSourceObjectSet) Animations.SetAttribute(ATTR_SOURCE_OBJECT, SourceObject);
        if (!d.IsTargetObjectSet) Animations.SetAttribute(ATTR_TARGET_OBJECT, TargetObject);
        if (!d.IsParentSpawnedObjectsSet) Animations.SetAttribute(ATTR_PARENT_SPAWNED_OBJECTS, ParentSpawnedObjects);
        if (!d.IsDelayPlaySet) Animations.SetAttribute(ATTR_DELAY_PLAY, DelayPlay);
        if (!d.IsCountSpawnedObjectsSet) Animations.SetAttribute(ATTR_COUNT_SPAWNED_OBJECTS, CountSpawnedObjects);
        if (!d.IsDelaySpawnObjectSet) Animations.SetAttribute(ATTR_DELAY_SPAWN_OBJECT, DelaySpawnObject);
        if (!d.IsSpawnReferenceSpriteSet) Animations.SetAttribute(ATTR_SPAWN_REFERENCE_SPRITE, SpawnReferenceSprite);
        if (!d.IsSpawnedObjectVarianceSet) Animations.SetAttribute(ATTR_VARIANCE, Variance);
        // A configuration that went away applies nothing.
        if (d.IsExternalConfig) {
            if (const UXLibCollectSystemConfig* config = _externalConfig.Get()) ApplyExternalConfig(*config);
        }
    } else {
        Animations.SetAttribute(ATTR_SOURCE_OBJECT, SourceObject);
        Animations.SetAttribute(ATTR_TARGET_OBJECT, TargetObject);
        Animations.SetAttribute(ATTR_PARENT_SPAWNED_OBJECTS, ParentSpawnedObjects);
        Animations.SetAttribute(ATTR_COUNT_SPAWNED_OBJECTS, CountSpawnedObjects);
        Animations.SetAttribute(ATTR_DELAY_SPAWN_OBJECT, DelaySpawnObject);
        Animations.SetAttribute(ATTR_SPAWN_REFERENCE_SPRITE, SpawnReferenceSprite);
        Animations.SetAttribute(ATTR_VARIANCE, Variance);
        // Reads both event names again, so changes to the fields since the initialization take
        // effect.
        SetDefaultEvents();
    }
    // Set before the send, so that a completion arriving during Play is not overwritten
    // afterwards.
    _isExecution = true;
    // Every attribute written so far, by this play or an earlier one, goes with the event; a
    // graph that reads the data after the send reads the defaults restored below.
    Animations.Play(_internalData.PlayEventName, Animations.GraphData(), false);
    // Clears the flags first, then restores both event names from the fields, which leaves the
    // next play free of this one's overrides.
    _internalData.SetDefaultValues();
    SetDefaultEvents();
}

void UXLibCollectSystem::OnCompleteCollectAnim(const Engine::UIGraph::GraphDataPtr&) {
    // Cleared before the action runs, so an action that calls Play again keeps the new run marked
    // as executing.
    _isExecution = false;
    if (OnComplete) {
        // The copy keeps the running function alive if the action replaces or clears OnComplete.
        const auto onComplete = OnComplete;
        onComplete(*this);
    }
}

} // namespace Quarrowe::Common::UxLibrary
