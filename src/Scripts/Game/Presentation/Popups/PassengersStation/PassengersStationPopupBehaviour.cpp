/*
 * Runs the passenger station popup as two steps, a job list and a train choice, and sends the
 * chosen train. Picking a job raises an event and waits: the train step opens only when the
 * event's success callback returns, and the failure callback decides what happens otherwise. The
 * job accepted there is kept in _jobData, which OnTrainSend needs. Sending checks passengers and
 * fuel, completes the dispatching wizard through commands, then either closes or starts the train
 * step again for what is left of the job. Whatever Init binds, OnClosed unbinds.
 */
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupTypes.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerJobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStation/PassengersStationInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
namespace Station = Game::Model::PassengerStation;
using Events = TrainBuilder::PassengerTrainBuilderEvents;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::Popups::PopupOptions;

// Copies only the references and animations set on the template. Runtime state such as _jobData
// and _registered is left out, so a clone does not inherit a chosen job or a claim to be
// registered for events.
PassengersStationPopupBehaviour::PassengersStationPopupBehaviour(const PassengersStationPopupBehaviour& other)
    : Engine::Cloneable<PassengersStationPopupBehaviour, UI::Popup::CVPopup<PassengersStationPopupParameters>>(other),
      IPassengersStationPopup(other), _progressBar(other._progressBar), _infoButton(other._infoButton),
      _backButton(other._backButton), _destinationName(other._destinationName),
      _jobDestinationSelection(other._jobDestinationSelection), _jobTrainSelection(other._jobTrainSelection),
      _animations(other._animations), _upgradeButton(other._upgradeButton) {}

// Has to cover the same fields as the copy constructor; one left out would keep pointing at the
// template's object instead of the clone's.
void PassengersStationPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    CVPopup::RemapReferences(map);
    map(_progressBar);
    map(_infoButton);
    map(_backButton);
    map(_destinationName);
    map(_jobDestinationSelection);
    map(_jobTrainSelection);
    _animations.RemapReferences(map);
    map(_upgradeButton);
}

// Null without a presentation context, so callers either check the result or insist on it with
// Require.
PresentationServices* PassengersStationPopupBehaviour::Services() const {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Null only when the services or the game model are absent; once there is a game model, the
// station model is required to be in it.
const Station::PassengerStationModel* PassengersStationPopupBehaviour::Station() const {
    const PresentationServices* services = Services();
    if (services == nullptr || services->GameModel == nullptr) return nullptr;
    return &services->GameModel->Require<Station::PassengerStationModel>();
}

// Without localization the key itself is returned, so a header shows the key rather than nothing.
std::string PassengersStationPopupBehaviour::Translate(std::string_view key) const {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Localization == nullptr) return std::string(key);
    return services->Localization->Translate(key);
}

