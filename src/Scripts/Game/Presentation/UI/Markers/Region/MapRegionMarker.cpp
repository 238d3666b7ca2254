/*
 * Fills the map's region markers from the game models and reacts to taps on them. A region marker
 * passes its region to a tasks panel, which builds one task widget per mega job and per job it
 * shows, and adds up the job counts. The marker then chooses its own state from the region's lock,
 * those counts and the unseen badges, so the panel has to be filled first. Taps on the marker or
 * on a task open the region's job list in the map popup. Panel and marker each subscribe once to
 * location changes and unsubscribe in OnDestroy.
 */
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionJobProgress.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/RegionJobsProgress.h"
#include "System/String.h"

namespace Game::Presentation::UI::Markers {

namespace {

namespace Ids = Game::Model::Identifiers;
using ::Definitions::JobTypeEnum;
using Quarrowe::Common::MakeHandler;
using LocationChangedEvent = Game::Model::Location::LocationModelEvents::LocationChangedEvent;

// Folds a missing context, a missing game model and an absent model into one null, so callers have
// a single pointer to check.
template <class T>
const T* Model(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<T>() : nullptr;
}

std::string Translate(PresentationContext* context, const std::string& key) {
    // Without localization the key itself becomes the visible text.
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

using RegionJobProgress::LoadMaterialSprite;
using RegionJobProgress::TrainOfJobArrived;

} // namespace

// ---- task marker

void MapRegionMarkerTaskBehaviour::ChangeState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

std::string MapRegionMarkerTaskBehaviour::StateName() const {
    const auto* states = _stateManager.Get();
    // Empty when the template has no state manager.
    return states != nullptr ? states->CurrentStateName() : std::string();
}

void MapRegionMarkerTaskBehaviour::LoadMaterial(const Ids::MaterialId& materialId) {
    LoadMaterialSprite(Context(), _materialImage.Get(), materialId);
}

void MapRegionMarkerTaskBehaviour::Init(const Game::Model::MegaJob::LocomotiveMegaJobData* megaJobData) {
    if (megaJobData == nullptr) return;
    // MinValue marks a mega job with no finish time yet. Any other time is compared with the
    // server's clock: a later one is en route, an equal or earlier one has arrived.
    if (megaJobData->FinishedAt == System::DateTime::MinValue) {
        ChangeState(_megaJobState);
        return;
    }
    PresentationContext* context = Context();
    // Without a server clock the job counts as arrived.
    const bool ahead = context != nullptr && context->Services().ServerTime && megaJobData->FinishedAt > context->Services().ServerTime();
    ChangeState(ahead ? _megaJobEnRouteState : _megaJobArrivedState);
}

void MapRegionMarkerTaskBehaviour::InitDeliveryJob(const Game::Model::Job::JobData& jobData, const std::string& waiting,
                                                   const std::string& inProgress, const std::string& enRoute,
                                                   const std::string& arrived, bool logMissingRoute) {
    const auto& progress = jobData.MaterialProgress;
    // CurrentAmount is what is still to be delivered. With a total of 100, a current 30 is in
    // progress and sets the bar to 70 of 100, a current 100 is waiting, and 0 goes on to the
    // question where the train is. A total of 0 with nothing left also ends as waiting, since the
    // equality is tested before the route.
    if (progress.CurrentAmount != 0 && progress.CurrentAmount != progress.TotalAmount) {
        ChangeState(inProgress);
        if (auto* bar = _progressBar.Get())
            bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount);
        return;
    }
    if (progress.CurrentAmount == progress.TotalAmount) {
        ChangeState(waiting);
        return;
    }
    // Three answers are possible: true for a train at the unload point, false for one still
    // travelling, and no value when no route was found. The last is shown as arrived, with an
    // error line if the caller asked for it.
    const std::optional<bool> atUnloadPoint = TrainOfJobArrived(Context(), jobData.DefinitionId);
    if (!atUnloadPoint.has_value()) {
        if (logMissingRoute)
            Log::Error(System::String::Format(
                "[MapRegionMarkerTaskBehaviour] trainRouteData is null, jobData.DefinitionId: {0}", jobData.DefinitionId.ToString()));
        ChangeState(arrived);
        return;
    }
    ChangeState(*atUnloadPoint ? arrived : enRoute);
}

void MapRegionMarkerTaskBehaviour::InitCargoJob(const Game::Model::Job::JobData* jobData) {
    if (jobData == nullptr) return;
    LoadMaterial(jobData->MaterialProgress.DefinitionId);
    InitDeliveryJob(*jobData, _cargoJobState, _cargoJobInProgressState, _cargoJobEnRouteState, _cargoJobArrivedState, true);
}

void MapRegionMarkerTaskBehaviour::InitPassengerJob(const Game::Model::Job::JobData* jobData) {
    if (jobData == nullptr) return;
    // A passenger job without progress or route shows its arrived state, as a cargo job does, but
    // without the error line.
    InitDeliveryJob(*jobData, _passengersJobState, _passengersJobInProgressState, _passengersJobEnRouteState,
                    _passengersJobArrivedState, false);
}

void MapRegionMarkerTaskBehaviour::InitMaterialJob(const Game::Model::Job::JobData* jobData) {
    if (jobData == nullptr) return;
    LoadMaterial(jobData->MaterialProgress.DefinitionId);
    // Material jobs have one state only; neither their progress nor a train changes it.
    ChangeState(_materialJobState);
}

void MapRegionMarkerTaskBehaviour::Init(
    const Game::Model::CargoAutomation::CargoAutomationLineSessionData::CargoAutomationLineData& line,
    const Ids::MaterialId& materialId) {
    LoadMaterial(materialId);
    // The line's current milestone decides: with one the automation is shown as running, without
    // one as still to be set up. The passenger overload below follows the same rule.
    ChangeState(line.CurrentMilestoneDefinitionId.HasValue() ? _materialAutomatizationState
                                                             : _materialSetupAutomatizationState);
}

void MapRegionMarkerTaskBehaviour::Init(
    const Game::Model::PassengerAutomation::PassengerAutomationDepotSessionData::PassengerAutomationLineData& line) {
    ChangeState(line.CurrentMilestoneDefinitionId.HasValue() ? _passengersAutomatizationState
                                                             : _passengersSetupAutomatizationState);
}

void MapRegionMarkerTaskBehaviour::AssignOnClickAction(std::function<void(int)> action) {
    auto* button = _button.Get();
    if (button == nullptr) return;
    // The button's action holds a Ref and resolves it at the click, so it does not rely on the
    // task still being there.
    const Engine::Ref<MapRegionMarkerTaskBehaviour> self(this);
    button->SetOnClickAction([self, action = std::move(action)](bool) {
        const MapRegionMarkerTaskBehaviour* task = self.Get();
        // The sibling index is read at the click and not when the action is assigned, so it is the
        // task's position in the row at that moment, starting at 0.
        if (task != nullptr && action) action(task->Transform()->GetSiblingIndex());
    });
}

void MapRegionMarkerTaskBehaviour::OnDestroy() {
    // Drops the click action together with the callback it captured.
    if (auto* button = _button.Get()) button->RemoveAllListeners();
}

// ---- tasks panel

void TasksPanelBehaviour::Init(const Ids::RegionId& regionId, std::function<void(int)> onClickAction) {
    // Region and action are stored before Refresh, which reads the region and gives the action to
    // each task it creates.
    _regionId = regionId;
    _onClickAction = std::move(onClickAction);
    Refresh();
    // Without a context the flag stays false, so a later Init can still subscribe; with it set, a
    // repeated Init only refreshes.
    if (_subscribed || Context() == nullptr) return;
    _subscribed = true;
    RegisterEvent<LocationChangedEvent>(MakeHandler<&TasksPanelBehaviour::OnLocationChanged>(this));
}

void TasksPanelBehaviour::OnDestroy() {
    if (!_subscribed || Context() == nullptr) return;
    _subscribed = false;
    UnregisterEvent<LocationChangedEvent>(MakeHandler<&TasksPanelBehaviour::OnLocationChanged>(this));
}

std::vector<MapRegionMarkerTaskBehaviour*> TasksPanelBehaviour::Tasks() const {
    // The tasks are gathered into a list of their own, which lets Refresh unparent them in a loop
    // without disturbing the walk over the children.
    std::vector<MapRegionMarkerTaskBehaviour*> tasks;
    const auto* layout = _layout.Get();
    if (layout == nullptr) return tasks;
    const Engine::Transform* row = layout->SceneObject()->Transform();
    for (int i = 0; i < row->ChildCount(); ++i) {
        // Children without a task component are passed over.
        if (auto* task = row->GetChild(i)->SceneObject()->GetComponent<MapRegionMarkerTaskBehaviour>()) tasks.push_back(task);
    }
    return tasks;
}

MapRegionMarkerTaskBehaviour* TasksPanelBehaviour::AddTask() {
    auto* templ = _taskTemplate.Get();
    auto* layout = _layout.Get();
    // Null tells the caller that no widget could be made. Refresh then skips the widget but still
    // counts the job.
    if (templ == nullptr || layout == nullptr) return nullptr;
    auto* task = Engine::Instantiate(templ, Engine::Ref<Engine::Transform>(layout->SceneObject()->Transform()));
    if (task == nullptr) return nullptr;
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    task->SceneObject()->SetActive(true);
    task->AssignOnClickAction(_onClickAction);
    return task;
}

void TasksPanelBehaviour::Refresh() {
    // The old tasks leave the row at once, so the new ones take their sibling indexes.
    for (MapRegionMarkerTaskBehaviour* task : Tasks()) {
        task->SceneObject()->SetActive(false);
        task->Transform()->SetParent(Engine::Ref<Engine::Transform>());
        Engine::Object::Destroy(task->SceneObject());
    }
    // Cleared before the early returns below, so a panel without region, layout or context reports
    // zeros and not the figures of its last region.
    JobCountTotal = 0;
    JobCountRemaining = 0;
    MaterialAmountToDeliver = 0;
    IsEnRoute = false;
    PresentationContext* context = Context();
    if (!_regionId.HasValue() || _layout.Get() == nullptr || context == nullptr) return;
    auto* definitions = context->Services().Definitions;
    if (definitions == nullptr) return;
    if (const auto* megaJobs = Model<Game::Model::MegaJob::ILocomotiveMegaJobModel>(context)) {
        for (const auto& megaJob : megaJobs->GetAvailableMegaJobsInRegion(_regionId)) {
            if (auto* task = AddTask()) task->Init(megaJob.get());
        }
    }
    const auto* jobs = context->Services().JobModel;
    const auto* locations = Model<Game::Model::Location::ILocationModel>(context);
    const auto* routes = context->Services().TrainRouteModel;
    bool anyTrain = false;
    if (jobs != nullptr) {
        for (const auto& job : jobs->GetJobsInRegion(_regionId)) {
            const auto row = definitions->Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
            // A job whose definition is not found gets no widget and enters none of the sums.
            if (row == nullptr) continue;
            // Jobs of every type add to this sum, even those that get no widget. Negative amounts
            // are left out, so they cannot cancel what other jobs still need.
            if (job.MaterialProgress.CurrentAmount >= 0) MaterialAmountToDeliver += job.MaterialProgress.CurrentAmount;
            const JobTypeEnum type = row->JobType();
            switch (type) {
            case JobTypeEnum::cargo:
            case JobTypeEnum::generated_cargo:
                if (auto* task = AddTask()) task->InitCargoJob(&job);
                break;
            case JobTypeEnum::raw_material:
            case JobTypeEnum::generated_raw_material: {
                const auto* location = locations != nullptr ? locations->GetLocation(row->LocationId()) : nullptr;
                // A raw material job gets a widget only while its location is known and enabled;
                // its amount has already been added above.
                if (location != nullptr && location->Enabled) {
                    if (auto* task = AddTask()) task->InitMaterialJob(&job);
                }
                break;
            }
            case JobTypeEnum::passenger:
                if (auto* task = AddTask()) task->InitPassengerJob(&job);
                break;
            default:
                break;
            }
            // Only these two types go on to the line counts and the train check. Generated cargo
            // and raw material jobs are finished here.
            if (type != JobTypeEnum::passenger && type != JobTypeEnum::cargo) continue;
            const auto line = ::Definitions::JobDefinitionExtension::GetJobDefinitionByJobLine(*definitions, row->JobLineId());
            const auto n = static_cast<std::int32_t>(line.size());
            if (n > 0) {
                JobCountTotal += n;
                // Levels count from 1 and the current job is still open, hence the plus one: in a
                // line of 5 jobs at level 3, 5 - 3 + 1 = 3 remain. At level 1 all 5 do.
                JobCountRemaining += n - row->Level + 1;
            }
            if (routes != nullptr && routes->IsAnyTrainOnJob(job.DefinitionId)) anyTrain = true;
        }
    }
    // True when nothing in the region is left to deliver but a train is still assigned to a
    // counted job. SetViewType uses it to hold back the completed state until that train is done.
    IsEnRoute = MaterialAmountToDeliver == 0 && anyTrain;
    // Aligned after the last task has been added, so the layout takes in the whole row.
    if (auto* layout = _layout.Get()) layout->Align();
}

// ---- region marker

void MapRegionMarkerBehaviour::PlayAnimation(const char* eventName) {
    // Without a usable graph the marker simply changes without animation.
    if (_animations.IsPossibleToUse()) _animations.Play(eventName);
}

void MapRegionMarkerBehaviour::Init(const std::shared_ptr<MapRegionMarkerParameters>& data) {
    PlayAnimation(InitMarkerEvent);
    if (data == nullptr) return;
    _regionId = data->RegionId;
    _mapPopup = data->MapPopupReference;
    _clickAction = data->ClickAction;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto region = definitions != nullptr ? definitions->Find<::Definitions::RegionDefinition>(_regionId.Id()) : nullptr;
    // The name text is left alone when the region's definition is not found.
    if (auto* name = _nameText.Get(); name != nullptr && region != nullptr) name->SetText(Translate(context, region->NameLocaKey));
    if (auto* layout = _nameLayout.Get()) layout->Align();
    const Engine::Ref<MapRegionMarkerBehaviour> self(this);
    if (auto* panel = _tasksPanel.Get()) {
        // Init fills the panel's counters, and SetViewType below reads them, so this call has to
        // come first.
        panel->Init(_regionId, [self](int index) {
            if (auto* marker = self.Get()) marker->OnTaskClicked(index);
        });
    }
    RefreshLocationCount();
    // Both views are applied once without animation. NORMAL comes second, so it is the one that
    // stays, and it also hides the tasks panel.
    SetViewType(ViewType::DETAIL, false);
    SetViewType(ViewType::NORMAL, false);
    PlayAnimation(ShowMarkerEvent);
    if (_subscribed || context == nullptr) return;
    _subscribed = true;
    RegisterEvent<LocationChangedEvent>(MakeHandler<&MapRegionMarkerBehaviour::OnLocationChanged>(this));
}

void MapRegionMarkerBehaviour::OnDestroy() {
    // The handler is taken back through the context, so this step is left out when there is none.
    if (_subscribed && Context() != nullptr) {
        _subscribed = false;
        UnregisterEvent<LocationChangedEvent>(MakeHandler<&MapRegionMarkerBehaviour::OnLocationChanged>(this));
    }
    // The controller may outlive the marker (a link to another object's graph): it hears no more
    // global events for it.
    if (auto* graph = _animations.GraphController.Get()) Engine::UIGraph::GraphSystem::UnbindGlobal(*graph);
}

void MapRegionMarkerBehaviour::RefreshLocationCount() {
    PresentationContext* context = Context();
    // The text shows the numbers as they come, even 0/0; only the bar below needs them adjusted.
    const auto [completed, total] = Popups::RegionJobsProgress(context, _regionId);
    if (auto* text = _jobsAmountText.Get())
        text->SetText(System::String::Format("{0}: {1}/{2}", Translate(context, "GUI575"), completed, total));
    auto* bar = _progressBar.Get();
    if (bar == nullptr) return;
    // A region without jobs would give the bar a range of 0, so it shows 0 of 1, an empty bar. A
    // finished region, say 8 of 8, becomes 1 of 1, and anything between, such as 3 of 8, is passed
    // on unchanged.
    if (total == 0) bar->SetProgressImmediately(0, 1, false);
    else if (completed == total) bar->SetProgressImmediately(1, 1, false);
    else bar->SetProgressImmediately(completed, total, false);
}

bool MapRegionMarkerBehaviour::IsRegionUnlocked() const {
    const auto* regions = Model<Game::Model::Region::IRegionModel>(Context());
    // A missing region model or an unset region id counts as locked.
    return regions != nullptr && _regionId.HasValue() && regions->IsRegionUnlocked(_regionId);
}

bool MapRegionMarkerBehaviour::IsRegionNew() const {
    PresentationContext* context = Context();
    auto* badges = context != nullptr ? context->GameNotificationsManager() : nullptr;
    if (badges == nullptr) return false;
    // Filled by the badge queries, whose signature asks for it; only their yes or no matters here.
    std::int32_t count = 0;
    // A region is new while it is unseen itself or while one of its locations is. The location ids
    // are collected only if the first question is answered with no.
    if (badges->IsActiveGameNotificationType(Managers::GameNotificationTypeEnum::REGION_UNSEEN, _regionId.Id(), count)) return true;
    auto* definitions = context->Services().Definitions;
    if (definitions == nullptr) return false;
    std::vector<std::string> locationIds;
    for (const auto& location : ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(*definitions, _regionId))
        locationIds.push_back(location->Id().Id());
    // A region without locations is settled here, without asking the badge manager about an empty
    // list.
    return !locationIds.empty() &&
           badges->IsActiveGameNotificationType(Managers::GameNotificationTypeEnum::REGION_LOCATION_UNSEEN, locationIds, count);
}

void MapRegionMarkerBehaviour::SetViewType(ViewType viewType, bool useAnimations) {
    _viewType = viewType;
    const bool normal = viewType == ViewType::NORMAL;
    std::string state;
    // The lock is tested before everything else, so a locked region shows neither as new nor as
    // completed, whatever its jobs say.
    if (!IsRegionUnlocked()) {
        state = normal ? _regionLockedState : _locationLockedState;
    } else {
        const auto* panel = _tasksPanel.Get();
        // A region with no job lines at all counts as having work left.
        const bool workLeft = panel == nullptr || panel->JobCountTotal == 0 || panel->JobCountRemaining > 0 || panel->IsEnRoute;
        // The new state exists only in the normal view and only while work is left. With 8 jobs in
        // total, 0 remaining and no train out, the region is completed; a train still out keeps it
        // in the working state.
        if (workLeft) state = normal ? (IsRegionNew() ? _regionNewState : _regionState) : _locationState;
        else state = normal ? _regionCompletedState : _locationCompletedState;
    }
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
    if (normal) {
        // Only the normal view touches the panel's active flag here; the detail view leaves it as
        // it is.
        if (auto* panel = _tasksPanel.Get()) panel->SceneObject()->SetActive(false);
        if (useAnimations) PlayAnimation(ShowNormalStateEvent);
    } else if (useAnimations) {
        PlayAnimation(ShowTasksEvent);
    }
}

std::string MapRegionMarkerBehaviour::StateName() const {
    const auto* states = _stateManager.Get();
    return states != nullptr ? states->CurrentStateName() : std::string();
}

void MapRegionMarkerBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    const Managers::IInputManager* input = context != nullptr ? context->Services().InputManager : nullptr;
    // The input manager decides whether the pointer may select something in the world. Without
    // one, clicks are ignored.
    if (input == nullptr || !input->IsWorldObjectSelectable(eventData)) return;
    OnMarkerClicked();
}

