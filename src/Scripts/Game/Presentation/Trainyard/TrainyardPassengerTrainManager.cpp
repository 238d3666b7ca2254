/*
 * Supplies the passenger-specific steps for StationTrainManagerBase, which holds the start queue
 * and the list of spawned trains and calls back into this class. Data comes in from the passenger
 * train and station models; results go out as a rail reservation command and as spawn and despawn
 * events. An arrival event queues a train, the unload point event leads to its reservation, and
 * the park event gives it a new path from the unload point to the despawn point. Parking looks
 * only among spawned trains, so a train must have entered the scene or been added by the build
 * event first.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/String.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointCategoryEnum;
using Model::Trainyard::RailPointTypeEnum;
using ParkToDepotEvent = Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent;

TrainyardPassengerTrainManager::TrainyardPassengerTrainManager(TrainAI::TrainyardStation& station,
                                                               const PresentationServices& services,
                                                               Managers::TrainBuilderManager& trainBuilder)
    : StationTrainManagerBase(station, services, trainBuilder) {
    // Subscribe receives nothing but the member pointer, so the event type comes from the
    // handler's parameter; changing that parameter changes which event is heard.
    Subscribe<&TrainyardPassengerTrainManager::PassengerTrainParkToDepot>();
    Subscribe<&TrainyardPassengerTrainManager::OnPassengerTrainBuild>();
    Subscribe<&TrainyardPassengerTrainManager::OnTrainArrivedAtStation>();
    Subscribe<&TrainyardPassengerTrainManager::OnTrainArrivedAtUnloadPointEvent>();

    // Trains already standing at the station are placed before the queue is checked, because a
    // queued train may enter only if it can reach a free unload point.
    PrepareTrainAtTheStation();
    SpawnTrainsAtUnloadPoints();
    // Only the queue half of SpawnAndDespawnTrains runs here; removal waits for the first periodic
    // check.
    CheckTrainsToSpawnAtStart();

    SchedulePeriodicCheck(CheckPeriodSeconds);
}

// Called here and not left to the base destructor, because by then the derived part is already
// destroyed and its methods could no longer be called.
TrainyardPassengerTrainManager::~TrainyardPassengerTrainManager() { DisposeQuietly(); }

// ---- Queries ----------------------------------------------------------------------------------------

bool TrainyardPassengerTrainManager::IsTrainAtUnloadPoint(const PassengerTrainReferenceId& reference) const {
    const auto* station = _services.PassengerStationModel;
    // The answer comes from the station model, not from the spawned trains or their positions.
    // Without a station model it is false.
    return station != nullptr && station->GetPassengerRailIdByReference(reference).has_value();
}

// ---- Restoring the trains at the station ------------------------------------------------------------

std::vector<TrainyardPassengerTrainManager::PassengerTrainData> TrainyardPassengerTrainManager::TrainsInUse() const {
    const auto* passengerTrains = _services.PassengerTrainModel;
    // Without a model the list is empty, so nothing is rebuilt and an arrival finds no match.
    if (passengerTrains == nullptr) return {};
    return passengerTrains->GetPassengerTrainsInUse();
}

// An empty result means either that no station rail names the train or that there is no station
// model; the caller cannot tell the two apart.
std::optional<Model::Identifiers::RailId> TrainyardPassengerTrainManager::RailIdOf(
    const PassengerTrainReferenceId& reference) const {
    const auto* station = _services.PassengerStationModel;
    return station != nullptr ? station->GetPassengerRailIdByReference(reference) : std::nullopt;
}

void TrainyardPassengerTrainManager::OnSpawnedAtStart(TrainyardTrain* train,
                                                      const PassengerTrainReferenceId* reference) {
    // The event goes out before the speed is set below, so its handlers still see the convoy's
    // earlier CurrentSpeed. A train without passenger data is reported with a default reference.
    Require(_services.EventAggregator)
        .Trigger(TrainyardPassengerTrainEvents::TrainSpawnedAtStationEvent{
            train, reference != nullptr ? *reference : PassengerTrainReferenceId{}});
    if (AIConvoyData* convoy = train->ConvoyData()) {
        // The convoy enters at full speed. With a MaxSpeed of 8 it starts at 8, or at
        // SPEED_UP_SPEED when IsSpedUp is set, whatever MaxSpeed says.
        convoy->CurrentSpeed = convoy->IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy->MaxSpeed;
    }
}

void TrainyardPassengerTrainManager::OnDespawning(TrainyardTrain* train, const PassengerTrainReferenceId* reference) {
    Require(_services.EventAggregator)
        .Trigger(TrainyardPassengerTrainEvents::TrainDespawnedFromStationEvent{
            train, reference != nullptr ? *reference : PassengerTrainReferenceId{}});
}

// ---- Handlers -------------------------------------------------------------------------------------------

void TrainyardPassengerTrainManager::OnTrainArrivedAtStation(
    const TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent& evt) {
    const PassengerTrainReferenceId& reference = evt.RouteData.TrainReference.PassengerTrainReferenceId();
    // An arrived passenger train is on its job, so it is among those in use.
    for (const auto& train : TrainsInUse()) {
        // The route carries only a reference, while the queue needs the full train data, hence the
        // search. If no train in use matches, the arrival is dropped without a log entry.
        if (train.Reference == reference) {
            PrepareTrainToSpawnAtStartPoint(train);
            return;
        }
    }
}

void TrainyardPassengerTrainManager::OnTrainArrivedAtUnloadPointEvent(
    const TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    if (evt.Train == nullptr || evt.UnloadPoint == nullptr) return;
    StopCameraFollow(*evt.Train);
    // The base takes over from here and calls back into ReserveRail, which is private and open to
    // it through the friend declaration.
    AssignTrainToUnloadRail(*evt.Train, evt.UnloadPoint);
}

void TrainyardPassengerTrainManager::ReserveRail(TrainyardTrain& train, RailPoint* unloadRailPoint) {
    Model::PassengerStation::PassengerStationReserveRailInput input;
    // The rail point is dereferenced unchecked, so the caller must pass a non-null one; the unload
    // point handler returns early on null.
    input.RailId = Model::Identifiers::RailId(unloadRailPoint->RailId);
    // For a train without passenger data the field keeps its default value, and the command is
    // still sent.
    if (const auto* reference = ReferenceOf(train)) input.PassengerTrainReference = *reference;
    input.TrainJobData = train.GetTrainJobData();
    input.RailPoint = Model::Locomotive::RailPointReference(unloadRailPoint);
    Require(_services.CommandProcessor).Process(input);
}

void TrainyardPassengerTrainManager::OnPassengerTrainBuild(const TrainyardPassengerTrainEvents::TrainBuildEvent& evt) {
    // Such a train skips the start queue. Being in the list makes it visible to
    // GetTrainByReference, and so to parking.
    if (evt.Train != nullptr) _spawnedTrains.emplace_back(evt.Train);
}

void TrainyardPassengerTrainManager::PassengerTrainParkToDepot(const ParkToDepotEvent& evt) {
    // A train still waiting in the queue is not found here and ends in the error below.
    TrainyardTrain* train = GetTrainByReference(evt.PassengerTrainReferenceId);
    if (train == nullptr) {
        Log::Error(System::String::Format("TrainYardStation.PassengerTrainParkToDepot: Train not found! "
                                          "PassengerTrainReferenceId:{0}",
                                          evt.PassengerTrainReferenceId.Id()),
                   LogTag);
        return;
    }
    if (TrainMarkerManager* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
    AIConvoyData* convoy = train->ConvoyData();
    TrainyardNavigationManager* navigation = train->NavigationManager();
    if (convoy == nullptr || navigation == nullptr) return;
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    convoy->StartPositionPercentage = 0.0f;
    // The train leaves from where it stands, so its vehicles are reversed and its start position
    // is reset before the new path is applied.
    convoy->ReverseAllVehicles();
    // Fetched before the rail is freed, because it is needed afterwards both to find the despawn
    // point and as the first point of the new path.
    RailPoint* unloadPoint = navigation->GetUnloadPointOnPath();
    navigation->FreeRail();
    RailPoint* despawn = unloadPoint != nullptr ? unloadPoint->ConnectedActionRailPoint.Get() : nullptr;
    if (despawn == nullptr) {
        Log::Error("TrainYardStation.PassengerTrainParkToDepot: the unload point has no connected despawn point",
                   LogTag);
        return;
    }
    // The new path has just two points, the unload point where the train stands and the despawn
    // point connected to it.
    train->SpawnTrainOnRailPath({unloadPoint, despawn}, VehicleState::WaitingForInstantiation, true);
}

} // namespace Game::Presentation::Trainyard
