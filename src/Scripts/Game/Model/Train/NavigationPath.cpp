#include "Scripts/Game/Model/Train/NavigationPath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "Engine/Math/Mathf.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Model::Train {

NavigationPath::NavigationPath(std::optional<float> distanceFromBlockedPoint)
    : _points(std::make_shared<PointList>()), _distanceFromBlockedPoint(distanceFromBlockedPoint) {
    RefreshNavigationPath("default", 1.0f);
}

void NavigationPath::SetNavigationPath(const std::string& convoyHash, std::shared_ptr<PointList> points,
                                       float trailLength) {
    _points = points ? std::move(points) : std::make_shared<PointList>();
    RefreshNavigationPath(convoyHash, trailLength);
}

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
        point->SetSpeedForLocomotive(convoyHash, -1.0f);
        const float speed = point->GetSpeedForLocomotive(convoyHash);
        if (!lastSpeed || *lastSpeed != speed) {
            _maxSpeedLimits.push_back({_lenght, speed});
            lastSpeed = speed;
        }
        _lenght += SegmentLength(i, j);
        if (j == count - 1) {
            At(j)->SetNormal(Engine::Vector3::up);
            _distancesFromStart.push_back(_lenght);
        }
    }
    KeepSegments();
    RecalculateMaxSpeedLimit(0.0f);
}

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
    if (hint < 0 || hint > end - begin) return std::upper_bound(begin, end, value);
    auto it = begin + hint;
    for (int step = 0; step < Steps; ++step) {
        const bool above = it == end || value < *it;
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
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

void NavigationPath::KeepSegments() {
    _poseRevision = NextPoseRevision();
    const int count = static_cast<int>(_points->size());
    _keptCount = _points->size();
    _keptFront = count > 0 ? _points->front() : nullptr;
    _keptBack = count > 0 ? _points->back() : nullptr;
    _segmentLengths.clear();
    double total = 0.0;
    bool finite = true;
    for (int i = 0; i + 1 < count; ++i) {
        const float length = SegmentLength(i, i + 1);
        finite = finite && std::isfinite(length);
        _segmentLengths.push_back(length);
        total += length;
    }
    _lookAheadReach.assign(_keptCount, -1);
    KeepStarts();
    KeepFirstIndexes();
    _slotDistances.fill(std::numeric_limits<float>::quiet_NaN());
    _slotUses.fill(0);
    _slotClock = 0;
    _lastSlot = -1;
    _nextSlots.fill(-1);
    _slotRunCounts.fill(0);
    _slotSegments.fill(-1);
    const int segments = static_cast<int>(_segmentLengths.size());
    // The bounds below hold for fewer than 2^20 segments of finite length.
    _searchable = finite && segments > 0 && segments < (1 << 20);
    if (!_searchable) return;
    // Each step rounds by at most half a unit of the remaining distance, itself at most d: walking
    // all n segments takes off at most the true sum plus n * d * 2^-24, so a distance d with
    // d * (1 - n * 2^-24) above the true sum (the double sum is within n * 2^-52 of it) stays above
    // each segment to the end.
    const double n = static_cast<double>(segments);
    _beyondEnd = total * (1.0 + n * 0x1p-50) * (1.0 + 0x1p-40) / (1.0 - n * 0x1p-24);
    // Runs down to about twice the mean segment: below it a few steps end the walk.
    const double mean = total / n;
    _lowestBinade = mean > 0.0 ? std::clamp(std::ilogb(mean) + 1, -100, 120) : 0;
    const int highest = _beyondEnd >= 1.0 ? std::max(_lowestBinade, std::min(std::ilogb(_beyondEnd), 127)) : _lowestBinade;
    // A run per binade, and more where a segment breaks one.
    _maxRuns = 2 * (highest - _lowestBinade + 1) + 8;
    _runs.assign(static_cast<std::size_t>(HintSlots) * static_cast<std::size_t>(_maxRuns), Run{});
    _runTies.assign(_runs.size(), RunTies{});
}

void NavigationPath::KeepFirstIndexes() {
    _freedThrough = -1;
    const int count = static_cast<int>(_points->size());
    _indexScratch.clear();
    for (int i = 0; i < count; ++i) _indexScratch.emplace_back(At(i), i);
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
    _freedThrough = std::min(_freedThrough, first - 1);
}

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

void NavigationPath::SpeedUpTrain() {
    for (auto& limit : _maxSpeedLimits) limit.MaxSpeedLimit = Trainyard::TrainyardUtils::SPEED_UP_SPEED;
}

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
    if (GetCurrentPathPoint() != nullptr) LockForConvoy(_currentPathIndex, convoyData.ConvoyHash);
}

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

