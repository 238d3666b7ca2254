// A trainyard train's action tap and the claim of its job: which popup a tap opens, the commands
// the claim and the dismantling issue, and the default wagons topped up on a reassembly.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/Commands/LocomotiveReassembleTrainCommand.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Job/JobCommands.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompleteNavigation.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "System/Exception.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;

// Works on the convoy state as it is at the tap and changes nothing in the train. Without a
// navigation there is no convoy, and without a bus nobody to tell, so both end the tap early.
void TrainyardTrain::OnTrainVehiclesClicked() {
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || convoy->State() == VehicleState::WaitingForFreeRail) return;
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr) return;
    const Engine::Ref<Engine::Transform> leading(LeadingVehicleTransform());
    // Two different camera events: a train standing on its station gets a single focus, a train in
    // any other state gets a follow that also closes the open popups and leaves panning free.
    if (convoy->State() == VehicleState::OnStation) {
        Camera::WorldCameraEvents::CameraFocusEvent focus;
        focus.FollowObject = leading;
        bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(std::move(focus)));
        return;
    }
    Camera::WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = leading;
    follow.LockPan = false;
    follow.ShouldCloseAllPopups = true;
    follow.IsRegionTrain = false;
    if (IsFuelTrain() || IsMegaJobTrain()) {
        // These carry no train of the player's: the first vehicle names them.
        follow.IsCargoTrain = true;
        // The list is tested for being empty and its first entry for being null before the id is
        // read; in either case the follow event goes out with an empty train id.
        follow.TrainId = !convoy->VehiclesAssetData.empty() && convoy->VehiclesAssetData.front()
                             ? convoy->VehiclesAssetData.front()->Id
                             : std::string();
    } else {
        // This flag is wider than the train's own IsCargoTrain(): only a passenger train sends
        // false. Special offers and plain vehicles send true here, as fuel and mega-job trains do
        // in the branch above.
        follow.IsCargoTrain = PassengerTrainData() == nullptr;
        follow.TrainId = GetTrainId();
    }
    bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
}

// Picks one handler by the data the train holds. Passenger trains, fuel trains and plain vehicles
// have no branch of their own and end in ClickOnJobTrain, whose checks must therefore cope with a
// train that has no locomotive record, route or job.
void TrainyardTrain::ClickOnTrain() {
    if (SpecialOfferPackId().HasValue()) {
        ClickOnSpecialOfferTrain();
    } else if (IsMegaJobTrain()) {
        ClickOnMegaJobTrain();
    } else {
        ClickOnJobTrain();
    }
}

void TrainyardTrain::ClickOnSpecialOfferTrain() {
    if (!SpecialOfferPackId().HasValue()) return;
    if (auto* popups = Services().NewPopups) popups->Open(Popups::SpecialOffersPopupParameters{SpecialOfferId()});
}

bool TrainyardTrain::CompletedMegaJob() const {
    const auto megaJob = MegaJobData();
    return megaJob && megaJob->FinishedAt != System::DateTime::MinValue && megaJob->FinishedAt < Services().ServerNow();
}

