#pragma once
// A convoy's path over the rail graph's points: cumulative distances, speed limits, the index of
// the point just ahead of the train, the block locks it takes and frees as the train moves, the
// furthest point the train may run to, and the pose at any distance along it.
//
// The point list is shared: SetNavigationPath keeps the caller's list object itself. Points may
// repeat (two route segments join on a doubled point; a looping path ends with its first point).
// Distances are scene units along the path.
//
// A refresh keeps each segment's length and the sums of the lengths before each point, so the pose
// at a distance and the look-ahead are found without measuring the segments again. The list is
// changed only through this path or followed by a refresh: a list whose size or ends differ from
// those last refreshed is read as it stands.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
    // The same number while the pose at every distance stays the one read before (no refresh, no
    // points added): a reader may keep poses it computed while it sees the same revision.
    // Revisions come from one counter and are never 0; 0 while the list differs in size or ends
    // from the one last refreshed.
    std::uint64_t PoseRevision() const { return SegmentsKept() ? _poseRevision : 0; }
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
    // Frees the convoy's locks on the points up to the current one. A convoy's points are locked
    // through its own path only (hashes are unique among live convoys): the points this freed
    // before, and which the path has not locked again since, are not visited again.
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
    // PoseAt's pose for the distance, searched for afresh: every reader of a distance gets the one
    // pose. Empty: the origin, forward and up; before the start: the first point; past the end or
    // NaN: the last point with the last segment's direction. A segment without length is passed.
    Engine::Vector3 PointOnPath(float distanceFromStart, Engine::Vector3& direction, Engine::Vector3& normal) const;
    NavigationPoint* GetPointAt(const Engine::Vector3& position) const;

    // A reader's place along the path: the segment of its last pose from PoseAt, for one revision
    // of one path (a cursor of any other is no place).
    struct Cursor {
        const NavigationPath* Path = nullptr;
        std::uint64_t Revision = 0;
        int Segment = 0;
    };
    // The pose at a distance along the segments, their lengths summed in double once a refresh (a
    // walk taking each length off in float lies within its rounding of it): one pose for one
    // distance wherever the cursor stood. The search starts at the cursor's segment when the cursor
    // belongs to the path as it stands (a train's parts move on by a segment at the most a frame),
    // and leaves it on the pose's segment.
    Engine::Vector3 PoseAt(float distanceFromStart, Engine::Vector3& direction, Engine::Vector3& normal,
                           Cursor& cursor) const;

    float LastLocksResetDistance = 0.0f;
    int LastLocksResetIndex = 0;

private:
    int LastIndex() const { return static_cast<int>(_points->size()) - 1; }
    NavigationPoint* At(int index) const { return (*_points)[static_cast<std::size_t>(index)]; }
    float SegmentLength(int from, int to) const;
    bool Loops() const { return !_points->empty() && _points->front() == _points->back(); }
    // Whether the kept lengths still describe the point list.
    bool SegmentsKept() const;
    void KeepSegments();
    int LookAheadReach(int start) const;
    // The look-ahead index from the exact sums, or -1 when they cannot tell it apart from the walk's.
    int ExactLookAheadReach(int start) const;
    void KeepStarts();
    Engine::Vector3 PoseOnSegment(int segment, float remaining, float length, Engine::Vector3& direction,
                                  Engine::Vector3& normal) const;
    Engine::Vector3 PoseBeyondEnd(Engine::Vector3& direction, Engine::Vector3& normal) const;
    // PoseAt over the list as it stands, summing the lengths as it goes.
    Engine::Vector3 ScanPoseAt(float distanceFromStart, Engine::Vector3& direction, Engine::Vector3& normal) const;
    // Locks the point at index for the convoy, noting where the freed points end.
    void LockForConvoy(int index, const std::string& convoyHash);
    void KeepFirstIndexes();

    std::shared_ptr<PointList> _points;
    std::vector<float> _distancesFromStart;

    // Kept by a refresh. Segment k runs from point k to point k + 1.
    std::vector<float> _segmentLengths;
    std::size_t _keptCount = 0;
    const NavigationPoint* _keptFront = nullptr;
    const NavigationPoint* _keptBack = nullptr;
    // Every kept length finite and at least one segment: the sums can be searched.
    bool _searchable = false;
    // Per start index: the look-ahead index with the last index as maximum (-1: not yet found;
    // NoReach: the sum never exceeds the look-ahead distance).
    static constexpr int NoReach = 0x7fffffff;
    mutable std::vector<int> _lookAheadReach;
    // Per point: the sum of the lengths before it, whether a double holds every sum exactly, and
    // where the last look-ahead search ended.
    std::vector<double> _starts;
    bool _startsExact = false;
    mutable int _lookAheadHint = 0;
    // Per index: the first index of the same point (a point may repeat). Kept by a refresh.
    std::vector<int> _firstIndexes;
    std::vector<std::pair<const NavigationPoint*, int>> _indexScratch;
    // No point up to _freedThrough holds a lock of _freedHash, for the list of _freedRevision
    // (-1: none known).
    int _freedThrough = -1;
    std::uint64_t _freedRevision = 0;
    std::string _freedHash;
    // Where the last locking found the train's tail and head in _distancesFromStart (-1: nowhere).
    std::ptrdiff_t _lockedTailHint = -1;
    std::ptrdiff_t _lockedHeadHint = -1;
    std::vector<NavigationPathSpeedLimitData> _maxSpeedLimits;
    int _actualSpeedLimitIndex = 0;
    float _lenght = 0.0f;
    float _trailPathLength = 1.0f;
    std::unordered_map<NavigationPoint*, int> railNavigationPointIndexes;
    int _currentPathIndex = 0;
    float _distanceToLookInFront = 150.0f;
    std::optional<float> _distanceFromBlockedPoint;
    std::uint64_t _poseRevision = 0;
};

} // namespace Game::Model::Train
