/*
 * Brings crates onto rail platforms and carries them through claim and removal. A platform
 * reserves a free slot, instantiates the crate and gives it a callback that frees the slot again
 * when the crate is destroyed. A plain crate flies in and gets its marker only once its reward is
 * known and its rail is free; a premium crate gets its marker in Init and is claimed after a
 * rewarded video. Claims go through the marker, start the flight of the materials and schedule the
 * crate's destruction, so the slot stays taken until the opening has had its delay.
 */
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"
#include "Scripts/Game/Model/CrateAd/CrateCommands.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "System/String.h"

namespace Game::Presentation::Trainyard {

namespace {

using Game::Model::CrateAd::CrateData;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;

constexpr float MarkerHeight = 5.0F;

// Reaches the context through the behaviour's static accessor, so that the free helpers below can
// use it; the result may be null.
PresentationContext* CurrentContext() { return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context(); }

// A manager that fails Exists() is reported as null too, so one null check is enough for callers.
Managers::MarkerManager* Markers() {
    PresentationContext* context = CurrentContext();
    auto* markers = context != nullptr ? context->GetManager<Managers::MarkerManager>() : nullptr;
    return markers != nullptr && markers->Exists() ? markers : nullptr;
}

// A tap on a crate counts when no popup is open and the gesture was no drag.
bool IsSelectable(const Engine::PointerEventData& eventData) {
    PresentationContext* context = CurrentContext();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Without the popup service no tap counts, because an open popup could not be ruled out. A
    // missing input manager only drops the drag check.
    if (services == nullptr || services->NewPopups == nullptr || services->NewPopups->Peek() != nullptr) return false;
    return services->InputManager == nullptr || services->InputManager->IsWorldObjectSelectable(eventData);
}

// The materials of a reward, flown to the HUD from the marker.
template <class Fly>
void ForEachMaterial(const Game::Model::ValueObjects::ItemCollectionVO& reward, Fly&& fly) {
    // Items of other categories are skipped; for a material, the item's Value is the material id.
    // A reward without an item list calls nothing.
    const auto& items = reward.Items();
    if (!items) return;
    for (const Item& item : *items) {
        if (item.Id == ::Definitions::ItemCategoryEnum::material) fly(MaterialId(item.Value), item.Amount);
    }
}

void PlayDestroyParticle(const Engine::Ref<Engine::SceneObject>& particleTemplate, Engine::Transform* crate) {
    const Engine::SceneObject* original = particleTemplate.Get();
    if (original == nullptr || crate == nullptr) return;
    // The particle hangs on the crate's parent rather than on the crate, so it is not destroyed
    // together with the crate. For that reason it has to be moved to the crate's position by hand.
    Engine::SceneObject* particle = Engine::Instantiate(original, Engine::Ref<Engine::Transform>(crate->Parent()));
    if (particle != nullptr) particle->Transform()->SetPosition(crate->Position());
}

// "x;y;z" of the setting; a part that is no number reads 0.
Engine::Vector3 OffsetPerRail() {
    PresentationContext* context = CurrentContext();
    std::string text = "0;0;0";
    if (context != nullptr && context->Services().Definitions != nullptr)
        text = ::Definitions::DefinitionExtensions::GetSetting(*context->Services().Definitions, "train", "marker_offset_per_rail")
                   ->Get(text);
    float parts[3] = {0.0F, 0.0F, 0.0F};
    std::size_t begin = 0;
    // "1.5;;3" gives 1.5, 0 and 3, and "4" gives 4, 0 and 0, since the search then passes the end
    // of the text. Anything after the third part is ignored.
    for (int i = 0; i < 3 && begin <= text.size(); ++i) {
        const std::size_t end = std::min(text.find(';', begin), text.size());
        float value = 0.0F;
        const auto [at, error] = std::from_chars(text.data() + begin, text.data() + end, value);
        // A part has to be a number to its last character, so "2m" reads 0; from_chars also
        // accepts no leading space, so " 2" reads 0 as well.
        if (error == std::errc() && at == text.data() + end) parts[i] = value;
        begin = end + 1;
    }
    return Engine::Vector3(parts[0], parts[1], parts[2]);
}

} // namespace

// --- the plain crate ---

void CrateBehaviour::Init(std::shared_ptr<Game::Model::CrateAd::CrateData> crateData, std::function<void()> releasePlatformSlotIndexCallback) {
    // Stored before the check for missing data, so that even a crate without data gives its slot
    // back in OnDestroy.
    _releasePlatformSlotIndexCallback = std::move(releasePlatformSlotIndexCallback);
    _crateData = std::move(crateData);
    if (_crateData == nullptr) return;
    const Engine::Vector3 start = _crateData->PositionStart;
    const Engine::Vector3 end = _crateData->PositionEnd;
    Transform()->SetPosition(start);
    const Engine::Ref<CrateBehaviour> self(this);
    // The tween outlives this call, so its progress lives on the heap, shared by getter and
    // setter, and the crate itself is reached through a reference that may have become empty.
    auto progress = std::make_shared<float>(0.0F);
    _tweener = Engine::Tweens::To([progress] { return *progress; },
                                  [self, progress, start, end](float t) {
                                      *progress = t;
                                      CrateBehaviour* crate = self.Get();
                                      if (crate == nullptr) return;
                                      // The path is clamped but the height curve gets the raw
                                      // value. For a flight from x 0 to x 10, t = 0.5 gives x 5
                                      // plus the curve's height there; an ease that overshoots to
                                      // 1.05 still leaves x at 10.
                                      const float along = std::clamp(t, 0.0F, 1.0F);
                                      Engine::Vector3 at = start + (end - start) * along;
                                      at.y += crate->_animationYCurve.Evaluate(t);
                                      crate->Transform()->SetPosition(at);
                                  },
                                  1.0F, _animationDuration)
                   .SetEase(_animationEase)
                   .SetLink(this);
    if (Engine::Animator* animator = _animator.Get()) animator->Play("Start");
    // Keeps a second Init from subscribing the handlers twice.
    if (!_registered) {
        _subscriptions.Add<&CrateBehaviour::OnCrateRewardUpdated>(SubscriptionEventAggregator(), this);
        _subscriptions.Add<&CrateBehaviour::OnStationRailOccupied>(SubscriptionEventAggregator(), this);
        _registered = true;
    }
}

void CrateBehaviour::OnCrateRewardUpdated(const Game::Model::CrateAd::CrateEvents::CrateRewardUpdatedEvent&) {
    CreateMarker();
}

void CrateBehaviour::OnStationRailOccupied(
    const Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent& evt) {
    // Only the freeing of the crate's own rail sets the flag, and a later occupation does not
    // clear it here. CreateMarker is tried on every rail event, which is harmless as it checks its
    // own conditions.
    if (!evt.IsOccupied && _crateData != nullptr && evt.RailId == _crateData->RailId) _availableSpawnOnRail = true;
    CreateMarker();
}

void CrateBehaviour::CreateMarker() {
    // Reward and free rail may come in either order: whichever event completes the conditions
    // creates the marker, and an existing marker makes further calls do nothing. If the marker
    // manager is absent, the next event tries again.
    if (_marker.Get() != nullptr || _crateData == nullptr || !_crateData->Reward || !_availableSpawnOnRail) return;
    Managers::MarkerManager* markers = Markers();
    if (markers == nullptr) return;
    const Engine::Ref<CrateBehaviour> self(this);
    auto parameters = std::make_shared<UI::Markers::CrateMarkerParameters>(
        _crateData,
        [self] {
            if (CrateBehaviour* crate = self.Get()) crate->OnClickMarker();
        },
        [self] {
            const CrateBehaviour* crate = self.Get();
            return crate != nullptr && crate->CanClaim();
        },
        Engine::Vector3(0.0F, MarkerHeight, 0.0F));
    _marker = Engine::Ref<UI::Markers::CrateMarker>(markers->Create<UI::Markers::CrateMarker>(Transform(), std::move(parameters)));
}

// Missing data, reward, items or warehouse all mean no claim. The capacity question is put for the
// first item alone, and any answer other than 0 allows the claim; the emptiness check must stay
// ahead of front().
bool CrateBehaviour::CanClaim() const {
    if (_crateData == nullptr || !_crateData->Reward) return false;
    const auto& items = _crateData->Reward->Items();
    if (!items || items->empty()) return false;
    PresentationContext* context = CurrentContext();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr) return false;
    const Item& first = items->front();
    return warehouse->GetMaxAvailableCapacityToFit(Game::Model::ValueObjects::Material(MaterialId(first.Value), first.Amount)) != 0;
}