// Three cases by FinishedAt: not dispatched (MinValue) opens the mega-job screen, still travelling
// does nothing, arrived opens the completion popup. A mega-job train whose data was cleared
// ignores the tap.
void TrainyardTrain::ClickOnMegaJobTrain() {
    const auto megaJob = MegaJobData();
    if (!megaJob) return;
    const PresentationServices& services = Services();
    if (megaJob->FinishedAt == System::DateTime::MinValue) {
        // The screen builds the mega-job train on the rail of the tapped wagons: a main-rail train
        // is assigned no unload point, so its rail is the one it stands on.
        Engine::Ref<Model::Trainyard::RailPoint> rail = RailPoint;
        if (!rail && _navigationManager) rail = Engine::Ref<Model::Trainyard::RailPoint>(_navigationManager->CurrentRailPoint());
        if (services.NewPopups != nullptr) services.NewPopups->Open(Popups::MegaJobPopupParameters{megaJob, rail});
        return;
    }
    // MinValue was handled above, so this stops a train still under way. The comparison is strict:
    // at the very instant FinishedAt equals the server time the tap still does nothing, and it
    // works from the next later reading on.
    if (!CompletedMegaJob() || services.Definitions == nullptr) return;
    const auto definition =
        services.Definitions->Find<::Definitions::LocomotiveMegaJobDefinition>(megaJob->DefinitionId.Id());
    if (definition == nullptr) return;
    // The popup may stay open longer than the train exists, so the callback holds a reference that
    // it resolves again when the claim comes, and does nothing if the train is gone. The
    // definition is captured with it, so the claim passes on the rewards of the definition the
    // popup showed.
    Engine::Ref<TrainyardTrain> self(this);
    OpenMegaJobCompletePopup(definition->NameLocaKey, definition->Rewards(), [self, definition] {
        if (TrainyardTrain* train = self.Get()) train->OnClaimMegaJobReward(*definition, definition->Rewards());
    });
}

// The order of the checks decides the result: reassembly first, whatever the convoy's state, then
// only a train on its station and not loading goes on to the ended event, the finished job, the
// unloading and last the detaching or the camera.
void TrainyardTrain::ClickOnJobTrain() {
    const PresentationServices& services = Services();
    if (const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData();
        locomotive != nullptr && locomotive->ReassembleAvailable) {
        Model::CargoCrane::Commands::LocomotiveReassembleTrainInput input;
        input.LocomotiveReference = locomotive->Reference;
        Require(services.CommandProcessor).Process(input);
        // The command may change the locomotive model, so the record pointer read above is not
        // used after it; UpdateDefaultWagons fetches the record anew.
        UpdateDefaultWagons();
    }
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || convoy->State() != Model::Train::VehicleState::OnStation) return;
    if (_cargoManager && _cargoManager->IsTrainLoading()) return;
    // Must come before the job check: a train of an ended event is settled here and the tap ends,
    // so it neither reaches the completion popup nor the normal unloading.
    if (IsCargoTrain() && WasResolvedAsAfterEventTrain()) return;
    if (CompletedJobRequirement()) {
        // Several trains can serve one job. If the amount left is 0 and the model names another
        // train as the one that completed it, this one is only sent away; the reward popup is kept
        // for the train that finished the job.
        if (!DidThisTrainFinishJob()) {
            DismantleTrain();
            return;
        }
        const auto job = GetTrainJobData();
        if (!job || services.JobModel == nullptr || services.Definitions == nullptr) return;
        // Read again: the job may have gone since the requirement was checked.
        const Model::Job::JobData* current = services.JobModel->GetJobData(job->DefinitionId);
        const auto definition = services.Definitions->Find<::Definitions::JobDefinition>(job->DefinitionId.Id());
        if (current == nullptr || definition == nullptr) return;
        Engine::Ref<TrainyardTrain> self(this);
        // The id is copied because current points into the job model, which may change while the
        // popup is open. The callback then needs only this id and the train reference.
        const Model::Identifiers::JobId jobId = current->DefinitionId;
        OpenJobCompletePopup(definition->NameLocaKey, current->Rewards, [self, jobId] {
            if (TrainyardTrain* train = self.Get()) train->OnClaimJobReward(jobId);
        });
        return;
    }
    // Without a crane model auto-detach counts as off, so the tap ends in the camera preset
    // instead of a command.
    const auto* crane = services.CargoCraneModel;
    const bool autoDetach = crane != nullptr && crane->IsAutoDetachEnabled();
    // Unloading takes precedence over detaching: a raw-material train still holding its load
    // spends the tap on it, and a later tap, once unloading has finished, passes on to the
    // branches below.
    if (IsRawMaterialJob() && _cargoManager && !_cargoManager->IsTrainUnloadingFinished()) {
        _cargoManager->UnloadCargoToWarehouse();
        if (const auto& playSound = services.GamePopups.PlayUISound) {
            playSound(Model::ValueObjects::UISoundEffects::ui_cargo_unload);
        }
        // Asked again because the call above may have finished the unloading at once; then the
        // train detaches within the same tap. If it has not finished, detaching is left to a later
        // tap.
        if (_cargoManager->IsTrainUnloadingFinished() && autoDetach) AutoDetach();
        return;
    }
    if (autoDetach) {
        AutoDetach();
    } else if (services.CameraManager != nullptr) {
        services.CameraManager->ActivatePreset(Managers::CameraPresetTypeEnum::cargo, convoy->TrainTransform.Get(),
                                               GlobalConstants::CameraCargoTrainOffset, nullptr, false);
    }
}

