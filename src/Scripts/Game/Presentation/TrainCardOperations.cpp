/*
 * Turns the requests of train cards into commands, popups and camera events, and ranks a train's
 * overlapping conditions into one state name. The speed-up methods price the remaining route, ask
 * the warehouse, then either send a command or open a popup. ViewTrain picks the camera event by
 * where the train stands. UpdateTrainState reads the station, the train and the session data and
 * changes none of them; it writes only to the set that limits its warnings.
 */
#include "Scripts/Game/Presentation/TrainCardOperations.h"

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "System/String.h"

namespace Game::Presentation {

using Game::Model::Train::VehicleState;

// Prices the speed-up at the current server time, so the cost belongs to this call and should not
// be kept for a later one. The check comes before the command, and nothing is deducted from the
// warehouse here. The flag is written on both paths, so the caller need not preset it.
void TrainCardOperations::SpeedUpLocomotive(
    const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId, bool& isSuccessSpeedup) {
    const auto cost =
        Require(_services.TrainRouteModel).CalculateTrainSpeedUpCost(locomotiveReferenceId, _services.ServerNow());
    if (Require(_services.WarehouseModel).HasEnough(cost)) {
        Require(_services.CommandProcessor)
            .Process(Game::Model::Locomotive::LocomotiveSpeedUpInput{locomotiveReferenceId});
        // Tells the caller that the command was handed over; a result of Process is not looked at.
        // If Process throws, the flag keeps the caller's value.
        isSuccessSpeedup = true;
        return;
    }
    Require(_services.NewPopups).Open(Popups::FuelStationConsumablesPopupParameters{});
    isSuccessSpeedup = false;
}

// The same steps as SpeedUpLocomotive with the passenger train's own reference and command. A
// change to the order or to the shortfall popup belongs in both.
void TrainCardOperations::SpeedUpPassengerTrain(
    const Game::Model::Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId, bool& isSuccessSpeedup) {
    const auto cost =
        Require(_services.TrainRouteModel).CalculateTrainSpeedUpCost(passengerTrainReferenceId, _services.ServerNow());
    if (Require(_services.WarehouseModel).HasEnough(cost)) {
        Require(_services.CommandProcessor)
            .Process(Game::Model::PassengerTrain::PassengerTrainSpeedUpInput{passengerTrainReferenceId});
        isSuccessSpeedup = true;
        return;
    }
    Require(_services.NewPopups).Open(Popups::FuelStationConsumablesPopupParameters{});
    isSuccessSpeedup = false;
}

void TrainCardOperations::ViewTrain(TrainAI::ITrainyardTrain* trainyardTrain,
                                    const Game::Model::Identifiers::TrainReference& trainReference, bool& isSucess) {
    // The station is asked by reference while the camera uses the train object, so both arguments
    // must describe the same train. This question comes before the train is checked, and so is
    // asked for a null train too.
    const bool atUnloadPoint =
        Require(Require(_services.TrainyardManager).Station()).IsTrainAtUnloadPoint(trainReference);
    // The null test has to stay first, because the other two tests call into the train.
    if (trainyardTrain == nullptr || trainyardTrain->IsDestroyed() || !trainyardTrain->HasVehicles()) {
        isSucess = false;
        return;
    }
    // The camera is aimed at the leading vehicle, which is why a train without vehicles was turned
    // away above.
    const Engine::Ref<Engine::Transform> leading(trainyardTrain->LeadingVehicleTransform());
    auto& bus = Require(_services.EventAggregator);
    if (atUnloadPoint) {
        bus.Trigger(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(leading, 0.0f, 0.0f, std::nullopt));
    } else {
        Camera::WorldCameraEvents::CameraStartFollowEvent follow;
        follow.FollowObject = leading;
        follow.ShouldCloseAllPopups = true;
        follow.IsCargoTrain = trainyardTrain->IsCargoTrain();
        follow.TrainId = trainyardTrain->TrainDefinitionId();
        follow.IsRegionTrain = false;
        bus.Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
    }
    isSucess = true;
}

// Computes all conditions first, then takes the first matching branch, so the order of the
// branches is the ranking: a loading train with 30 left shows loading, not en route. The idle and
// loaded flags are set apart from that choice.
TrainCardOperations::TrainState TrainCardOperations::UpdateTrainState(
    const TrainAI::ITrainyardStation& trainyardStation, const Game::Model::Identifiers::TrainReference& trainReference,
    const Game::Model::Locomotive::LocomotiveData* locomotiveData,
    const Game::Model::Train::PassengerTrainSessionData::PassengerTrainData* passengerTrainData, int durationLeft,
    const StateNames& names) {
    TrainAI::ITrainyardTrain* train = trainyardStation.GetTrainByReference(trainReference);
    // A destroyed train is treated like an absent one, so the tests below need only a null check.
    // The station's answers go by the reference and still count without a train object.
    if (train != nullptr && train->IsDestroyed()) train = nullptr;
    const bool buildingAnimation = train != nullptr && train->ConvoyState() == VehicleState::TrainInBuildingAnimation;
    const bool loadingTimer = train != nullptr && train->IsLoadingTimerActive();
    // The data and its job id are tested before the job type is looked up. Passenger trains come
    // without locomotive data, so this is false for them.
    const bool rawMaterialJob = locomotiveData != nullptr && locomotiveData->JobDefinitionId &&
                                ::Definitions::JobDefinitionExtension::GetJobType(Require(_services.Definitions),
                                                                                  locomotiveData->JobDefinitionId) ==
                                    ::Definitions::JobTypeEnum::raw_material;
    const bool leaving = train != nullptr && train->IsTrainLeavingStation();
    const bool waitingForRail = trainyardStation.IsTrainWaitingForRail(trainReference);
    const bool arriving = trainyardStation.IsTrainArrivingOnStation(trainReference);
    const bool atUnloadPoint = trainyardStation.IsTrainAtUnloadPoint(trainReference);
    const bool waitingForUnload = trainyardStation.IsTrainWaitingForUnload(trainReference);
    bool spedUp = false;
    if (locomotiveData != nullptr) {
        spedUp = locomotiveData->WasSpedUp;
    } else if (passengerTrainData != nullptr) {
        spedUp = passengerTrainData->WasSpedUp;
    }

    TrainState state;
    // Idle and loaded exclude each other, and both stay false while the train is neither arriving
    // nor at its unload point.
    state.IsIdle = (arriving || atUnloadPoint) && !waitingForUnload;
    state.IsLoaded = (arriving || atUnloadPoint) && waitingForUnload;
    // Time that has run out counts like a speed-up: 0 left gives the priority name even if the
    // train was not sped up, while 1 left without a speed-up gives the plain one.
    const bool priority = spedUp || durationLeft < 1;
    // The building animation is shown as loading, except for raw-material jobs, which show it as
    // departing in the next branch. A running loading timer wins for either kind.
    if (loadingTimer || (buildingAnimation && !rawMaterialJob)) {
        state.FinalState = priority ? names.PriorityLoadingState : names.LoadingState;
    } else if (leaving || (buildingAnimation && rawMaterialJob)) {
        state.FinalState = priority ? names.PriorityDepartingState : names.DepartingState;
    } else if (durationLeft > 0) {
        // Time is left here, so only a speed-up selects the priority name. Below this branch
        // durationLeft is 0 or less, which is why the remaining states need no such choice.
        state.FinalState = spedUp ? names.PriorityEnRouteState : names.EnRouteState;
        state.IsViewTrainButtonInteractable = false;
    } else if (waitingForRail) {
        state.FinalState = names.PriorityWaitingForRailState;
        state.IsViewTrainButtonInteractable = false;
    } else if (atUnloadPoint && waitingForUnload) {
        state.FinalState = names.ReadyToUnloadState;
    } else if (atUnloadPoint) {
        state.FinalState = names.ArrivedState;
    } else {
        // Also the fallback when nothing matched, so that the card still gets a valid state name;
        // only a train that is not really arriving is logged.
        state.FinalState = names.PriorityArrivingState;
        if (!arriving) {
            std::string definitionId;
            if (locomotiveData != nullptr) {
                definitionId = locomotiveData->DefinitionId.ToString();
            } else if (passengerTrainData != nullptr) {
                definitionId = passengerTrainData->DefinitionId.ToString();
            }
            // insert reports true only for an id not yet in the set, so repeated updates of a card
            // do not repeat the warning. Trains with the same definition share one entry.
            if (_loggedTrainWithUnknownState.insert(definitionId).second) {
                Log::Warning(System::String::Format(
                    "Train {0} is in unknown state: isAtTheStation:{1}, isLoading:{2}, isOnRoute:{3}, "
                    "isWaitingForSpawn:{4}, isWaitingForUnload:{5}",
                    definitionId, leaving, loadingTimer, durationLeft > 0, waitingForRail, waitingForUnload));
            }
        }
    }
    return state;
}

} // namespace Game::Presentation
