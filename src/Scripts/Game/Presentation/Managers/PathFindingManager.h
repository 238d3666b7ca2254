#pragma once
// The traffic graph on which the ambient vehicles drive: points on whole world units, joined by
// one-way curves that each carry the speed vehicles drive them at. Scene curves follow a spline
// of the scene; city curves, made from the player's road tiles, follow one of four template
// splines turned and moved onto their tile. Points, curves and every answer are kept per kind of
// vehicle.
//
// A driving vehicle asks at the end of each curve for the next one: at random, favouring ends not
// chosen for a long time, or the first curve of a way towards a target point (breadth first).
//
// Invariants: a curve is in the start list of its starting point and the end list of its ending
// point; no start list holds two curves to the same point; a point is in the sources list exactly
// when it has no incoming and at least one outgoing curve. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/PathFindingManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/World/Roads/CityRoadParameters.h"
#include "Scripts/Game/Presentation/World/Roads/IntPosition3.h"

namespace Game::Presentation::Managers {

class PathFindingManager final : public ManagerBase<PathFindingManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(PathFindingManager, "Game.Presentation.Managers.PathFindingManager");

    using IntPosition3 = World::IntPosition3;
    using VehiclePathType = World::VehiclePathType;
    using CityRoadType = World::Roads::CityRoadType;

    struct PathCurve {
        IntPosition3 StartingPoint;
        IntPosition3 EndingPoint;
        // The scene curve's spline; empty for a city curve.
        Engine::Ref<Engine::SplineContainer> Spline;
        float VehicleSpeed = 0.0f;
        bool IsCityCurve = false;
        // Meaningful only for a city curve.
        World::CityRoadParameters CityRoad;

        // Only a city curve or a curve with a spline can be driven; an all-default curve cannot.
        bool IsUsable() const noexcept { return IsCityCurve || static_cast<bool>(Spline); }
        friend bool operator==(const PathCurve& a, const PathCurve& b) noexcept {
            return a.StartingPoint == b.StartingPoint && a.EndingPoint == b.EndingPoint && a.Spline == b.Spline &&
                   a.VehicleSpeed == b.VehicleSpeed && a.IsCityCurve == b.IsCityCurve && a.CityRoad == b.CityRoad;
        }
    };

    // One entry of the search front: the point reached, and the first point after the search's
    // origin on the way to it.
    struct PathFindingPath {
        IntPosition3 NextPosition;
        IntPosition3 StartingPosition;
    };

    // The tolerance, per axis, within which a new point merges into an existing one.
    static constexpr std::int32_t MERGING_DISTANCE = 1;
    // Sample intervals of a city curve.
    static constexpr std::int32_t CACHE_PRECISION = 100;

    // Snaps onto a registered point within 1 on each axis in the buckets X+Z-1, X+Z and X+Z+1,
    // or registers a new point.
    IntPosition3 RegisterPoint(VehiclePathType vehicleType, const Engine::Vector3& position);
    // A second curve between the same two points is ignored.
    void RegisterCurve(VehiclePathType vehicleType, IntPosition3 startPoint, IntPosition3 endPoint,
                       Engine::Ref<Engine::SplineContainer> spline, float speed);
    // For cars, at the road type's speed.
    void RegisterCityCurve(const World::CityRoadParameters& parameters, IntPosition3 startPoint,
                           IntPosition3 endPoint);
    // Each is added to its list unless already there.
    void RegisterCityEntryPoints(IntPosition3 entryPoint, IntPosition3 exitPoint);
    // Removes the point near the position and every curve touching it, raising
    // CityPathRemovedEvent for each curve.
    void UnregisterPointAndCurves(VehiclePathType vehicleType, const Engine::Vector3& position);
    // Removes the curves leading from a point of the first set to one of the second, raising
    // CityPathRemovedEvent for each.
    void UnregisterCurvesBetweenPoints(VehiclePathType vehicleType, const std::vector<IntPosition3>& startPoints,
                                       const std::vector<IntPosition3>& endPoints);

