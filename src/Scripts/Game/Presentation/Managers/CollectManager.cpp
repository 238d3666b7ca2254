/*
 * Plays the animations that fly collected materials from a source to their place in the HUD or to
 * a given target. CollectManager forwards each call to the scene's CollectManagerBehaviour, which
 * takes a collect system for the material, sets it up and starts it. Start marks the material as
 * blocked and remembers the system; the completion callback wired in Awake clears both and
 * announces the end. The configuration and blocked maps are keyed by material id and shared by
 * these steps. Without an active behaviour, commands do nothing and queries answer false.
 */
#include "Scripts/Game/Presentation/Managers/CollectManager.h"

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphObjectPools.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {

using Game::Model::Warehouse::MaterialIds;
using Quarrowe::Common::UxLibrary::UXLibCollectSystem;
using Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig;
using Quarrowe::Common::UxLibrary::UXLibCollectSystemsManager;
// Capacity reserved in both maps, not a limit: Awake fills in nine materials, and
// RegisterMaterialId can add more.
constexpr std::size_t KnownMaterials = 13;

} // namespace

// Copies only the scene references. The collect manager, the two maps and the running system
// belong to one instance, so a copy starts without them and builds its own in Awake.
CollectManagerBehaviour::CollectManagerBehaviour(const CollectManagerBehaviour& other)
    : Cloneable(other), _hudManagerBehaviour(other._hudManagerBehaviour),
      _parentSpawnedObjects(other._parentSpawnedObjects), _collectSystemTemplate(other._collectSystemTemplate),
      _xpCollectConfig(other._xpCollectConfig), _gemsCollectConfig(other._gemsCollectConfig),
      _moneyCollectConfig(other._moneyCollectConfig), _fuelCollectConfig(other._fuelCollectConfig),
      _powerPartCollectConfig(other._powerPartCollectConfig), _fuelPartCollectConfig(other._fuelPartCollectConfig),
      _durabilityPartCollectConfig(other._durabilityPartCollectConfig),
      _speedPartCollectConfig(other._speedPartCollectConfig),
      _advancedPartCollectConfig(other._advancedPartCollectConfig),
      _warehouseCollectConfig(other._warehouseCollectConfig), _universalPanelManager(other._universalPanelManager),
      _parentAdditionalSpawnedObjects(other._parentAdditionalSpawnedObjects),
      _smallTextTemplate(other._smallTextTemplate), _mediumTextTemplate(other._mediumTextTemplate),
      _largeTextTemplate(other._largeTextTemplate) {}

// Covers the same fields as the copy constructor. A reference added to one belongs in the other
// too, or a clone would go on pointing where the original does.
void CollectManagerBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_hudManagerBehaviour);
    map(_parentSpawnedObjects);
    map(_collectSystemTemplate);
    map(_xpCollectConfig);
    map(_gemsCollectConfig);
    map(_moneyCollectConfig);
    map(_fuelCollectConfig);
    map(_powerPartCollectConfig);
    map(_fuelPartCollectConfig);
    map(_durabilityPartCollectConfig);
    map(_speedPartCollectConfig);
    map(_advancedPartCollectConfig);
    map(_warehouseCollectConfig);
    map(_universalPanelManager);
    map(_parentAdditionalSpawnedObjects);
    map(_smallTextTemplate);
    map(_mediumTextTemplate);
    map(_largeTextTemplate);
}

