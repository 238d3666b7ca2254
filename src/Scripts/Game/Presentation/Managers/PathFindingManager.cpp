/*
 * Keeps a directed graph of vehicle paths for each vehicle type and answers which curve to take
 * next. Points come first: RegisterPoint merges near positions and returns the stored point, which
 * callers then use as key for curves. AddCurve files a curve by start and by end and updates the
 * connection counts that decide the starting points; removals undo this and raise an event.
 * Queries choose by chance weighted with visit times, or by a breadth-first search. City roads
 * share template splines, read through a cache per road type and moved into place.
 */
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

using World::CarEvents;
using Quarrowe::Common::Utils::ListExtensions;

namespace {

// Groups points by X + Z, so that a lookup reads a few short lists instead of all points. Distant
// points can share a key: (5, 7) and (7, 5) both give 12, so a match still needs the distance
// test.
std::int32_t BucketKey(const World::IntPosition3& p) noexcept {
    // A 32-bit sum that wraps as the runtime's does.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p.X) + static_cast<std::uint32_t>(p.Z));
}

bool WithinMergingDistance(const World::IntPosition3& a, const World::IntPosition3& b) noexcept {
    const auto near = [](std::int32_t u, std::int32_t v) {
        // The difference is taken in 64 bits: -2000000000 minus 2000000000 is -4000000000, which
        // does not fit in 32.
        const std::int64_t d = static_cast<std::int64_t>(u) - static_cast<std::int64_t>(v);
        return d >= -PathFindingManager::MERGING_DISTANCE && d <= PathFindingManager::MERGING_DISTANCE;
    };
    // Each axis is compared on its own and the limit counts as near, so the merging area is a box
    // and not a sphere.
    return near(a.X, b.X) && near(a.Z, b.Z) && near(a.Y, b.Y);
}

std::size_t RoadTypeIndex(World::Roads::CityRoadType roadType) {
    const auto index = static_cast<std::int32_t>(roadType);
    // The result indexes the curve caches, so a value outside 0 to 3 has to be stopped here.
    if (index < 0 || index > 3) throw System::ArgumentOutOfRangeException("roadType");
    return static_cast<std::size_t>(index);
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    // Removes one match at most, keeps the order of the rest and does nothing when the value is
    // absent.
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

// Compared with squared lengths, so it stands for a length of about 0.00001.
constexpr float ZeroVectorSqrLength = 9.99999944e-11f;

} // namespace

// ---- Registration ------------------------------------------------------------------------------

PathFindingManager::IntPosition3 PathFindingManager::RegisterPoint(VehiclePathType vehicleType,
                                                                   const Engine::Vector3& position) {
    // Callers must go on with the returned point and not with their own position: if a near point
    // exists, that older one is returned and nothing new is stored. Curves filed under the
    // unmerged position would not connect to the rest of the graph.
    const IntPosition3 p(position);
    const std::int32_t key = BucketKey(p);
    auto [buckets, created] = _xzPoints.try_emplace(vehicleType);
    if (!created) {
        // Near points may fall into a neighbouring bucket: (5, 7) has key 12 and (6, 7) has key
        // 13. The buckets before and after are therefore searched too, with the same wrapping sum
        // as in BucketKey.
        for (const std::int32_t offset : {-1, 0, 1}) {
            const auto bucket = buckets->second.find(
                static_cast<std::int32_t>(static_cast<std::uint32_t>(key) + static_cast<std::uint32_t>(offset)));
            if (bucket == buckets->second.end()) continue;
            for (const IntPosition3& q : bucket->second) {
                if (WithinMergingDistance(q, p)) return q;
            }
        }
    }
    buckets->second[key].push_back(p);
    _points[vehicleType][p] = {0, 0};
    // Makes an empty list, so StartingPoints() gives a list and not null once the type has a
    // point.
    _startingPoints.try_emplace(vehicleType);
    return p;
}

void PathFindingManager::RegisterCurve(VehiclePathType vehicleType, IntPosition3 startPoint, IntPosition3 endPoint,
                                       Engine::Ref<Engine::SplineContainer> spline, float speed) {
    PathCurve curve;
    curve.StartingPoint = startPoint;
    curve.EndingPoint = endPoint;
    curve.Spline = std::move(spline);
    curve.VehicleSpeed = speed;
    curve.IsCityCurve = false;
    AddCurve(vehicleType, curve);
}

void PathFindingManager::RegisterCityCurve(const World::CityRoadParameters& parameters, IntPosition3 startPoint,
                                           IntPosition3 endPoint) {
    PathCurve curve;
    curve.StartingPoint = startPoint;
    curve.EndingPoint = endPoint;
    // The speed is read once, at registration, and stored in the curve. Without an active
    // behaviour this throws before anything has been added.
    curve.VehicleSpeed = RequireBehaviour().GetCityRoadSpeed(parameters.RoadType);
    curve.IsCityCurve = true;
    curve.CityRoad = parameters;
    AddCurve(VehiclePathType::Car, curve);
}

void PathFindingManager::AddCurve(VehiclePathType vehicleType, const PathCurve& curve) {
    CurveList& starts = _splinesStartingFromPoint[vehicleType][curve.StartingPoint];
    CurveList& ends = _splinesEndingInPoint[vehicleType][curve.EndingPoint];
    // At most one curve is kept for a start and end pair. A second one is dropped silently, even
    // with another spline or speed, and the counts stay as they are. The opposite direction is a
    // different pair and can be added.
    const bool exists = std::any_of(starts.begin(), starts.end(),
                                    [&](const PathCurve& c) { return c.EndingPoint == curve.EndingPoint; });
    if (exists) return;
    starts.push_back(curve);
    ends.push_back(curve);
    // Both counts must move together with the two lists, since the starting points are worked out
    // from them alone.
    IncreasePointConnections(vehicleType, curve.StartingPoint, false);
    IncreasePointConnections(vehicleType, curve.EndingPoint, true);
}

void PathFindingManager::RegisterCityEntryPoints(IntPosition3 entryPoint, IntPosition3 exitPoint) {
    // Entries and exits are kept without duplicates, so registering a point twice does not make
    // GetRandomCityEntry prefer it.
    if (std::find(_cityEntryPoints.begin(), _cityEntryPoints.end(), entryPoint) == _cityEntryPoints.end())
        _cityEntryPoints.push_back(entryPoint);
    if (std::find(_cityExitPoints.begin(), _cityExitPoints.end(), exitPoint) == _cityExitPoints.end())
        _cityExitPoints.push_back(exitPoint);
}

void PathFindingManager::IncreasePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming) {
    UpdatePointConnections(vehicleType, point, incoming, 1);
}