void CrateBehaviour::OnClickMarker() {
    UI::Markers::CrateMarker* marker = _marker.Get();
    if (marker == nullptr || !CanClaim()) return;
    // Done before the claim, so that neither a reward update nor a rail event can raise a new
    // marker on a crate that is already opening.
    UnregisterEvents();
    PresentationContext* context = Context();
    // Announces the crate as if it were a wagon at its landing point, so the crane mover of that
    // rail reacts if the point is within its area. With a time of 2.0 its slide takes 0.8 seconds
    // and the animation starts after 2.0 - 1.2 = 0.8.
    TriggerEvent(Train::TrainEvents::WagonCargoActionStartedEvent(_crateData->RailId.Id(), _crateData->PositionEnd, 2.0F,
                                                                  true, true));
    Game::Model::CrateAd::CrateClaimCommandInput claim;
    claim.CrateId = _crateData->CrateId;
    context->ProcessCommand(claim);
    if (_crateData->Reward && context->Services().CollectManager != nullptr) {
        // The flights start at the marker's collect source, or at the marker itself if it has
        // none. This must precede RemoveMarker, which takes that marker away.
        Engine::UIRect* source = marker->CollectSource();
        Engine::Transform* from = source != nullptr ? static_cast<Engine::Transform*>(source) : marker->Transform();
        ForEachMaterial(*_crateData->Reward, [&](const MaterialId& material, int amount) {
            context->Services().CollectManager->Play(material, from, nullptr, amount, 0.0F);
        });
    }
    // Clearing the marker also blocks a second claim: another click during the delay finds no
    // marker and returns.
    RemoveMarker();
    if (Engine::Animator* animator = _animator.Get()) animator->Play("Open");
    PlayDestroyParticle(_destroyParticleTemplate, Transform());
    ScheduleOnce(Callback<&CrateBehaviour::DestroySelf>(), DestroyDelay);
}

void CrateBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!IsSelectable(eventData)) return;
    // The tap takes the marker's way instead of claiming directly, so a crate without a marker
    // does not react.
    if (UI::Markers::CrateMarker* marker = _marker.Get()) marker->ManualClick();
}

void CrateBehaviour::RemoveMarker() {
    if (_marker.Get() == nullptr) return;
    // The manager finds the marker by the crate's transform, the same one it was created for. The
    // reference is emptied even if the manager is already gone.
    if (Managers::MarkerManager* markers = Markers()) markers->Remove(Transform());
    _marker = Engine::Ref<UI::Markers::CrateMarker>();
}

// Reached both from the claim and from OnDestroy; the flag makes the second call do nothing.
void CrateBehaviour::UnregisterEvents() {
    if (!_registered) return;
    _subscriptions.Clear();
    _registered = false;
}

void CrateBehaviour::DestroySelf() { Engine::Object::Destroy(SceneObject()); }

// Also covers a crate destroyed before it was claimed or before its delay ran out: the flight is
// stopped, the pending destruction is cancelled and the slot is released.
void CrateBehaviour::OnDestroy() {
    if (_tweener.IsActive()) _tweener.Kill();
    UnregisterEvents();
    if (Context() != nullptr) Unschedule(Callback<&CrateBehaviour::DestroySelf>());
    if (auto release = std::move(_releasePlatformSlotIndexCallback)) release();
}

// --- the premium crate ---

void CratePremiumBehaviour::Init(std::function<void()> releasePlatformSlotIndexCallback) {
    _releasePlatformSlotIndexCallback = std::move(releasePlatformSlotIndexCallback);
    // Hidden until Claim switches it on. This and the callback come before the marker check, so a
    // repeated Init renews them without making a second marker.
    if (Engine::ParticleSystem* particles = _claimParticleSystem.Get()) particles->SceneObject()->SetActive(false);
    if (_marker.Get() != nullptr) return;
    Managers::MarkerManager* markers = Markers();
    if (markers == nullptr) return;
    const Engine::Ref<CratePremiumBehaviour> self(this);
    auto parameters = std::make_shared<UI::Markers::CratePremiumMarkerParameters>(
        [self] {
            if (CratePremiumBehaviour* crate = self.Get()) crate->OnClickMarker();
        },
        Engine::Vector3(0.0F, MarkerHeight, 0.0F));
    _marker = Engine::Ref<UI::Markers::CratePremiumMarker>(
        markers->Create<UI::Markers::CratePremiumMarker>(Transform(), std::move(parameters)));
}