// The steps build on each other: the completion command runs first, so listeners of the claimed
// event hear it after the command was processed, and the train is dismantled only after both.
void TrainyardTrain::OnClaimJobReward(const Model::Identifiers::JobId& jobId) {
    const PresentationServices& services = Services();
    Model::Job::JobCompleteInput input;
    input.JobDefinitionId = jobId;
    input.CompleteAt = services.ServerNow();
    Require(services.CommandProcessor).Process(input);
    if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(Model::Job::JobModelEvents::JobRewardClaimedEvent{jobId});
    // The job's speech group is read before the train goes: dismantling may end it.
    std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> speech;
    if (services.Definitions != nullptr) {
        const auto definition = services.Definitions->Find<::Definitions::JobDefinition>(jobId.Id());
        if (definition != nullptr && definition->SpeechGroupId().HasValue()) {
            speech = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
                *services.Definitions, definition->SpeechGroupId());
        }
    }
    DismantleTrain();
    // After the dismantling only the local list and the services are used, nothing of the train's
    // own state, since its route and job may no longer be there. A job without a speech group
    // leaves the list empty and no dialogue opens.
    if (!speech.empty() && services.NewPopups != nullptr)
        services.NewPopups->Open(UI::Popups::DialoguePopupParameters(std::move(speech), {}, false, true));
}

// Unlike the claim of a normal job, this only issues the collect command: it raises no event of
// its own and does not dismantle the train.
void TrainyardTrain::OnClaimMegaJobReward(const ::Definitions::LocomotiveMegaJobDefinition& megaJobDefinition,
                                          const Model::ValueObjects::ItemCollectionVO& rewards) {
    Model::MegaJob::LocomotiveMegaJobCollectCommandInput input;
    input.LocomotiveMegaJobDefinitionId = megaJobDefinition.Id();
    input.Rewards = rewards;
    Require(Services().CommandProcessor).Process(input);
}

std::optional<Model::Identifiers::RegionId> TrainyardTrain::RegionToNavigateTo(
    const Model::ValueObjects::ItemCollectionVO& rewards) const {
    return Popups::RegionOfCompletedRewards(Services(), rewards);
}

// The callback is moved into whichever of the two popups opens. Without a popup manager it is
// dropped uncalled, so the claim it carries does not run and the job stays unclaimed by this tap.
void TrainyardTrain::OpenJobCompletePopup(const std::string& nameLocaKey,
                                          const Model::ValueObjects::ItemCollectionVO& rewards,
                                          std::function<void()> onClaimCallback) {
    auto* popups = Services().NewPopups;
    if (popups == nullptr) return;
    if (const auto region = RegionToNavigateTo(rewards)) {
        popups->Open(Popups::JobCompleteUpgradePopupParameters(nameLocaKey, rewards, std::move(onClaimCallback), *region));
        return;
    }
    popups->Open(Popups::JobCompletePopupParameters(nameLocaKey, rewards, std::move(onClaimCallback)));
}