void NavigationPath::UnlockPassedPoints(const AIConvoyData& convoyData) {
    const int last = std::min(_currentPathIndex, LastIndex());
    const std::string& hash = convoyData.ConvoyHash;
    // The list as refreshed, and the same convoy: the points freed before hold none of its locks.
    const bool known = _freedThrough >= 0 && SegmentsKept() && _freedRevision == _poseRevision && !hash.empty() &&
                       _freedHash == hash;
    const int from = known ? _freedThrough + 1 : 0;
    for (int i = from; i <= last; ++i) At(i)->UnlockConvoy(hash);
    if (!SegmentsKept() || hash.empty()) {
        _freedThrough = -1;
        return;
    }
    _freedThrough = std::max(last, from - 1);
    _freedRevision = _poseRevision;
    if (_freedHash != hash) _freedHash = hash;
}

void NavigationPath::UnlockPointsWithTrain(const AIConvoyData& convoyData) {
    for (NavigationPoint* point : *_points) point->UnlockConvoy(convoyData.ConvoyHash);
}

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

int NavigationPath::LookAheadReach(int start) const {
    int& reach = _lookAheadReach[static_cast<std::size_t>(start)];
    if (reach >= 0) return reach;
    reach = ExactLookAheadReach(start);
    if (reach >= 0) return reach;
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
    const int hint = std::clamp(_lookAheadHint, start + 1, last);
    if (beyond(hint)) {
        high = hint;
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
    if (high > last) return exact[last] - base <= limit - band ? NoReach : -1;
    _lookAheadHint = high;
    const bool clearBefore = high - 1 == start || exact[high - 1] - base <= limit - band;
    return clearBefore && exact[high] - base > limit + band ? high : -1;
}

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
    if (_currentPathIndex == LastIndex() - 1 && Loops()) return true;
    return pointDistanceFromStart > trainDistance;
}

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
        if (next >= end) end = max;
        if (next > LastIndex() || next >= distances) break;
        NavigationPoint* second = At(next);
        if (i >= 0) first = At(i);
        if (CanContinueThroughNavigationPoint(_distancesFromStart[static_cast<std::size_t>(next)], convoyHash,
                                              trainDistance)) {
            candidate = next;
            if (second->IsSemaphore()) return second;
            const bool secondBlocks = second->IsPointLocked() && !second->ConvoyCanPass(&convoyHash);
            const bool firstBlocks = first != nullptr && first->IsPointLocked() && !first->ConvoyCanPass(&convoyHash);
            if (secondBlocks && first == nullptr) return nullptr;
            if (secondBlocks || firstBlocks) {
                int blockedIndex;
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

void NavigationPath::ModifyPath(const std::string& convoyHash, const PointList& unnocupiedPath) {
    const int from = std::max(0, _currentPathIndex);
    for (int i = from; i <= LastIndex(); ++i) At(i)->UnlockConvoy(convoyHash);
    if (from < static_cast<int>(_points->size())) _points->erase(_points->begin() + from, _points->end());
    _points->insert(_points->end(), unnocupiedPath.begin(), unnocupiedPath.end());
    RefreshNavigationPath(convoyHash, _trailPathLength);
}

float NavigationPath::GetNextDistanceToPoint(const NavigationPoint* point, float currentDistance) const {
    const int count = std::min(static_cast<int>(_points->size()), static_cast<int>(_distancesFromStart.size()));
    for (int i = 0; i < count; ++i) {
        const float d = _distancesFromStart[static_cast<std::size_t>(i)];
        if (At(i) == point && d >= currentDistance) return d;
    }
    return 0.0f;
}

namespace {

// A length of 2^binade or more: it ends a run in any case (above any run's units).
constexpr std::int64_t RunBreak = std::int64_t{1} << 40;

// A length in units of 2^(binade - 23), packed as (whole << 1) | halfway: round(length / unit)
// when the fraction is not one half, else floor(length / unit) with the halfway bit; a length of
// 2^binade or more packs RunBreak. Lengths are never negative.
inline std::int64_t Units(float length, int binade) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(length) & 0x7fffffffu;
    const int field = static_cast<int>(bits >> 23);
    // length = mantissa * 2^(exponent - 23); zero has no mantissa.
    const int exponent = std::max(field, 1) - 127;
    const std::uint32_t mantissa = (bits & 0x7fffffu) | (field != 0 ? 0x800000u : 0u);
    const int shift = binade - exponent;
    if (shift <= 0) return RunBreak << 1;
    // From 25 on the length is below half a unit: none.
    const int clamped = std::min(shift, 25);
    const std::uint32_t half = 1u << (clamped - 1);
    const std::uint32_t fraction = mantissa & ((half << 1) - 1u);
    // Rounded to the nearest, a halfway fraction down, with the halfway bit beside; without a
    // branch: near the lowest binades halfway lengths come and go unpredictably. Below 2^25.
    const std::uint32_t rounded = (mantissa + half - 1u) >> clamped;
    return (static_cast<std::int64_t>(rounded) << 1) | static_cast<std::int64_t>(fraction == half);
}

// The units a packed length takes off a remaining distance of `units`: a halfway length rounds to
// the even result.
inline std::int64_t TakenOff(std::int64_t packed, std::int64_t units) {
    const std::int64_t whole = packed >> 1;
    return whole + ((units - whole) & packed & 1);
}

// A packed length as a run keeps it: any whole of 2^25 or more ends a run alike.
inline std::int32_t Kept(std::int64_t packed) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(packed, std::int64_t{1} << 26));
}

} // namespace

