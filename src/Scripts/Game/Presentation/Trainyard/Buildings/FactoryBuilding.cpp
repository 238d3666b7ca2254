/*
 * Shows one factory's upgrade and production state on its building in the yard. Init fixes the
 * factory id, subscribes to the factory events and loads the record, while SetMarker supplies the
 * marker and starts the periodic CheckUpgradeChange. Events drive the construction visuals, the
 * timer and the production animation; the periodic check drives the marker state and the offscreen
 * indicators, because an upgrade can run out of time without an event here. Both paths share
 * _factoryData, a copy of the model's record that has to be fetched again before it is relied on.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryBuilding.h"

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"
#include "System/String.h"

namespace Game::Presentation::Trainyard::Buildings {

namespace {
// Construction visuals stay until the upgraded event removes them.
constexpr float KeepConstruction = -1.0F;
// The animation parameter that runs a producing building's animations.
int OnHash() {
    // Hashed once, on the first call, and reused for each later animator update.
    static const int hash = Engine::Animator::StringToHash("On");
    return hash;
}
} // namespace

// Null without a context or a factory model, so each caller checks the result before use.
const Game::Model::Factory::IFactoryModel* FactoryBuilding::Model() const {
    PresentationContext* context = Context();
    return context != nullptr ? context->Services().FactoryModel : nullptr;
}

void FactoryBuilding::SetMarker(UI::Markers::IndustrialZoneSlotMarker* marker) {
    _marker = Engine::Ref<UI::Markers::IndustrialZoneSlotMarker>(marker);
    // One schedule serves all later markers, since the check reads _marker on each run. Without a
    // context the flag stays false, so a later call can still start the check.
    if (_scheduled || Context() == nullptr) return;
    _scheduled = true;
    Schedule(Callback<&FactoryBuilding::CheckUpgradeChange>(), 0.0, CheckPeriod);
}

void FactoryBuilding::Init(const Game::Model::Identifiers::FactoryId& factoryId, BuildingMeshSwitcherIdentifier* meshSwitcher) {
    FactoryId = factoryId;
    // The raw string has to be set as well, because Init(bool) rebuilds FactoryId from it and
    // would otherwise overwrite the id given here.
    FactoryIdRaw = factoryId.ToString();
    _meshSwitcher = Engine::Ref<BuildingMeshSwitcherIdentifier>(meshSwitcher);
    Init(true);
}

void FactoryBuilding::Init(bool isForceInit) {
    if (_isInit && !isForceInit) return;
    // Guarded apart from _isInit, so a forced second Init reloads the data without subscribing the
    // handlers twice.
    if (!_registered && Context() != nullptr) {
        _registered = true;
        _subscriptions.Add<&FactoryBuilding::OnFactoryUpgradeStarted>(SubscriptionEventAggregator(), this);
        _subscriptions.Add<&FactoryBuilding::OnFactoryUpgrade>(SubscriptionEventAggregator(), this);
        _subscriptions.Add<&FactoryBuilding::OnProductionStarted>(SubscriptionEventAggregator(), this);
        _subscriptions.Add<&FactoryBuilding::OnSlotChanged>(SubscriptionEventAggregator(), this);
    }
    FactoryId = Game::Model::Identifiers::FactoryId(FactoryIdRaw);
    const auto* model = Model();
    _factoryData = model != nullptr && !FactoryIdRaw.empty() ? model->GetFactory(FactoryId) : std::nullopt;
    RefreshVisual();
    // The view may have removed itself.
    if (SceneObject()->IsDestroyRequested()) return;
    // Cleared before collecting, so a repeated Init does not hold the same animators twice.
    _animators.clear();
    for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>(true)) _animators.emplace_back(animator);
    AnimateProduction(model != nullptr && _factoryData.has_value() && model->AnyProductInFactory(FactoryId));
    _isInit = true;
}

void FactoryBuilding::OnDestroy() {
    // Runs before the context check, so the indicators are removed even when there is no context
    // to unsubscribe from.
    HideIndicators();
    if (Context() == nullptr) return;
    if (_registered) {
        _registered = false;
        _subscriptions.Clear();
    }
    if (_scheduled) {
        _scheduled = false;
        Unschedule(Callback<&FactoryBuilding::CheckUpgradeChange>());
    }
}

void FactoryBuilding::RefreshVisual() {
    if (FactoryIdRaw.empty()) return;
    const auto* model = Model();
    if (model == nullptr) return;
    _factoryData = model->GetFactory(FactoryId);
    // A non-empty id unknown to the model removes the whole scene object, not just this component.
    // Init checks for that right after this method returns.
    if (!_factoryData) {
        Log::Warning("Factory Building with ID:" + FactoryIdRaw + " does not exist! Wrongly set in scene?");
        Engine::Object::Destroy(SceneObject());
        return;
    }
    // The level's building mesh is the mesh switcher identifier's, which follows the factory.
    const bool upgrading = model->IsUpgrading(*_factoryData);
    // Construction stays visible both while the upgrade runs and while it waits to be claimed, but
    // only a running one needs the timer.
    if (!upgrading && !model->CanFinishUpgrade(*_factoryData)) return;
    if (upgrading) SetupTimer();
    SpawnConstruction();
}

// The order of the checks matters. A level 0 factory under construction yields the timer state,
// then the claim state once its time is up, and the default state only after its level rises above
// 0.
std::string FactoryBuilding::GetMarkerState() const {
    const auto* model = Model();
    if (model == nullptr || !_factoryData) return MarkersUtils::BuildingNotBuilded;
    if (model->IsUpgrading(*_factoryData)) return MarkersUtils::BuildBuildingTimer;
    if (model->CanFinishUpgrade(*_factoryData)) return MarkersUtils::BuildingClaimUpgrade;
    if (model->LevelDefinition(*_factoryData).Level > 0) return MarkersUtils::BuildingDefault;
    return MarkersUtils::BuildingNotBuilded;
}

void FactoryBuilding::CheckUpgradeChange() {
    const auto* model = Model();
    UI::Markers::IndustrialZoneSlotMarker* marker = _marker.Get();
    if (model == nullptr || marker == nullptr) return;
    // The model's record, not the copy of the last load: upgrades change it.
    _factoryData = model->GetFactory(FactoryId);
    if (!_factoryData) return;
    // With no notification and no upgrade running or waiting, the marker has nothing to tell, so
    // it and both indicators go away.
    if (!marker->IsNotificationActive() && !model->IsUpgrading(*_factoryData) && !model->CanFinishUpgrade(*_factoryData)) {
        marker->ShowMarker(false);
        HideIndicators();
        return;
    }
    marker->ShowMarker(true);
    const std::string state = GetMarkerState();
    // State changes are applied once, not on every period, so the marker is not reset while its
    // state stays the same.
    if (state != _lastMarkerState) {
        marker->ChangeStateTo(state);
        if (state == MarkersUtils::BuildingClaimUpgrade) {
            // Keeps the completed event to one per upgrade, even if the claim state is left and
            // entered again. OnFactoryUpgrade clears the flag for the next upgrade.
            if (!_sentUpgradeCompletedEvent) {
                _sentUpgradeCompletedEvent = true;
                TriggerEvent(FactoryEvents::FactoryUpgradeTimeCompletedEvent{FactoryId});
                EndTimer();
            }
            ShowOffscreenBuildUpgradeIndicator();
        } else {
            UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator);
        }
        _lastMarkerState = state;
    }
    // Evaluated on every run, as the notification can change without a change of marker state.
    // Showing an indicator that already exists does nothing.
    if (marker->IsActive() && marker->IsNotificationMarkTypeNew())
        ShowOffscreenNewIndicator();
    else
        UI::OffscreenIndicators::DestroyStationIndicator(_offscreenNewIndicator);
}

// The model gives only the end time, so the start is derived from the next level's duration: an
// end of 12:05:00 with 300 seconds gives a start of 12:00:00. Without a next level the duration is
// 0 and both times coincide.
void FactoryBuilding::SetupTimer() {
    _isTimerActive = true;
    const auto* model = Model();
    UI::Markers::IndustrialZoneSlotMarker* marker = _marker.Get();
    if (model == nullptr || !_factoryData) return;
    const auto next = model->NextLevelDefinition(*_factoryData);
    const std::int32_t duration = next ? next->UpgradeDuration : 0;
    const System::DateTime end = model->UpgradeFinishedAt(*_factoryData);
    // Guards the subtraction below. An end 100 seconds after MinValue with a duration of 300 would
    // put the start before the earliest DateTime, so it is logged and no time is shown.
    if (end.Subtract(System::DateTime::MinValue).TotalSeconds() < static_cast<double>(duration)) {
        Log::Error(System::String::Format(
            "[FactoryBuilding.SetupTimer] DateTime is len that MinValue! factoryId={0}, upgradeFinishedAt={1}, "
            "nextLevelDefinition.UpgradeDuration={2}",
            _factoryData->DefinitionId.ToString(), end.ToString(), duration));
        return;
    }
    if (marker != nullptr) marker->SetTimeIndicator(end.AddSeconds(-static_cast<double>(duration)), end, true);
}

void FactoryBuilding::EndTimer() {
    _isTimerActive = false;
    if (UI::Markers::IndustrialZoneSlotMarker* marker = _marker.Get()) marker->StopTimeIndicator();
}

void FactoryBuilding::SpawnConstruction() {
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    if (upgrades != nullptr) upgrades->SpawnVisualUpgradeElements(Transform(), KeepConstruction);
}

void FactoryBuilding::AnimateProduction(bool isProducing) {
    for (const auto& held : _animators) {
        Engine::Animator* animator = held.Get();
        // Animators in inactive objects are skipped, so they keep their earlier value until a
        // later call finds them active.
        if (animator != nullptr && animator->SceneObject()->ActiveInHierarchy()) animator->SetBool(OnHash(), isProducing);
    }
}

void FactoryBuilding::ShowOffscreenBuildUpgradeIndicator() {
    // At most one indicator of this kind exists per building. The Ref reads null again once it is
    // destroyed, which allows a new one.
    if (_offscreenIndicator.Get() != nullptr) return;
    _offscreenIndicator = Engine::Ref<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour>(
        UI::OffscreenIndicators::CreateStationIndicator<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour>(
            Context(), &Managers::TrainyardManagerBehaviour::BuildUpgradeOffscreenIndicatorTemplate, Transform()));
}

void FactoryBuilding::ShowOffscreenNewIndicator() {
    if (_offscreenNewIndicator.Get() != nullptr) return;
    _offscreenNewIndicator = Engine::Ref<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour>(
        UI::OffscreenIndicators::CreateStationIndicator<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour>(
            Context(), &Managers::TrainyardManagerBehaviour::NewOffscreenIndicatorTemplate, Transform()));
}

void FactoryBuilding::HideIndicators() {
    UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator);
    UI::OffscreenIndicators::DestroyStationIndicator(_offscreenNewIndicator);
}

void FactoryBuilding::OnFactoryUpgradeStarted(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradeStartedEvent& evt) {
    if (evt.FactoryId != FactoryId) return;
    // The record is fetched before SetupTimer, which reads the end time and the next level from
    // it.
    if (const auto* model = Model()) _factoryData = model->GetFactory(FactoryId);
    SetupTimer();
    SpawnConstruction();
}

void FactoryBuilding::OnFactoryUpgrade(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt) {
    if (evt.FactoryId != FactoryId) return;
    if (const auto* model = Model()) _factoryData = model->GetFactory(FactoryId);
    _sentUpgradeCompletedEvent = false;
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    // Removes the construction elements, which were spawned without a time limit and would
    // otherwise remain after the upgrade.
    if (upgrades != nullptr) upgrades->DespawnVisualUpgradeElements(Transform(), false);
}

void FactoryBuilding::OnProductionStarted(const Game::Model::Factory::FactoryModelEvents::FactoryProductionStartedEvent& evt) {
    if (evt.FactoryId == FactoryId) AnimateProduction(true);
}

void FactoryBuilding::OnSlotChanged(const Game::Model::Factory::FactoryModelEvents::FactorySlotChangedEvent& evt) {
    if (evt.FactoryId != FactoryId) return;
    const auto* model = Model();
    // A slot change can mean a start or a stop, so the model is asked about the whole factory: the
    // animation goes on while it still reports any product.
    AnimateProduction(model != nullptr && model->GetFactory(FactoryId).has_value() && model->AnyProductInFactory(FactoryId));
}

} // namespace Game::Presentation::Trainyard::Buildings
