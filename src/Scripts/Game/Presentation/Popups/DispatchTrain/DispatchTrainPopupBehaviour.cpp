/*
 * Runs the dispatch popup as three steps that replace one another: choosing a job, choosing a
 * train and editing its wagons. Choosing a job only triggers an event; the train step opens when
 * that event's OnBuildTrainCreated callback comes back, and that is also where _jobData is set.
 * Selecting a locomotive builds the DispatchTrainData that the wagon step shares, while confirmed
 * wagon counts are kept per locomotive in _customWagonsCount. Sending checks the job, conditions,
 * stock and fuel in turn, issues the wizard commands, and then either starts over for another
 * train or closes. Init registers the listeners and OnClosed clears the session state.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/WagonSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
namespace Wizard = Game::Model::CargoJobDispatchingWizard;
using Events = TrainBuilder::TrainBuilderEvents;
using ::Definitions::JobTypeEnum;

namespace {

// Accepts null because the step references may resolve to nothing; such a panel is skipped.
void SetPanelActive(Engine::Component* panel, bool active) {
    if (panel != nullptr) panel->SceneObject()->SetActive(active);
}

} // namespace

// Copies just the step references and the animations. The chosen job, the wagon counts and the
// locomotive data are left out, so a clone starts with no session of its own.
DispatchTrainPopupBehaviour::DispatchTrainPopupBehaviour(const DispatchTrainPopupBehaviour& other)
    : Engine::Cloneable<DispatchTrainPopupBehaviour, UI::Popup::CVPopup<DispatchTrainPopupParameters>>(other),
      IDispatchTrainPopup(other), _jobSelection(other._jobSelection), _jobTrainsSelection(other._jobTrainsSelection),
      _wagonSelection(other._wagonSelection), _animations(other._animations) {}

// After a copy the references still name the original's steps; this points them at the clone's. A
// new step reference must be added both here and in the copy constructor.
void DispatchTrainPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    CVPopup::RemapReferences(map);
    map(_jobSelection);
    map(_jobTrainsSelection);
    map(_wagonSelection);
    _animations.RemapReferences(map);
}

// Null without a popup context. A non-null result does not mean that each service in it is set,
// which is why callers test or Require the single members too.
PresentationServices* DispatchTrainPopupBehaviour::Services() const {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

std::string DispatchTrainPopupBehaviour::Translate(std::string_view key) const {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Localization == nullptr) return std::string(key);
    return services->Localization->Translate(key);
}

// Wraps a member function in a callback that holds an Engine::Ref instead of a bare pointer. The
// popup is looked up at call time, and the call does nothing if it can no longer be found. The
// other callbacks in this class follow the same pattern.
std::function<void()> DispatchTrainPopupBehaviour::Guarded(void (DispatchTrainPopupBehaviour::*action)()) {
    return [self = Engine::Ref<DispatchTrainPopupBehaviour>(this), action] {
        if (DispatchTrainPopupBehaviour* popup = self.Get()) (popup->*action)();
    };
}

// _jobData is a copy taken when the train step opened, so its amounts can lag behind the model.
// This prefers the model's current entry and falls back to the copy when the model is unavailable
// or has no such job.
std::optional<DispatchTrainPopupBehaviour::JobData> DispatchTrainPopupBehaviour::LiveJob() const {
    if (!_jobData) return std::nullopt;
    const PresentationServices* services = Services();
    if (services != nullptr && services->JobModel != nullptr) {
        if (const JobData* current = services->JobModel->GetJobData(_jobData->DefinitionId)) return *current;
    }
    return _jobData;
}

std::int32_t DispatchTrainPopupBehaviour::WarehouseAmount(const Ids::MaterialId& materialId) const {
    const PresentationServices* services = Services();
    if (services == nullptr || services->GameModel == nullptr) return 0;
    return Game::Model::GameModelExtensions::GetMaterialAmount(*services->GameModel, materialId);
}

// Derived from the job's material. A material without a category gives a default-constructed id,
// while missing services or definitions go through Require.
Ids::WagonCategoryId DispatchTrainPopupBehaviour::WagonCategoryOf(const JobData& jobData) const {
    PresentationServices& services = Require(Services());
    const auto category = ::Definitions::WagonCategoryDefinitionExtension::GetWagonCategoryByMaterial(
        Require(services.Definitions), jobData.MaterialProgress.DefinitionId);
    return category != nullptr ? category->Id() : Ids::WagonCategoryId();
}

void DispatchTrainPopupBehaviour::Init() {
    // A job is already in progress, so the current step and its wagon counts are kept.
    if (_jobData) return;
    const DispatchTrainPopupParameters& parameters = Parameters();
    if (parameters.SelectedJobData) {
        // Copied so that the failure callback owns its filter. If the train for the preselected
        // job can't be built, the popup falls back to the job step with that same filter.
        std::optional<std::string> filter = parameters.PreselectedFilterItemId;
        InitWithSelectedJob(*parameters.SelectedJobData, true,
                            [self = Engine::Ref<DispatchTrainPopupBehaviour>(this), filter] {
                                if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->InitJobSelection(filter);
                            });
    } else {
        InitJobSelection(parameters.PreselectedFilterItemId);
    }
    // Set, not added: Init runs again at a reopen on the job step.
    const auto onComplete = Engine::UIGraph::GraphController::Listener::Bind<
        &DispatchTrainPopupBehaviour::OnCompleteShowAnimation>(this);
    _animations.RemoveListener(EventNameCompleteShowAnimation, onComplete);
    _animations.AddListener(EventNameCompleteShowAnimation, onComplete);
    const auto onCanceled = Quarrowe::Common::MakeHandler<&DispatchTrainPopupBehaviour::OnLocomotiveSelectionCanceled>(this);
    const auto onEventChanged = Quarrowe::Common::MakeHandler<&DispatchTrainPopupBehaviour::OnEventChanged>(this);
    UnregisterEvent<Events::OnLocomotiveSelectionCanceledEvent>(onCanceled);
    UnregisterEvent<Game::Model::Event::EventModelEvents::EventChangedEvent>(onEventChanged);
    RegisterEvent<Events::OnLocomotiveSelectionCanceledEvent>(onCanceled);
    RegisterEvent<Game::Model::Event::EventModelEvents::EventChangedEvent>(onEventChanged);
}

void DispatchTrainPopupBehaviour::OnJobSelected(const JobData& jobData, bool showWarningMessage) {
    // No failure callback is needed: the job step is still showing if the build fails.
    InitWithSelectedJob(jobData, showWarningMessage, {});
}

// Asks for a train build by event and changes no popup state itself. Whoever handles the event
// reports back through the two callbacks; until OnBuildTrainCreated runs, _jobData and the visible
// step stay as they were.
void DispatchTrainPopupBehaviour::InitWithSelectedJob(const JobData& jobData, bool showWarningMessage,
                                                      std::function<void()> onBuildTrainFailed) {
    PresentationServices& services = Require(Services());
    auto& definitions = Require(services.Definitions);
    auto jobDefinition = definitions.Get<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    Events::OnJobSelectedEvent selected;
    selected.WagonCategoryId = WagonCategoryOf(jobData);
    selected.JobDefinition = std::move(jobDefinition);
    selected.MaterialId = jobData.MaterialProgress.DefinitionId;
    // The job is captured by value, since the caller's reference may be gone by the time the
    // callback runs.
    selected.OnBuildTrainCreated = [self = Engine::Ref<DispatchTrainPopupBehaviour>(this), jobData] {
        if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnTrainBuildInstanceCreated(jobData);
    };
    selected.OnBuildTrainFailed = std::move(onBuildTrainFailed);
    selected.ShowWarningMessage = showWarningMessage;
    TriggerEvent(selected);
}

// The point where a job becomes the current one. It also runs when the same job is picked again,
// after leaving the wagon step or after a send, so wagon counts confirmed earlier are dropped each
// time.
void DispatchTrainPopupBehaviour::OnTrainBuildInstanceCreated(const JobData& jobData) {
    _jobData = jobData;
    _customWagonsCount.clear();
    // Must be set before InitTrainSelection, which passes the category to the train step.
    _wagonCategory = WagonCategoryOf(jobData);
    InitTrainSelection(true);
    if (PresentationServices* services = Services(); services != nullptr && services->CommandProcessor != nullptr) {
        // First of the three wizard commands; OnSendClicked issues the train setup and the
        // completion later.
        services->CommandProcessor->Process(Wizard::CargoJobDispatchingWizardSetupJobDefinitionInput{jobData.DefinitionId});
    }
}

void DispatchTrainPopupBehaviour::InitJobSelection(const std::optional<std::string>& preselectedFilterItemId) {
    SetPanelActive(_jobTrainsSelection.Get(), false);
    SetPanelActive(_wagonSelection.Get(), false);
    if (JobSelectionBehaviour* step = _jobSelection.Get()) {
        step->Init(
            [self = Engine::Ref<DispatchTrainPopupBehaviour>(this)](const JobData& jobData, bool showWarningMessage) {
                if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnJobSelected(jobData, showWarningMessage);
            },
            preselectedFilterItemId);
        // The graph needs the step's separators before the show animation starts, so they are set
        // ahead of PlayShowAnimation.
        _animations.SetAttribute(JobSeparatorTransforms, step->GetSeparatorTransforms());
    }
    PlayShowAnimation(ShowJobSelection);
}

// refreshTrainList is true for a newly built train and false on the return from the wagon step,
// where the list is kept.
void DispatchTrainPopupBehaviour::InitTrainSelection(bool refreshTrainList) {
    SetPanelActive(_wagonSelection.Get(), false);
    SetPanelActive(_jobSelection.Get(), false);
    if (JobTrainSelectionBehaviour* step = _jobTrainsSelection.Get(); step != nullptr && _jobData) {
        const Engine::Ref<DispatchTrainPopupBehaviour> self(this);
        std::optional<LocomotiveData> selected;
        // Hands the current locomotive back to the step, so the selection survives a visit to the
        // wagon step. After a send or a cancelled selection there is no data and nothing is
        // preselected.
        if (_dispatchTrainData) selected = _dispatchTrainData->LocomotiveData;
        JobTrainSelectionBehaviour::Callbacks callbacks;
        callbacks.OnLocomotiveSelected = [self](const LocomotiveData& locomotive) {
            if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnLocomotiveSelected(locomotive);
        };
        callbacks.OnEditWagonsClicked = [self](const LocomotiveData& locomotive, std::optional<std::int32_t> count) {
            if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnEditWagonsClicked(locomotive, count);
        };
        callbacks.OnSendClicked = [self](const Ids::LocomotiveReferenceId& reference) {
            if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnSendClicked(reference);
        };
        callbacks.OnBackClicked = Guarded(&DispatchTrainPopupBehaviour::ResetJobSelection);
        step->Init(_wagonCategory, selected, _jobData->DefinitionId, this, refreshTrainList, std::move(callbacks));
        _animations.SetAttribute(TrainSeparatorTransforms, step->GetSeparatorTransforms());
    }
    PlayShowAnimation(ShowTrainSelection);
}

void DispatchTrainPopupBehaviour::InitWagonSelection(std::optional<std::int32_t> advancedWagonsCount) {
    SetPanelActive(_jobTrainsSelection.Get(), false);
    SetPanelActive(_jobSelection.Get(), false);
    // The step works on the same DispatchTrainData object as the popup, so OnLocomotiveSelected
    // has to have created it first.
    if (WagonSelectionBehaviour* step = _wagonSelection.Get(); step != nullptr && _dispatchTrainData) {
        step->Init(_dispatchTrainData, advancedWagonsCount);
    }
    PlayShowAnimation(ShowWagonsSelection);
    SetHudSubState(false);
}

// Locks the close buttons while a step animates in. OnCompleteShowAnimation unlocks them, which
// depends on the listener that Init adds to the graph.
void DispatchTrainPopupBehaviour::PlayShowAnimation(const std::string& graphEventName) {
    SetCloseButtonsInteractable(false);
    _animations.Play(graphEventName, false);
}

void DispatchTrainPopupBehaviour::OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr&) {
    SetCloseButtonsInteractable(true);
}

void DispatchTrainPopupBehaviour::SetHudSubState(bool reset) {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) return;
    IHudSubState& subState = *hud;
    if (reset) {
        subState.ResetHUDSubState();
    } else {
        subState.SetHUDSubState(HUDState::None);
    }
}

void DispatchTrainPopupBehaviour::SetJobTypeIndexForShowAnimation(std::int32_t index) {
    _animations.SetAttribute(IndexJobType, static_cast<int>(index));
}

// Builds new data for each selection from the live job, so the load limits use current amounts.
// The count comes from GetAdvancedWagonsCount, which brings back a count confirmed earlier for
// this locomotive.
void DispatchTrainPopupBehaviour::OnLocomotiveSelected(const LocomotiveData& locomotiveData) {
    const std::optional<JobData> job = LiveJob();
    PresentationServices* services = Services();
    if (!job || services == nullptr) return;
    const Engine::Ref<DispatchTrainPopupBehaviour> self(this);
    _dispatchTrainData = std::make_shared<DispatchTrainData>(
        locomotiveData,
        [self](const Ids::LocomotiveReferenceId& reference, std::int32_t count) {
            if (DispatchTrainPopupBehaviour* popup = self.Get()) popup->OnWagonConfirmClicked(reference, count);
        },
        Guarded(&DispatchTrainPopupBehaviour::ResetTrainSelection), _wagonCategory, *job, services->WagonDepotModel,
        GetAdvancedWagonsCount(locomotiveData.Reference));
    // The train builder is told at once, so it can show the planned wagons without waiting for an
    // edit.
    if (services->EventAggregator != nullptr) {
        _dispatchTrainData->OnAdvancedWagonCountChange(*services->EventAggregator,
                                                       WarehouseAmount(job->MaterialProgress.DefinitionId), false);
    }
    TriggerEvent(Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent{locomotiveData.DefinitionId.Id()});
}

std::int32_t DispatchTrainPopupBehaviour::GetAdvancedWagonsCount(const Ids::LocomotiveReferenceId& locomotiveReferenceId) {
    // A count confirmed on the wagon step takes precedence over the calculated one.
    if (const auto found = _customWagonsCount.find(locomotiveReferenceId); found != _customWagonsCount.end()) {
        return found->second;
    }
    const PresentationServices* services = Services();
    const std::optional<JobData> job = LiveJob();
    if (services == nullptr || services->GameModel == nullptr || services->LocomotiveModel == nullptr ||
        services->WagonDepotModel == nullptr || !job) {
        return 0;
    }
    const LocomotiveData* locomotive = services->LocomotiveModel->GetLocomotiveData(locomotiveReferenceId);
    if (locomotive == nullptr) return 0;
    const std::int32_t power = Game::Model::Locomotive::BoostedStats::GetStatPower(*services->GameModel, *locomotive);
    const auto& depot = *services->WagonDepotModel;
    // The smallest of three limits: what the job calls for, what the depot has available and what
    // the locomotive can pull. With 6 optimal, 4 available and power 5, the result is 4.
    return std::min(depot.GetOptimalAdvancedWagonsAmountByCategory(_wagonCategory, *job, power),
                    std::min(depot.GetAvailableAdvancedWagonsAmountByCategory(_wagonCategory), power));
}

void DispatchTrainPopupBehaviour::OnEditWagonsClicked(const LocomotiveData&,
                                                      std::optional<std::int32_t> advancedWagonsCount) {
    InitWagonSelection(advancedWagonsCount);
    TriggerEvent(Events::OnWagonSelectionStartEvent{});
}

void DispatchTrainPopupBehaviour::OnWagonConfirmClicked(const Ids::LocomotiveReferenceId& locomotiveReferenceId,
                                                        std::int32_t maximumCustomWagonsCount) {
    TriggerEvent(Events::OnWagonSelectionConfirmEvent{});
    // Stored per locomotive as well as in the current data, because the data is rebuilt at the
    // next selection while this map lasts until the job is chosen anew or the popup closes.
    _customWagonsCount[locomotiveReferenceId] = maximumCustomWagonsCount;
    if (_dispatchTrainData) _dispatchTrainData->SetAdvancedWagonData(maximumCustomWagonsCount);
    // The data already holds the new count here, so the train step opens on the updated plan.
    InitTrainSelection(false);
}

void DispatchTrainPopupBehaviour::ResetJobSelection() {
    _dispatchTrainData.reset();
    InitJobSelection(std::nullopt);
    TriggerEvent(Events::OnJobSelectionStartEvent{});
}

// Goes back by requesting a new train build rather than by showing the train step directly; the
// step reappears once OnBuildTrainCreated is called.
void DispatchTrainPopupBehaviour::ResetTrainSelection() {
    TriggerEvent(Events::OnJobSelectionStartEvent{});
    SetHudSubState(true);
    if (const std::optional<JobData> job = LiveJob()) InitWithSelectedJob(*job, true, {});
}

void DispatchTrainPopupBehaviour::OnBackButtonPressed() {
    // Ignored during a transition, in line with the close buttons that PlayShowAnimation disables.
    if (_animations.ArePlaying()) return;
    CVPopup::OnBackButtonPressed();
}

// Closes the popup once the event behind the job's location is neither active nor in its
// expiration phase. A job whose location has no event run is unaffected, and so is one whose
// definitions can't be found.
void DispatchTrainPopupBehaviour::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    if (!_jobData) return;
    const PresentationServices* services = Services();
    if (services == nullptr || services->Definitions == nullptr || services->GameModel == nullptr) return;
    const auto jobDefinition = services->Definitions->Find<::Definitions::JobDefinition>(_jobData->DefinitionId.Id());
    if (jobDefinition == nullptr) return;
    const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(
        *services->Definitions, jobDefinition->LocationId());
    if (run == nullptr) return;
    const auto* events = services->GameModel->GetReadOnly<Game::Model::Event::IEventModel>();
    if (events != nullptr && !events->IsEventActiveOrInExpiration(run->EventId())) CloseSelf();
}

void DispatchTrainPopupBehaviour::OnLocomotiveSelectionCanceled(const Events::OnLocomotiveSelectionCanceledEvent&) {
    _dispatchTrainData.reset();
    // The handler removes itself after one cancellation; Init registers it again.
    UnregisterEvent<Events::OnLocomotiveSelectionCanceledEvent>(
        Quarrowe::Common::MakeHandler<&DispatchTrainPopupBehaviour::OnLocomotiveSelectionCanceled>(this));
}

void DispatchTrainPopupBehaviour::OnClosed() {
    CVPopup::OnClosed();
    if (JobSelectionBehaviour* step = _jobSelection.Get()) step->Deinit();
    if (JobTrainSelectionBehaviour* step = _jobTrainsSelection.Get()) step->Deinit();
    if (WagonSelectionBehaviour* step = _wagonSelection.Get()) step->Deinit();
    _wagonCategory = Ids::WagonCategoryId();
    // Must be cleared, because Init returns early while a job is set.
    _jobData.reset();
    _customWagonsCount.clear();
    _animations.RemoveListener(EventNameCompleteShowAnimation,
                               Engine::UIGraph::GraphController::Listener::Bind<
                                   &DispatchTrainPopupBehaviour::OnCompleteShowAnimation>(this));
    UnregisterEvent<Game::Model::Event::EventModelEvents::EventChangedEvent>(
        Quarrowe::Common::MakeHandler<&DispatchTrainPopupBehaviour::OnEventChanged>(this));
    // Sent whenever the popup closes, also when the close follows a dispatched train.
    TriggerEvent(Events::OnDispatchTrainCanceledEvent{});
}

void DispatchTrainPopupBehaviour::OnSendClicked(const Ids::LocomotiveReferenceId& locomotiveReferenceId) {
    PresentationServices& services = Require(Services());
    const auto& gameModel = Require(services.GameModel);
    auto& definitions = Require(services.Definitions);
    const auto& locomotives = Require(services.LocomotiveModel);
    const auto& depot = Require(services.WagonDepotModel);
    if (!_jobData) return;
    const LocomotiveData* locomotive = locomotives.GetLocomotiveData(locomotiveReferenceId);
    if (locomotive == nullptr) return;
    // Completing a job that is no longer open does nothing in the model: the train would not leave,
    // so the builder must not be told it did.
    const JobData* open = Require(services.JobModel).GetJobData(_jobData->DefinitionId);
    if (open == nullptr) {
        CloseSelf();
        return;
    }
    // Copied so that the steps after the commands still see the job as it was before the send,
    // whatever the commands do to the model's entry.
    const JobData job = *open;
    const auto locomotiveDefinition = definitions.Get<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id());
    const auto jobDefinition = definitions.Get<::Definitions::JobDefinition>(job.DefinitionId.Id());

    if (!Game::Model::Job::TrainConditionExtensions::IsTrainConditionValid(jobDefinition->TrainConditions(), *locomotive,
                                                                          *locomotiveDefinition)) {
        Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(Translate("GUI438"), 2.0F);
        return;
    }
    const Ids::MaterialId& materialId = job.MaterialProgress.DefinitionId;
    // Only an empty warehouse stops the send; with a small stock the train leaves partly loaded. A
    // negative CurrentAmount skips the check, just as it sets no limit in GetTrainLoadAmount.
    if (job.MaterialProgress.CurrentAmount >= 0 && WarehouseAmount(materialId) == 0) {
        Require(services.NewPopups).Open(MaterialPopupParameters{materialId, false});
        return;
    }
    const std::int32_t fuelCost =
        Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, job.DefinitionId, locomotiveReferenceId);
    // Fuel equal to the cost is enough: 40 stored for a cost of 40 passes, 39 opens the fuel
    // popup.
    if (Require(services.FuelStationModel).WarehouseStoredFuel() < fuelCost) {
        Require(services.NewPopups).Open(FuelStationConsumablesPopupParameters{});
        return;
    }

    const std::int32_t count = GetAdvancedWagonsCount(locomotiveReferenceId);
    // The same depot query as in DispatchTrainData, so an equal count asks for the wagons shown in
    // the plan.
    const std::vector<Game::Model::WagonDepot::WagonData> advancedWagons =
        depot.GetAdvancedWagons(count, _wagonCategory, true);
    // Must be calculated before the commands run, since it depends on the remaining amount and the
    // stock before this send.
    const auto material =
        DispatchRules::CalculateMaterialToSend(gameModel, job, locomotiveReferenceId, advancedWagons, _wagonCategory);
    const auto defaultLevel = depot.GetActualDefaultWagonDefinition(_wagonCategory);
    const Ids::WagonDefaultLevelId defaultLevelId = defaultLevel != nullptr ? defaultLevel->Id() : Ids::WagonDefaultLevelId();

    auto& processor = Require(services.CommandProcessor);
    // The wizard receives the train before the completion, and both get the same wagon list.
    processor.Process(Wizard::CargoJobDispatchingWizardSetupTrainInput{locomotiveReferenceId, advancedWagons, _wagonCategory});
    processor.Process(Wizard::CargoJobDispatchingWizardCompleteInput{job.DefinitionId, locomotiveReferenceId, material,
                                                                     advancedWagons, defaultLevelId});
    TriggerEvent(Events::OnTrainDispatchEvent{});
    // Dropped so that the next train step doesn't preselect the locomotive just sent.
    _dispatchTrainData.reset();

    const std::int32_t durabilityCost = DispatchRules::DurabilityCost(gameModel, job, *jobDefinition);
    bool hasCandidate = false;
    // Searched after the commands, so the list reflects this dispatch. One locomotive that meets
    // the conditions and can pay the durability cost is enough: at a cost of 3, durability 2 is
    // passed over and 5 ends the search.
    for (const LocomotiveData& candidate : locomotives.GetLocomotivesToDispatch(&jobDefinition->TrainConditions())) {
        if (candidate.Durability >= durabilityCost) {
            hasCandidate = true;
            break;
        }
    }
    // Read again because the send may have lowered the remaining amount.
    const std::optional<JobData> after = LiveJob();
    const bool hasMore = after && after->MaterialProgress.CurrentAmount > 0;
    // A raw_material job is offered again whatever amount remains; other job types need more than
    // 0 left. Without a fit locomotive the popup closes in either case.
    if (hasCandidate && (jobDefinition->JobType() == JobTypeEnum::raw_material || hasMore)) {
        // Restarts the flow for the same job without the warning message. A failed build calls
        // CloseDispatchTrainPopup here, as there is no earlier step to stay on.
        InitWithSelectedJob(after ? *after : job, false, Guarded(&DispatchTrainPopupBehaviour::CloseDispatchTrainPopup));
    } else {
        CloseSelf();
    }
}

} // namespace Game::Presentation::Popups