// Prepares the collect manager and the nine built-in materials. The map receives copies of the
// configuration references, so changing a field afterwards does not change the map.
void CollectManagerBehaviour::Awake() {
    // Without a template there is no collect manager: TakeSystem then returns null and the Play
    // overloads stop before blocking anything.
    if (const UXLibCollectSystem* systemTemplate = _collectSystemTemplate.Get()) {
        _uxLibCollectManager = std::make_unique<UXLibCollectSystemsManager<MaterialId>>(
            *systemTemplate, Engine::Ref<Engine::Transform>(Transform()));
        // The callback holds a Ref instead of a raw pointer, so a completion that arrives after
        // this behaviour is destroyed is ignored.
        _uxLibCollectManager->OnCompleteCollectAction = [self = Engine::Ref<CollectManagerBehaviour>(this)](
                                                            const MaterialId& materialId) {
            if (CollectManagerBehaviour* behaviour = self.Get()) behaviour->OnCompleteCollect(materialId);
        };
    }
    _collectSystemConfigs.reserve(KnownMaterials);
    _blockedMaterialIds.reserve(KnownMaterials);
    const std::pair<const MaterialId&, ConfigRef> known[] = {
        {MaterialIds::Xp, _xpCollectConfig},
        {MaterialIds::Gems, _gemsCollectConfig},
        {MaterialIds::Money, _moneyCollectConfig},
        {MaterialIds::Fuel, _fuelCollectConfig},
        {MaterialIds::PowerPart, _powerPartCollectConfig},
        {MaterialIds::FuelPart, _fuelPartCollectConfig},
        {MaterialIds::DurabilityPart, _durabilityPartCollectConfig},
        {MaterialIds::SpeedPart, _speedPartCollectConfig},
        {MaterialIds::AdvancedPart, _advancedPartCollectConfig},
    };
    for (const auto& [materialId, config] : known) {
        // Entered even when the scene leaves the configuration unset; CollectConfigOf then finds
        // the material and returns null for it.
        _collectSystemConfigs[materialId] = config;
        _blockedMaterialIds[materialId] = false;
    }
}

// The pools are reached through a static call, not through a member, so they would otherwise
// outlive this behaviour.
void CollectManagerBehaviour::OnDestroy() { Engine::UIGraph::GraphObjectPools::Clear(); }

// Turns an amount into a number of flying icons. With N for MaxSpawnedObjects, 0 gives no value, 1
// to N-1 give the amount itself, and N or more gives N. A negative amount also reaches the last
// line and gives N.
std::optional<int> CollectManagerBehaviour::IconCount(int amount) noexcept {
    if (amount == 0) return std::nullopt;
    if (amount >= 1 && amount < MaxSpawnedObjects) return amount;
    return MaxSpawnedObjects;
}

UXLibCollectSystem* CollectManagerBehaviour::TakeSystem(const MaterialId& materialId) {
    return _uxLibCollectManager != nullptr ? _uxLibCollectManager->GetCollectSystem(materialId) : nullptr;
}

// Null when there is no context or no sprite manager; the result is handed to the collect system
// as it is.
CollectManagerBehaviour::SpritePtr CollectManagerBehaviour::MaterialSprite(const MaterialId& materialId) const {
    PresentationContext* context = Context();
    Game::Presentation::MaterialSpriteManager* sprites = context != nullptr ? context->MaterialSpriteManager() : nullptr;
    return sprites != nullptr ? sprites->GetMaterialSprite(materialId) : nullptr;
}

// The reference set in the scene wins. The search through the scene's objects runs only while it
// is empty, and its result is kept for later calls.
HUDManagerBehaviour* CollectManagerBehaviour::Hud() {
    if (_hudManagerBehaviour.IsEmpty())
        _hudManagerBehaviour = Engine::Ref<HUDManagerBehaviour>(Engine::Object::FindObjectOfType<HUDManagerBehaviour>());
    return _hudManagerBehaviour.Get();
}

// The material's own configuration; else, for a visible currency that the universal panel shows,
// its slot's; else the warehouse bar's.
UXLibCollectSystemConfig* CollectManagerBehaviour::CollectConfigOf(const MaterialId& materialId) {
    // A match ends the search even if its reference is empty; the panel and the warehouse bar are
    // for materials without an entry.
    if (auto it = _collectSystemConfigs.find(materialId); it != _collectSystemConfigs.end()) return it->second.Get();
    HUDManagerBehaviour* hud = Hud();
    // Taken from the HUD the first time it is needed and then kept, like the HUD reference itself.
    if (_universalPanelManager.IsEmpty() && hud != nullptr) _universalPanelManager = hud->UniversalPanelManager;
    UI::HUD::HUDUniversalPanelManager* panel = _universalPanelManager.Get();
    UXLibCollectSystemConfig* config = nullptr;
    // All the conditions must hold, including a configuration that is not null; a currency the HUD
    // does not show falls through to the warehouse bar.
    if (panel != nullptr && hud != nullptr && hud->IsVisibleCurrency(materialId) &&
        panel->TryGetCollectSystemConfig(materialId, config) && config != nullptr)
        return config;
    return _warehouseCollectConfig.Get();
}