inline bool NavigationPath::ResumeRun(const Run& earlier, const RunTies& earlierTies, int start, std::int64_t entry,
                                      Run& resumed, RunTies& resumedTies) const {
    const float* lengths = _segmentLengths.data();
    // earlier may be resumed itself: its fields are read before any is written.
    const int binade = earlier.Binade;
    const int earlierStart = earlier.Start;
    const int earlierStop = earlier.Stop;
    const std::int64_t earlierEntry = earlier.Entry;
    // Built in place: a copy of a run just written would be read back before its stores land.
    if (&resumed != &earlier) {
        resumed = earlier;
        if (earlier.TieCount > 0) resumedTies = earlierTies;
    }
    // The earlier run's units at `from` as its query took them, the new units there, and the units
    // the new run takes off before it.
    std::int64_t from = earlierEntry;
    std::int64_t now = entry;
    std::int64_t before = 0;
    std::array<int, KeptTies> ties{};
    std::array<std::int32_t, KeptTies> beforeTies{};
    int tieCount = 0;
    bool allTies = true;
    if (start > earlierStart) {
        // Its first segments are now taken in a binade above: they leave the run, as it took them.
        if (start > earlierStop || start - earlierStart > earlierStop - start) return false;
        std::int64_t dropped = 0;
        for (int j = earlierStart; j < start; ++j) {
            const std::int64_t packed = Units(lengths[static_cast<std::size_t>(j)], binade);
            if ((packed & 1) != 0) {
                // A halfway segment leaving is the first the run kept.
                if (resumed.TieCount == 0 || resumedTies.Ties[0] != j) return false;
                for (int t = 1; t < resumed.TieCount; ++t) {
                    resumedTies.Ties[static_cast<std::size_t>(t - 1)] = resumedTies.Ties[static_cast<std::size_t>(t)];
                    resumedTies.BeforeTies[static_cast<std::size_t>(t - 1)] = resumedTies.BeforeTies[static_cast<std::size_t>(t)];
                }
                --resumed.TieCount;
            }
            dropped += TakenOff(packed, from - dropped);
        }
        from -= dropped;
        resumed.Consumed = static_cast<std::int32_t>(resumed.Consumed - dropped);
        for (int t = 0; t < resumed.TieCount; ++t) resumedTies.BeforeTies[static_cast<std::size_t>(t)] -= static_cast<std::int32_t>(dropped);
    } else if (start < earlierStart) {
        // The segments before its start, taken off the new entry.
        if (earlierStart - start > earlierStop - earlierStart) return false;
        for (int j = start; j < earlierStart; ++j) {
            const std::int64_t packed = Units(lengths[static_cast<std::size_t>(j)], binade);
            if ((packed >> 1) >= RunBreak) return false;
            if ((packed & 1) != 0) {
                if (tieCount < KeptTies) {
                    ties[static_cast<std::size_t>(tieCount)] = j;
                    beforeTies[static_cast<std::size_t>(tieCount)] = static_cast<std::int32_t>(before);
                    ++tieCount;
                } else {
                    allTies = false;
                }
            }
            before += TakenOff(packed, entry - before);
        }
        now = entry - before;
    }
    // From `from` on only the first halfway segment depends on the units there, by their last bit.
    if (resumed.TieCount == 0 && !resumed.AllTies) return false;
    std::int64_t delta = 0;
    if (resumed.TieCount > 0 && ((now ^ from) & 1) != 0) {
        const std::int64_t packed = Units(lengths[static_cast<std::size_t>(resumedTies.Ties[0])], binade);
        delta = TakenOff(packed, now - resumedTies.BeforeTies[0]) - TakenOff(packed, from - resumedTies.BeforeTies[0]);
    }
    for (int t = 1; t < resumed.TieCount; ++t) resumedTies.BeforeTies[static_cast<std::size_t>(t)] += static_cast<std::int32_t>(delta);
    resumed.Consumed = static_cast<std::int32_t>(before + resumed.Consumed + delta);
    // The halfway segments before `from` come first.
    if (tieCount > 0 || !allTies) {
        for (int t = 0; t < resumed.TieCount; ++t) {
            if (tieCount == KeptTies) {
                allTies = false;
                break;
            }
            ties[static_cast<std::size_t>(tieCount)] = resumedTies.Ties[static_cast<std::size_t>(t)];
            beforeTies[static_cast<std::size_t>(tieCount)] =
                static_cast<std::int32_t>(before + resumedTies.BeforeTies[static_cast<std::size_t>(t)]);
            ++tieCount;
        }
        resumedTies.Ties = ties;
        resumedTies.BeforeTies = beforeTies;
        resumed.TieCount = tieCount;
        resumed.AllTies = allTies && resumed.AllTies;
    } else {
        for (int t = 0; t < resumed.TieCount; ++t) resumedTies.BeforeTies[static_cast<std::size_t>(t)] += static_cast<std::int32_t>(before);
    }
    resumed.Start = start;
    resumed.Entry = static_cast<std::int32_t>(entry);
    if (resumed.TieCount > 0) {
        const std::int64_t first = Units(lengths[static_cast<std::size_t>(resumedTies.Ties[0])], binade);
        resumed.TieParity = static_cast<std::int8_t>((resumedTies.BeforeTies[0] + (first >> 1)) & 1);
    }
    return true;
}