void PathFindingManager::DecreasePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming) {
    UpdatePointConnections(vehicleType, point, incoming, -1);
}

void PathFindingManager::UpdatePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming,
                                                std::int32_t change) {
    const auto points = _points.find(vehicleType);
    // A point that was never registered, or has just been removed, has no counts and is passed
    // over.
    if (points == _points.end()) return;
    const auto entry = points->second.find(point);
    if (entry == points->second.end()) return;
    auto& [in, out] = entry->second;
    // A starting point has curves leaving it and none arriving. After A to B is added, A has (0,
    // 1) and is one, while B has (1, 0) and is not. Adding C to A makes A (1, 1) and takes it off
    // the list.
    const bool wasSource = in == 0 && out > 0;
    (incoming ? in : out) += change;
    const bool isSource = in == 0 && out > 0;
    // The list changes only when the state flips, which keeps a point from being listed twice.
    if (wasSource == isSource) return;
    std::vector<IntPosition3>& sources = _startingPoints[vehicleType];
    if (isSource) {
        sources.push_back(point);
    } else {
        EraseFirst(sources, point);
    }
}

// ---- Removal -----------------------------------------------------------------------------------

void PathFindingManager::RaisePathRemoved(const PathCurve& curve) {
    // Raised for any vehicle type and without looking at IsCityCurve, whatever the event's name
    // suggests.
    TriggerEvent(CarEvents::CityPathRemovedEvent{curve.StartingPoint, curve.EndingPoint});
}