// An amount of 0 leaves the system's own icon count as it was; the animation is still played.
void CollectManagerBehaviour::SetIconCount(UXLibCollectSystem& system, int amount) {
    if (const std::optional<int> count = IconCount(amount)) system.SetCountSpawnedObjects(*count);
}

// Blocks the material and stores the system before playing, so that a completion raised from
// within Play finds both already set and can clear them.
void CollectManagerBehaviour::Start(const MaterialId& materialId, UXLibCollectSystem& system) {
    BlockMaterialId(materialId);
    _collectSystem = Engine::Ref<UXLibCollectSystem>(&system);
    system.Play();
}

// The common part of the overloads that take an amount and a target. The caller has already set
// the source and delay; this adds the amount, parent, sprite and destination and then starts the
// system.
void CollectManagerBehaviour::PlayStandard(const MaterialId& materialId, UXLibCollectSystem& system,
                                           Engine::Transform* target, int amount, const SpritePtr& sprite) {
    // The animation gets the full amount while the icon count is capped: for 5000 the attribute is
    // 5000, but no more than MaxSpawnedObjects icons fly.
    system.Animations.SetAttribute("amount", amount);
    system.SetParentSpawnedObjects(_parentSpawnedObjects.Get());
    SetIconCount(system, amount);
    // The money system keeps its template's sprite.
    if (materialId != MaterialIds::Money) system.SetSpawnReferenceSprite(sprite);
    // A given target settles the destination: neither the HUD element nor a configuration is
    // looked up.
    if (target != nullptr) {
        system.SetTargetObject(target);
    } else {
        HUDManagerBehaviour* hud = Hud();
        Quarrowe::Common::UxLibrary::UXLibHUDComponent* element =
            hud != nullptr ? hud->GetHUDComponent(materialId) : nullptr;
        // The element is told to prepare its visibility before the animation starts, as icons may
        // be about to land on it.
        if (element != nullptr) element->SetVisibilityBeforeCollectAnimation();
        UXLibCollectSystemConfig* config = CollectConfigOf(materialId);
        // May be null when the scene has no matching configuration; the test below allows for that
        // and falls back to the HUD element.
        system.SetExternalConfig(config);
        // A configuration that names no live target lands on the material's HUD element.
        const bool configTargets = config != nullptr && config->IsTargetObject && config->TargetObject.Get() != nullptr;
        if (!configTargets && element != nullptr) system.SetTargetObject(element->Transform());
    }
    Start(materialId, system);
}

// Looks up the material's usual sprite and continues in the overload that takes one.
void CollectManagerBehaviour::Play(const MaterialId& materialId, Engine::Transform* source, Engine::Transform* target,
                                   int amount, float delayPlay) {
    Play(materialId, source, MaterialSprite(materialId), target, amount, delayPlay);
}

// Starts from a fixed position instead of a scene object; the rest is the same as for the other
// amount-based overloads.
void CollectManagerBehaviour::Play(const MaterialId& materialId, const Engine::Vector3& source,
                                   Engine::Transform* target, int amount, float delayPlay) {
    UXLibCollectSystem* system = TakeSystem(materialId);
    if (system == nullptr) return;
    system->SetSourceObject(source);
    system->SetDelayPlay(delayPlay);
    PlayStandard(materialId, *system, target, amount, MaterialSprite(materialId));
}

// Uses the caller's sprite in place of the material's own, except for money, where PlayStandard
// leaves the sprite alone.
void CollectManagerBehaviour::Play(const MaterialId& materialId, Engine::Transform* source, SpritePtr collectSprite,
                                   Engine::Transform* target, int amount, float delayPlay) {
    UXLibCollectSystem* system = TakeSystem(materialId);
    if (system == nullptr) return;
    system->SetSourceObject(source, true);
    system->SetDelayPlay(delayPlay);
    PlayStandard(materialId, *system, target, amount, collectSprite);
}

