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

void NavigationPath::KeepSegments() {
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
    _slotHints.clear();
    _slotDistances.fill(std::numeric_limits<float>::quiet_NaN());
    _slotUses.fill(0);
    _slotClock = 0;
    _runSums.clear();
    _searchedBinades = 0;
    const int segments = static_cast<int>(_segmentLengths.size());
    // The bounds below hold for fewer than 2^20 segments of finite length.
    _searchable = finite && segments < (1 << 20);
    if (!_searchable) return;
    // Each step rounds by at most half a unit of the remaining distance, itself at most d: walking
    // all n segments takes off at most the true sum plus n * d * 2^-24, so a distance d with
    // d * (1 - n * 2^-24) above the true sum (the double sum is within n * 2^-52 of it) stays above
    // each segment to the end.
    const double n = static_cast<double>(segments);
    _beyondEnd = total * (1.0 + n * 0x1p-50) * (1.0 + 0x1p-40) / (1.0 - n * 0x1p-24);
    if (!(_beyondEnd >= std::ldexp(1.0, LowestSearchedBinade))) return;
    const int highest = std::ilogb(_beyondEnd);
    _searchedBinades = highest - LowestSearchedBinade + 1;
    if (_searchedBinades > 64) {
        _searchable = false;
        _searchedBinades = 0;
        return;
    }
    _slotHints.assign(static_cast<std::size_t>(HintSlots) * static_cast<std::size_t>(_searchedBinades), 0);
    _runSums.resize(static_cast<std::size_t>(_searchedBinades) * static_cast<std::size_t>(segments + 1));
    for (int b = 0; b < _searchedBinades; ++b) {
        const int binade = LowestSearchedBinade + b;
        const double floor = std::ldexp(1.0, binade);
        std::int64_t* sums = &_runSums[static_cast<std::size_t>(b) * static_cast<std::size_t>(segments + 1)];
        std::int64_t sum = 0;
        sums[0] = 0;
        for (int k = 0; k < segments; ++k) {
            const double length = _segmentLengths[static_cast<std::size_t>(k)];
            std::int64_t units = RunBreak;
            if (length < floor) {
                // Exact: a float scaled by a power of two, and its fraction.
                const double scaled = std::ldexp(length, 23 - binade);
                const double whole = std::floor(scaled);
                const double fraction = scaled - whole;
                if (fraction != 0.5) units = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            }
            sum += units;
            sums[k + 1] = sum;
        }
    }
}

void NavigationPath::AddToRailPath(const PointList& points) {
    _points->insert(_points->end(), points.begin(), points.end());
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
    const auto begin = _distancesFromStart.begin();
    const auto first = std::upper_bound(begin, begin + count, tail);
    const auto last = std::upper_bound(first, begin + count, ceiling);
    for (auto it = first; it != last; ++it) {
        const int i = static_cast<int>(it - begin);
        At(i)->LockByConvoy(convoyData.ConvoyHash);
        lastLocked = i;
    }
    if (lastLocked >= 0) {
        LockPointsInFrontOfTrain(lastLocked, convoyData.ConvoyHash);
        return;
    }
    if (NavigationPoint* current = GetCurrentPathPoint()) current->LockByConvoy(convoyData.ConvoyHash);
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
        point->LockByConvoy(convoyHash);
        locked = true;
    }
    return locked;
}

