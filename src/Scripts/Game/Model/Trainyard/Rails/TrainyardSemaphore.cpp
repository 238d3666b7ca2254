/*
 * Turns a group's semaphores red and green as the rail points they depend on are taken and freed.
 * Init subscribes the group to the dependencies, whose callbacks then lead to the occupied and
 * unoccupied handlers. The lock state is held by the navigation points, so a semaphore has to look
 * up its point through the path finder first; until then the handlers pass over it.
 */
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardSemaphore.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Model::Trainyard {

// The callbacks capture the group's raw pointer, so the group has to outlive the rail points' use
// of them. Null dependencies are skipped here, though they keep AllRailPointsOccupied false.
void TrainyardSemaphore::RegisterManager(SemaphoreManager* semaphoreManager) {
    _semaphoreManager = semaphoreManager;
    for (RailPoint* dependency : RailPointDependencies) {
        if (dependency == nullptr) continue;
        dependency->SetupCallbacks(
            [semaphoreManager](RailPoint* point, const std::string& hash) {
                semaphoreManager->OnRailPointOccupied(point, hash);
            },
            [semaphoreManager](RailPoint* point) { semaphoreManager->OnRailPointUnoccupied(point); });
    }
}

// Stores the point as well as returning it, and this is what makes the semaphore take part in
// locking and releasing.
Train::NavigationPoint* TrainyardSemaphore::GetSemaphoreAsNavPathPoint(TrainPathfindingManager& pathfindingManager) {
    _semaphoreNavPoint = pathfindingManager.GetVertex(SemaphorePosition)->NavigationPoint();
    return _semaphoreNavPoint;
}

std::vector<Train::NavigationPoint*> TrainyardSemaphore::GetDependenciesAsNavPathPoints(
    TrainPathfindingManager& pathfindingManager) const {
    std::vector<Train::NavigationPoint*> points;
    for (const RailPoint* dependency : RailPointDependencies) {
        points.push_back(pathfindingManager.GetVertex(dependency->Position)->NavigationPoint());
    }
    return points;
}

bool TrainyardSemaphore::AllRailPointsOccupied() const {
    return std::all_of(RailPointDependencies.begin(), RailPointDependencies.end(),
                       [](const RailPoint* point) { return point != nullptr && point->IsOccupied(); });
}

void SemaphoreManager::Init() {
    for (TrainyardSemaphore& semaphore : Semaphores) semaphore.RegisterManager(this);
}

// A convoy that already passed one of the group's semaphores returns early, so it cannot turn them
// red by taking the rail points behind them.
void SemaphoreManager::OnRailPointOccupied(RailPoint* railPoint, const std::string& convoyHash) {
    (void)railPoint;
    for (const TrainyardSemaphore& semaphore : Semaphores) {
        const Train::NavigationPoint* point = semaphore.SemaphoreNavPoint();
        if (point != nullptr && point->TrainPassedThroughSemaphore(convoyHash)) return;
    }
    // An empty dependency list on the first semaphore counts as fully occupied, so the group would
    // then lock on the first report.
    if (Semaphores.empty() || !Semaphores.front().AllRailPointsOccupied()) return;
    for (TrainyardSemaphore& semaphore : Semaphores) {
        if (Train::NavigationPoint* point = semaphore.SemaphoreNavPoint()) point->LockSemaphore();
    }
}

void SemaphoreManager::OnRailPointUnoccupied(RailPoint* railPoint) {
    (void)railPoint;
    const std::vector<TrainyardSemaphore*> withTrains = GetSemaphoresWithTrains();
    if (withTrains.empty()) {
        ReleaseAllSemaphores();
    } else {
        ReleaseRandomOccupiedSemaphore(withTrains);
    }
}

// The pointers lead into Semaphores and are valid only until that vector is resized.
std::vector<TrainyardSemaphore*> SemaphoreManager::GetSemaphoresWithTrains() {
    std::vector<TrainyardSemaphore*> withTrains;
    for (TrainyardSemaphore& semaphore : Semaphores) {
        if (semaphore.HasTrainWaitingOnSemaphore()) withTrains.push_back(&semaphore);
    }
    return withTrains;
}

void SemaphoreManager::ReleaseRandomOccupiedSemaphore(const std::vector<TrainyardSemaphore*>& semaphoresWithTrains) {
    if (semaphoresWithTrains.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(semaphoresWithTrains.size()));
    // With three waiting semaphores, indices 0 to 2 are usable and a draw outside them releases
    // nothing.
    if (index < 0 || index >= static_cast<int>(semaphoresWithTrains.size())) return;
    if (Train::NavigationPoint* point = semaphoresWithTrains[static_cast<std::size_t>(index)]->SemaphoreNavPoint()) {
        point->ReleaseSemaphore();
    }
}

void SemaphoreManager::ReleaseAllSemaphores() {
    for (TrainyardSemaphore& semaphore : Semaphores) {
        if (Train::NavigationPoint* point = semaphore.SemaphoreNavPoint()) point->ReleaseSemaphore();
    }
}

} // namespace Game::Model::Trainyard