Engine::Vector3 NavigationPath::PointOnPath(float distanceFromStart, Engine::Vector3& direction,
                                            Engine::Vector3& normal) const {
    if (_points->empty() || !_searchable || !SegmentsKept()) return WalkPointOnPath(distanceFromStart, direction, normal);
    // NaN never falls on a segment; neither does a distance beyond every segment.
    if (std::isnan(distanceFromStart) || static_cast<double>(distanceFromStart) > _beyondEnd)
        return PoseBeyondEnd(direction, normal);
    const int segments = static_cast<int>(_segmentLengths.size());
    const float* lengths = _segmentLengths.data();
    const int slot = HintSlot(distanceFromStart);
    const auto slotIndex = static_cast<std::size_t>(slot);
    // The earlier query's runs from `seed` on are still to be read; those before it are rewritten.
    Run* const runs = &_runs[slotIndex * static_cast<std::size_t>(_maxRuns)];
    RunTies* const runTies = &_runTies[slotIndex * static_cast<std::size_t>(_maxRuns)];
    int previousCount = _slotRunCounts[slotIndex];
    // Each run's ends are read one after the other, each found from the one before: asking for
    // the earlier ends at once lets the reads of lengths far apart on a long path overlap.
    for (int i = 0; i < previousCount; ++i) {
        __builtin_prefetch(lengths + std::min(runs[i].Stop, segments - 1));
    }
    // The same for the points of the segment the pose lay on, most likely near this one's.
    if (const int last = _slotSegments[slotIndex]; last >= 0 && last < segments) {
        __builtin_prefetch(At(last));
        __builtin_prefetch(At(last + 1));
    }
    int count = 0;
    int seed = 0;
    const auto keep = [&] {
        _slotRunCounts[slotIndex] = count;
    };
    const std::uint32_t lowest = static_cast<std::uint32_t>(_lowestBinade + 127) << 23;
    float remaining = distanceFromStart;
    int k = 0;
    while (k < segments) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(remaining);
        // Positive, finite and at least 2^_lowestBinade (a sign bit makes the value larger).
        if (bits >= lowest && bits < 0x7f800000u && count < _maxRuns) {
            // remaining = units * 2^(binade - 23), units in [2^23, 2^24).
            const int binade = static_cast<int>(bits >> 23) - 127;
            const std::int64_t units = static_cast<std::int64_t>((bits & 0x7fffffu) | 0x800000u);
            // The run may take off less than this and stay above 2^binade.
            const std::int64_t target = units - (std::int64_t{1} << 23);
            if (target > 0) {
                while (seed < previousCount && runs[seed].Binade > binade) ++seed;
                // A binade broken into several runs: the one that ends at or after this start.
                while (seed + 1 < previousCount && runs[seed].Binade == binade && runs[seed].Stop < k &&
                       runs[seed + 1].Binade == binade) {
                    ++seed;
                }
                Run& run = runs[count];
                RunTies& ties = runTies[count];
                bool resumed = false;
                if (seed < previousCount && runs[seed].Binade == binade) {
                    // The run is found over the earlier one when they share a place (count == seed).
                    const Run& earlier = runs[seed];
                    const RunTies& earlierTies = runTies[seed];
                    // Its start moved by none or one segment (k - 1, the one just walked), not
                    // halfway. Only the first halfway segment's rounding depends on the entry (after
                    // it the units left are even whatever they were): it moves the units taken off
                    // by one.
                    const int moved = k - earlier.Start;
                    std::int64_t first = 0;
                    bool inPlace = moved == 0;
                    if (moved == 1 && earlier.Stop >= k) {
                        first = Units(lengths[k - 1], binade);
                        inPlace = (first & 1) == 0;
                    }
                    const bool hasTies = earlier.TieCount != 0;
                    if (inPlace && (hasTies || earlier.AllTies)) {
                        const auto taken = static_cast<std::int32_t>(first >> 1);
                        const int tieParity = earlier.TieParity ^ (taken & 1);
                        const int wasUp = static_cast<int>((earlier.Entry ^ earlier.TieParity) & 1);
                        const int isUp = static_cast<int>((units ^ tieParity) & 1);
                        const std::int32_t delta = hasTies ? isUp - wasUp : 0;
                        if (&run != &earlier) {
                            run = earlier;
                            if (hasTies) ties = earlierTies;
                        }
                        run.Start = k;
                        run.Entry = static_cast<std::int32_t>(units);
                        run.Consumed += delta - taken;
                        run.TieParity = static_cast<std::int8_t>(tieParity);
                        if (hasTies && (taken != 0 || delta != 0)) {
                            ties.BeforeTies[0] -= taken;
                            for (int t = 1; t < run.TieCount; ++t)
                                ties.BeforeTies[static_cast<std::size_t>(t)] += delta - taken;
                        }
                        resumed = true;
                    } else {
                        resumed = ResumeRun(earlier, earlierTies, k, units, run, ties);
                    }
                    ++seed;
                } else if (seed == count && seed < previousCount) {
                    // A binade the earlier query did not cross: the runs still to be read move on
                    // by one, the last dropped when the list is full.
                    const int kept = std::min(previousCount, _maxRuns - 1);
                    std::copy_backward(runs + seed, runs + kept, runs + kept + 1);
                    std::copy_backward(runTies + seed, runTies + kept, runTies + kept + 1);
                    previousCount = kept + 1;
                    ++seed;
                }
                if (!resumed) {
                    run.Start = k;
                    run.Stop = k;
                    run.Consumed = 0;
                    run.Entry = static_cast<std::int32_t>(units);
                    run.Binade = static_cast<std::int8_t>(binade);
                    run.StopPacked = -1;
                    run.TieCount = 0;
                    run.AllTies = true;
                }
                std::int64_t consumed = run.Consumed;
                int stop = run.Stop;
                // The packed units of the stop segment, when the earlier run knew them.
                std::int64_t stopPacked = run.StopPacked;
                // Back while the run takes too much: a halfway segment the run did not keep cannot
                // be taken back (its units depend on those before it), so the run is found afresh.
                while (stop > k && consumed >= target) {
                    --stop;
                    stopPacked = -1;
                    const std::int64_t packed = Units(lengths[stop], binade);
                    if ((packed & 1) == 0) {
                        consumed -= packed >> 1;
                    } else if (run.TieCount > 0 && ties.Ties[static_cast<std::size_t>(run.TieCount - 1)] == stop) {
                        --run.TieCount;
                        consumed = ties.BeforeTies[static_cast<std::size_t>(run.TieCount)];
                        // The kept ones were the first: there are no others before this one.
                        run.AllTies = true;
                    } else {
                        stop = k;
                        consumed = 0;
                        run.TieCount = 0;
                        run.AllTies = true;
                    }
                }
                // On while the next segment leaves more than 2^binade.
                run.StopPacked = -1;
                while (stop < segments) {
                    const std::int64_t packed = stopPacked >= 0 ? stopPacked : Units(lengths[stop], binade);
                    stopPacked = -1;
                    const std::int64_t step = TakenOff(packed, units - consumed);
                    if (consumed + step >= target) {
                        run.StopPacked = Kept(packed);
                        break;
                    }
                    if ((packed & 1) != 0) {
                        if (run.TieCount == 0) run.TieParity = static_cast<std::int8_t>((consumed + (packed >> 1)) & 1);
                        if (run.TieCount < KeptTies) {
                            ties.Ties[static_cast<std::size_t>(run.TieCount)] = stop;
                            ties.BeforeTies[static_cast<std::size_t>(run.TieCount)] = static_cast<std::int32_t>(consumed);
                            ++run.TieCount;
                        } else {
                            run.AllTies = false;
                        }
                    }
                    consumed += step;
                    ++stop;
                }
                run.Stop = stop;
                run.Consumed = static_cast<std::int32_t>(consumed);
                ++count;
                if (stop == segments) {
                    keep();
                    return PoseBeyondEnd(direction, normal);
                }
                // Still in [2^23, 2^24) units: the same exponent, the new mantissa.
                const auto left = static_cast<std::uint32_t>(units - consumed);
                remaining = std::bit_cast<float>((bits & 0xff800000u) | (left & 0x7fffffu));
                k = stop;
            }
        }
        // One step as the walk takes it.
        const float length = lengths[k];
        if (length > 0.0f) {
            if (remaining <= length) {
                keep();
                _slotSegments[slotIndex] = k;
                return PoseOnSegment(k, remaining, length, direction, normal);
            }
            remaining -= length;
        }
        ++k;
    }
    keep();
    return PoseBeyondEnd(direction, normal);
}

