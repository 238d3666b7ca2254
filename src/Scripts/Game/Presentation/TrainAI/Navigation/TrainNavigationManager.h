#pragma once
// A train's navigation over its route of rail points: it builds the convoy's navigation path from
// the route with the path finder, occupies and frees rail points and decides how far the train may
// run. Subclasses advance the route as the train reaches each rail point.
#include <memory>
#include <vector>

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Presentation::TrainAI {

class TrainNavigationManager {
public:
    using RailPoint = Model::Trainyard::RailPoint;

    explicit TrainNavigationManager(Model::Trainyard::TrainPathfindingManager* pathFinder) : _pathFinder(pathFinder) {}
    virtual ~TrainNavigationManager() = default;

    virtual void UpdatePosition() = 0;
    virtual void CheckTrainCheckpoint() = 0;
    // A fresh path (keeping the old stop distance), head and route index at 0, the route set and
    // its first rail point occupied.
    virtual void SetTrainsRailPoints(const std::vector<RailPoint*>& railPoints);

    // Points at a convoy its owner keeps.
    void SetConvoyData(Model::Train::AIConvoyData* convoyData) { _convoyData = convoyData; }
    // Takes the convoy over (none clears it).
    void SetConvoyData(std::shared_ptr<Model::Train::AIConvoyData> convoyData);
    Model::Train::AIConvoyData* ConvoyData() const { return _convoyData; }
    // The convoy taken over; none for one its owner keeps.
    const std::shared_ptr<Model::Train::AIConvoyData>& SharedConvoyData() const noexcept { return _sharedConvoyData; }
    // Empty without a route.
    const std::vector<RailPoint*>& RailPoints() const;
    bool HasRoute() const { return _railPoints != nullptr; }
    // Null without a route.
    RailPoint* CurrentRailPoint() const;
    int RailPathIndex() const { return _railPathIndex; }
    void SetRailPathIndex(int index) { _railPathIndex = index; }
    bool TrainIsAtTheEnd() const { return _trainIsAtTheEnd; }
    RailPoint* UnloadPointOnPath() const { return _unloadPointOnPath; }
    RailPoint* StartRailPoint() const { return _startRailPoint; }

    // A non-empty list starts a new route; null or empty changes nothing.
    void SetRailPoints(const std::vector<RailPoint*>& railPoints);
    void CreateRailPathFromRailPoints();
    void AddRailPointToTheEnd(RailPoint* railPoint);
    void OccupyFromStartToUnloadPoints();
    void CheckIfUnoccupiedStart();
    void FreeRail();
    void FreeRailroadPoints();
    // On to the route's next rail point: the one the train leaves is freed unless kept occupied,
    // and the convoy goes on to its next stop. A train without rail points is at its end.
    void MoveToNextRailPoint(bool keepOccupied);

    bool IsTrainLeavingStation() const { return IsCurrentOfType(Model::Trainyard::RailPointTypeEnum::End); }
    bool IsTrainAtTheUnloadPoint() const { return IsCurrentOfType(Model::Trainyard::RailPointTypeEnum::Unload); }
    bool IsAtLastRailPoint() const;
    bool IsTrainAtTheLastCheckpoint() const { return IsAtLastRailPoint() && IsTrainLeavingStation(); }

    bool AutoUnoccupyPoints = true;
    // Also set from outside for a train split off where it stands: it has arrived.
    void SetTrainIsAtTheEnd(bool atEnd) { _trainIsAtTheEnd = atEnd; }

protected:
    void AddRailPoint(RailPoint* railPoint);
    void MoveForwardIfAvailable();
    // Frees the points before the current one that the whole convoy has left more than
    // flatDistance behind; points without a navigation point are freed at once.
    void UnoccupyPassedPoints(int flatDistance);
    void SetUnloadPointOnPath(RailPoint* point) { _unloadPointOnPath = point; }
    // Null without a route.
    std::vector<RailPoint*>* MutableRailPoints() { return _railPoints.get(); }

    Model::Trainyard::TrainPathfindingManager* _pathFinder;

private:
    bool IsCurrentOfType(Model::Trainyard::RailPointTypeEnum type) const {
        const RailPoint* current = CurrentRailPoint();
        return current != nullptr && current->RailPointType == type;
    }
    std::optional<float> OldStopDistance() const;
    // Assigns the segment's ends to the two rail points; an empty segment (no path) assigns nothing.
    static void AssignEnds(RailPoint* from, RailPoint* to,
                           const Model::Trainyard::TrainPathfindingManager::PointList& segment);

    std::shared_ptr<std::vector<RailPoint*>> _railPoints;
    RailPoint* _startRailPoint = nullptr;
    int _railPathIndex = 0;
    RailPoint* _unloadPointOnPath = nullptr;
    bool _trainIsAtTheEnd = false;
    Model::Train::AIConvoyData* _convoyData = nullptr;
    std::shared_ptr<Model::Train::AIConvoyData> _sharedConvoyData;
};

} // namespace Game::Presentation::TrainAI
