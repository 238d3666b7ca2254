#pragma once
// The life of passenger trains in the trainyard scene, the passenger twin of the cargo trains:
// arrived trains wait in a start queue until a passenger start point with a reachable free unload
// point exists (checked once a second, first one second after construction), reserve their station
// rail at the unload point, turn round towards their despawn point once parked in the depot, and
// are removed at the end of their path. At construction it rebuilds, from the game model alone,
// the passenger trains that stand at the station.
//
// A passenger train is known by its passenger train reference; the queue holds at most one train
// per reference, and a queued train does not enter while a spawned train carries its reference.
//
// Created by the station right after the cargo trains and disposed with it. Its handlers and its
// periodic check end with Dispose; the station, its services and managers must outlive it.
#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/Trainyard/StationTrainManagerBase.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"

namespace Game::Presentation::Trainyard {

class TrainyardPassengerTrainManager final
    : public StationTrainManagerBase<TrainyardPassengerTrainManager, Model::Identifiers::PassengerTrainReferenceId,
                                     Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> {
public:
    using PassengerTrainReferenceId = Model::Identifiers::PassengerTrainReferenceId;
    using PassengerTrainData = Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData;
    static constexpr Model::Trainyard::RailPointCategoryEnum Category =
        Model::Trainyard::RailPointCategoryEnum::Passenger;

    // Registers the handlers, rebuilds the trains at the station, runs the queue check once and
    // schedules the periodic check a second from now.
    TrainyardPassengerTrainManager(TrainAI::TrainyardStation& station, const PresentationServices& services,
                                   Managers::TrainBuilderManager& trainBuilder);
    ~TrainyardPassengerTrainManager();


    bool IsTrainWaitingForRail(const PassengerTrainReferenceId& reference) const { return IsWaitingForRail(reference); }
    // A spawned train with the reference, wherever it is on its path.
    bool IsTrainArrivingOnStation(const PassengerTrainReferenceId& reference) const {
        return HasSpawnedTrain(reference);
    }
    // A station rail names the train, whatever that rail's time.
    bool IsTrainAtUnloadPoint(const PassengerTrainReferenceId& reference) const;
    // The first spawned train with the reference, or null.
    TrainyardTrain* GetTrainByReference(const PassengerTrainReferenceId& reference) const {
        return FindSpawned(reference);
    }
    TrainyardTrain* GetTrainByLocomotiveReferenceId(const PassengerTrainReferenceId& reference) const {
        return FindSpawned(reference);
    }

    // The periodic check: the queue, then the removal.
    void SpawnAndDespawnTrains() {
        CheckTrainsToSpawnAtStart();
        CheckTrainsToRemove();
    }

    const TrainList& TrainsToSpawnAtUnload() const noexcept { return _trainsToSpawnAtUnload; }

    void PassengerTrainParkToDepot(
        const Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent& evt);
    void OnPassengerTrainBuild(const TrainyardPassengerTrainEvents::TrainBuildEvent& evt);
    void OnTrainArrivedAtStation(const TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent& evt);
    void OnTrainArrivedAtUnloadPointEvent(const TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent& evt);

private:
    friend class StationTrainManagerBase<TrainyardPassengerTrainManager, PassengerTrainReferenceId, PassengerTrainData>;

    static const PassengerTrainReferenceId* ReferenceOf(const TrainyardTrain& train) {
        const PassengerTrainData* passengerTrain = train.PassengerTrainData();
        return passengerTrain != nullptr ? &passengerTrain->Reference : nullptr;
    }
    std::vector<PassengerTrainData> TrainsInUse() const;
    std::optional<Model::Identifiers::RailId> RailIdOf(const PassengerTrainReferenceId& reference) const;
    void SetTrainData(TrainyardTrain& train, const PassengerTrainData& passengerTrain) {
        train.SetPassengerTrainData(passengerTrain);
    }
    void ReserveRail(TrainyardTrain& train, RailPoint* unloadRailPoint);
    void OnSpawnedAtStart(TrainyardTrain* train, const PassengerTrainReferenceId* reference);
    void OnDespawning(TrainyardTrain* train, const PassengerTrainReferenceId* reference);
};

} // namespace Game::Presentation::Trainyard
