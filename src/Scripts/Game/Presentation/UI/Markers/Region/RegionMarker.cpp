/*
 * Draws a location's marker from the first mega job or, failing that, the first job found there,
 * and keeps its progress display current. Init picks the work, stores it and sets the visual
 * state; a scheduled update then recomputes progress from that stored work without asking the job
 * models again. At most one of the job and the mega job is held at a time, and each progress
 * method returns at once unless the held work is its own kind. The debug marker at the end only
 * writes a location's id and mesh numbers as text.
 */
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"

#include <algorithm>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionJobProgress.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::UI::Markers {

namespace {

using ::Definitions::JobTypeEnum;

void ChangeState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& states, const std::string& state) {
    if (auto* manager = states.Get()) manager->ChangeStateTo(state);
}

std::string CurrentState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& states) {
    const auto* manager = states.Get();
    return manager != nullptr ? manager->CurrentStateName() : std::string();
}

} // namespace

// The flag is set only once the update is really scheduled, so OnDestroy unschedules nothing that
// Awake skipped for lack of a context.
void RegionMarker::Awake() {
    if (Context() == nullptr) return;
    Schedule(Callback<&RegionMarker::UpdateProgress>(), 0.0, ProgressPeriod);
    _scheduled = true;
}

void RegionMarker::OnDestroy() {
    if (!_scheduled || Context() == nullptr) return;
    _scheduled = false;
    Unschedule(Callback<&RegionMarker::UpdateProgress>());
}

// Can be called again to show other data. Without a context, data or a station it returns before
// touching anything, so the marker keeps its former parameters and work.
void RegionMarker::Init(const std::shared_ptr<RegionMarkerParameters>& data) {
    PresentationContext* context = Context();
    if (context == nullptr || data == nullptr) return;
    PresentationServices& services = context->Services();
    if (services.TrainyardManager == nullptr || services.TrainyardManager->Station() == nullptr) return;
    _regionMarkerParameters = data;
    const std::vector<Game::Model::Job::JobData> jobs =
        services.JobModel != nullptr ? services.JobModel->GetJobsInLocation(data->LocationId)
                                     : std::vector<Game::Model::Job::JobData>{};
    const auto megaJobs = services.MegaJobModel != nullptr ? services.MegaJobModel->GetAvailableMegaJobsInLocation(data->LocationId)
                                                           : std::vector<std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData>>{};
    // All three are cleared before a new choice is made; otherwise the scheduled update would go
    // on drawing the progress of work from an earlier Init.
    _jobData.reset();
    _jobDefinition.reset();
    _megaJobData.reset();
    // A mega job takes precedence: with one mega job and two jobs in the location, the jobs are
    // ignored and _jobData stays empty.
    if (!megaJobs.empty()) {
        if (AssetManager* assets = context->AssetManager())
            assets->LoadSprite(_materialImage.Get(), Game::Model::Identifiers::UISpriteId(MegaJobSprite));
        ChangeState(_visualStateManager, _megaJobState);
        _megaJobData = megaJobs.front();
        SetMegaJobProgress();
    } else if (jobs.empty()) {
        ChangeState(_visualStateManager, _unknownState);
        ChangeState(_jobProgressStateManager, _notStartedState);
    } else {
        _jobData = jobs.front();
        _jobDefinition = services.Definitions != nullptr
                             ? services.Definitions->Find<::Definitions::JobDefinition>(_jobData->DefinitionId.Id())
                             : nullptr;
        RegionJobProgress::LoadMaterialSprite(context, _materialImage.Get(), _jobData->MaterialProgress.DefinitionId);
        // A job whose definition can't be found counts as undefined and so falls to the raw
        // material branch below, which has no progress to update.
        const JobTypeEnum type = _jobDefinition != nullptr ? _jobDefinition->JobType() : JobTypeEnum::undefined;
        if (type == JobTypeEnum::cargo) {
            ChangeState(_visualStateManager, _cargoState);
            SetCargoProgress();
        } else if (type == JobTypeEnum::passenger) {
            SetPassengerProgress();
        } else {
            ChangeState(_visualStateManager, _rawMaterialState);
            ChangeState(_jobProgressStateManager, _notStartedState);
        }
    }
    // Init may run more than once on the same object, so the element is attached only if none is
    // there yet.
    if (SceneObject()->GetComponent<Tutorial::TutorialElement>() == nullptr) {
        Tutorial::TutorialElement::AttachMeHere(
            SceneObject(), System::String::Format("{0}_{1}", SceneObject()->Name(), data->LocationId.ToString()));
    }
    if (auto* badge = _gameNotification.Get()) {
        auto* storage = services.ClientStorage;
        const Game::Model::Identifiers::LocationId location = data->LocationId;
        // The function outlives this call, so it captures the storage pointer and a copy of the
        // location id rather than the marker or its parameters. The storage must live as long as
        // the badge can call it. Without storage the override never hides the badge.
        badge->SetHiddenByOverrideFunc([storage, location] { return storage != nullptr && !storage->IsRegionLocationSeen(location); });
    }
}

// Calling all three is harmless, since each one checks for its own kind of work first; with
// nothing held, none of them changes a state.
void RegionMarker::UpdateProgress() {
    SetCargoProgress();
    SetPassengerProgress();
    SetMegaJobProgress();
}