// The caller's configuration replaces the lookup in CollectConfigOf, and no HUD element is
// prepared. PlayStandard is bypassed, so the amount attribute and the parent for spawned objects
// are not set here either.
void CollectManagerBehaviour::Play(const MaterialId& materialId, Engine::Transform* source,
                                   UXLibCollectSystemConfig* collectSystemConfig, int amount, float delayPlay) {
    UXLibCollectSystem* system = TakeSystem(materialId);
    if (system == nullptr) return;
    system->SetSourceObject(source, true);
    system->SetDelayPlay(delayPlay);
    system->SetExternalConfig(collectSystemConfig);
    SetIconCount(*system, amount);
    if (materialId != MaterialIds::Money) system->SetSpawnReferenceSprite(MaterialSprite(materialId));
    Start(materialId, *system);
}

// Flies a single image of a given size. It takes no amount or target and sets no external
// configuration; typeAnimationIndex is passed to the animation graph.
void CollectManagerBehaviour::Play(const MaterialId& materialId, Engine::Transform* source,
                                   const Engine::Vector2& imageSize, SpritePtr collectSprite, int typeAnimationIndex,
                                   float delayPlay) {
    UXLibCollectSystem* system = TakeSystem(materialId);
    if (system == nullptr) return;
    system->Animations.SetAttribute("imageSizeDelta", imageSize);
    system->Animations.SetAttribute("typeAnimationIndex", typeAnimationIndex);
    system->SetSourceObject(source, true);
    system->SetDelayPlay(delayPlay);
    system->SetSpawnReferenceSprite(std::move(collectSprite));
    system->SetParentSpawnedObjects(_parentSpawnedObjects.Get());
    // Selects another entry event in the graph than the one the other overloads use.
    system->SetPlayEventName("OnPlaySingleObjectCollectAnim");
    // Calls Play directly instead of Start, so the material is not marked as in progress and
    // _collectSystem keeps its value.
    system->Play();
}

// Starts the normal animation first and then plays a second one for the text on the same system.
void CollectManagerBehaviour::PlayWithAdditionalText(const MaterialId& materialId, Engine::Transform* source,
                                                     const std::string& text, AdditionalTextSize textSize,
                                                     Engine::Transform* target, int amount, float delayPlay) {
    Play(materialId, source, target, amount, delayPlay);
    // Start left the system here. If the animation has already completed, OnCompleteCollect has
    // emptied the reference and no text is shown.
    UXLibCollectSystem* system = _collectSystem.Get();
    if (system == nullptr) return;
    // Small is the default for any size other than Large and Medium. Each size has its own pool
    // id, so that texts made from different templates are not mixed in one pool.
    Engine::Ref<Engine::UIRect> textTemplate = _smallTextTemplate;
    std::string poolId = "smallText";
    if (textSize == AdditionalTextSize::Large) {
        textTemplate = _largeTextTemplate;
        poolId = "largeText";
    } else if (textSize == AdditionalTextSize::Medium) {
        textTemplate = _mediumTextTemplate;
        poolId = "mediumText";
    }
    Quarrowe::Common::UxLibrary::UXLibAnimations& animations = system->Animations;
    animations.SetAttribute("addTextTemplate", textTemplate);
    animations.SetAttribute("textsPoolId", poolId);
    animations.SetAttribute("addTextText", text);
    // The texts get their own parent, apart from the one that holds the flying icons.
    animations.SetAttribute("addParentSpawnedObjects", _parentAdditionalSpawnedObjects);
    animations.Play("OnPlayAdditionalText", animations.GraphData(), false);
}

// True while at least one material is blocked. Finished materials stay in the map with false, so
// the values have to be read; a map with entries proves nothing.
bool CollectManagerBehaviour::IsCollectInProgress() const {
    for (const auto& [materialId, blocked] : _blockedMaterialIds) {
        if (blocked) return true;
    }
    return false;
}

// A material that was never registered or played has no entry and counts as idle; find keeps the
// query from adding one.
bool CollectManagerBehaviour::IsCollectInProgressWithConcreteMaterialId(const MaterialId& materialId) const {
    auto it = _blockedMaterialIds.find(materialId);
    return it != _blockedMaterialIds.end() && it->second;
}

// Adds an entry when there is none, so materials without a configuration of their own are tracked
// too. It is a flag, not a count: blocking twice is undone by one completion.
void CollectManagerBehaviour::BlockMaterialId(const MaterialId& materialId) { _blockedMaterialIds[materialId] = true; }

