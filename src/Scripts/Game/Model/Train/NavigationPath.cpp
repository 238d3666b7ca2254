/*
 * Holds a convoy's route as an ordered list of navigation points and answers where along it the
 * convoy stands, how fast it may go, how far it may run and which points it holds locked. Every
 * new or changed route goes through RefreshNavigationPath, which rebuilds the running distances,
 * the speed limits and the kept segment data that the queries rely on. UpdatePosition moves the
 * current index forward with the travelled distance, and unlocking, look-ahead and the search for
 * a stopping point start from that index. Points appended without a refresh make the kept data
 * stale; SegmentsKept detects this and the methods fall back to plain walks.
 */
#include "Scripts/Game/Model/Train/NavigationPath.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Model::Train {

// Starts with an empty list rather than a null one, so the other methods can dereference _points
// without a check.
NavigationPath::NavigationPath(std::optional<float> distanceFromBlockedPoint)
    : _points(std::make_shared<PointList>()), _distanceFromBlockedPoint(distanceFromBlockedPoint) {
    RefreshNavigationPath("default", 1.0f);
}

// The list is shared with the caller, not copied: whoever changes it later must have the path
// refreshed. A null list becomes an empty one.
void NavigationPath::SetNavigationPath(const std::string& convoyHash, std::shared_ptr<PointList> points,
                                       float trailLength) {
    _points = points ? std::move(points) : std::make_shared<PointList>();
    RefreshNavigationPath(convoyHash, trailLength);
}

// Rebuilds all that derives from the points, but leaves _currentPathIndex alone, which ModifyPath
// relies on to keep the convoy's place.
void NavigationPath::RefreshNavigationPath(const std::string& convoyHash, float trailLength) {
    _actualSpeedLimitIndex = 0;
    _lenght = 0.0f;
    _trailPathLength = trailLength;
    _maxSpeedLimits.clear();
    _distancesFromStart.clear();
    std::optional<float> lastSpeed;
    const int count = static_cast<int>(_points->size());
    for (int i = 0; i + 1 < count; ++i) {
        const int j = i + 1;
        NavigationPoint* point = At(i);
        point->SetNormal(Engine::Vector3::up);
        _distancesFromStart.push_back(_lenght);
        // -1 stands for no limit: GetMaxSpeedLimit turns a negative speed into DefaultSpeedLimit.
        point->SetSpeedForLocomotive(convoyHash, -1.0f);
        const float speed = point->GetSpeedForLocomotive(convoyHash);
        // Equal neighbouring speeds share one entry. Speeds 5, 5, 3 on segments 10 long give two
        // entries: 5 from distance 0 and 3 from distance 20.
        if (!lastSpeed || *lastSpeed != speed) {
            _maxSpeedLimits.push_back({_lenght, speed});
            lastSpeed = speed;
        }
        _lenght += SegmentLength(i, j);
        // The last point starts no segment, so it gets its normal and distance here and no speed
        // entry. A path of a single point gets no distance at all, which is why the readers also
        // bound their loops by the size of _distancesFromStart.
        if (j == count - 1) {
            At(j)->SetNormal(Engine::Vector3::up);
            _distancesFromStart.push_back(_lenght);
        }
    }
    // Runs after the points are final, since it records their lengths and the list's size and
    // ends.
    KeepSegments();
    RecalculateMaxSpeedLimit(0.0f);
}

// Compares just the size and both end points, which is cheap enough to ask on every query. A point
// swapped in the middle of the list is not noticed, so such a change needs a refresh.
bool NavigationPath::SegmentsKept() const {
    const std::size_t count = _points->size();
    if (count != _keptCount) return false;
    return count == 0 || (_points->front() == _keptFront && _points->back() == _keptBack);
}

