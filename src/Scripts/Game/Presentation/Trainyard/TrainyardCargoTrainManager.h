#pragma once
// The life of cargo trains in the trainyard scene, from the arrival of their route to their
// removal: arrived trains wait in a start queue until a start point with a reachable free unload
// point exists (checked once a second), reserve their crane rail at the unload point, split into a
// wagon train led by a shunting locomotive and a locomotive driving to its despawn point when
// detached, and are removed once they stand at the end of their path. At construction it rebuilds,
// from the game model alone, the trains that stand at the station.
//
// A cargo train is known by its locomotive's reference; a train without locomotive data (a
// tutorial train) carries none and matches no reference. The queue holds at most one train per
// reference, and a queued train does not enter while a spawned train carries its reference.
//
// Created by the station when its scene starts and disposed when the station goes. Its handlers
// and its periodic check end with Dispose (a scheduler entry outliving the manager would call
// freed memory); the station, its services and managers must outlive it.
#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"

namespace Game::Model::Trainyard {
class RailPoint;
}
namespace Game::Model::Locomotive {
class ILocomotiveModel;
}
namespace Game::Model::TrainRoute {
class ITrainRouteModel;
}
namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainBuilderManager;
class TrainyardManager;
} // namespace Game::Presentation::Managers
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainyardCargoTrainManager {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using LocomotiveReferenceId = Model::Identifiers::LocomotiveReferenceId;
    static constexpr const char* LogTag = "TrainyardStation";
    // The asset id and asset name of the shunting locomotive that takes detached wagons away.
    static constexpr const char* ShuntingLocomotiveAsset = "l_alco_rs3";
    static constexpr float StartPositionAtStart = 0.01f;
    static constexpr float StartPositionAtUnload = 1.0f;
    static constexpr double CheckPeriodSeconds = 1.0;

    // Registers the handlers, rebuilds the trains at the station, schedules the periodic check and
    // raises TrainyardInitializedEvent.
    TrainyardCargoTrainManager(TrainAI::TrainyardStation& station, const PresentationServices& services,
                               Managers::TrainBuilderManager& trainBuilder, Managers::TrainyardManager& trainyard);
    TrainyardCargoTrainManager(const TrainyardCargoTrainManager&) = delete;
    TrainyardCargoTrainManager& operator=(const TrainyardCargoTrainManager&) = delete;
    ~TrainyardCargoTrainManager();

    // Unregisters the handlers and cancels the periodic check; a second call does nothing.
    void Dispose();
    // Every spawned train, the last first, so that a train may leave the list during the pass.
    void OnFrameUpdate(float deltaTime, bool outOfFocus);

    bool IsLocomotiveWaitingForRail(const LocomotiveReferenceId& reference) const;
    bool IsLocomotiveArrivingOnStation(const LocomotiveReferenceId& reference) const;
    bool IsLocomotiveAtUnloadPoint(const LocomotiveReferenceId& reference) const;
    bool IsLocomotiveWaitingForUnload(const LocomotiveReferenceId& reference) const;
    bool IsAnyTrainGoingToWagonDepot() const;
    // The first spawned train with the reference, or null.
    TrainyardTrain* GetLocomotiveByReference(const LocomotiveReferenceId& reference) const;
    TrainyardTrain* GetTrainByLocomotiveReferenceId(const LocomotiveReferenceId& reference) const {
        return GetLocomotiveByReference(reference);
    }

    // Spawns the train at once on the path (a tutorial train); a refused spawn does not queue it.
    void AddSpawnTrainAtStart(TrainyardTrain* train, const std::vector<RailPoint*>& railPointPath);

    // The periodic check: the queue, then the removal.
    void SpawnAndDespawnTrains();

    // The lists in order; a train destroyed by someone else reads as absent.
    using TrainList = std::vector<Engine::Ref<TrainyardTrain>>;
    const TrainList& TrainsToSpawnAtStart() const noexcept { return _trainsToSpawnAtStart; }
    const TrainList& TrainsToSpawnAtStation() const noexcept { return _trainsToSpawnAtStation; }
    const TrainList& SpawnedTrains() const noexcept { return _spawnedTrains; }

    void OnTrainDetach(const Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt);
    void OnTrainBuild(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt);
    void OnTrainUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt);
    void OnTrainArrivedAtStation(const TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt);
    void OnTrainArrivedAtUnloadPointEvent(const TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt);
    void OnWagonsArrivedAtCargoSplit(const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt);
    void OnLocomotiveArrivedAtDespawnPointEvent(
        const TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt);

private:
    void PrepareTrainAtTheStation();
    void PrepareTrainInStation(const Model::Locomotive::LocomotiveData& locomotive, RailPoint* point);
    TrainyardTrain* CreateTrainWithLocomotiveData(const Model::Locomotive::LocomotiveData& locomotive);
    void PrepareTrainToSpawnAtStartPoint(const Model::Locomotive::LocomotiveData& locomotive);
    void SpawnTrainsAtUnloadPoints();
    void SpawnTrainsAtStart();
    TrainyardTrain* SpawnTrainAtStart(TrainyardTrain* train, const std::vector<RailPoint*>* forcedPath);
    void CheckTrainsToSpawnAtStart();
    void CheckTrainsToRemove();
    void AssignTrainToCargoCrane(TrainyardTrain& train, RailPoint* unloadRailPoint);
    void DetachLocomotiveFromWagons(TrainyardTrain& locomotiveTrain);
    void DeleteLocomotiveOnWayToDepot(const LocomotiveReferenceId& reference);
    void StopCameraFollow(const TrainyardTrain& train);
    bool HasSpawnedTrain(const LocomotiveReferenceId& reference) const;
    static void Remove(TrainList& list, const TrainyardTrain* train);

    TrainAI::TrainyardStation& _station;
    const PresentationServices& _services;
    Managers::TrainBuilderManager& _trainBuilder;
    Managers::TrainyardManager& _trainyard;
    TrainList _trainsToSpawnAtStart;
    TrainList _trainsToSpawnAtStation;
    TrainList _spawnedTrains;
    TrainList _trainsToRemove;
    const Model::Locomotive::ILocomotiveModel* _locomotiveModel = nullptr;
    const Model::TrainRoute::ITrainRouteModel* _trainRouteModel = nullptr;
    bool _disposed = false;
    // Expires with the manager: a vehicle load that completes later finds it gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Game::Presentation::Trainyard