void PathFindingManager::UnregisterPointAndCurves(VehiclePathType vehicleType, const Engine::Vector3& position) {
    // The position need not be exact: any stored point within the merging distance matches, just
    // as in RegisterPoint.
    const IntPosition3 p(position);
    const auto buckets = _xzPoints.find(vehicleType);
    if (buckets == _xzPoints.end()) return;
    const std::int32_t key = BucketKey(p);
    std::optional<IntPosition3> found;
    for (const std::int32_t offset : {-1, 0, 1}) {
        const auto bucket = buckets->second.find(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(key) + static_cast<std::uint32_t>(offset)));
        if (bucket == buckets->second.end()) continue;
        std::vector<IntPosition3>& list = bucket->second;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!WithinMergingDistance(*it, p)) continue;
            found = *it;
            // A reverse iterator's base() lies one element further on, so it is advanced first to
            // make base() name the element just found.
            list.erase(std::next(it).base());
            break;
        }
        if (found) break;
    }
    if (!found) return;
    const IntPosition3 q = *found;

    // The point goes before its curves. Count updates for it then find no entry, so a curve that
    // both starts and ends here cannot put it back among the starting points.
    if (auto points = _points.find(vehicleType); points != _points.end()) points->second.erase(q);
    if (auto sources = _startingPoints.find(vehicleType); sources != _startingPoints.end())
        EraseFirst(sources->second, q);
    // Entries and exits belong to the car graph; a point of another type at the same place must
    // not remove them.
    if (vehicleType == VehiclePathType::Car) {
        EraseFirst(_cityEntryPoints, q);
        EraseFirst(_cityExitPoints, q);
    }

    CurveMap& startMap = _splinesStartingFromPoint[vehicleType];
    CurveMap& endMap = _splinesEndingInPoint[vehicleType];
    if (auto starts = startMap.find(q); starts != startMap.end()) {
        // A copy: raising the event may reach code that reads the graph.
        const CurveList curves = starts->second;
        for (const PathCurve& c : curves) {
            const auto ends = endMap.find(c.EndingPoint);
            if (ends == endMap.end()) continue;
            EraseFirst(endMap[c.EndingPoint], c);
            // The neighbour loses an arriving curve and may become a starting point: in A to B to
            // C, removing A takes B from (1, 1) to (0, 1).
            DecreasePointConnections(vehicleType, c.EndingPoint, true);
            RaisePathRemoved(c);
        }
        startMap.erase(q);
    }
    if (auto ends = endMap.find(q); ends != endMap.end()) {
        // Copied for the same reason as above; here the curves arrive at the point, so the other
        // end loses a leaving one.
        const CurveList curves = ends->second;
        for (const PathCurve& c : curves) {
            const auto starts = startMap.find(c.StartingPoint);
            if (starts == startMap.end()) continue;
            EraseFirst(startMap[c.StartingPoint], c);
            DecreasePointConnections(vehicleType, c.StartingPoint, false);
            RaisePathRemoved(c);
        }
        endMap.erase(q);
    }
}

void PathFindingManager::UnregisterCurvesBetweenPoints(VehiclePathType vehicleType,
                                                       const std::vector<IntPosition3>& startPoints,
                                                       const std::vector<IntPosition3>& endPoints) {
    const auto startMap = _splinesStartingFromPoint.find(vehicleType);
    if (startMap == _splinesStartingFromPoint.end()) return;
    CurveMap& endMap = _splinesEndingInPoint[vehicleType];
    // Removes curves running from any of the start points to any of the end points, in that
    // direction only. The points themselves stay registered, even if they have no curves left.
    for (const IntPosition3& s : startPoints) {
        const auto starts = startMap->second.find(s);
        if (starts == startMap->second.end()) continue;
        CurveList& list = startMap->second[s];
        // Going backwards means that erasing position i does not shift the positions still to be
        // looked at.
        for (std::size_t i = list.size(); i-- > 0;) {
            // Raising the event runs other code, which may have shortened the list since the last
            // turn, so the index is checked again.
            if (i >= list.size()) continue;
            // A copy, because the list element is erased before the counts and the event still
            // need its data.
            const PathCurve c = list[i];
            if (std::find(endPoints.begin(), endPoints.end(), c.EndingPoint) == endPoints.end()) continue;
            if (endMap.find(c.EndingPoint) != endMap.end()) EraseFirst(endMap[c.EndingPoint], c);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            DecreasePointConnections(vehicleType, s, false);
            DecreasePointConnections(vehicleType, c.EndingPoint, true);
            RaisePathRemoved(c);
        }
    }
}