void CratePremiumBehaviour::OnClickMarker() {
    PresentationContext* context = Context();
    Managers::IAdManager* ads = context != nullptr ? context->Ads() : nullptr;
    if (ads == nullptr) {
        Log::Warning("No ads manager: the premium crate stays", Managers::CrateManager::LogTag);
        return;
    }
    // The video ends long after this call, and the crate may be gone by then; the reference turns
    // the late answer into nothing.
    const Engine::Ref<CratePremiumBehaviour> self(this);
    ads->ShowRewardedVideo(Game::Model::Identifiers::AdPlacementId::CrateAd, [self](bool rewarded, bool, auto) {
        if (CratePremiumBehaviour* crate = self.Get()) crate->Claim(rewarded);
    });
}

void CratePremiumBehaviour::Claim(bool rewarded) {
    // An unrewarded video changes nothing: crate and marker stay, and the player can tap again.
    if (!rewarded) return;
    PresentationContext* context = Context();
    UI::Markers::CratePremiumMarker* marker = _marker.Get();
    // A premium crate holds no crate data, so its reward is read from the crate ad model.
    const auto* ads = context->GetModel<Game::Model::CrateAd::ICrateAdModel>();
    if (ads != nullptr && ads->GetAdCrateReward() && context->Services().CollectManager != nullptr) {
        // The text beside the flying material is offered by the concrete manager only. With it, an
        // amount of 25 shows "+25"; any other implementation flies the material without text.
        auto* collect = dynamic_cast<Managers::CollectManager*>(context->Services().CollectManager);
        Engine::UIRect* source = marker != nullptr ? marker->CollectSource() : nullptr;
        // Falls back to the crate when the marker or its source is missing. The marker is removed
        // further down, after the flights have been given their start.
        Engine::Transform* from = source != nullptr ? static_cast<Engine::Transform*>(source) : Transform();
        ForEachMaterial(*ads->GetAdCrateReward(), [&](const MaterialId& material, int amount) {
            if (collect != nullptr) {
                collect->PlayWithAdditionalText(material, from, System::String::Format("+{0}", amount),
                                                Managers::AdditionalTextSize::Medium, nullptr, amount, 0.0F);
            } else {
                context->Services().CollectManager->Play(material, from, nullptr, amount, 0.0F);
            }
        });
    }
    if (Engine::ParticleSystem* particles = _claimParticleSystem.Get()) {
        // Init switched the object off, so it has to be active again before it plays.
        particles->SceneObject()->SetActive(true);
        particles->Play();
    }
    context->ProcessCommand(Game::Model::CrateAd::AdCrateClaimCommandInput{});
    if (marker != nullptr) {
        if (Managers::MarkerManager* markers = Markers()) markers->Remove(Transform());
        _marker = Engine::Ref<UI::Markers::CratePremiumMarker>();
    }
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("TriggerOpen");
    PlayDestroyParticle(_destroyParticleTemplate, Transform());
    ScheduleOnce(Callback<&CratePremiumBehaviour::DestroySelf>(), DestroyDelay);
}

void CratePremiumBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!IsSelectable(eventData)) return;
    if (UI::Markers::CratePremiumMarker* marker = _marker.Get()) marker->ManualClick();
}

// The path follower is referenced separately, so it is destroyed by name along with the crate.
void CratePremiumBehaviour::DestroySelf() {
    if (Engine::SceneObject* follower = _characterPathFollower.Get()) Engine::Object::Destroy(follower);
    Engine::Object::Destroy(SceneObject());
}

void CratePremiumBehaviour::OnDestroy() {
    if (Context() != nullptr) Unschedule(Callback<&CratePremiumBehaviour::DestroySelf>());
    if (auto release = std::move(_releasePlatformSlotIndexCallback)) release();
}

// --- the platform ---

void CrateRailPlatformBehaviour::Start() {
    PresentationContext* context = Context();
    // The flag is set only if a manager took the platform, and OnDestroy unregisters only then.
    if (auto* crates = context != nullptr ? context->CrateManager() : nullptr) {
        crates->RegisterRailPlatform(this);
        _registered = true;
    }
}

void CrateRailPlatformBehaviour::OnDestroy() {
    if (!_registered) return;
    PresentationContext* context = Context();
    if (auto* crates = context != nullptr ? context->CrateManager() : nullptr) crates->UnregisterRailPlatform(this);
    _registered = false;
}