// Binds the buttons, settles a finished upgrade, then opens the first step. Services and station
// are mandatory here, while the later refresh methods tolerate their absence.
void PassengersStationPopupBehaviour::Init() {
    PresentationServices& services = Require(Services());
    const Station::PassengerStationModel& station = Require(Station());
    if (services.ClientStorage != nullptr)
        services.ClientStorage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation);

    // The click lambdas hold this reference instead of a bare this and check it on each call, so a
    // click that arrives after the popup is gone does nothing.
    const Engine::Ref<PassengersStationPopupBehaviour> self(this);
    if (auto* info = _infoButton.Get()) {
        info->SetOnClickAction([self](bool) {
            PassengersStationPopupBehaviour* popup = self.Get();
            PresentationServices* owner = popup != nullptr ? popup->Services() : nullptr;
            if (owner != nullptr && owner->NewPopups != nullptr)
                owner->NewPopups->Open(UI::Popups::PassengersStationInfoPopupParameters{});
        });
    }
    if (auto* bar = _progressBar.Get()) {
        bar->SetOnClickAction([self](bool) {
            if (PassengersStationPopupBehaviour* popup = self.Get()) popup->OpenPassengerConsumables();
        });
    }
    if (auto* back = _backButton.Get(); back != nullptr && back->Button) {
        const auto listener = System::Delegate<void()>::Bind<&PassengersStationPopupBehaviour::OnBackButtonClicked>(this);
        // Removing before adding keeps a single registration if Init runs again. The delegate is
        // bound to a bare this, so OnClosed has to remove it.
        back->Button->OnClick().RemoveListener(listener);
        back->Button->OnClick().AddListener(listener);
    }

    // An upgrade whose time is up is completed now and the popup closes. The early return means
    // that no step is opened and neither station events nor the scheduled refresh are started.
    if (station.CanFinishUpgrade()) {
        Require(services.CommandProcessor).Process(Station::PassengerStationFinishUpgradeInput{});
        CloseSelf();
        return;
    }

    if (auto* button = _upgradeButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (PassengersStationPopupBehaviour* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
        button->SetInteractable(station.HasAnotherLevel());
    }
    RefreshPassengerBar(true);

    const PassengersStationPopupParameters& parameters = Parameters();
    // A popup opened for a given job skips the list and asks for that job's train at once. If the
    // train cannot be built, the callback falls back to the job list, so the popup is not left
    // without a step.
    if (parameters.SelectedJobData) {
        InitWithSelectedJob(
            *parameters.SelectedJobData,
            [self] {
                if (PassengersStationPopupBehaviour* popup = self.Get()) popup->InitJobSelection();
            },
            true);
    } else {
        InitJobSelection();
    }

    // Re-enables the close buttons that PlayShowAnimation disables; without this listener they
    // would stay disabled. It is removed first for the same reason as the back button's.
    const auto onComplete = Engine::UIGraph::GraphController::Listener::Bind<
        &PassengersStationPopupBehaviour::OnCompleteShowAnimation>(this);
    _animations.RemoveListener(EventNameCompleteShowAnimation, onComplete);
    _animations.AddListener(EventNameCompleteShowAnimation, onComplete);
    RegisterStationEvents(true);
    // The remaining upgrade time changes without any event, so the button is refreshed on a
    // schedule until OnClosed stops it.
    Schedule(Update::Bind<&PassengersStationPopupBehaviour::RefreshUpgradeButton>(this), 0.0, 1.0);
}

// The guard makes repeated calls in the same direction harmless. Both directions build their
// handlers from the same methods and this, so that unregistering finds what was registered.
void PassengersStationPopupBehaviour::RegisterStationEvents(bool on) {
    if (on == _registered) return;
    _registered = on;
    const auto changed = Quarrowe::Common::MakeHandler<&PassengersStationPopupBehaviour::OnPassengerChanged>(this);
    const auto upgraded = Quarrowe::Common::MakeHandler<&PassengersStationPopupBehaviour::OnStationUpgraded>(this);
    if (on) {
        RegisterEvent<Station::PassengerStationEvents::PassengerChangedEvent>(changed);
        RegisterEvent<Station::PassengerStationEvents::PassengerStationUpgradedEvent>(upgraded);
    } else {
        UnregisterEvent<Station::PassengerStationEvents::PassengerChangedEvent>(changed);
        UnregisterEvent<Station::PassengerStationEvents::PassengerStationUpgradedEvent>(upgraded);
    }
}

// With reset the bar is first put at zero and then given the real value: for 40 passengers of 100
// it goes to 0 of 100, then to 40 of 100. Without reset it moves on from what it shows.
void PassengersStationPopupBehaviour::RefreshPassengerBar(bool reset) {
    auto* bar = _progressBar.Get();
    const Station::PassengerStationModel* station = Station();
    if (bar == nullptr || station == nullptr) return;
    const std::int32_t capacity = station->GetTotalPassengersCapacity();
    if (reset) bar->SetProgressImmediately(0, capacity, true);
    bar->SetProgress(station->GetCurrentPassengers(), capacity, true);
}

void PassengersStationPopupBehaviour::OnPassengerChanged(const Station::PassengerStationEvents::PassengerChangedEvent&) {
    RefreshPassengerBar(false);
}

