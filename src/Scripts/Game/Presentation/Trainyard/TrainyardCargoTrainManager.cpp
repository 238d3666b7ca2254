/*
 * Runs the cargo trains through the trainyard: a train is queued on arrival, enters at a start
 * point or is restored on its unload rail, reserves that rail, then splits into a locomotive and
 * wagons that leave along separate paths. Events drive these steps, while the base class chooses
 * points, spawns trains and removes those at the end of their path, calling back here for the
 * cargo models, the reservation command and the events. The handlers and queries share
 * _spawnedTrains, where one reference may briefly belong to two trains. A train leaves that list
 * before its object is destroyed or handed over.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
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

TrainyardCargoTrainManager::TrainyardCargoTrainManager(TrainAI::TrainyardStation& station,
                                                       const PresentationServices& services,
                                                       Managers::TrainBuilderManager& trainBuilder,
                                                       Managers::TrainyardManager& trainyard)
    : StationTrainManagerBase(station, services, trainBuilder), _trainyard(trainyard) {
    // The handlers are registered before any train is restored, so an event raised during the
    // restoring below already finds them.
    Subscribe<&TrainyardCargoTrainManager::OnTrainDetach>();
    Subscribe<&TrainyardCargoTrainManager::OnTrainBuild>();
    Subscribe<&TrainyardCargoTrainManager::OnTrainUsed>();
    Subscribe<&TrainyardCargoTrainManager::OnTrainArrivedAtStation>();
    Subscribe<&TrainyardCargoTrainManager::OnTrainArrivedAtUnloadPointEvent>();
    Subscribe<&TrainyardCargoTrainManager::OnWagonsArrivedAtCargoSplit>();
    Subscribe<&TrainyardCargoTrainManager::OnLocomotiveArrivedAtDespawnPointEvent>();

    // The order matters: the first call sorts the trains into the unload and start lists, the
    // second occupies the unload points, and only then does the third look for paths to points
    // still free. With the last two swapped, an entering train could be sent to a point that a
    // restored train is about to stand on.
    PrepareTrainAtTheStation();
    SpawnTrainsAtUnloadPoints();
    SpawnTrainsAtStart();

    // Due at once and then every CheckPeriodSeconds, so a train that found no free path above is
    // not left in the queue for good. The initialized event comes last, when the restored trains
    // are already in their lists.
    SchedulePeriodicCheck(0.0);
    Require(_services.EventAggregator).Trigger(TrainyardCargoTrainEvents::TrainyardInitializedEvent{});
}

// The scheduler and the event subscriptions hold this object's address, so both must let go before
// it dies. Exceptions are swallowed because a destructor must not throw, and after Dispose or
// Abandon this does nothing.
TrainyardCargoTrainManager::~TrainyardCargoTrainManager() { DisposeQuietly(); }

// ---- Queries ----------------------------------------------------------------------------------------

bool TrainyardCargoTrainManager::IsLocomotiveArrivingOnStation(const LocomotiveReferenceId& reference) const {
    // The search goes on past a match that is not on an unload point, since a second spawned train
    // may carry the same reference. A train without navigation or without a current point does not
    // count.
    for (const auto& entry : _spawnedTrains) {
        const TrainyardTrain* train = entry.Get();
        if (train == nullptr || !Carries(*train, reference)) continue;
        const TrainyardNavigationManager* navigation = train->NavigationManager();
        const RailPoint* current = navigation != nullptr ? navigation->CurrentRailPoint() : nullptr;
        if (current != nullptr && current->RailPointType == RailPointTypeEnum::Unload) return true;
    }
    return false;
}

// The crane model answers here, not the spawned trains, so the result does not depend on a train
// object existing. Without the model the answer is no.
bool TrainyardCargoTrainManager::IsLocomotiveAtUnloadPoint(const LocomotiveReferenceId& reference) const {
    const auto* crane = _services.CargoCraneModel;
    return crane != nullptr && crane->IsLocomotiveOnUnloadPoint(reference);
}

bool TrainyardCargoTrainManager::IsLocomotiveWaitingForUnload(const LocomotiveReferenceId& reference) const {
    const auto* cargo = _services.TrainCargoModel;
    // The mere presence of a cargo record counts as waiting; its contents are not looked at.
    return cargo != nullptr && cargo->GetTrainCargoData(reference) != nullptr;
}

bool TrainyardCargoTrainManager::IsAnyTrainGoingToWagonDepot() const {
    return std::any_of(_spawnedTrains.begin(), _spawnedTrains.end(), [](const auto& entry) {
        const TrainyardTrain* train = entry.Get();
        const TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        return navigation != nullptr && navigation->IsTrainAtEndPointWithType(RailPointTypeEnum::CargoWagonTeleport);
    });
}

// ---- Restoring the trains at the station ------------------------------------------------------------

std::vector<Model::Locomotive::LocomotiveData> TrainyardCargoTrainManager::TrainsInUse() const {
    const auto* locomotives = _services.LocomotiveModel;
    // An empty list makes PrepareTrainAtTheStation restore nothing, so a missing model is not an
    // error.
    if (locomotives == nullptr) return {};
    return locomotives->GetLocomotivesInUse();
}

std::optional<Model::Identifiers::RailId> TrainyardCargoTrainManager::RailIdOf(
    const LocomotiveReferenceId& reference) const {
    const auto* crane = _services.CargoCraneModel;
    // No value sends the train to the second pass of PrepareTrainAtTheStation, where it takes the
    // first free point left over by the trains with a named rail.
    return crane != nullptr ? crane->GetCargoRailIdByReferenceId(reference) : std::nullopt;
}

// Used once, from the constructor. Unlike CheckTrainsToSpawnAtStart it does not call
// OnSpawnedAtStart, so trains entering here raise no spawn event and are not set to full speed.
// Trains that cannot enter stay queued.
void TrainyardCargoTrainManager::SpawnTrainsAtStart() {
    for (std::size_t i = 0; i < _trainsToSpawnAtStart.size(); ++i) {
        TrainyardTrain* train = _trainsToSpawnAtStart[i].Get();
        if (train == nullptr || SpawnTrainAtStart(train, nullptr) == nullptr) continue;
        _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
        // Stays on the same index after the erase. With A, B, C queued and A entering at index 0,
        // the unsigned i wraps round, the loop's increment brings it back to 0, and B is tried
        // next.
        --i;
    }
}

void TrainyardCargoTrainManager::OnSpawnedAtStart(TrainyardTrain* train, const LocomotiveReferenceId* reference) {
    Require(_services.EventAggregator)
        .Trigger(TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent{
            train, reference != nullptr ? *reference : LocomotiveReferenceId{}});
    // The train enters already moving at full speed instead of accelerating from rest: the
    // speed-up speed if its convoy is sped up, otherwise the convoy's own maximum.
    if (AIConvoyData* convoy = train->ConvoyData()) {
        convoy->InstantMaxSpeed = true;
        convoy->CurrentSpeed = convoy->IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy->MaxSpeed;
    }
}

// Called by CheckTrainsToRemove after the train has left _spawnedTrains but before DestroyTrain,
// so handlers get a usable pointer yet no longer find the train in the list. A train without a
// locomotive reference goes without an event.
void TrainyardCargoTrainManager::OnDespawning(TrainyardTrain* train, const LocomotiveReferenceId* reference) {
    if (reference == nullptr) return;
    Require(_services.EventAggregator)
        .Trigger(TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent{train, *reference});
}

// ---- Handlers -------------------------------------------------------------------------------------------

void TrainyardCargoTrainManager::OnTrainArrivedAtStation(
    const TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt) {
    const auto* locomotives = _services.LocomotiveModel;
    if (locomotives == nullptr) return;
    const auto* locomotive = locomotives->GetLocomotiveData(evt.RouteData.TrainReference.LocomotiveReferenceId());
    if (locomotive == nullptr) return;
    // Only queues the train; it enters later, when a path to a free unload point exists. A
    // repeated event for a train still waiting adds nothing, because the queue is searched for the
    // reference first.
    PrepareTrainToSpawnAtStartPoint(*locomotive);
}

void TrainyardCargoTrainManager::OnTrainArrivedAtUnloadPointEvent(
    const TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    if (evt.Train == nullptr || evt.UnloadPoint == nullptr) return;
    StopCameraFollow(*evt.Train);
    // Leads to ReserveRail below unless the point is of the wrong kind, is held by another convoy,
    // or already has the locomotive standing on it.
    AssignTrainToUnloadRail(*evt.Train, evt.UnloadPoint);
}

// Reached through AssignTrainToUnloadRail, which has already rejected a null point, so the point
// is used unchecked. A train without a reference leaves that field of the command at its default.
void TrainyardCargoTrainManager::ReserveRail(TrainyardTrain& train, RailPoint* unloadRailPoint) {
    Model::CargoCrane::CargoCraneReserveRailInput input;
    input.RailId = Model::Identifiers::RailId(unloadRailPoint->RailId);
    if (const auto* reference = ReferenceOf(train)) input.LocomotiveReference = *reference;
    input.JobData = train.GetTrainJobData();
    input.RailPoint = Model::Locomotive::RailPointReference(unloadRailPoint);
    Require(_services.CommandProcessor).Process(input);
}

void TrainyardCargoTrainManager::OnTrainDetach(
    const Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt) {
    TrainyardTrain* train = GetLocomotiveByReference(evt.LocomotiveReferenceId);
    if (train == nullptr) {
        Log::Error(
            System::String::Format(
                "TrainYardStation.OnTrainDisassemble: Train to disassemble not found!  LocomotiveReferenceId:{0}",
                evt.LocomotiveReferenceId.Id()),
            LogTag);
        return;
    }
    if (TrainMarkerManager* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
    if (AIConvoyData* convoy = train->ConvoyData()) convoy->SetState(VehicleState::Disassembled);
    DetachLocomotiveFromWagons(*train);
}

// Splits the train in two. The locomotive is sent off before this returns, while the wagons set
// out only when their shunting locomotive has loaded; if there are no wagons to separate, only the
// locomotive part happens.
void TrainyardCargoTrainManager::DetachLocomotiveFromWagons(TrainyardTrain& locomotiveTrain) {
    AIConvoyData* locomotiveConvoy = locomotiveTrain.ConvoyData();
    if (locomotiveConvoy == nullptr) return;
    TrainyardTrain* wagons =
        _trainyard.GetSeparatedWagonsFromLocomotive(*locomotiveConvoy, VehicleState::BuildingTrain);
    if (wagons != nullptr) {
        if (AIConvoyData* wagonConvoy = wagons->ConvoyData()) {
            // The wagons leave with their former last one in front: W1 W2 W3 becomes W3 W2 W1.
            // This is done before the train behaviour is created and the shunting locomotive is
            // added.
            wagonConvoy->ReverseVehiclesOrder();
            wagons->CreateTrainBehaviour();
            wagonConvoy->SetState(VehicleState::Disassembled);
            const auto shunter = std::make_shared<Model::Train::RailroadVehicleAssetData>(
                ShuntingLocomotiveAsset, Model::Train::RailroadVehicleTypeEnum::Locomotive, ShuntingLocomotiveAsset);
            // Either train may be destroyed while the vehicle loads, so the callback holds
            // references that then read as null instead of raw pointers.
            Engine::Ref<TrainyardTrain> wagonsRef(wagons);
            Engine::Ref<TrainyardTrain> locomotiveRef(&locomotiveTrain);
            std::weak_ptr<int> lifetime = _lifetime;
            _trainyard.LoadAndAddVehicles(
                wagons->TrainBehaviour(), {shunter}, 0, VehicleState::Disassembled,
                [this, lifetime, wagonsRef, locomotiveRef] {
                    TrainyardTrain* wagonsTrain = wagonsRef.Get();
                    TrainyardTrain* locomotive = locomotiveRef.Get();
                    // The lifetime token is tested first, because reading _disposed through a
                    // manager that no longer exists would be undefined behaviour.
                    if (lifetime.expired() || _disposed || wagonsTrain == nullptr) return;
                    const TrainyardNavigationManager* navigation =
                        locomotive != nullptr ? locomotive->NavigationManager() : nullptr;
                    RailPoint* unloadPoint = navigation != nullptr ? navigation->GetUnloadPointOnPath() : nullptr;
                    AIConvoyData* wagonConvoy = wagonsTrain->ConvoyData();
                    RailPoint* teleport =
                        unloadPoint != nullptr ? unloadPoint->ConnectedActionRailPoint.Get() : nullptr;
                    // A teleport exists only if the locomotive gave an unload point, so past this
                    // line the locomotive is known not to be null. Its path must still contain
                    // that point when loading ends, or the wagons do not set out.
                    if (teleport == nullptr || wagonConvoy == nullptr) return;
                    // The point passes to the wagons' convoy, so it stays taken for arriving
                    // trains although the locomotive is leaving.
                    unloadPoint->OccupyBy(wagonConvoy->ConvoyHash);
                    wagonsTrain->SpawnTrainOnRailPath({unloadPoint, teleport}, VehicleState::WaitingForInstantiation,
                                                      true);
                    if (const AIConvoyData* locomotiveConvoy = locomotive->ConvoyData()) {
                        // Moves the wagons along their path by the length of the locomotive's
                        // convoy, on top of the distance they have after spawning: at distance 30
                        // with a length of 12 they stand at 42.
                        wagonConvoy->DistanceFromPathStart += locomotiveConvoy->ConvoyLength;
                    }
                    if (TrainyardNavigationManager* wagonNavigation = wagonsTrain->NavigationManager()) {
                        wagonNavigation->AutoUnoccupyPoints = false;
                    }
                    // Joins the list only now, so until loading ends the wagons get no frame
                    // updates and IsAnyTrainGoingToWagonDepot does not see them.
                    _spawnedTrains.emplace_back(wagonsTrain);
                });
        }
    }
    if (TrainyardNavigationManager* navigation = locomotiveTrain.NavigationManager()) {
        navigation->AddRailPointAndSendTrain(_station.LocomotiveDespawnPoint(), true);
    }
}

void TrainyardCargoTrainManager::OnLocomotiveArrivedAtDespawnPointEvent(
    const TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt) {
    TrainyardTrain* train = GetLocomotiveByReference(evt.LocomotiveReferenceId);
    if (train == nullptr) return;
    // Comes before the destruction below, as the event names the transform of the train's leading
    // vehicle.
    StopCameraFollow(*train);
    Remove(_spawnedTrains, train);
    const Model::Locomotive::LocomotiveData* live = train->LocomotiveData();
    if (live == nullptr) return;
    // Copied because the pointer comes from the train, which is destroyed before the event is
    // raised. The depot receives this copy and can build a new parked train from it.
    const Model::Locomotive::LocomotiveData locomotive = *live;
    _trainBuilder.DestroyTrain(train);
    Require(_services.EventAggregator).Trigger(TrainyardCargoTrainEvents::LocomotiveDespawnedEvent{locomotive});
}

// Once off the list, the train is out of reach of CheckTrainsToRemove, which would otherwise
// destroy it at the end of its path.
void TrainyardCargoTrainManager::OnWagonsArrivedAtCargoSplit(
    const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt) {
    // The wagon depot takes the object over: it is not destroyed here.
    Remove(_spawnedTrains, evt.Train);
}

void TrainyardCargoTrainManager::OnTrainBuild(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt) {
    if (evt.Train == nullptr) return;
    // The same locomotive may still be driving to its depot as a separate train. That one goes
    // first, since FindSpawned returns the first match and would otherwise find the old train
    // instead of the new one.
    if (const auto* reference = ReferenceOf(*evt.Train)) DeleteLocomotiveOnWayToDepot(*reference);
    _spawnedTrains.emplace_back(evt.Train);
}

void TrainyardCargoTrainManager::OnTrainUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt) {
    DeleteLocomotiveOnWayToDepot(evt.LocomotiveReferenceId);
}

// Removes the locomotive's train only if its path ends at a despawn point; a train with the same
// reference on another path stays. No LocomotiveDespawnedEvent is raised, so the depot does not
// park a locomotive that has just been taken.
void TrainyardCargoTrainManager::DeleteLocomotiveOnWayToDepot(const LocomotiveReferenceId& reference) {
    if (!reference.HasValue()) return;
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr || !Carries(*train, reference)) continue;
        const TrainyardNavigationManager* navigation = train->NavigationManager();
        // The conditional yields a temporary, kept alive by the reference until the end of this
        // pass, so path is a copy and later changes to the train's route do not show in it.
        const auto& path = navigation != nullptr ? navigation->GetRailPath() : std::vector<RailPoint*>{};
        if (path.empty() || path.back() == nullptr ||
            path.back()->RailPointType != RailPointTypeEnum::LocomotiveDespawn) {
            continue;
        }
        // Erasing invalidates the iterators of the loop around it, so the method must return after
        // this and not look at further entries.
        Remove(_spawnedTrains, train);
        _trainBuilder.DestroyTrain(train);
        return;
    }
}

} // namespace Game::Presentation::Trainyard