namespace {

// The first of [begin, end) above value (what std::upper_bound gives over a list that never
// decreases), looked for a few steps either side of hint before a search of the whole list.
std::vector<float>::const_iterator UpperBoundNear(std::vector<float>::const_iterator begin,
                                                  std::vector<float>::const_iterator end, std::ptrdiff_t hint,
                                                  float value) {
    constexpr int Steps = 4;
    // A hint left over from a longer list can lie outside the range, and the full search then
    // takes over.
    if (hint < 0 || hint > end - begin) return std::upper_bound(begin, end, value);
    auto it = begin + hint;
    for (int step = 0; step < Steps; ++step) {
        const bool above = it == end || value < *it;
        // The answer is the place where the element itself is above the value and the one before
        // it is not. Over 0, 10, 20, 30 with value 15 and hint 1, the walk sees 10, steps up to 20
        // and returns index 2.
        if (above && (it == begin || !(value < *(it - 1)))) return it;
        if (above) {
            --it;
        } else {
            ++it;
        }
    }
    return std::upper_bound(begin, end, value);
}
// Main thread only; 64 bits do not wrap.
std::uint64_t NextPoseRevision() {
    // One counter serves all paths, so no number is handed out twice and a revision taken from one
    // path cannot match a later one of another.
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

// Order matters here: the lengths must be complete before KeepStarts sums them, and the look-ahead
// results are reset to -1, not yet known, because they belong to the old lengths.
void NavigationPath::KeepSegments() {
    _poseRevision = NextPoseRevision();
    const int count = static_cast<int>(_points->size());
    _keptCount = _points->size();
    _keptFront = count > 0 ? _points->front() : nullptr;
    _keptBack = count > 0 ? _points->back() : nullptr;
    _segmentLengths.clear();
    bool finite = true;
    for (int i = 0; i + 1 < count; ++i) {
        const float length = SegmentLength(i, i + 1);
        finite = finite && std::isfinite(length);
        _segmentLengths.push_back(length);
    }
    _lookAheadReach.assign(_keptCount, -1);
    KeepStarts();
    KeepFirstIndexes();
    _searchable = finite && !_segmentLengths.empty();
}

// Finds for every index the lowest index holding the same point, since a looping path can list a
// point twice. Points A, B, C, A give 0, 1, 2, 0. What was freed so far is forgotten, as it
// referred to the old list.
void NavigationPath::KeepFirstIndexes() {
    _freedThrough = -1;
    const int count = static_cast<int>(_points->size());
    _indexScratch.clear();
    for (int i = 0; i < count; ++i) _indexScratch.emplace_back(At(i), i);
    // Sorting by point, then by index, puts the copies of a point side by side with the lowest
    // index first, so each copy can take over the value of its predecessor.
    std::sort(_indexScratch.begin(), _indexScratch.end());
    _firstIndexes.resize(_indexScratch.size());
    for (std::size_t i = 0; i < _indexScratch.size(); ++i) {
        const bool first = i == 0 || _indexScratch[i].first != _indexScratch[i - 1].first;
        const int index = _indexScratch[i].second;
        _firstIndexes[static_cast<std::size_t>(index)] =
            first ? index : _firstIndexes[static_cast<std::size_t>(_indexScratch[i - 1].second)];
    }
}

void NavigationPath::LockForConvoy(int index, const std::string& convoyHash) {
    NavigationPoint* point = At(index);
    if (point->IsLockedByConvoy()) return;
    point->LockByConvoy(convoyHash);
    if (_freedThrough < 0) return;
    const bool kept = SegmentsKept() && static_cast<std::size_t>(index) < _firstIndexes.size();
    const int first = kept ? _firstIndexes[static_cast<std::size_t>(index)] : 0;
    // A new lock on a point counted as freed must be seen by the next UnlockPassedPoints. With
    // points freed through 9, locking index 12 whose point first occurs at 3 lowers the mark to 2.
    // If the list has changed, the mark drops to -1 and all is walked again.
    _freedThrough = std::min(_freedThrough, first - 1);
}

// Appends without refreshing: distances and segment lengths still cover the old points until the
// next refresh. The points must come from another list, because a container cannot insert its own
// range.
void NavigationPath::AddToRailPath(const PointList& points) {
    _points->insert(_points->end(), points.begin(), points.end());
    _poseRevision = NextPoseRevision();
}

NavigationPoint* NavigationPath::GetCurrentPathPoint() const {
    if (_currentPathIndex < 0 || _currentPathIndex > LastIndex()) return nullptr;
    return At(_currentPathIndex);
}

float NavigationPath::SegmentLength(int from, int to) const {
    return Engine::Vector3::Distance(At(from)->Position(), At(to)->Position());
}

// Picks the last entry starting at or before the distance: with entries at 0, 50 and 120, distance
// 60 selects index 1. The loop can stop at the first later entry because the starts ascend. A
// negative distance leaves the index unchanged.
void NavigationPath::RecalculateMaxSpeedLimit(float distanceFromPathStart) {
    for (int index = 0; index < static_cast<int>(_maxSpeedLimits.size()) &&
                        distanceFromPathStart >= _maxSpeedLimits[static_cast<std::size_t>(index)].DistanceFromPathStart;
         ++index) {
        _actualSpeedLimitIndex = index;
    }
}

const NavigationPath::NavigationPathSpeedLimitData* NavigationPath::GetMaxSpeedLimitData() const {
    if (_actualSpeedLimitIndex < 0 || _actualSpeedLimitIndex >= static_cast<int>(_maxSpeedLimits.size()))
        return nullptr;
    return &_maxSpeedLimits[static_cast<std::size_t>(_actualSpeedLimitIndex)];
}

const NavigationPath::NavigationPathSpeedLimitData* NavigationPath::GetNextMaxSpeedLimitData() const {
    const int next = _actualSpeedLimitIndex + 1;
    if (next < 0 || next >= static_cast<int>(_maxSpeedLimits.size())) return nullptr;
    return &_maxSpeedLimits[static_cast<std::size_t>(next)];
}

float NavigationPath::GetMaxSpeedLimit() const {
    const NavigationPathSpeedLimitData* limit = GetMaxSpeedLimitData();
    if (limit == nullptr || limit->MaxSpeedLimit < 0.0f) return DefaultSpeedLimit;
    return limit->MaxSpeedLimit;
}

// Overwrites the limits in place, so the effect lasts until a refresh rebuilds them from the
// points.
void NavigationPath::SpeedUpTrain() {
    for (auto& limit : _maxSpeedLimits) limit.MaxSpeedLimit = Trainyard::TrainyardUtils::SPEED_UP_SPEED;
}

// With the head at 12.3 and a length of 10, the bounds are 2.3 and 13, so of points at 0, 2, 5, 13
// and 14 those at 5 and 13 are locked. Rounding the head up takes in a point just ahead of it.
void NavigationPath::LockPointsWithTrain(const AIConvoyData& convoyData) {
    const float head = convoyData.DistanceFromPathStart;
    const float tail = head - convoyData.ConvoyLength;
    const float ceiling = std::ceil(head);
    int lastLocked = -1;
    const auto count = static_cast<std::ptrdiff_t>(std::min(_distancesFromStart.size(), _points->size()));
    // The distances never decrease, so the points under the train (tail < d <= ceiling) are one run.
    // A moving train's ends pass a point now and then: each search starts where it ended before.
    const auto begin = _distancesFromStart.cbegin();
    const auto first = UpperBoundNear(begin, begin + count, _lockedTailHint, tail);
    const auto last = std::max(first, UpperBoundNear(begin, begin + count, _lockedHeadHint, ceiling));
    _lockedTailHint = first - begin;
    _lockedHeadHint = last - begin;
    for (auto it = first; it != last; ++it) {
        const int i = static_cast<int>(it - begin);
        LockForConvoy(i, convoyData.ConvoyHash);
        lastLocked = i;
    }
    if (lastLocked >= 0) {
        LockPointsInFrontOfTrain(lastLocked, convoyData.ConvoyHash);
        return;
    }
    // No point lies under the train, as on a segment longer than the convoy, so the current point
    // is locked instead to keep a hold on the track.
    if (GetCurrentPathPoint() != nullptr) LockForConvoy(_currentPathIndex, convoyData.ConvoyHash);
}

// Locks from the point after the last locked one up to, but not including, the look-ahead index:
// last locked 4 and look-ahead 8 give 5, 6 and 7. It ends early at a point already locked, so no
// lock is placed beyond it. Returns whether it locked at least one point.
bool NavigationPath::LockPointsInFrontOfTrain(int lastLockedPoint, const std::string& convoyHash) {
    if (lastLockedPoint < 0) return false;
    const int end = std::min(LastIndex(), GetIndexTrainIsLookingAt(-1, lastLockedPoint));
    int i = lastLockedPoint + 1;
    if (i >= end) return false;
    bool locked = false;
    for (; i < end; ++i) {
        NavigationPoint* point = At(i);
        if (point->IsPointLocked()) break;
        LockForConvoy(i, convoyHash);
        locked = true;
    }
    return locked;
}

// Unlocks up to and including the current index, continuing where the previous call ended: freed
// through 9 and current index 12 unlock 10, 11 and 12. Points still under the train fall in this
// range too, so LockPointsWithTrain has to follow for them to be held.
void NavigationPath::UnlockPassedPoints(const AIConvoyData& convoyData) {
    const int last = std::min(_currentPathIndex, LastIndex());
    const std::string& hash = convoyData.ConvoyHash;
    // The list as refreshed, and the same convoy: the points freed before hold none of its locks.
    const bool known = _freedThrough >= 0 && SegmentsKept() && _freedRevision == _poseRevision && !hash.empty() &&
                       _freedHash == hash;
    const int from = known ? _freedThrough + 1 : 0;
    for (int i = from; i <= last; ++i) At(i)->UnlockConvoy(hash);
    // Without a matching list or a convoy hash the mark would prove nothing later, so the next
    // call starts from 0.
    if (!SegmentsKept() || hash.empty()) {
        _freedThrough = -1;
        return;
    }
    // When the current index lies before the mark, nothing was walked and the earlier mark is
    // kept.
    _freedThrough = std::max(last, from - 1);
    _freedRevision = _poseRevision;
    if (_freedHash != hash) _freedHash = hash;
}

void NavigationPath::UnlockPointsWithTrain(const AIConvoyData& convoyData) {
    for (NavigationPoint* point : *_points) point->UnlockConvoy(convoyData.ConvoyHash);
}

// Gives the first index farther from the start than the look-ahead distance, or the maximum if
// that comes sooner. For both arguments -1 means a default: the last index as maximum, the current
// index as start.
int NavigationPath::GetIndexTrainIsLookingAt(int pathMaxIndex, int startLookingFromIndex) const {
    const int start = startLookingFromIndex == -1 ? _currentPathIndex : startLookingFromIndex;
    // A maximum beyond the path cannot be walked to: the last index bounds it.
    const int max = pathMaxIndex == -1 ? LastIndex() : std::min(pathMaxIndex, LastIndex());
    if (start >= max) return std::min(start, max);
    if (start < 0) return max;
    // With the last index as maximum the walk ends at the first index where the sum exceeds the
    // distance; a smaller maximum cuts it there.
    if (SegmentsKept()) return std::min(LookAheadReach(start), max);
    float sum = 0.0f;
    for (int i = start;; ++i) {
        sum += SegmentLength(i, i + 1);
        if (sum > _distanceToLookInFront) return i + 1;
        if (i + 1 >= max) return max;
    }
}

// Remembers the result per start index until KeepSegments resets it. The exact search is tried
// first; when it cannot decide, the float sum is walked in the same order as in
// GetIndexTrainIsLookingAt, so both routes give the same index.
int NavigationPath::LookAheadReach(int start) const {
    int& reach = _lookAheadReach[static_cast<std::size_t>(start)];
    if (reach >= 0) return reach;
    reach = ExactLookAheadReach(start);
    if (reach >= 0) return reach;
    // NoReach has to be non-negative, to count as known, and no smaller than the last index, so
    // that the caller's std::min turns it into the maximum.
    reach = NoReach;
    float sum = 0.0f;
    const int last = LastIndex();
    for (int i = start; i < last; ++i) {
        sum += _segmentLengths[static_cast<std::size_t>(i)];
        if (sum > _distanceToLookInFront) {
            reach = i + 1;
            break;
        }
    }
    return reach;
}

// Stores the running sums of the lengths: 3, 4, 5 give 0, 3, 7, 12. A difference of two entries
// then replaces a walk, provided that no addition was rounded; a single rounded one clears
// _startsExact and rules out the exact search.
void NavigationPath::KeepStarts() {
    _starts.clear();
    _startsExact = true;
    _lookAheadHint = 0;
    const std::size_t segments = _segmentLengths.size();
    _starts.reserve(segments + 1);
    double sum = 0.0;
    _starts.push_back(sum);
    for (const float length : _segmentLengths) {
        const double next = sum + static_cast<double>(length);
        // Two-sum: the rounding error of the addition, zero when the double holds the sum exactly.
        const double taken = next - sum;
        const double error = (sum - (next - taken)) + (static_cast<double>(length) - taken);
        _startsExact = _startsExact && std::isfinite(next) && error == 0.0;
        sum = next;
        _starts.push_back(sum);
    }
}

// Returns the reach, NoReach, or -1 for undecided. With a limit of 100 and segments of 30, the
// sums from index 0 are 30, 60, 90, 120: the fourth passes, the band is about 0.00006, and 90 and
// 120 are both clear of it, so 4 is returned. An exact sum of 100.00001 would lie inside the band
// and give -1.
int NavigationPath::ExactLookAheadReach(int start) const {
    const double limit = _distanceToLookInFront;
    const int last = LastIndex();
    if (!_startsExact || _starts.size() != static_cast<std::size_t>(last) + 1 || !(limit > 0.0) || !std::isfinite(limit) ||
        start >= last) {
        return -1;
    }
    // The float sum from start, each step rounded, against the exact sum of the same lengths: a
    // step with a result of at most limit rounds by at most limit * 2^-24, so after n steps the
    // float sum lies within n * limit * 2^-23 of the exact one while it has not passed the limit.
    // Where no exact sum falls within that band of the limit, both pass it at the same index.
    const double* exact = _starts.data();
    const double base = exact[start];
    const auto beyond = [&](int j) { return exact[j] - base > limit; };
    // The first j in (start, last] past the limit (last + 1: none), galloping from the last found.
    int low = start;       // not beyond (the empty sum)
    int high = last + 1;   // beyond, or past the end
    // The clamp needs start + 1 <= last, which the early return for start >= last ensures.
    const int hint = std::clamp(_lookAheadHint, start + 1, last);
    if (beyond(hint)) {
        high = hint;
        // The stride doubles, so from a hint of 10 the probes are 9, 7 and 3, and a nearby answer
        // costs few of them.
        for (int step = 1; high - step > low; step *= 2) {
            if (!beyond(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    } else {
        low = hint;
        for (int step = 1; low + step <= last; step *= 2) {
            if (beyond(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    }
    // Throughout, low is not beyond the limit and high is beyond it or past the end, so high is
    // the answer once the two are adjacent.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (beyond(middle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    const int steps = std::min(high, last) - start;
    const double band = static_cast<double>(steps + 1) * limit * 0x1p-23;
    // No exact sum passes the limit, but the float sum still might if the whole length comes
    // within the band, and that case is left undecided.
    if (high > last) return exact[last] - base <= limit - band ? NoReach : -1;
    _lookAheadHint = high;
    // Directly after the start the preceding sum is empty, zero in both reckonings, so it needs no
    // margin.
    const bool clearBefore = high - 1 == start || exact[high - 1] - base <= limit - band;
    return clearBefore && exact[high] - base > limit + band ? high : -1;
}

// Returns -1 for a point that is not on the path. GetNextFurthestPointOnPath hands this on as no
// maximum, while UpdatePosition then leaves a non-negative current index where it is.
int NavigationPath::GetRailNavigationPointIndex(int currentIndex, NavigationPoint* navigationPoint) {
    auto cached = railNavigationPointIndexes.find(navigationPoint);
    if (cached != railNavigationPointIndexes.end()) {
        const int index = cached->second;
        // The cache outlives changes to the points: an entry that no longer names this point is
        // looked up again rather than trusted.
        if (index >= 0 && index <= LastIndex() && At(index) == navigationPoint) {
            if (currentIndex <= 0) return index;
            if (Loops() && index == 0) return LastIndex();
            return index;
        }
        railNavigationPointIndexes.erase(cached);
    }
    auto found = std::find(_points->begin(), _points->end(), navigationPoint);
    if (found == _points->end()) return -1;
    const int index = static_cast<int>(found - _points->begin());
    railNavigationPointIndexes.emplace(navigationPoint, index);
    return index;
}

bool NavigationPath::CanContinueThroughNavigationPoint(float pointDistanceFromStart, const std::string& convoyHash,
                                                       float trainDistance) const {
    (void)convoyHash;
    // On the last segment of a loop the route goes on past its end, so the distance does not
    // count.
    if (_currentPathIndex == LastIndex() - 1 && Loops()) return true;
    return pointDistanceFromStart > trainDistance;
}

// Looks for the farthest point the convoy may run to, in pairs of points: from current index 0
// these are (0, 1), (2, 3), (4, 5). A semaphore ends the search at once, a block ends it before
// the blocked place, and otherwise the last point accepted is returned, or null if there was none.
NavigationPoint* NavigationPath::GetNextFurthestPointOnPath(const std::string& convoyHash, float distanceFromPathStart,
                                                            NavigationPoint* currentPathEnd) {
    if (_points->empty()) return nullptr;
    const int max = currentPathEnd == nullptr ? -1 : GetRailNavigationPointIndex(_currentPathIndex, currentPathEnd);
    const int lookAt = GetIndexTrainIsLookingAt(max, -1);
    int i = _currentPathIndex;
    if (i + 1 > lookAt) return nullptr;
    const float trainDistance = distanceFromPathStart + 1.0f;
    int end = lookAt;
    int candidate = -1;
    int previous = -1;
    NavigationPoint* first = nullptr;
    const int distances = static_cast<int>(_distancesFromStart.size());
    while (true) {
        previous = candidate;
        const int next = i + 1;
        // Past the look-ahead the bound becomes the end point's index. With no end point this is
        // -1, so the loop finishes after the present pair.
        if (next >= end) end = max;
        if (next > LastIndex() || next >= distances) break;
        NavigationPoint* second = At(next);
        if (i >= 0) first = At(i);
        if (CanContinueThroughNavigationPoint(_distancesFromStart[static_cast<std::size_t>(next)], convoyHash,
                                              trainDistance)) {
            candidate = next;
            // Tested before the locks, so a semaphore is returned even when it is locked against
            // this convoy.
            if (second->IsSemaphore()) return second;
            const bool secondBlocks = second->IsPointLocked() && !second->ConvoyCanPass(&convoyHash);
            const bool firstBlocks = first != nullptr && first->IsPointLocked() && !first->ConvoyCanPass(&convoyHash);
            if (secondBlocks && first == nullptr) return nullptr;
            if (secondBlocks || firstBlocks) {
                int blockedIndex;
                // first is not null here: the case without it has just returned, and firstBlocks
                // requires it. A first point that is a semaphore or unlocked can serve as the
                // stop; otherwise the stop falls back to the candidate of the pairs before, or to
                // null without one.
                if (first->IsSemaphore() || !first->IsPointLocked()) {
                    blockedIndex = i;
                } else {
                    if (previous == -1) return nullptr;
                    blockedIndex = previous;
                }
                return At(GetStopPointFromBlockedPointIndex(blockedIndex, _distanceFromBlockedPoint));
            }
        } else {
            candidate = previous;
        }
        i += 2;
        if (i + 1 > end) break;
    }
    return candidate == -1 ? nullptr : At(candidate);
}

// Walks back until the wanted distance is used up, rounding to the farther point. From index 5
// with distance 10 and segments of 4, the rest goes 6, 2, -2 and index 2 results. Without a
// distance the blocked index itself is returned, and the walk ends at index 0 at the latest.
int NavigationPath::GetStopPointFromBlockedPointIndex(int blockedIndex,
                                                      std::optional<float> distanceFromBlockedPoint) const {
    int index = std::min(blockedIndex, LastIndex());
    std::optional<float> remaining = distanceFromBlockedPoint;
    while (index >= 1) {
        if (!remaining || !(*remaining > 0.0f)) return index;
        *remaining -= SegmentLength(index, index - 1);
        --index;
    }
    return index;
}

// Sets the current index to the first point strictly beyond the distance, or to the last one
// allowed: with points at 0, 10 and 20, distance 12 gives index 2. The scan starts at the current
// index, so a smaller distance does not move it back.
void NavigationPath::UpdatePosition(float distanceFromPathStart, NavigationPoint* currentEndPoint) {
    if (_points->empty()) return;
    int last =
        currentEndPoint == nullptr ? LastIndex() : GetRailNavigationPointIndex(_currentPathIndex, currentEndPoint);
    last = std::min(last, static_cast<int>(_distancesFromStart.size()) - 1);
    for (int i = _currentPathIndex; i <= last; ++i) {
        if (_distancesFromStart[static_cast<std::size_t>(i)] > distanceFromPathStart) {
            _currentPathIndex = i;
            break;
        }
        if (_currentPathIndex < i) _currentPathIndex = i;
    }
}

// Replaces the route from the current index on: with current index 4, points 0 to 3 stay and the
// new part begins at index 4.
void NavigationPath::ModifyPath(const std::string& convoyHash, const PointList& unnocupiedPath) {
    const int from = std::max(0, _currentPathIndex);
    // The convoy's locks must go before the erase, since afterwards this path no longer lists
    // those points and could not release them.
    for (int i = from; i <= LastIndex(); ++i) At(i)->UnlockConvoy(convoyHash);
    if (from < static_cast<int>(_points->size())) _points->erase(_points->begin() + from, _points->end());
    _points->insert(_points->end(), unnocupiedPath.begin(), unnocupiedPath.end());
    RefreshNavigationPath(convoyHash, _trailPathLength);
}

// A loop can hold the point twice, so occurrences behind the convoy are skipped: for one at 0 and
// 100, a current distance of 30 gives 100. The result 0 also means that none was found.
float NavigationPath::GetNextDistanceToPoint(const NavigationPoint* point, float currentDistance) const {
    const int count = std::min(static_cast<int>(_points->size()), static_cast<int>(_distancesFromStart.size()));
    for (int i = 0; i < count; ++i) {
        const float d = _distancesFromStart[static_cast<std::size_t>(i)];
        if (At(i) == point && d >= currentDistance) return d;
    }
    return 0.0f;
}

// The length must be the segment's own and not zero, as it makes the direction a unit vector and
// scales the position: remaining 3 of 12 gives a quarter of the way. The clamp keeps the pose
// between the two points.
Engine::Vector3 NavigationPath::PoseOnSegment(int segment, float remaining, float length, Engine::Vector3& direction,
                                              Engine::Vector3& normal) const {
    const NavigationPoint* a = At(segment);
    const NavigationPoint* b = At(segment + 1);
    direction = (b->Position() - a->Position()) / length;
    const float t = Engine::Mathf::Clamp01(remaining / length);
    normal = Engine::Vector3::LerpUnclamped(a->Normal(), b->Normal(), t);
    return Engine::Vector3::LerpUnclamped(a->Position(), b->Position(), t);
}

// Needs at least one point. The position stays at the last point and the direction is that of the
// last segment, or zero when a lone point defines none.
Engine::Vector3 NavigationPath::PoseBeyondEnd(Engine::Vector3& direction, Engine::Vector3& normal) const {
    const int count = static_cast<int>(_points->size());
    const NavigationPoint* last = At(count - 1);
    normal = last->Normal();
    direction =
        count >= 2 ? Engine::Vector3::Normalize(last->Position() - At(count - 2)->Position()) : Engine::Vector3::zero;
    return last->Position();
}

// Compares by position, not identity, and returns the first match in path order, or null.
NavigationPoint* NavigationPath::GetPointAt(const Engine::Vector3& position) const {
    for (NavigationPoint* point : *_points) {
        if (Trainyard::TrainyardUtils::IsSamePosition(point->Position(), position)) return point;
    }
    return nullptr;
}

} // namespace Game::Model::Train