// Slots lie a quarter of the way apart, from the shifted start at slot 0 to the end point at slot
// 4. With a start x of 50, no rail offset and an end x of 30, the base is 10 and slot 1 lies at 10
// + 20 * 0.25 = 15. Without an end point every slot falls on the base.
Engine::Vector3 CrateRailPlatformBehaviour::SlotPosition(int slotIndex) const {
    const Engine::Transform* start = _startPoint.Get();
    const Engine::Transform* end = _endPoint.Get();
    const Engine::Vector3 offset = OffsetPerRail();
    const auto index = static_cast<float>(_index);
    const Engine::Vector3 base = (start != nullptr ? start->Position() : Engine::Vector3()) +
                                 Engine::Vector3(offset.x * index - 40.0F, offset.y * index, offset.z * index);
    const Engine::Vector3 last = end != nullptr ? end->Position() : base;
    return base + (last - base) * (0.25F * static_cast<float>(slotIndex));
}

// Collects the free slots first and draws once among them, so no draw can hit a taken slot. The
// slot is reserved at once, and the caller must see to its release; -1 means all are taken.
int CrateRailPlatformBehaviour::TakeRandomFreeSlot() {
    std::vector<int> free;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (std::find(_slotPositionIndexesOccupied.begin(), _slotPositionIndexesOccupied.end(), slot) ==
            _slotPositionIndexesOccupied.end())
            free.push_back(slot);
    }
    if (free.empty()) return -1;
    // Relies on Range leaving out its upper bound, as an index equal to the size would lie past
    // the list.
    const int slot = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    _slotPositionIndexesOccupied.push_back(slot);
    return slot;
}

std::function<void()> CrateRailPlatformBehaviour::ReleaseCallback(int slotIndex) {
    // A crate may be destroyed after its platform; the release then does nothing.
    const Engine::Ref<CrateRailPlatformBehaviour> self(this);
    return [self, slotIndex] {
        if (CrateRailPlatformBehaviour* platform = self.Get()) platform->ReleaseSlot(slotIndex);
    };
}

CrateBehaviour* CrateRailPlatformBehaviour::SpawnCrate(const std::shared_ptr<CrateData>& crateData) {
    const CrateBehaviour* original = _crateTemplate.Get();
    // Checked before a slot is drawn, since a return after that point would leave the slot taken
    // with no crate to release it.
    if (original == nullptr || crateData == nullptr) return nullptr;
    const int slot = TakeRandomFreeSlot();
    if (slot < 0) {
        Log::Warning(System::String::Format("Rail platform {0} has no free slot for a crate", _index),
                     Managers::CrateManager::LogTag);
        return nullptr;
    }
    crateData->RailPlatformPositionIndex = slot;
    // Must come before Init, which copies the landing point into the flight.
    crateData->SetPositionEnd(SlotPosition(slot));
    CrateBehaviour* crate = Engine::Instantiate(original, Engine::Ref<Engine::Transform>(Transform()));
    crate->SceneObject()->SetActive(true);
    crate->Init(crateData, ReleaseCallback(slot));
    return crate;
}

CratePremiumBehaviour* CrateRailPlatformBehaviour::SpawnCratePremium() {
    const CratePremiumBehaviour* original = _cratePremiumTemplate.Get();
    if (original == nullptr) return nullptr;
    const int slot = TakeRandomFreeSlot();
    if (slot < 0) {
        Log::Warning(System::String::Format("Rail platform {0} has no free slot for the premium crate", _index),
                     Managers::CrateManager::LogTag);
        return nullptr;
    }
    CratePremiumBehaviour* crate = Engine::Instantiate(original, Engine::Ref<Engine::Transform>(Transform()));
    crate->SceneObject()->SetActive(true);
    crate->Init(ReleaseCallback(slot));
    // Init does not place a premium crate, which has no flight, so it is put on its slot directly.
    crate->Transform()->SetPosition(SlotPosition(slot));
    return crate;
}

void CrateRailPlatformBehaviour::ReleaseSlot(int slotIndex) {
    // Removes by value, so releasing a slot that is not taken changes nothing.
    std::erase(_slotPositionIndexesOccupied, slotIndex);
}

} // namespace Game::Presentation::Trainyard
