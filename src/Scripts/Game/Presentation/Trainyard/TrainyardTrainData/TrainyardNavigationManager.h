#pragma once
// The navigation of one trainyard train from rail point to rail point: each update it follows the
// convoy's state, waits at semaphores (re-routing to another free rail from one when it can), lets
// the train on when the next checkpoint is free, occupies the rail point it heads for, frees the
// points it has left once the whole train and a flat margin have passed them, and tells its train
// when it reaches its unload point, an end point, the cargo-wagon teleport, the locomotive despawn
// point or the wagon-depot split.
//
// Owned by its train; holds the convoy data it navigates (shared with the rail points that record
// the last convoy spawned on them). The rails manager and path finder are the station's and must
// outlive it.
#include <memory>

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Navigation/TrainNavigationManager.h"

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainyardNavigationManager final : public TrainAI::TrainNavigationManager {
public:
    using RailPointTypeEnum = Model::Trainyard::RailPointTypeEnum;

    TrainyardNavigationManager(TrainyardTrain* train, TrainAI::TrainyardRailsManager* railsManager,
                               Model::Trainyard::TrainPathfindingManager* pathFinder, int unnocupyFlatDistance);

    void UpdatePosition() override;
    void CheckTrainCheckpoint() override;

    void AddRailPointAndSendTrain(RailPoint* railPoint, bool keepOccupied);
    void RefreshRailPoints();
    void FreeDestinationPoint();
    // Null when the rails manager finds none (or there is no route or rails manager).
    RailPoint* FindEndRailPoint();
    RailPoint* GetRailPointOfType(RailPointTypeEnum type) const;
    bool IsTrainAtEndPointWithType(RailPointTypeEnum type) const;
    bool IsOnWayOut() const;
    bool IsTrainAtWagonDepotSplit() const;
    bool IsTrainAtOfferPoint() const;
    bool IsMainRailTrain() const;
    const std::vector<RailPoint*>& GetRailPath() const { return RailPoints(); }
    RailPoint* GetUnloadPointOnPath() const { return UnloadPointOnPath(); }
    void SetPathSpeedToMax();
    void CancelSpeedUp();
    // 0 without a next stop; otherwise the next stop's distance over the path length.
    float GetPathProgress() const;
    void LoopTrainOnRails();

    bool BroadcastArrivalAtUnload() const noexcept { return _broadcastArrivalAtUnload; }
    int UnnocupyFlatDistance() const noexcept { return _unnocupyFlatDistance; }

private:
    Model::Train::NavigationPoint* CurrentPathPoint() const;
    bool IsOnSemaphore() const;
    bool PassedThroughSemaphore() const;
    bool FoundFreePathOnSemaphore();
    bool FoundNewPathOnSemaphore(Model::Train::NavigationPoint* point);
    void CheckPathing();
    bool IsOnCheckpoint() const;
    bool IsNextCheckpointFree();
    bool IsCurrentPathFree() const;
    void UnoccupyPreviousPoints();
    void UnoccupyCurrentRailPoint();

    TrainAI::TrainyardRailsManager* _railsManager;
    TrainyardTrain* _train;
    bool _broadcastArrivalAtUnload = false;
    int _unnocupyFlatDistance;
};

} // namespace Game::Presentation::Trainyard
