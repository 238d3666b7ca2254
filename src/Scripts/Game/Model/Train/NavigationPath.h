#pragma once
// A convoy's path over the rail graph's points: cumulative distances, speed limits, the index of
// the point just ahead of the train, the block locks it takes and frees as the train moves, the
// furthest point the train may run to, and the pose at any distance along it.
//
// The point list is shared: SetNavigationPath keeps the caller's list object itself. Points may
// repeat (two route segments join on a doubled point; a looping path ends with its first point).
// Distances are scene units along the path.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"

namespace Game::Model::Train {

class AIConvoyData;

class NavigationPath {
public:
    using PointList = std::vector<NavigationPoint*>;

    struct NavigationPathSpeedLimitData {
        float DistanceFromPathStart = 0.0f;
        // Negative: no limit.
        float MaxSpeedLimit = -1.0f;
    };

    static constexpr float DefaultSpeedLimit = 60.0f;

    // distanceFromBlockedPoint: how far before a blocked point the train stops; absent stops it at
    // the last point before the block.
    explicit NavigationPath(std::optional<float> distanceFromBlockedPoint);

    void SetNavigationPath(const std::string& convoyHash, std::shared_ptr<PointList> points, float trailLength);
    void RefreshNavigationPath(const std::string& convoyHash, float trailLength);
    // Appends without refreshing: the caller refreshes once every segment is in.
    void AddToRailPath(const PointList& points);

    const std::shared_ptr<PointList>& GetRailPath() const { return _points; }
    float GetPathLength() const { return _lenght; }
    NavigationPoint* GetCurrentPathPoint() const;
    int GetCurrentPathPointIndex() const { return _currentPathIndex; }
    void SetPathIndex(int pathIndex) { _currentPathIndex = pathIndex; }
    std::optional<float> DistanceFromBlockedPoint() const { return _distanceFromBlockedPoint; }
    float GetTrailPathLenght(float convoyLenght) const { return _trailPathLength * convoyLenght; }
    const std::vector<float>& DistancesFromStart() const { return _distancesFromStart; }

    void RecalculateMaxSpeedLimit(float distanceFromPathStart);
    const NavigationPathSpeedLimitData* GetMaxSpeedLimitData() const;
    const NavigationPathSpeedLimitData* GetNextMaxSpeedLimitData() const;
    float GetMaxSpeedLimit() const;
    void SpeedUpTrain();
    const std::vector<NavigationPathSpeedLimitData>& MaxSpeedLimits() const { return _maxSpeedLimits; }

    void LockPointsWithTrain(const AIConvoyData& convoyData);
    bool LockPointsInFrontOfTrain(int lastLockedPoint, const std::string& convoyHash);
    void UnlockPassedPoints(const AIConvoyData& convoyData);
    void UnlockPointsWithTrain(const AIConvoyData& convoyData);

    // -1 for either argument means the default (the last index, the current index).
    int GetIndexTrainIsLookingAt(int pathMaxIndex, int startLookingFromIndex) const;

    // The point the train may run to, or null when it may not move. currentPathEnd: the point of
    // the rail point the train is heading for (null or off the path: no end).
    NavigationPoint* GetNextFurthestPointOnPath(const std::string& convoyHash, float distanceFromPathStart,
                                                NavigationPoint* currentPathEnd);
    int GetRailNavigationPointIndex(int currentIndex, NavigationPoint* navigationPoint);
    bool CanContinueThroughNavigationPoint(float pointDistanceFromStart, const std::string& convoyHash,
                                           float trainDistance) const;
    int GetStopPointFromBlockedPointIndex(int blockedIndex, std::optional<float> distanceFromBlockedPoint) const;

    void UpdatePosition(float distanceFromPathStart, NavigationPoint* currentEndPoint);
    void ModifyPath(const std::string& convoyHash, const PointList& unnocupiedPath);

    float GetNextDistanceToPoint(const NavigationPoint* point, float currentDistance) const;
    Engine::Vector3 PointOnPath(float distanceFromStart, Engine::Vector3& direction, Engine::Vector3& normal) const;
    NavigationPoint* GetPointAt(const Engine::Vector3& position) const;

    float LastLocksResetDistance = 0.0f;
    int LastLocksResetIndex = 0;

private:
    int LastIndex() const { return static_cast<int>(_points->size()) - 1; }
    NavigationPoint* At(int index) const { return (*_points)[static_cast<std::size_t>(index)]; }
    float SegmentLength(int from, int to) const;
    bool Loops() const { return !_points->empty() && _points->front() == _points->back(); }

    std::shared_ptr<PointList> _points;
    std::vector<float> _distancesFromStart;
    std::vector<NavigationPathSpeedLimitData> _maxSpeedLimits;
    int _actualSpeedLimitIndex = 0;
    float _lenght = 0.0f;
    float _trailPathLength = 1.0f;
    std::unordered_map<NavigationPoint*, int> railNavigationPointIndexes;
    int _currentPathIndex = 0;
    float _distanceToLookInFront = 150.0f;
    std::optional<float> _distanceFromBlockedPoint;
};

} // namespace Game::Model::Train