int NavigationPath::HintSlot(float distance) const {
    const int next = _lastSlot >= 0 ? _nextSlots[static_cast<std::size_t>(_lastSlot)] : -1;
    const int guess = next >= 0 ? next : (_lastSlot + 1) % HintSlots;
    if (std::fabs(_slotDistances[static_cast<std::size_t>(guess)] - distance) <= SlotReach) {
        _slotDistances[static_cast<std::size_t>(guess)] = distance;
        _slotUses[static_cast<std::size_t>(guess)] = ++_slotClock;
        if (_lastSlot >= 0) _nextSlots[static_cast<std::size_t>(_lastSlot)] = static_cast<std::int8_t>(guess);
        _lastSlot = guess;
        return guess;
    }
    int nearest = 0;
    float nearestGap = std::numeric_limits<float>::infinity();
    int oldest = 0;
    for (int slot = 0; slot < HintSlots; ++slot) {
        // An unused slot's NaN distance is never near.
        const float gap = std::fabs(_slotDistances[static_cast<std::size_t>(slot)] - distance);
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = slot;
        }
        if (_slotUses[static_cast<std::size_t>(slot)] < _slotUses[static_cast<std::size_t>(oldest)]) oldest = slot;
    }
    int chosen = nearest;
    if (!(nearestGap <= SlotReach)) {
        chosen = oldest;
        const auto into = static_cast<std::size_t>(oldest);
        if (nearestGap < std::numeric_limits<float>::infinity() && oldest != nearest) {
            const auto from = static_cast<std::size_t>(nearest);
            const auto row = static_cast<std::size_t>(_maxRuns);
            std::copy_n(&_runs[from * row], _slotRunCounts[from], &_runs[into * row]);
            std::copy_n(&_runTies[from * row], _slotRunCounts[from], &_runTies[into * row]);
            _slotRunCounts[into] = _slotRunCounts[from];
            _slotSegments[into] = _slotSegments[from];
        } else if (oldest != nearest || !(nearestGap < std::numeric_limits<float>::infinity())) {
            _slotRunCounts[into] = 0;
        }
    }
    _slotDistances[static_cast<std::size_t>(chosen)] = distance;
    _slotUses[static_cast<std::size_t>(chosen)] = ++_slotClock;
    if (_lastSlot >= 0) _nextSlots[static_cast<std::size_t>(_lastSlot)] = static_cast<std::int8_t>(chosen);
    _lastSlot = chosen;
    return chosen;
}