// ---- Queries -----------------------------------------------------------------------------------

PathFindingManager::CurveList* PathFindingManager::StartList(VehiclePathType vehicleType, IntPosition3 point) {
    // Null means the point has no entry, but an entry may also hold an empty list once its curves
    // are removed, so callers check for both. The pointer leads into the map and must not be kept
    // across changes to the graph.
    const auto map = _splinesStartingFromPoint.find(vehicleType);
    if (map == _splinesStartingFromPoint.end()) return nullptr;
    if (map->second.find(point) == map->second.end()) return nullptr;
    return &map->second[point];
}

const PathFindingManager::CurveList* PathFindingManager::StartList(VehiclePathType vehicleType,
                                                                   IntPosition3 point) const {
    const auto map = _splinesStartingFromPoint.find(vehicleType);
    if (map == _splinesStartingFromPoint.end()) return nullptr;
    const auto entry = map->second.find(point);
    return entry == map->second.end() ? nullptr : &entry->second;
}

void PathFindingManager::StampVisit(VehiclePathType vehicleType, IntPosition3 point) {
    // Visit times are kept by vehicle type and end point, in real time, and become the weights in
    // GetRandomCurveStartingFromPoint.
    _nextPointVisitTimes[vehicleType][point] = Engine::Time::RealtimeSinceStartupAsFloat();
}

bool PathFindingManager::GetRandomCityEntry(IntPosition3& point) const {
    if (_cityEntryPoints.empty()) {
        // The point is set in either case, so the result has to be checked before using it as an
        // entry.
        point = _fallbackIntPosition;
        return false;
    }
    point = ListExtensions::Random(_cityEntryPoints);
    return true;
}

std::optional<PathFindingManager::PathCurve> PathFindingManager::GetRandomCurveStartingFromPoint(
    VehiclePathType vehicleType, IntPosition3 point) {
    // Favours the ends that have waited longest, which spreads vehicles over the roads. The time
    // belongs to the end point, so a vehicle arriving there from elsewhere counts as well.
    const CurveList* curves = StartList(vehicleType, point);
    if (curves == nullptr || curves->empty()) return std::nullopt;
    auto& visits = _nextPointVisitTimes[vehicleType];
    const float now = Engine::Time::RealtimeSinceStartupAsFloat();
    float sum = 0.0f;
    for (const PathCurve& curve : *curves) {
        const auto visit = visits.find(curve.EndingPoint);
        // An end never visited wins at once, in list order, before any chance is involved. The
        // weighted choice therefore runs only when all ends have a time.
        if (visit == visits.end()) {
            visits[curve.EndingPoint] = now;
            return curve;
        }
        sum += now - visit->second;
    }
    // The weight is the number of seconds since the last visit. With B visited 30 s ago and C 10 s
    // ago the sum is 40: a draw of 12 falls within B's 30, while a draw of 32 leaves 2 after B and
    // picks C.
    float r = Engine::Random::Range(0.0f, sum);
    // The last curve stands in when no weight exceeds the rest of the draw, as when the draw
    // equals the sum, or when all ends were visited this very moment and the sum is 0.
    const PathCurve* chosen = &curves->back();
    for (const PathCurve& curve : *curves) {
        const float weight = now - visits[curve.EndingPoint];
        if (r < weight) {
            chosen = &curve;
            break;
        }
        r -= weight;
    }
    visits[chosen->EndingPoint] = now;
    return *chosen;
}

std::optional<PathFindingManager::PathCurve> PathFindingManager::GetSpecificCurve(VehiclePathType vehicleType,
                                                                                  IntPosition3 startPoint,
                                                                                  IntPosition3 endPoint) {
    const CurveList* curves = StartList(vehicleType, startPoint);
    if (curves == nullptr) return std::nullopt;
    for (const PathCurve& curve : *curves) {
        if (curve.EndingPoint != endPoint) continue;
        // Directed travel is stamped too, so it lowers the chance of this end in later random
        // choices.
        StampVisit(vehicleType, endPoint);
        return curve;
    }
    return std::nullopt;
}