// CurrentAmount is what is still to be delivered, so the bar gets the difference while the text
// shows the rest. With a total of 100 and a current amount of 30, the bar stands at 70 of 100 and
// the text gives 30. A bar without subcomponents throws, but a missing bar is just skipped.
void RegionMarker::ShowInProgress(const Game::Model::ValueObjects::MaterialProgress& progress) {
    ChangeState(_jobProgressStateManager, _inProgressState);
    auto* bar = _progressBar.Get();
    if (bar == nullptr) return;
    bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount);
    if (bar->SubComponents.empty()) throw System::ArgumentOutOfRangeException("index");
    if (auto* text = bar->SubComponents.front().Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(progress.CurrentAmount));
}

// Callers must have checked that _jobData is set, as it is dereferenced here unchecked.
void RegionMarker::ShowRouteState(bool logMissingRoute) {
    const std::optional<bool> arrived = RegionJobProgress::TrainOfJobArrived(Context(), _jobData->DefinitionId);
    if (!arrived.has_value() && logMissingRoute) {
        Log::Error(System::String::Format("[RegionMarker] trainRouteData is null, jobData.DefinitionId: {0}",
                                          _jobData->DefinitionId.ToString()));
    }
    // A job without a route is shown as arrived, because value_or turns the missing answer into
    // true; only an explicit false shows the train en route.
    ChangeState(_jobProgressStateManager, arrived.value_or(true) ? _arrivedState : _enRouteState);
}

void RegionMarker::SetCargoProgress() {
    if (!_jobData || _jobDefinition == nullptr || _jobDefinition->JobType() != JobTypeEnum::cargo) return;
    // Any amount left means in progress, even the full total. The route matters only once nothing
    // remains, and from then on a route is expected, so a missing one is logged.
    if (_jobData->MaterialProgress.CurrentAmount > 0) {
        ShowInProgress(_jobData->MaterialProgress);
        return;
    }
    ShowRouteState(true);
}

void RegionMarker::SetPassengerProgress() {
    if (!_jobData || _jobDefinition == nullptr || _jobDefinition->JobType() != JobTypeEnum::passenger) return;
    const auto& progress = _jobData->MaterialProgress;
    // Unlike cargo, an untouched passenger job is not in progress. With a total of 50, a current
    // amount of 50 shows not started, 20 shows in progress and 0 goes by the route. If both are 0,
    // the equality test wins and the state is not started.
    if (progress.CurrentAmount > 0 && progress.CurrentAmount != progress.TotalAmount) {
        ShowInProgress(progress);
    } else if (progress.CurrentAmount == progress.TotalAmount) {
        ChangeState(_jobProgressStateManager, _notStartedState);
    } else {
        ShowRouteState(false);
    }
}

void RegionMarker::SetMegaJobProgress() {
    if (_megaJobData == nullptr) return;
    PresentationContext* context = Context();
    // MinValue marks a mega job that has no finish time yet, so it has to be tested first: it lies
    // before any server time and would otherwise fall through to arrived.
    if (_megaJobData->FinishedAt == System::DateTime::MinValue) {
        ChangeState(_jobProgressStateManager, _notStartedState);
    } else if (context != nullptr && _megaJobData->FinishedAt > context->Services().ServerNow()) {
        ChangeState(_jobProgressStateManager, _enRouteState);
    } else {
        ChangeState(_jobProgressStateManager, _arrivedState);
    }
}

void RegionMarker::OnMarkerClicked() {
    MarkerBase<RegionMarkerParameters>::OnMarkerClicked();
    // The base handles the click first. The action is tested because calling an empty
    // std::function throws.
    if (_regionMarkerParameters != nullptr && _regionMarkerParameters->OnClick) _regionMarkerParameters->OnClick();
}

void RegionMarker::ShowDefaultState() { ChangeState(_stateManager, _defaultState); }
void RegionMarker::ShowNewState() { ChangeState(_stateManager, _newState); }
void RegionMarker::ShowUpgradeState() { ChangeState(_stateManager, _upgradeState); }

std::string RegionMarker::VisualStateName() const { return CurrentState(_visualStateManager); }
std::string RegionMarker::JobProgressStateName() const { return CurrentState(_jobProgressStateManager); }
std::string RegionMarker::StateName() const { return CurrentState(_stateManager); }

// Each lookup may fail without stopping the text: lacking a context, model or location, the id is
// still written, and only the mesh index falls back.
void DebugRegionMarker::Init(const std::shared_ptr<DebugRegionMarkerParameters>& data) {
    PresentationContext* context = Context();
    if (data == nullptr) return;
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* locations = models != nullptr ? models->GetReadOnly<Game::Model::Location::ILocationModel>() : nullptr;
    const auto* location = locations != nullptr ? locations->GetLocation(data->LocationId) : nullptr;
    std::string suffix;
    if (!data->MeshSwitchers.empty()) {
        std::size_t meshes = 0;
        for (const auto& switcher : data->MeshSwitchers) {
            // The total is the largest mesh count among the switchers, not their sum, so switchers
            // with 3 and 5 meshes give 5.
            if (const auto* found = switcher.Get()) meshes = std::max(meshes, found->Meshes.size());
        }
        // VisualIndex counts from zero and is shown from one: index 2 with at most 5 meshes reads
        // ", 3/5". NoDataVisualIndex is shown as it is, with nothing added.
        const std::int32_t shown = location != nullptr ? location->VisualIndex + 1 : data->NoDataVisualIndex;
        suffix = System::String::Format(", {0}/{1}", shown, static_cast<std::int32_t>(meshes));
    }
    if (auto* text = _debugText.Get())
        text->SetText(System::String::Format("<color=#ff00ffff>[{0}{1}]</color>", data->LocationId.ToString(), suffix));
}

void DebugRegionMarker::SetEnabled(bool isEnabled) {
    if (auto* holder = _debugRegionHolder.Get()) holder->SetActive(isEnabled);
}

} // namespace Game::Presentation::UI::Markers