void TrainyardTrain::OpenMegaJobCompletePopup(const std::string& nameLocaKey,
                                              const Model::ValueObjects::ItemCollectionVO& rewards,
                                              std::function<void()> onClaimCallback) {
    Popups::OpenMegaJobCompletePopup(Services(), nameLocaKey, rewards, std::move(onClaimCallback));
}

// Compares the cargo wagons in the convoy with the locomotive's boosted power and loads the
// difference. Any gap in the chain from locomotive to basic level to wagon definition leaves the
// convoy as it is.
void TrainyardTrain::UpdateDefaultWagons() {
    const AIConvoyData* convoy = ConvoyData();
    const PresentationServices& services = Services();
    const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData();
    if (locomotive == nullptr || convoy == nullptr || services.GameModel == nullptr || services.Definitions == nullptr)
        return;
    int wagons = 0;
    // Only cargo wagons count towards the power; the locomotive and other vehicles do not, and
    // null entries are skipped.
    for (const Model::Train::IRailroadVehicle* vehicle : convoy->Vehicles()) {
        if (vehicle != nullptr && vehicle->IsCargoWagon()) ++wagons;
    }
    const int power = Model::Locomotive::BoostedStats::GetStatPower(*services.GameModel, *locomotive);
    if (wagons >= power || !locomotive->BasicWagonLevelDefinitionId.HasValue()) return;
    const auto level = services.Definitions->Find<::Definitions::WagonDefaultLevelDefinition>(
        locomotive->BasicWagonLevelDefinitionId.Id());
    const auto wagon = level != nullptr && level->WagonId().HasValue()
                           ? services.Definitions->Find<::Definitions::WagonDefinition>(level->WagonId().Id())
                           : nullptr;
    if (wagon == nullptr) return;
    Managers::TrainyardManager::VehicleList list;
    // Starts at the present count, so with 3 wagons and a power of 5 it runs for i = 3 and 4 and
    // adds two. All of them share one wagon definition.
    for (int i = wagons; i < power; ++i) {
        list.push_back(std::make_shared<Model::Train::RailroadVehicleAssetData>(
            wagon->Id().Id(), Model::Train::RailroadVehicleTypeEnum::CargoWagon, wagon->AssetName));
    }
    // The index is the number of vehicle objects now in the scene, which places the new wagons
    // behind the existing ones.
    TrainyardManager().LoadAndAddVehicles(TrainBehaviour(), list, static_cast<int>(convoy->VehiclesSceneObjects.size()),
                                          std::nullopt, {});
}

// Needs both a route and a job; without either the requirement counts as not met and the tap goes
// on to unloading or detaching.
bool TrainyardTrain::CompletedJobRequirement() const {
    if (!GetTrainRouteData()) return false;
    const auto job = GetTrainJobData();
    if (!job) return false;
    const std::int32_t left = job->MaterialProgress.CurrentAmount;
    // An amount of 0 or below is complete, with -1 excepted: 0 gives true, 5 gives false, -1 gives
    // false.
    return left <= 0 && left != -1;
}

// Asks the model that owns the train, by the train's reference and the job id of its route. Kinds
// other than cargo and passenger, or a train without a route, answer false.
bool TrainyardTrain::DidThisTrainFinishJob() const {
    const auto route = GetTrainRouteData();
    if (!route) return false;
    const PresentationServices& services = Services();
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        return services.LocomotiveModel != nullptr &&
               services.LocomotiveModel->DidTrainCompleteJob(*locomotive, route->JobDefinitionId);
    }
    if (const auto* passengerTrain = PassengerTrainData()) {
        // The services hold the passenger model under a more general type, so it is cast to the
        // concrete one; a failed cast or an absent model gives null and the answer false.
        const auto* model = dynamic_cast<const Model::PassengerTrain::PassengerTrainModel*>(services.PassengerTrainModel);
        return model != nullptr && model->DidTrainCompleteJob(passengerTrain->Reference, route->JobDefinitionId);
    }
    return false;
}