std::optional<PathFindingManager::PathCurve> PathFindingManager::GetNextCurveGoingToPoint(VehiclePathType vehicleType,
                                                                                          IntPosition3 fromPoint,
                                                                                          IntPosition3 targetPoint,
                                                                                          bool& pathFound) {
    // Gives the first curve of a route and not the whole route, so the caller asks again at each
    // point it reaches.
    const CurveList* leaving = StartList(vehicleType, fromPoint);
    if (leaving == nullptr || leaving->empty()) {
        pathFound = false;
        return std::nullopt;
    }
    pathFound = true;
    // With a single way out there is nothing to choose, so no search is made. pathFound is then
    // true without the target having been looked for.
    if (leaving->size() == 1) return leaving->front();
    std::vector<IntPosition3> ends;
    for (const PathCurve& curve : *leaving) {
        if (std::find(ends.begin(), ends.end(), curve.EndingPoint) == ends.end()) ends.push_back(curve.EndingPoint);
    }
    if (ends.size() == 1) return ListExtensions::Random(*leaving);

    // Stays false if the search runs dry. A random leaving curve is returned in that case, so the
    // caller can still move on.
    pathFound = false;
    // The entry is known to exist, because StartList found the point in this map above.
    const CurveMap& starts = _splinesStartingFromPoint.find(vehicleType)->second;
    const auto leavingFrom = [&starts](const IntPosition3& point) -> const CurveList* {
        const auto entry = starts.find(point);
        return entry == starts.end() ? nullptr : &entry->second;
    };
    // Visited points carry this search's mark; the marks and the queue are kept between searches.
    if (++_searchGeneration == 0) {
        _searchMarks.clear();
        _searchGeneration = 1;
    }
    const std::uint32_t mark = _searchGeneration;
    const auto visit = [this, mark](const IntPosition3& point) {
        // Inserts a mark of 0 for a new point, which differs from the running search's number and
        // so counts as not seen.
        std::uint32_t& seen = _searchMarks[point];
        if (seen == mark) return false;
        seen = mark;
        return true;
    };
    const auto visited = [this, mark](const IntPosition3& point) {
        const auto entry = _searchMarks.find(point);
        return entry != _searchMarks.end() && entry->second == mark;
    };
    // Marking the start keeps the search from running through it again.
    visit(fromPoint);
    std::deque<PathFindingPath>& queue = _searchQueue;
    queue.clear();
    // Each entry carries the point to look at and the first end that led there, so when the target
    // turns up the curve to take is known without walking back.
    for (const IntPosition3& end : ends) queue.push_back({end, end});
    while (!queue.empty()) {
        const PathFindingPath entry = queue.front();
        queue.pop_front();
        if (entry.NextPosition == targetPoint) {
            pathFound = true;
            queue.clear();
            return GetSpecificCurve(vehicleType, fromPoint, entry.StartingPosition);
        }
        // A point can be queued several times before its turn comes; the first entry expands it
        // and the others stop here.
        if (!visit(entry.NextPosition)) continue;
        const CurveList* curves = leavingFrom(entry.NextPosition);
        bool walkEnded = false;
        // A chain of single curves is followed without queueing.
        while (curves != nullptr && curves->size() == 1) {
            // Because such a chain is walked within one turn, the search goes in order of
            // branchings and not of curves: a long road without junctions is followed to its end
            // before the next queued entry is looked at.
            const IntPosition3 next = curves->front().EndingPoint;
            if (next == targetPoint) {
                pathFound = true;
                queue.clear();
                return GetSpecificCurve(vehicleType, fromPoint, entry.StartingPosition);
            }
            // A point already seen ends the walk, which also stops it from circling forever on a
            // closed loop of single curves.
            if (!visit(next)) {
                walkEnded = true;
                break;
            }
            curves = leavingFrom(next);
        }
        if (walkEnded || curves == nullptr) continue;
        for (const PathCurve& curve : *curves) {
            // Passes on the first end unchanged, however deep the search has gone.
            if (!visited(curve.EndingPoint)) queue.push_back({curve.EndingPoint, entry.StartingPosition});
        }
    }
    // Looked up again: nothing above changes the graph, but the list is the caller's to keep.
    return ListExtensions::Random(*leaving);
}