Engine::Vector3 NavigationPath::WalkPointOnPath(float distanceFromStart, Engine::Vector3& direction,
                                                Engine::Vector3& normal) const {
    if (_points->empty()) {
        direction = Engine::Vector3::forward;
        normal = Engine::Vector3::up;
        return Engine::Vector3::zero;
    }
    float remaining = distanceFromStart;
    const int count = static_cast<int>(_points->size());
    for (int k = 1; k < count; ++k) {
        const float length = SegmentLength(k - 1, k);
        // A segment without length (a doubled joining point) has no direction: pass over it.
        if (length <= 0.0f) continue;
        if (remaining <= length) return PoseOnSegment(k - 1, remaining, length, direction, normal);
        remaining -= length;
    }
    return PoseBeyondEnd(direction, normal);
}

Engine::Vector3 NavigationPath::PoseOnSegment(int segment, float remaining, float length, Engine::Vector3& direction,
                                              Engine::Vector3& normal) const {
    const NavigationPoint* a = At(segment);
    const NavigationPoint* b = At(segment + 1);
    direction = (b->Position() - a->Position()) / length;
    const float t = Engine::Mathf::Clamp01(remaining / length);
    normal = Engine::Vector3::LerpUnclamped(a->Normal(), b->Normal(), t);
    return Engine::Vector3::LerpUnclamped(a->Position(), b->Position(), t);
}

Engine::Vector3 NavigationPath::PoseBeyondEnd(Engine::Vector3& direction, Engine::Vector3& normal) const {
    const int count = static_cast<int>(_points->size());
    const NavigationPoint* last = At(count - 1);
    normal = last->Normal();
    direction =
        count >= 2 ? Engine::Vector3::Normalize(last->Position() - At(count - 2)->Position()) : Engine::Vector3::zero;
    return last->Position();
}

NavigationPoint* NavigationPath::GetPointAt(const Engine::Vector3& position) const {
    for (NavigationPoint* point : *_points) {
        if (Trainyard::TrainyardUtils::IsSamePosition(point->Position(), position)) return point;
    }
    return nullptr;
}

} // namespace Game::Model::Train
