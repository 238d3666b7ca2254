#pragma once
// One semaphore of a group: a graph point that protects a set of rail points (its dependencies).
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"

namespace Game::Model::Trainyard {

class SemaphoreManager;
class TrainPathfindingManager;

class TrainyardSemaphore {
public:
    // Stores the group and makes it the listener of every dependency (a rail point serves one group).
    void RegisterManager(SemaphoreManager* semaphoreManager);
    // The point of the vertex at SemaphorePosition; the lookup fails when there is none.
    Train::NavigationPoint* GetSemaphoreAsNavPathPoint(TrainPathfindingManager& pathfindingManager);
    std::vector<Train::NavigationPoint*> GetDependenciesAsNavPathPoints(
        TrainPathfindingManager& pathfindingManager) const;
    // True for an empty list.
    bool AllRailPointsOccupied() const;
    bool HasTrainWaitingOnSemaphore() const {
        return _semaphoreNavPoint != nullptr && _semaphoreNavPoint->HasTrainWaiting();
    }

    Train::NavigationPoint* SemaphoreNavPoint() const { return _semaphoreNavPoint; }
    SemaphoreManager* Manager() const { return _semaphoreManager; }

    Engine::Vector3 SemaphorePosition;
    std::vector<RailPoint*> RailPointDependencies;

private:
    SemaphoreManager* _semaphoreManager = nullptr;
    Train::NavigationPoint* _semaphoreNavPoint = nullptr;
};

// A semaphore group: all its semaphores turn red when every dependency of the first one is
// occupied by a convoy that has not passed the group; when a dependency becomes free, one
// semaphore with waiting trains (chosen at random) turns green, or all of them when none waits.
// Semaphores without a point (skipped at set-up) take no part.
class SemaphoreManager {
public:
    SemaphoreManager() = default;
    SemaphoreManager(const SemaphoreManager&) = delete;
    SemaphoreManager& operator=(const SemaphoreManager&) = delete;

    std::vector<TrainyardSemaphore> Semaphores;

    void Init();
    void OnRailPointOccupied(RailPoint* railPoint, const std::string& convoyHash);
    void OnRailPointUnoccupied(RailPoint* railPoint);
    std::vector<TrainyardSemaphore*> GetSemaphoresWithTrains();
    void ReleaseRandomOccupiedSemaphore(const std::vector<TrainyardSemaphore*>& semaphoresWithTrains);
    void ReleaseAllSemaphores();
};

} // namespace Game::Model::Trainyard