// An upgrade can change the capacity as well as whether a further level exists, so both the bar
// and the button are read again from the model.
void PassengersStationPopupBehaviour::OnStationUpgraded(
    const Station::PassengerStationEvents::PassengerStationUpgradedEvent&) {
    RefreshPassengerBar(false);
    const Station::PassengerStationModel* station = Station();
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(station != nullptr && station->HasAnotherLevel());
}

// Runs repeatedly from the scheduler, so a missing button, station or service just skips that
// round.
void PassengersStationPopupBehaviour::RefreshUpgradeButton() {
    auto* button = _upgradeButton.Get();
    const Station::PassengerStationModel* station = Station();
    const PresentationServices* services = Services();
    if (button == nullptr || station == nullptr || services == nullptr) return;
    const auto level = station->LevelDefinition();
    // Can be negative once the finish time has passed. The cast below drops the fraction towards
    // zero: 59.8 seconds becomes 59, and -0.4 becomes 0.
    const System::TimeSpan left = station->UpgradeFinishedAt() - services->ServerNow();
    button->ShowUpgradeState({station->IsUpgrading(), System::TimeSpan::FromSeconds(static_cast<double>(
                                                          static_cast<std::int64_t>(left.TotalSeconds()))),
                              station->CanFinishUpgrade(), station->HasAnotherLevel(), level != nullptr ? level->Level : 0});
}

void PassengersStationPopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationServices* services = Services();
    if (services == nullptr || services->NewPopups == nullptr) return;
    // Passes on the job this popup was opened with, if there was one.
    services->NewPopups->Open(PassengerStationUpgradePopupParameters{Parameters().SelectedJobData},
                              PopupOptions::HideCoveredInstantly);
}

// The services are fetched before CloseSelf, so that opening the next popup does not depend on
// this one still having its context.
void PassengersStationPopupBehaviour::OpenPassengerConsumables() {
    PresentationServices* services = Services();
    CloseSelf();
    if (services != nullptr && services->NewPopups != nullptr)
        services->NewPopups->Open(UI::Popups::PassengersStationConsumablesPopupParameters{});
}

// Locks the close buttons for the length of the animation; OnCompleteShowAnimation unlocks them.
void PassengersStationPopupBehaviour::PlayShowAnimation(const std::string& graphEventName) {
    SetCloseButtonsInteractable(false);
    _animations.Play(graphEventName, false);
}

void PassengersStationPopupBehaviour::OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr&) {
    SetCloseButtonsInteractable(true);
}

// Entry to the job step, from Init, from a failed train build and from the back button, so it
// hides the train step first.
void PassengersStationPopupBehaviour::InitJobSelection() {
    if (auto* trains = _jobTrainSelection.Get()) trains->SceneObject()->SetActive(false);
    if (auto* header = _destinationName.Get()) header->SetText(Translate("BLD005"));
    if (auto* jobs = _jobDestinationSelection.Get()) {
        jobs->Init(this);
        // Set after Init has built the list and before the animation is played, so that the
        // animation works on the current separators.
        _animations.SetAttribute(JobSeparatorTransforms, jobs->GetSeparatorTransforms());
    }
    PlayShowAnimation(ShowJobSelection);
}

// Only asks for a train by raising an event; this method does not change the visible step. The
// listener answers through one of the two callbacks.
void PassengersStationPopupBehaviour::InitWithSelectedJob(const JobData& jobData,
                                                          std::function<void()> onFailedCallback,
                                                          bool showWarningMessage) {
    Events::OnJobSelectedEvent selected;
    selected.JobId = jobData.DefinitionId;
    selected.MaterialId = jobData.MaterialProgress.DefinitionId;
    // The job is captured by value, because the caller's object may have changed or gone by the
    // time the callback runs.
    selected.OnBuildTrainCreated = [self = Engine::Ref<PassengersStationPopupBehaviour>(this), jobData] {
        if (PassengersStationPopupBehaviour* popup = self.Get()) popup->OnTrainBuildInstanceCreated(jobData);
    };
    selected.OnBuildTrainFailed = std::move(onFailedCallback);
    selected.ShowWarningMessage = showWarningMessage;
    TriggerEvent(selected);
}