bool TrainyardTrain::IsRawMaterialJob() const {
    return IsOnJobOfType(::Definitions::JobTypeEnum::raw_material) ||
           IsOnJobOfType(::Definitions::JobTypeEnum::generated_raw_material);
}

// True means the tap is used up and the caller must stop; false lets the normal handling go on.
// Only the ended event's job type decides between dismantling and unloading.
bool TrainyardTrain::WasResolvedAsAfterEventTrain() {
    if (!_cargoManager) return false;
    if (IsCargoTrain()) {
        // A train that brought nothing back goes on with the normal tap.
        if (!_cargoManager->GetTrainCargoData()) return false;
        const auto route = GetTrainRouteData();
        // The event is looked up through the route's job id, so a train without a route is never
        // treated as coming from an ended event.
        if (!route || !_cargoManager->IsTrainFromEndedEvent(route->JobDefinitionId)) return false;
        ::Definitions::GameDefinitions* definitions = Services().Definitions;
        const auto definition =
            definitions != nullptr ? definitions->Find<::Definitions::JobDefinition>(route->JobDefinitionId.Id()) : nullptr;
        if (definition == nullptr) return false;
        switch (definition->JobType()) {
        case ::Definitions::JobTypeEnum::cargo: DismantleTrain(); return true;
        case ::Definitions::JobTypeEnum::raw_material:
            if (!_cargoManager->IsTrainUnloadingFinished() || _cargoManager->GetTrainCargoData()) {
                if (_markerManager) _markerManager->ShowTrainMarker();
                _cargoManager->UnloadCargoToWarehouse();
            }
            // Reported as handled even when no unloading was started, so the tap does not go on to
            // the job's completion.
            return true;
        default: return false;
        }
    }
    if (PassengerTrainData() == nullptr) return false;
    const auto job = GetTrainJobData();
    // A passenger train stays when it has a job whose event has not ended. With no job at all it
    // passes this check and is dismantled.
    if (job && !_cargoManager->IsTrainFromEndedEvent(job->DefinitionId)) return false;
    DismantleTrain();
    return true;
}

// Issues the command for the train's kind: disassembly for a locomotive, parking in the depot for
// a passenger train. For other kinds it does nothing, so callers need not check the kind first.
void TrainyardTrain::DismantleTrain() {
    const PresentationServices& services = Services();
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        Model::Locomotive::LocomotiveDisassembleTrainInput input;
        input.Reference = *locomotive;
        input.RailId = RailId;
        input.RailPoint = Model::Locomotive::RailPointReference(RailPoint.Get());
        Require(services.CommandProcessor).Process(input);
    } else if (const auto* passengerTrain = PassengerTrainData()) {
        Model::PassengerTrain::PassengerTrainParkToDepotInput input;
        input.PassengerTrainReference = passengerTrain->Reference;
        input.RailId = RailId;
        input.RailPoint = Model::Locomotive::RailPointReference(RailPoint.Get());
        Require(services.CommandProcessor).Process(input);
    }
}

// Differs from DismantleTrain for a locomotive in where the rail comes from: the crane model is
// asked for it by the locomotive's reference, and the train's own RailId is not used. With no
// crane or no rail known there, the input keeps its default RailId.
void TrainyardTrain::AutoDetach() {
    const PresentationServices& services = Services();
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        Model::Locomotive::LocomotiveDisassembleTrainInput input;
        input.Reference = *locomotive;
        if (services.CargoCraneModel != nullptr) {
            if (const auto rail = services.CargoCraneModel->GetCargoRailIdByReferenceId(*locomotive))
                input.RailId = *rail;
        }
        input.RailPoint = Model::Locomotive::RailPointReference(RailPoint.Get());
        Require(services.CommandProcessor).Process(input);
    } else if (IsPassengerTrain()) {
        DismantleTrain();
    }
}

} // namespace Game::Presentation::Trainyard
