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
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"

namespace Game::Model::Trainyard {
class RailPoint;
}
namespace Game::Model::PassengerTrain {
class IPassengerTrainModel;
}
namespace Game::Model::TrainRoute {
class ITrainRouteModel;
}
namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainBuilderManager;
}
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainyardPassengerTrainManager {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using PassengerTrainReferenceId = Model::Identifiers::PassengerTrainReferenceId;
    using PassengerTrainData = Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData;
    using TrainList = std::vector<Engine::Ref<TrainyardTrain>>;
    static constexpr const char* LogTag = "TrainyardStation";
    static constexpr float StartPositionAtStart = 0.01f;
    static constexpr float StartPositionAtUnload = 1.0f;
    static constexpr double CheckPeriodSeconds = 1.0;

    // Registers the handlers, rebuilds the trains at the station, runs the queue check once and
    // schedules the periodic check a second from now.
    TrainyardPassengerTrainManager(TrainAI::TrainyardStation& station, const PresentationServices& services,
                                   Managers::TrainBuilderManager& trainBuilder);
    TrainyardPassengerTrainManager(const TrainyardPassengerTrainManager&) = delete;
    TrainyardPassengerTrainManager& operator=(const TrainyardPassengerTrainManager&) = delete;
    ~TrainyardPassengerTrainManager();

    // Unregisters the handlers and cancels the periodic check; a second call does nothing.
    void Dispose();
    // Every spawned train, the last first.
    void OnFrameUpdate(float deltaTime, bool outOfFocus);

    bool IsTrainWaitingForRail(const PassengerTrainReferenceId& reference) const;
    // A spawned train with the reference, wherever it is on its path.
    bool IsTrainArrivingOnStation(const PassengerTrainReferenceId& reference) const;
    // A station rail names the train, whatever that rail's time.
    bool IsTrainAtUnloadPoint(const PassengerTrainReferenceId& reference) const;
    // The first spawned train with the reference, or null.
    TrainyardTrain* GetTrainByReference(const PassengerTrainReferenceId& reference) const;
    TrainyardTrain* GetTrainByLocomotiveReferenceId(const PassengerTrainReferenceId& reference) const {
        return GetTrainByReference(reference);
    }

    // The periodic check: the queue, then the removal.
    void SpawnAndDespawnTrains();

    const TrainList& TrainsToSpawnAtStart() const noexcept { return _trainToSpawnAtStart; }
    const TrainList& TrainsToSpawnAtUnload() const noexcept { return _trainToSpawnAtUnload; }
    const TrainList& SpawnedTrains() const noexcept { return _spawnedTrains; }

    void PassengerTrainParkToDepot(
        const Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent& evt);
    void OnPassengerTrainBuild(const TrainyardPassengerTrainEvents::TrainBuildEvent& evt);
    void OnTrainArrivedAtStation(const TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent& evt);
    void OnTrainArrivedAtUnloadPointEvent(const TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent& evt);

private:
    void PrepareTrainAtTheStation();
    void PrepareTrainInStation(const PassengerTrainData& passengerTrain, RailPoint* point);
    TrainyardTrain* CreateTrainWithPassengerTrainData(const PassengerTrainData& passengerTrain);
    void PrepareTrainToSpawnAtStartPoint(const PassengerTrainData& passengerTrain);
    void SpawnTrainsAtUnloadPoints();
    TrainyardTrain* SpawnTrainAtStart(TrainyardTrain* train);
    void CheckTrainsToSpawnAtStart();
    void CheckTrainsToRemove();
    void AssignTrainToPassengerRail(TrainyardTrain& train, RailPoint* unloadRailPoint);
    bool HasSpawnedTrain(const PassengerTrainReferenceId& reference) const;
    static void Remove(TrainList& list, const TrainyardTrain* train);

    TrainAI::TrainyardStation& _station;
    const PresentationServices& _services;
    Managers::TrainBuilderManager& _trainBuilder;
    TrainList _trainToSpawnAtStart;
    TrainList _trainToSpawnAtUnload;
    TrainList _spawnedTrains;
    TrainList _trainsToRemove;
    const Model::PassengerTrain::IPassengerTrainModel* _passengerTrainModel = nullptr;
    const Model::TrainRoute::ITrainRouteModel* _trainRouteModel = nullptr;
    bool _disposed = false;
};

} // namespace Game::Presentation::Trainyard