// Runs from the callback set in Awake and can also be called through CollectManager.
void CollectManagerBehaviour::OnCompleteCollect(const MaterialId& materialId) {
    // Cleared before the event goes out, so a listener that asks about this material sees it as
    // finished. An entry removed by UnregisterMaterialId in the meantime is not created again.
    if (auto it = _blockedMaterialIds.find(materialId); it != _blockedMaterialIds.end()) it.value() = false;
    _collectSystem = {};
    // The event needs the aggregator; without one the state is still cleared and only the
    // announcement is left out.
    if (SubscriptionEventAggregator() != nullptr)
        TriggerEvent(Game::Model::CollectSystemEvents::CollectCompleteEvent{materialId});
}

// The first registration wins: a second one for the same id, or one for a built-in material,
// changes nothing. To replace a configuration, unregister the id first.
void CollectManagerBehaviour::RegisterMaterialId(const MaterialId& materialId,
                                                 UXLibCollectSystemConfig* collectSystemConfig) {
    if (_collectSystemConfigs.find(materialId) != _collectSystemConfigs.end()) return;
    _collectSystemConfigs[materialId] = ConfigRef(collectSystemConfig);
    _blockedMaterialIds[materialId] = false;
}

// Also forgets a running block, so the material counts as idle at once. Later plays take their
// configuration from the universal panel or the warehouse bar. An unknown id does no harm.
void CollectManagerBehaviour::UnregisterMaterialId(const MaterialId& materialId) {
    _collectSystemConfigs.erase(materialId);
    _blockedMaterialIds.erase(materialId);
}

// With no behaviour registered the request is dropped, not queued, and no completion event follows
// from it.
void CollectManager::Play(const MaterialId& materialId, Engine::Transform* source, Engine::Transform* target,
                          int amount, float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->Play(materialId, source, target, amount, delayPlay);
}

void CollectManager::Play(const MaterialId& materialId, const Engine::Vector3& source, Engine::Transform* target,
                          int amount, float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->Play(materialId, source, target, amount, delayPlay);
}

// Has its own name here, while the behaviour offers the same operation as an overload of Play.
void CollectManager::PlayWithConfig(const MaterialId& materialId, Engine::Transform* source,
                                    Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig, int amount,
                                    float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->Play(materialId, source, collectSystemConfig, amount, delayPlay);
}

void CollectManager::Play(const MaterialId& materialId, Engine::Transform* source,
                          std::shared_ptr<const Engine::Sprite> collectSprite, Engine::Transform* target, int amount,
                          float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->Play(materialId, source, std::move(collectSprite), target, amount, delayPlay);
}

void CollectManager::Play(const MaterialId& materialId, Engine::Transform* source, const Engine::Vector2& imageSize,
                          std::shared_ptr<const Engine::Sprite> collectSprite, int typeAnimationIndex,
                          float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->Play(materialId, source, imageSize, std::move(collectSprite), typeAnimationIndex, delayPlay);
}

void CollectManager::PlayWithAdditionalText(const MaterialId& materialId, Engine::Transform* source,
                                            const std::string& text, AdditionalTextSize textSize,
                                            Engine::Transform* target, int amount, float delayPlay) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->PlayWithAdditionalText(materialId, source, text, textSize, target, amount, delayPlay);
}

// False also when no scene behaviour is active, so waiting code is not held up by a scene without
// one.
bool CollectManager::IsCollectInProgress() const {
    const CollectManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr && behaviour->IsCollectInProgress();
}

// Needs an active behaviour at the time of the call: the maps live there, and a registration made
// earlier is lost.
void CollectManager::RegisterMaterialId(const MaterialId& materialId,
                                        Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->RegisterMaterialId(materialId, collectSystemConfig);
}

void CollectManager::UnregisterMaterialId(const MaterialId& materialId) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->UnregisterMaterialId(materialId);
}

bool CollectManager::IsCollectInProgressWithConcreteMaterialId(const MaterialId& materialId) const {
    const CollectManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr && behaviour->IsCollectInProgressWithConcreteMaterialId(materialId);
}

// Sets the flag without starting an animation; OnCompleteCollect or UnregisterMaterialId has to
// release it.
void CollectManager::BlockMaterialId(const MaterialId& materialId) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->BlockMaterialId(materialId);
}

void CollectManager::OnCompleteCollect(const MaterialId& materialId) {
    if (CollectManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->OnCompleteCollect(materialId);
}

} // namespace Game::Presentation::Managers