// The success half of InitWithSelectedJob. The job list is hidden only here, so a failed build
// does not take it off the screen.
void PassengersStationPopupBehaviour::OnTrainBuildInstanceCreated(const JobData& jobData) {
    _jobData = jobData;
    if (auto* jobs = _jobDestinationSelection.Get()) jobs->SceneObject()->SetActive(false);
    SetHudSubState(false);
    PresentationServices& services = Require(Services());
    // A job without a definition still opens the train step, with an empty destination name.
    const auto definition = Require(services.Definitions).Find<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    const std::string destination = definition != nullptr ? Translate(definition->NameLocaKey) : std::string();
    if (auto* trains = _jobTrainSelection.Get()) {
        trains->SceneObject()->SetActive(true);
        trains->Init(this, destination, jobData.DefinitionId);
        _animations.SetAttribute(TrainSeparatorTransforms, trains->GetSeparatorTransforms());
    }
    PlayShowAnimation(ShowTrainSelection);
    // First of three wizard commands: the job is set here, OnTrainSend then sets the train and
    // completes. Starting the step again for the rest of a job sets the job anew.
    Require(services.CommandProcessor)
        .Process(Station::PassengerJobDispatchingWizardSetupJobDefinitionInput{jobData.DefinitionId});
}

void PassengersStationPopupBehaviour::OnBackButtonClicked() { BackToJobs(); }

// Undoes the train step before showing the jobs: cancels the selection, switches off the camera
// preset and resets the HUD sub-state that OnTrainBuildInstanceCreated had set.
void PassengersStationPopupBehaviour::BackToJobs() {
    TriggerEvent(Events::OnPassengerTrainSelectionCanceledEvent{});
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    if (Managers::CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr)
        camera->DeactivatePreset(Managers::CameraPresetTypeEnum::pass);
    SetHudSubState(true);
    InitJobSelection();
}

// True returns the HUD to its normal sub-state; false switches it to resources and fuel for the
// train step.
void PassengersStationPopupBehaviour::SetHudSubState(bool reset) {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) return;
    IHudSubState& subState = *hud;
    if (reset) {
        subState.ResetHUDSubState();
    } else {
        subState.SetHUDSubState(HUDState::ResourcesAndFuel);
    }
}

// Called with the train to send. Every check comes before the first command, so a refused send
// leaves the model as it was.
void PassengersStationPopupBehaviour::OnTrainSend(const Game::Model::PassengerTrain::PassengerTrainData& train) {
    PresentationServices& services = Require(Services());
    const auto& gameModel = Require(services.GameModel);
    if (!_jobData) return;
    // The job as the model holds it now; one no longer open takes no train.
    const JobData* open = Require(services.JobModel).GetJobData(_jobData->DefinitionId);
    if (open == nullptr) {
        CloseSelf();
        return;
    }
    // Copied because the commands below can change or remove the model's entry, while the id and
    // material are still needed after them. materialId refers into this copy.
    const JobData job = *open;
    const Ids::MaterialId& materialId = job.MaterialProgress.DefinitionId;
    const std::int32_t capacity =
        Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatPassengerCapacity(gameModel, train);
    const std::int32_t stock = Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, materialId);
    // The load is limited by what the job still needs, what the train holds and what is in stock:
    // 120, 80 and 50 give 50. The outer max turns a negative result into 0, which the next check
    // treats as nothing to carry.
    const std::int32_t amount = std::max(0, std::min({job.MaterialProgress.CurrentAmount, capacity, stock}));
    if (amount < 1) {
        Require(services.NewPopups).Open(UI::Popups::PassengersStationConsumablesPopupParameters{});
        return;
    }
    const std::int32_t fuelCost = Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, job.DefinitionId, train.Reference);
    // The comparison is strict, so stored fuel equal to the cost is enough: 30 stored covers a
    // cost of 30, but not 31.
    if (Require(services.FuelStationModel).WarehouseStoredFuel() < fuelCost) {
        Require(services.NewPopups).Open(FuelStationConsumablesPopupParameters{});
        return;
    }
    auto& processor = Require(services.CommandProcessor);
    // The train has to be set before the wizard is completed; the job was set when the train step
    // opened.
    processor.Process(Station::PassengerJobDispatchingWizardSetupTrainInput{train.Reference});
    processor.Process(Station::PassengerJobDispatchingWizardCompleteInput{
        job.DefinitionId, train.Reference, Game::Model::ValueObjects::Material(materialId, amount)});
    TriggerEvent(Events::OnPassengerTrainDispatchEvent{});

    // Looked up again, since the commands may have lowered the remaining amount or removed the
    // job. With 120 needed and 50 sent, 70 would remain and the step starts over; at 0, or with no
    // job, the popup closes.
    const JobData* after = Require(services.JobModel).GetJobData(job.DefinitionId);
    if (after == nullptr || after->MaterialProgress.CurrentAmount < 1) {
        CloseSelf();
        return;
    }
    // Asks for a fresh train build for the same job. Here a failure closes the popup instead of
    // returning to the job list, and no warning is requested.
    InitWithSelectedJob(
        *after,
        [self = Engine::Ref<PassengersStationPopupBehaviour>(this)] {
            if (PassengersStationPopupBehaviour* popup = self.Get()) popup->CloseSelf();
        },
        false);
}