void NavigationPath::UnlockPassedPoints(const AIConvoyData& convoyData) {
    const int last = std::min(_currentPathIndex, LastIndex());
    for (int i = 0; i <= last; ++i) At(i)->UnlockConvoy(convoyData.ConvoyHash);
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

Engine::Vector3 NavigationPath::PointOnPath(float distanceFromStart, Engine::Vector3& direction,
                                            Engine::Vector3& normal) const {
    if (_points->empty() || !_searchable || !SegmentsKept()) return WalkPointOnPath(distanceFromStart, direction, normal);
    // NaN never falls on a segment; neither does a distance beyond every segment.
    if (std::isnan(distanceFromStart) || static_cast<double>(distanceFromStart) > _beyondEnd)
        return PoseBeyondEnd(direction, normal);
    const int segments = static_cast<int>(_segmentLengths.size());
    int* hints = _searchedBinades > 0
                     ? &_slotHints[static_cast<std::size_t>(HintSlot(distanceFromStart)) *
                                   static_cast<std::size_t>(_searchedBinades)]
                     : nullptr;
    constexpr std::uint32_t lowest = static_cast<std::uint32_t>(LowestSearchedBinade + 127) << 23;
    float remaining = distanceFromStart;
    int k = 0;
    while (k < segments) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(remaining);
        // Positive and at least 2^LowestSearchedBinade (a sign bit makes the value larger).
        if (bits >= lowest && bits < 0x80000000u) {
            // remaining = units * 2^(binade - 23), units in [2^23, 2^24).
            const int binade = static_cast<int>(bits >> 23) - 127;
            const std::int64_t units = static_cast<std::int64_t>((bits & 0x7fffffu) | 0x800000u);
            const int b = binade - LowestSearchedBinade;
            const std::int64_t* sums = &_runSums[static_cast<std::size_t>(b) * static_cast<std::size_t>(segments + 1)];
            // Segments k .. q - 2 each leave more than 2^binade: no rounding but the kept one, no end.
            const std::int64_t target = sums[k] + units - (std::int64_t{1} << 23);
            if (target > sums[k]) {
                const int q = FirstAtLeast(sums, k + 1, segments, target, hints[b]);
                if (q > segments) return PoseBeyondEnd(direction, normal);
                hints[b] = q;
                const int stop = q - 1;
                // Still in [2^23, 2^24) units: the same exponent, the new mantissa.
                const auto left = static_cast<std::uint32_t>(units - (sums[stop] - sums[k]));
                remaining = std::bit_cast<float>((bits & 0xff800000u) | (left & 0x7fffffu));
                k = stop;
            }
        }
        // One step as the walk takes it.
        const float length = _segmentLengths[static_cast<std::size_t>(k)];
        if (length > 0.0f) {
            if (remaining <= length) return PoseOnSegment(k, remaining, length, direction, normal);
            remaining -= length;
        }
        ++k;
    }
    return PoseBeyondEnd(direction, normal);
}

int NavigationPath::HintSlot(float distance) const {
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
        if (nearestGap < std::numeric_limits<float>::infinity() && oldest != nearest) {
            const auto row = static_cast<std::size_t>(_searchedBinades);
            std::copy_n(&_slotHints[static_cast<std::size_t>(nearest) * row], row,
                        &_slotHints[static_cast<std::size_t>(oldest) * row]);
        }
    }
    _slotDistances[static_cast<std::size_t>(chosen)] = distance;
    _slotUses[static_cast<std::size_t>(chosen)] = ++_slotClock;
    return chosen;
}

int NavigationPath::FirstAtLeast(const std::int64_t* sums, int low, int high, std::int64_t target, int hint) {
    // Invariant: sums[left] < target (or left == low - 1), sums[right] >= target (or right == high + 1).
    int left;
    int right;
    const int at = std::clamp(hint, low, high);
    if (sums[at] >= target) {
        right = at;
        int step = 1;
        while (true) {
            if (right - low < step) {
                left = low - 1;
                break;
            }
            const int probe = right - step;
            if (sums[probe] < target) {
                left = probe;
                break;
            }
            right = probe;
            step *= 2;
        }
    } else {
        left = at;
        int step = 1;
        while (true) {
            if (high - left < step) {
                right = high + 1;
                break;
            }
            const int probe = left + step;
            if (sums[probe] >= target) {
                right = probe;
                break;
            }
            left = probe;
            step *= 2;
        }
    }
    while (right - left > 1) {
        const int middle = left + (right - left) / 2;
        if (sums[middle] >= target) {
            right = middle;
        } else {
            left = middle;
        }
    }
    return right;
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