std::optional<PathFindingManager::PathCurve> PathFindingManager::GetRandomStartingCurve(VehiclePathType vehicleType) {
    const auto sources = _startingPoints.find(vehicleType);
    if (sources == _startingPoints.end() || sources->second.empty()) return std::nullopt;
    // Starting points are equally likely; the waiting times matter only for the curve chosen from
    // there.
    const IntPosition3 point = ListExtensions::Random(sources->second);
    return GetRandomCurveStartingFromPoint(vehicleType, point);
}

std::vector<PathFindingManager::PathCurve> PathFindingManager::GetAllStartingCurves(VehiclePathType vehicleType) const {
    std::vector<PathCurve> result;
    const auto sources = _startingPoints.find(vehicleType);
    if (sources == _startingPoints.end()) return result;
    for (const IntPosition3& point : sources->second) {
        // Curves are copied into the result, so it stays valid when the graph changes.
        if (const CurveList* curves = StartList(vehicleType, point)) result.insert(result.end(), curves->begin(), curves->end());
    }
    return result;
}

std::optional<PathFindingManager::PathCurve> PathFindingManager::GetRandomCurve(VehiclePathType vehicleType) const {
    const auto map = _splinesStartingFromPoint.find(vehicleType);
    if (map == _splinesStartingFromPoint.end() || map->second.empty()) return std::nullopt;
    const int index = Engine::Random::Range(0, static_cast<int>(map->second.size()));
    // Chooses a point by its position in the map and then one of its curves, so curves are not
    // equally likely: with one curve at A and four at B, A's has a chance of 1/2 and each of B's
    // 1/8.
    const CurveList& curves = map->second.values_container()[static_cast<std::size_t>(index)].second;
    return ListExtensions::Random(curves);
}

const Engine::AnimationCurve* PathFindingManager::GetRandomSpeedCurve() const {
    const PathFindingManagerBehaviour* behaviour = ActiveBehaviour();
    // Having no behaviour is allowed here and gives null, unlike the city road methods, which
    // throw through RequireBehaviour.
    if (behaviour == nullptr) return nullptr;
    return behaviour->GetRandomSpeedCurve();
}

// ---- City curves -------------------------------------------------------------------------------

PathFindingManagerBehaviour& PathFindingManager::RequireBehaviour() const {
    PathFindingManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) throw System::NullReferenceException();
    return *behaviour;
}

