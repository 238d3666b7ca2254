/*
 * Keeps a building's marker, arrows and construction visuals in step with its upgrade model. Start
 * creates the marker, restores a pending upgrade and schedules a periodic check; the
 * upgrade-started event gives an immediate reaction between checks. Each check reads the model
 * afresh, derives a state name and passes it to ApplyMarkerState, which acts only on a change. The
 * last state, the timer flag and the sent flag carry over between checks. Derived classes supply
 * the model, the marker and the click action, and model, marker and context may each be null.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"

namespace Game::Presentation::Trainyard::Buildings {

// Construction visuals stay until the upgraded event removes them.
constexpr float KeepConstruction = -1.0F;

PresentationServices* BuildingBaseBehaviour::Services() const {
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

void BuildingBaseBehaviour::Awake() { BuildingId = Game::Model::Identifiers::TrainYardBuildingId(BuildingIdRaw); }

// The marker must exist before RefreshVisual, since the countdown of an upgrade already running is
// set on it. The first check is due without delay, so the marker need not wait a whole period for
// its state.
void BuildingBaseBehaviour::Start() {
    if (Context() == nullptr) return;
    _marker = Engine::Ref<UI::Markers::BuildingMarker>(CreateMarker());
    RegisterEvent<&BuildingBaseBehaviour::OnUpgradeStarted>();
    RefreshVisual();
    Schedule(Callback<&BuildingBaseBehaviour::CheckUpgradeChange>(), 0.0, CheckPeriodSeconds());
}

void BuildingBaseBehaviour::OnDestroy() {
    // The arrows live under the station screen's UI, not under the view: they go with it.
    HideOffscreenBuildingUpgradeIndicator();
    HideOffscreenNewIndicator();
    // Start registers and schedules nothing without a context, so there is nothing further to
    // undo. With one, each registration in Start has its counterpart here.
    if (Context() == nullptr) return;
    UnregisterEvent<&BuildingBaseBehaviour::OnUpgradeStarted>();
    Unschedule(Callback<&BuildingBaseBehaviour::CheckUpgradeChange>());
}

// Sets the countdown again from the model's times when the application regains focus, but only
// while a timer is meant to run.
void BuildingBaseBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _isTimerActive) SetupTimer();
}

void BuildingBaseBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    const PresentationServices* services = Services();
    if (services == nullptr || services->InputManager == nullptr || services->NewPopups == nullptr) return;
    if (!services->InputManager->IsWorldObjectSelectable(eventData)) return;
    // An open popup swallows the tap, so a building cannot stack its own popup on top.
    if (services->NewPopups->Peek() != nullptr) return;
    ClickOnBuilding();
}

Engine::Vector3 BuildingBaseBehaviour::MarkerOffset() const {
    const Engine::Transform* origin = _markerOrigin.Get();
    return origin != nullptr ? origin->LocalPosition() : _defaultMarkerOrigin;
}

std::string BuildingBaseBehaviour::GetMarkerState() const {
    // The order matters: a level 3 building shows the timer while upgrading, then the claim state,
    // and only after that the default. Testing the level first would hide both upgrade states.
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return MarkersUtils::BuildingNotBuilded;
    if (model->IsUpgrading()) return MarkersUtils::BuildBuildingTimer;
    if (model->CanFinishUpgrade()) return MarkersUtils::BuildingClaimUpgrade;
    if (model->LevelDefinition().Level > 0) return MarkersUtils::BuildingDefault;
    return MarkersUtils::BuildingNotBuilded;
}

bool BuildingBaseBehaviour::HasMarkerManager() const {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->GetManager<Managers::MarkerManager>() : nullptr;
    return markers != nullptr && markers->Exists();
}

bool BuildingBaseBehaviour::CanFinishUpgrade() const {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    return model != nullptr && model->CanFinishUpgrade();
}

void BuildingBaseBehaviour::RefreshVisual() {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return;
    const bool upgrading = model->IsUpgrading();
    // Nothing is pending, so no construction is shown. An upgrade that waits to be claimed gets
    // the visuals below but no countdown, as its time is over.
    if (!upgrading && !model->CanFinishUpgrade()) return;
    if (upgrading) SetupTimer();
    SpawnConstruction();
}

void BuildingBaseBehaviour::CheckUpgradeChange() {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return;
    UI::Markers::BuildingMarker* marker = _marker.Get();
    // An idle marker is hidden unless it carries a notification. Both arrows are removed here
    // because the return skips the calls that would otherwise update them.
    if (HidesIdleMarker() && marker != nullptr && !marker->IsNotificationActive() && !model->IsUpgrading() &&
        !model->CanFinishUpgrade()) {
        marker->ShowMarker(false);
        HideOffscreenBuildingUpgradeIndicator();
        HideOffscreenNewIndicator();
        return;
    }
    // Shown again before the new-building check, which looks at whether the marker is active.
    if (HidesIdleMarker() && marker != nullptr) marker->ShowMarker(true);
    ApplyMarkerState(GetMarkerState());
    CheckNewIndicator();
}

void BuildingBaseBehaviour::CheckNewIndicator() {
    const PresentationServices* services = Services();
    const auto* seen = services != nullptr ? services->ClientStorage : nullptr;
    const UI::Markers::BuildingMarker* marker = _marker.Get();
    // Every condition has to hold on each check, so the arrow goes away once the building is
    // recorded as seen or its marker is no longer active. Without a marker or client storage there
    // is no arrow.
    if (marker != nullptr && marker->IsActive() && seen != nullptr && !seen->IsTrainYardBuildingSeen(BuildingId))
        ShowOffscreenNewIndicator();
    else
        HideOffscreenNewIndicator();
}

void BuildingBaseBehaviour::ApplyMarkerState(const std::string& state) {
    // The check repeats with the same state most of the time; leaving here keeps the marker from
    // being switched again. The stored state starts empty, so the first real state counts as a
    // change.
    if (state == _lastMarkerState) return;
    // A missing marker skips only this switch; the event, the arrow and the stored state are still
    // handled.
    if (UI::Markers::BuildingMarker* marker = _marker.Get()) marker->ChangeStateTo(state);
    if (state == MarkersUtils::BuildingClaimUpgrade) {
        if (!_sentUpgradeCompletedEvent) {
            // Set before the event goes out, so a listener that leads back into this method cannot
            // raise it a second time.
            _sentUpgradeCompletedEvent = true;
            TriggerEvent(BuildingEvents::BuildingUpgradeTimeCompletedEvent{BuildingId});
            EndTimer();
        }
        ShowOffscreenBuildUpgradeIndicator();
    } else {
        HideOffscreenBuildingUpgradeIndicator();
    }
    _lastMarkerState = state;
}

void BuildingBaseBehaviour::SetupTimer() {
    // Set even when the model or marker is missing, so that the next return of focus tries again.
    _isTimerActive = true;
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    UI::Markers::BuildingMarker* marker = _marker.Get();
    if (model == nullptr || marker == nullptr) return;
    const auto next = model->NextLevelDefinition();
    const System::DateTime end = model->UpgradeFinishedAt();
    // The model gives only the end, so the start is worked out backwards: a duration of 600
    // seconds ending at 12:10:00 starts at 12:00:00. Without a next level the duration is 0 and
    // start equals end.
    const System::DateTime start = end.AddSeconds(-static_cast<double>(next ? next->UpgradeDuration : 0));
    marker->SetTimeIndicator(start, end, true);
}

void BuildingBaseBehaviour::EndTimer() {
    // With the flag cleared, a return of focus no longer restarts the countdown.
    _isTimerActive = false;
    if (UI::Markers::BuildingMarker* marker = _marker.Get()) marker->StopTimeIndicator();
}

using UI::OffscreenIndicators::CreateStationIndicator;
using UI::OffscreenIndicators::DestroyStationIndicator;

void BuildingBaseBehaviour::ShowOffscreenBuildUpgradeIndicator() {
    // One arrow at a time: a second would overwrite the reference to the first, which could then
    // no longer be removed from here.
    if (_offscreenUpgradeIndicator.Get() != nullptr) return;
    _offscreenUpgradeIndicator = Engine::Ref<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour>(
        CreateStationIndicator<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour>(
            Context(), &Managers::TrainyardManagerBehaviour::BuildUpgradeOffscreenIndicatorTemplate, _markerOrigin.Get()));
}

void BuildingBaseBehaviour::HideOffscreenBuildingUpgradeIndicator() { DestroyStationIndicator(_offscreenUpgradeIndicator); }

void BuildingBaseBehaviour::ShowOffscreenNewIndicator() {
    // CheckNewIndicator calls this on every check while the building is unseen, so an existing
    // arrow is kept. If none could be created, the reference stays empty and the next check tries
    // again.
    if (_offscreenNewIndicator.Get() != nullptr) return;
    _offscreenNewIndicator = Engine::Ref<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour>(
        CreateStationIndicator<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour>(
            Context(), &Managers::TrainyardManagerBehaviour::NewOffscreenIndicatorTemplate, _markerOrigin.Get()));
}

void BuildingBaseBehaviour::HideOffscreenNewIndicator() { DestroyStationIndicator(_offscreenNewIndicator); }

void BuildingBaseBehaviour::OnUpgradeStarted(const BuildingEvents::BuildingUpgradeStartedEvent& e) {
    // The event names its building, and other buildings' upgrades must not start this one's timer
    // or visuals.
    if (e.BuildingId != BuildingId) return;
    SetupTimer();
    SpawnConstruction();
}

void BuildingBaseBehaviour::OnUpgraded() {
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    if (upgrades != nullptr) upgrades->DespawnVisualUpgradeElements(Transform(), false);
}

// Used both for an upgrade that has just started and for one found pending at the start. Without a
// visual upgrade manager it does nothing, and the marker still works.
void BuildingBaseBehaviour::SpawnConstruction() {
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    if (upgrades != nullptr) upgrades->SpawnVisualUpgradeElements(Transform(), KeepConstruction);
}

} // namespace Game::Presentation::Trainyard::Buildings