void MapRegionMarkerBehaviour::OnMarkerClicked() {
    if (IsRegionUnlocked()) {
        // The -1 stands where a task's tap passes its index, so the list opens for the region
        // without a particular task.
        if (_mapPopup != nullptr) _mapPopup->ShowRegionJobList(_regionId, -1);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // A locked region opens nothing; the tap is answered by a shake of the lock and a sound, each
    // left out if its manager is absent.
    if (auto* feedback = context->VisualFeedbackManager(); feedback != nullptr && _lockIndicator.Get() != nullptr)
        feedback->PlayShake(_lockIndicator.Get());
    if (SoundManager* sounds = context->Sounds()) sounds->PlayAudioClip(Game::Model::ValueObjects::UISoundEffects::ui_locked);
}

void MapRegionMarkerBehaviour::OnTaskClicked(int index) {
    // The index is the tapped task's position in the row, as its click action reported it.
    if (_mapPopup != nullptr) _mapPopup->ShowRegionJobList(_regionId, index);
}

// ---- material destination

void MapMaterialDestinationBehaviour::Init(const Game::Model::Job::JobData& jobData) {
    PresentationContext* context = Context();
    const auto& materialId = jobData.MaterialProgress.DefinitionId;
    LoadMaterialSprite(context, _locationImage.Get(), materialId);
    const auto* availability = Model<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>(context);
    // The lock appears only when the model says that the material is still locked; without a model
    // it is hidden.
    if (auto* lock = _lockImage.Get())
        lock->SceneObject()->SetActive(availability != nullptr && !availability->IsMaterialUnlocked(materialId));
    // Init switches the automation button off for each job it is given.
    if (auto* button = _automationButton.Get()) button->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::UI::Markers
