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
#include "Scripts/Game/Presentation/Trainyard/StationTrainManagerBase.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"

namespace Game::Model::Locomotive {
class ILocomotiveModel;
}
namespace Game::Presentation::Managers {
class TrainyardManager;
}

namespace Game::Presentation::Trainyard {

class TrainyardCargoTrainManager final
    : public StationTrainManagerBase<TrainyardCargoTrainManager, Model::Identifiers::LocomotiveReferenceId,
                                     Model::Locomotive::LocomotiveData> {
public:
    using LocomotiveReferenceId = Model::Identifiers::LocomotiveReferenceId;
    // The asset id and asset name of the shunting locomotive that takes detached wagons away.
    static constexpr const char* ShuntingLocomotiveAsset = "l_alco_rs3";
    static constexpr Model::Trainyard::RailPointCategoryEnum Category = Model::Trainyard::RailPointCategoryEnum::Cargo;

    // Registers the handlers, rebuilds the trains at the station, schedules the periodic check and
    // raises TrainyardInitializedEvent.
    TrainyardCargoTrainManager(TrainAI::TrainyardStation& station, const PresentationServices& services,
                               Managers::TrainBuilderManager& trainBuilder, Managers::TrainyardManager& trainyard);
    ~TrainyardCargoTrainManager();


    bool IsLocomotiveWaitingForRail(const LocomotiveReferenceId& reference) const {
        return IsWaitingForRail(reference);
    }
    bool IsLocomotiveArrivingOnStation(const LocomotiveReferenceId& reference) const;
    bool IsLocomotiveAtUnloadPoint(const LocomotiveReferenceId& reference) const;
    bool IsLocomotiveWaitingForUnload(const LocomotiveReferenceId& reference) const;
    bool IsAnyTrainGoingToWagonDepot() const;
    // The first spawned train with the reference, or null.
    TrainyardTrain* GetLocomotiveByReference(const LocomotiveReferenceId& reference) const {
        return FindSpawned(reference);
    }
    TrainyardTrain* GetTrainByLocomotiveReferenceId(const LocomotiveReferenceId& reference) const {
        return FindSpawned(reference);
    }

    // Spawns the train at once on the path (a tutorial train); a refused spawn does not queue it.
    void AddSpawnTrainAtStart(TrainyardTrain* train, const std::vector<RailPoint*>& railPointPath) {
        SpawnTrainAtStart(train, &railPointPath);
    }

    // The periodic check: the queue, then the removal.
    void SpawnAndDespawnTrains() {
        CheckTrainsToSpawnAtStart();
        CheckTrainsToRemove();
    }

    const TrainList& TrainsToSpawnAtStation() const noexcept { return _trainsToSpawnAtUnload; }

    void OnTrainDetach(const Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt);
    void OnTrainBuild(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt);
    void OnTrainUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt);
    void OnTrainArrivedAtStation(const TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt);
    void OnTrainArrivedAtUnloadPointEvent(const TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt);
    void OnWagonsArrivedAtCargoSplit(const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt);
    void OnLocomotiveArrivedAtDespawnPointEvent(
        const TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt);

private:
    friend class StationTrainManagerBase<TrainyardCargoTrainManager, LocomotiveReferenceId,
                                         Model::Locomotive::LocomotiveData>;

    // A train without locomotive data (a tutorial train) carries no reference.
    static const LocomotiveReferenceId* ReferenceOf(const TrainyardTrain& train) {
        return train.LocomotiveReference();
    }
    std::vector<Model::Locomotive::LocomotiveData> TrainsInUse() const;
    std::optional<Model::Identifiers::RailId> RailIdOf(const LocomotiveReferenceId& reference) const;
    void SetTrainData(TrainyardTrain& train, const Model::Locomotive::LocomotiveData& locomotive) {
        train.SetLocomotiveData(locomotive);
    }
    void ReserveRail(TrainyardTrain& train, RailPoint* unloadRailPoint);
    void OnSpawnedAtStart(TrainyardTrain* train, const LocomotiveReferenceId* reference);
    void OnDespawning(TrainyardTrain* train, const LocomotiveReferenceId* reference);

    // The queue's trains enter at once, without the events of the periodic check.
    void SpawnTrainsAtStart();
    void DetachLocomotiveFromWagons(TrainyardTrain& locomotiveTrain);
    void DeleteLocomotiveOnWayToDepot(const LocomotiveReferenceId& reference);

    Managers::TrainyardManager& _trainyard;
    // Expires with the manager: a vehicle load that completes later finds it gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Game::Presentation::Trainyard