void PathFindingManager::EvaluateCityCurve(const World::CityRoadParameters& parameters, float t,
                                           Engine::Vector3& position, Engine::Vector3& tangent, Engine::Vector3& up) {
    const std::size_t type = RoadTypeIndex(parameters.RoadType);
    auto& positions = _cityCurvePositionCache[type];
    auto& forwards = _cityCurveForwardCache[type];
    // Both caches start out as zero vectors, and a zero position marks a slot not filled yet. They
    // belong to the road type, so all roads of a type share them.
    if (!positions) positions.emplace().fill(Engine::Vector3::zero);
    if (!forwards) forwards.emplace().fill(Engine::Vector3::zero);
    // With a precision of 100, for example, t = 0.257 would give slot 25. A t of 1 or more goes to
    // the last slot and a negative one to slot 0.
    const float scaled = std::floor(t * static_cast<float>(CACHE_PRECISION));
    // NaN lands in slot 0.
    const std::size_t slot = scaled >= static_cast<float>(CACHE_PRECISION)
                                 ? static_cast<std::size_t>(CACHE_PRECISION)
                                 : (scaled > 0.0f ? static_cast<std::size_t>(scaled) : 0U);
    Engine::Vector3 templatePosition;
    Engine::Vector3 templateTangent;
    // A template position at the origin looks like an empty slot and is simply evaluated anew each
    // time.
    if ((*positions)[slot].SqrMagnitude() < ZeroVectorSqrLength) {
        const Engine::SplineContainer* spline = RequireBehaviour().GetCityRoad(parameters.RoadType).Get();
        if (spline == nullptr) throw System::NullReferenceException();
        // Evaluated at the exact t and not at the slot's start, so the first t to reach a slot
        // sets the position and tangent that later calls in that slot receive.
        spline->EvaluateLocal(t, templatePosition, templateTangent, up);
        (*positions)[slot] = templatePosition;
        (*forwards)[slot] = templateTangent;
    } else {
        templatePosition = (*positions)[slot];
        templateTangent = (*forwards)[slot];
        // The up vector is not cached, so a hit answers with the vertical axis.
        up = Engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(0.0f, parameters.YRotation, 0.0f);
    // The cache holds template coordinates. The road's turn about Y comes first and its offset
    // second, or the offset would be turned as well; the tangent is a direction and takes the turn
    // alone.
    position = rotation * templatePosition + parameters.WorldOffset;
    tangent = rotation * templateTangent;
}

float PathFindingManager::GetCityCurveLength(CityRoadType roadType) const {
    return RequireBehaviour().GetCityRoadLength(roadType);
}

std::int64_t PathFindingManager::CreateHashForCurve(const PathCurve& curve) const {
    // A curve with its own spline is identified by that spline. City curves of a type share one
    // template, so the place of their start has to tell them apart.
    if (!curve.IsCityCurve) {
        const Engine::SplineContainer* spline = curve.Spline.Get();
        if (spline == nullptr) throw System::NullReferenceException();
        return spline->InstanceId();
    }
    const Engine::SplineContainer* templ = RequireBehaviour().GetCityRoad(curve.CityRoad.RoadType).Get();
    if (templ == nullptr) throw System::NullReferenceException();
    // Division drops the remainder, so starts in the same 3 by 3 cell agree. For template id 12
    // and a start at X 30, Z 60 this gives 10 * 1000 + 20 = 10020, and the result is 12010020. End
    // point and rotation take no part.
    const auto k = static_cast<std::int32_t>(
        static_cast<std::uint32_t>((curve.StartingPoint.X / 3) * 1000) + static_cast<std::uint32_t>(curve.StartingPoint.Z / 3));
    return static_cast<std::int64_t>(templ->InstanceId()) * 1000000 + k;
}

// ---- Reading -----------------------------------------------------------------------------------

const std::vector<PathFindingManager::IntPosition3>* PathFindingManager::StartingPoints(
    VehiclePathType vehicleType) const {
    const auto sources = _startingPoints.find(vehicleType);
    // Null means the type has had no point registered, while an empty list means that no point is
    // a starting point now. The pointer shows the live list, which changes with the graph.
    return sources == _startingPoints.end() ? nullptr : &sources->second;
}

const std::vector<PathFindingManager::PathCurve>* PathFindingManager::CurvesStartingFromPoint(
    VehiclePathType vehicleType, IntPosition3 point) const {
    return StartList(vehicleType, point);
}

const std::vector<PathFindingManager::PathCurve>* PathFindingManager::CurvesEndingInPoint(VehiclePathType vehicleType,
                                                                                          IntPosition3 point) const {
    const auto map = _splinesEndingInPoint.find(vehicleType);
    if (map == _splinesEndingInPoint.end()) return nullptr;
    const auto entry = map->second.find(point);
    return entry == map->second.end() ? nullptr : &entry->second;
}

std::optional<std::pair<std::int32_t, std::int32_t>> PathFindingManager::PointConnections(VehiclePathType vehicleType,
                                                                                         IntPosition3 point) const {
    const auto points = _points.find(vehicleType);
    if (points == _points.end()) return std::nullopt;
    const auto entry = points->second.find(point);
    if (entry == points->second.end()) return std::nullopt;
    // The first number counts arriving curves and the second leaving ones.
    return entry->second;
}

std::size_t PathFindingManager::PointCount(VehiclePathType vehicleType) const {
    const auto points = _points.find(vehicleType);
    // Positions merged into an existing point are not counted again.
    return points == _points.end() ? 0U : points->second.size();
}

} // namespace Game::Presentation::Managers