    // A uniformly random city entry point; (0, 0, 0) and false without one.
    bool GetRandomCityEntry(IntPosition3& point) const;
    // Weighted by the time since each end was last chosen; an end never chosen wins at once.
    std::optional<PathCurve> GetRandomCurveStartingFromPoint(VehiclePathType vehicleType, IntPosition3 point);
    // The first curve from start to end; stamps the end's visit time.
    std::optional<PathCurve> GetSpecificCurve(VehiclePathType vehicleType, IntPosition3 startPoint,
                                              IntPosition3 endPoint);
    // The first curve of a way towards the target; without one, a random leaving curve with
    // pathFound false. Nothing (and false) when no curve leaves the point.
    std::optional<PathCurve> GetNextCurveGoingToPoint(VehiclePathType vehicleType, IntPosition3 fromPoint,
                                                      IntPosition3 targetPoint, bool& pathFound);
    std::optional<PathCurve> GetRandomStartingCurve(VehiclePathType vehicleType);
    // Every curve leaving every source, sources in order.
    std::vector<PathCurve> GetAllStartingCurves(VehiclePathType vehicleType) const;
    // A random curve of a random point with leaving curves; an empty list gives an unusable curve.
    std::optional<PathCurve> GetRandomCurve(VehiclePathType vehicleType) const;
    // None until the scene component registers, or when it has no profiles; the curve stays the
    // component's (copy it to keep it).
    const Engine::AnimationCurve* GetRandomSpeedCurve() const;

    // The template position and tangent, quantised to 101 slots per road type (each holding the
    // template's value at the first fraction that fell into it), turned and moved onto the tile.
    // NullReferenceException while no scene component (or no template) is there.
    void EvaluateCityCurve(const World::CityRoadParameters& parameters, float t, Engine::Vector3& position,
                           Engine::Vector3& tangent, Engine::Vector3& up);
    float GetCityCurveLength(CityRoadType roadType) const;
    // The curve's key for path regulation: for a city curve it depends on its template and its
    // starting point only.
    std::int64_t CreateHashForCurve(const PathCurve& curve) const;

    // Reading the graph (diagnostics and tests).
    const std::vector<IntPosition3>* StartingPoints(VehiclePathType vehicleType) const;
    const std::vector<PathCurve>* CurvesStartingFromPoint(VehiclePathType vehicleType, IntPosition3 point) const;
    const std::vector<PathCurve>* CurvesEndingInPoint(VehiclePathType vehicleType, IntPosition3 point) const;
    // (incoming, outgoing); none for a point not registered.
    std::optional<std::pair<std::int32_t, std::int32_t>> PointConnections(VehiclePathType vehicleType,
                                                                          IntPosition3 point) const;
    const std::vector<IntPosition3>& CityEntryPoints() const noexcept { return _cityEntryPoints; }
    const std::vector<IntPosition3>& CityExitPoints() const noexcept { return _cityExitPoints; }
    std::size_t PointCount(VehiclePathType vehicleType) const;

private:
    using CurveList = std::vector<PathCurve>;
    using CurveMap = tsl::ordered_map<IntPosition3, CurveList>;
    using VectorCache = std::array<Engine::Vector3, CACHE_PRECISION + 1>;

    void AddCurve(VehiclePathType vehicleType, const PathCurve& curve);
    void IncreasePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming);
    void DecreasePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming);
    void UpdatePointConnections(VehiclePathType vehicleType, IntPosition3 point, bool incoming, std::int32_t change);
    CurveList* StartList(VehiclePathType vehicleType, IntPosition3 point);
    const CurveList* StartList(VehiclePathType vehicleType, IntPosition3 point) const;
    void StampVisit(VehiclePathType vehicleType, IntPosition3 point);
    void RaisePathRemoved(const PathCurve& curve);
    PathFindingManagerBehaviour& RequireBehaviour() const;

    std::unordered_map<VehiclePathType, std::unordered_map<std::int32_t, std::vector<IntPosition3>>> _xzPoints;
    std::unordered_map<VehiclePathType, std::unordered_map<IntPosition3, std::pair<std::int32_t, std::int32_t>>>
        _points;
    std::unordered_map<VehiclePathType, CurveMap> _splinesStartingFromPoint;
    std::unordered_map<VehiclePathType, CurveMap> _splinesEndingInPoint;
    std::unordered_map<VehiclePathType, std::vector<IntPosition3>> _startingPoints;
    std::array<std::optional<VectorCache>, 4> _cityCurvePositionCache;
    std::array<std::optional<VectorCache>, 4> _cityCurveForwardCache;
    std::unordered_map<VehiclePathType, std::unordered_map<IntPosition3, float>> _nextPointVisitTimes;
    std::vector<IntPosition3> _cityEntryPoints;
    std::vector<IntPosition3> _cityExitPoints;
    IntPosition3 _fallbackIntPosition{0, 0, 0};
    // The breadth-first search's visited marks (a point is visited when it carries the current
    // generation) and its queue, kept so that a search allocates only for points it never met.
    std::unordered_map<IntPosition3, std::uint32_t> _searchMarks;
    std::uint32_t _searchGeneration = 0;
    std::deque<PathFindingPath> _searchQueue;
};

} // namespace Game::Presentation::Managers