// Replaces the whole attribute on each call, so an empty list clears the cards of an earlier one.
// Cards that are null or have no main holder are skipped, so positions in rects need not match
// those in cards.
void PassengersStationPopupBehaviour::RegisterCardsForAnimation(
    const std::vector<Engine::Ref<SharedWidgets::BaseJobTrainCardBehaviour>>& cards) {
    std::vector<Engine::Ref<Engine::UIRect>> rects;
    rects.reserve(cards.size());
    for (const auto& card : cards) {
        if (card && card->MainHolder() != nullptr) rects.emplace_back(card->MainHolder());
    }
    _animations.SetAttribute(CardRectTransforms, rects);
}

// Ignored while an animation plays, in line with the close buttons being disabled during a show
// animation.
void PassengersStationPopupBehaviour::OnBackButtonPressed() {
    if (_animations.ArePlaying()) return;
    CVPopup::OnBackButtonPressed();
}

// Undoes what Init set up. It must also work after Init's early return, when no step was opened
// and no events were registered, so each part is checked or may be removed without having been
// added.
void PassengersStationPopupBehaviour::OnClosed() {
    CVPopup::OnClosed();
    // Sent on every close, whichever step was showing, so listeners have to accept a cancel with
    // no train selected.
    TriggerEvent(Events::OnPassengerTrainSelectionCanceledEvent{});
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* button = _infoButton.Get()) button->RemoveAllListeners();
    if (auto* bar = _progressBar.Get()) bar->RemoveAllListeners();
    if (auto* back = _backButton.Get(); back != nullptr && back->Button) {
        back->Button->OnClick().RemoveListener(
            System::Delegate<void()>::Bind<&PassengersStationPopupBehaviour::OnBackButtonClicked>(this));
    }
    // Both steps are shut down whether or not they were ever opened.
    if (auto* jobs = _jobDestinationSelection.Get()) jobs->Deinit();
    if (auto* trains = _jobTrainSelection.Get()) trains->Deinit();
    _animations.RemoveListener(EventNameCompleteShowAnimation,
                               Engine::UIGraph::GraphController::Listener::Bind<
                                   &PassengersStationPopupBehaviour::OnCompleteShowAnimation>(this));
    // Event handlers and the scheduled update are bound to a bare this, so they must not remain
    // after closing.
    RegisterStationEvents(false);
    Unschedule(Update::Bind<&PassengersStationPopupBehaviour::RefreshUpgradeButton>(this));
    _jobData.reset();
}

} // namespace Game::Presentation::Popups
