/*
 * Builds and maintains the car graph of the city from its grid. The city init event stores the
 * grid and adds every road tile; later road events touch the changed tiles and their neighbours,
 * and are ignored until a grid is stored. For a tile, AddNewCityRoad finds which sides touch
 * roads, RegisterCityPointsAndCurves registers an exit and an entry point on those sides, and
 * RegisterCityCurves links each entry to the exits through a rotated template. Points and curves
 * are held by the path finding manager; this class recomputes their positions from the grid when
 * it has to remove them.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/PathFindingManagerBehaviour.h"

#include <unordered_set>

#include "Engine/Random.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

using Game::Model::City::Grid::Data::CityHighwayData;
using Game::Model::City::Grid::Data::CityRoadData;
using Game::Presentation::City::Roads::CityRoadVisualData;
using World::IntPosition3;
using World::VehiclePathType;

namespace {

using Direction = PathFindingManagerBehaviour::Direction;

constexpr std::array<Direction, 4> NeighbourOrder{Direction::Left, Direction::Right, Direction::Down, Direction::Up};

::Grid::GridPoint Neighbour(::Grid::GridPoint position, Direction direction) {
    switch (direction) {
    case Direction::Down: return {position.x, position.y - 1};
    case Direction::Left: return {position.x - 1, position.y};
    case Direction::Up: return {position.x, position.y + 1};
    case Direction::Right: return {position.x + 1, position.y};
    }
    return position;
}

} // namespace

// ---- Template data -----------------------------------------------------------------------------

const Engine::Ref<Engine::SplineContainer>& PathFindingManagerBehaviour::GetCityRoad(CityRoadType roadType) const {
    switch (roadType) {
    case CityRoadType::Straight: return StraightRoad;
    case CityRoadType::LeftTurn: return LeftTurnRoad;
    case CityRoadType::RightTurn: return RightTurnRoad;
    case CityRoadType::UTurn: return UTurnRoad;
    }
    throw System::ArgumentOutOfRangeException("roadType");
}

float PathFindingManagerBehaviour::GetCityRoadSpeed(CityRoadType roadType) const {
    switch (roadType) {
    case CityRoadType::Straight: return StraightRoadSpeed;
    case CityRoadType::LeftTurn: return LeftTurnRoadSpeed;
    case CityRoadType::RightTurn: return RightTurnRoadSpeed;
    case CityRoadType::UTurn: return UTurnRoadSpeed;
    }
    throw System::ArgumentOutOfRangeException("roadType");
}

// The cache is filled once per type and not refreshed, so a template swapped after the first
// request keeps its old length. A missing template throws before anything is cached, so a later
// call tries again.
float PathFindingManagerBehaviour::GetCityRoadLength(CityRoadType roadType) {
    if (const auto cached = _cityRoadLengths.find(roadType); cached != _cityRoadLengths.end()) return cached->second;
    const Engine::SplineContainer* spline = GetCityRoad(roadType).Get();
    if (spline == nullptr) throw System::NullReferenceException();
    const float length = spline->Length();
    _cityRoadLengths.emplace(roadType, length);
    return length;
}

// The pointer refers into SpeedCurves and stays valid only until that list is changed.
const Engine::AnimationCurve* PathFindingManagerBehaviour::GetRandomSpeedCurve() const {
    if (SpeedCurves.empty()) return nullptr;
    return &SpeedCurves[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(SpeedCurves.size())))];
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void PathFindingManagerBehaviour::Start() {
    ManagerBehaviourBase<PathFindingManager>::Start();
    _subscriptions.Add<&PathFindingManagerBehaviour::OnCityInitFinished>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&PathFindingManagerBehaviour::OnRoadsAdded>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&PathFindingManagerBehaviour::OnRoadsRemoved>(SubscriptionEventAggregator(), this);
}

void PathFindingManagerBehaviour::OnDestroy() {
    _subscriptions.Clear();
}

// Looks the manager up afresh on each call and throws when the context or the manager is missing,
// so callers use the result without a check.
PathFindingManager* PathFindingManagerBehaviour::Manager() const {
    PresentationContext* context = Context();
    PathFindingManager* manager = context != nullptr ? context->PathFindingManager() : nullptr;
    if (manager == nullptr) throw System::NullReferenceException();
    return manager;
}

// ---- The city road network ---------------------------------------------------------------------

std::pair<Engine::Vector3, Engine::Vector3> PathFindingManagerBehaviour::GetPointPosition(
    const Engine::Vector3& worldOffsetPosition, bool isUpDown) {
    if (isUpDown) {
        return {worldOffsetPosition + Engine::Vector3(FirstLaneOffset, 0.0f, 0.0f),
                worldOffsetPosition + Engine::Vector3(SecondLaneOffset, 0.0f, 0.0f)};
    }
    return {worldOffsetPosition + Engine::Vector3(0.0f, 0.0f, FirstLaneOffset),
            worldOffsetPosition + Engine::Vector3(0.0f, 0.0f, SecondLaneOffset)};
}

PathFindingManagerBehaviour::SidePoints PathFindingManagerBehaviour::RegisterCityPoints(
    const Engine::Vector3& worldOffsetPosition, bool isUpDown) {
    const auto [first, second] = GetPointPosition(worldOffsetPosition, isUpDown);
    PathFindingManager* manager = Manager();
    const IntPosition3 a = manager->RegisterPoint(VehiclePathType::Car, first);
    const IntPosition3 b = manager->RegisterPoint(VehiclePathType::Car, second);
    return {a, b};
}

// Answers false for positions outside the grid and before a grid is stored, so callers can probe
// the neighbours of edge tiles without bounds checks of their own.
bool PathFindingManagerBehaviour::IsRoadTile(std::int32_t x, std::int32_t z) const {
    if (_gridData == nullptr || x < 0 || z < 0 || x >= _gridData->Width() || z >= _gridData->Height()) return false;
    const ::Grid::GridNode* node = _gridData->GetGridNodeAtPosition(x, z);
    return node != nullptr && node->GetNodeData<CityRoadVisualData>() != nullptr;
}

void PathFindingManagerBehaviour::OnCityInitFinished(const Game::Model::City::CityEvents::CityInitFinishedEvent& evt) {
    if (evt.GridData == nullptr) return;
    _gridData = evt.GridData;
    _nodeSize = evt.NodeSize;
    // Row by row: this order is the registration order of points and curves.
    for (std::int32_t z = 0; z < _gridData->Height(); ++z) {
        for (std::int32_t x = 0; x < _gridData->Width(); ++x) {
            if (IsRoadTile(x, z)) AddNewCityRoad({x, z}, false, false, {});
        }
    }
    TriggerEvent(World::CarEvents::CityPathsInitializedEvent{});
}

// Registers one tile from the current state of its four neighbours. resetAdjacent also rebuilds
// the touching road tiles, except in the ignored directions; resetCurrent clears the tile's curves
// first, for a tile already in the graph.
void PathFindingManagerBehaviour::AddNewCityRoad(::Grid::GridPoint position, bool resetAdjacent, bool resetCurrent,
                                                 const std::set<Direction>& ignoreResetDirections) {
    const ::Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
    const std::shared_ptr<CityHighwayData> highway =
        node != nullptr ? node->GetNodeData<CityHighwayData>() : std::shared_ptr<CityHighwayData>();
    // A tile without highway data counts as allowing U-turns, so a city dead end is not extended
    // below.
    const bool isUTurn = highway ? highway->IsUTurn : true;
    const float height = highway ? highway->Height : 0.0f;

    std::array<bool, 4> available{};
    for (const Direction direction : NeighbourOrder) {
        const ::Grid::GridPoint neighbour = Neighbour(position, direction);
        available[static_cast<std::size_t>(direction)] = IsRoadTile(neighbour.x, neighbour.y);
    }

    // A highway tile that touches a city road tile is a city entry. The directions are collected
    // before the sides are widened below, so they name only real neighbours.
    std::vector<Direction> cityEntryDirections;
    if (highway) {
        for (const Direction direction : NeighbourOrder) {
            if (!available[static_cast<std::size_t>(direction)]) continue;
            const ::Grid::GridPoint neighbour = Neighbour(position, direction);
            const ::Grid::GridNode* other = _gridData->GetGridNodeAtPosition(neighbour);
            if (other != nullptr && other->GetNodeData<CityRoadData>() != nullptr) cityEntryDirections.push_back(direction);
        }
    }
    const bool isCityEntry = !cityEntryDirections.empty();

    // A new tile changes which curves an adjacent one needs: a dead end's U-turn gives way to a
    // straight run, for example. The inner call passes resetAdjacent as false, so the rebuild goes
    // one tile deep and does not spread.
    if (resetAdjacent) {
        for (const Direction direction : NeighbourOrder) {
            if (!available[static_cast<std::size_t>(direction)] || ignoreResetDirections.contains(direction)) continue;
            AddNewCityRoad(Neighbour(position, direction), false, true, {});
        }
    }

    auto& down = available[static_cast<std::size_t>(Direction::Down)];
    auto& left = available[static_cast<std::size_t>(Direction::Left)];
    auto& up = available[static_cast<std::size_t>(Direction::Up)];
    auto& right = available[static_cast<std::size_t>(Direction::Right)];
    // A highway end runs straight on across the grid edge instead of turning.
    if (!isUTurn && (down + left + up + right) == 1) {
        // With only Left touching a road, Left and Right both become true and the tile gets one
        // straight curve each way.
        if (left || right) left = right = true;
        if (down || up) down = up = true;
    }
    RegisterCityPointsAndCurves(isCityEntry, cityEntryDirections, position, down, left, up, right, height,
                                resetCurrent);
}

void PathFindingManagerBehaviour::RegisterCityPointsAndCurves(bool isCityEntry,
                                                              const std::vector<Direction>& cityEntryDirections,
                                                              ::Grid::GridPoint position, bool down, bool left, bool up,
                                                              bool right, float roadHeight, bool reset) {
    // A road tile with no road beside it gets no points and no curves, not even a U-turn.
    if (!down && !left && !up && !right) return;
    const Engine::Vector3 corner = ::Grid::GridUtilities::GetWorldPositionFromGridPosition(position, _nodeSize) +
                                   _gridData->GridOffset() + Engine::Vector3(0.0f, roadHeight, 0.0f);
    SideMap points;
    if (down) {
        const SidePoints lanes = RegisterCityPoints(corner, true);
        // Each pair is (exit, entry). A car coming in through Down drives towards +Z, so its
        // right-hand lane is the one at 8.5.
        points[Direction::Down] = {lanes.first, lanes.second};
    }
    if (left) {
        const SidePoints lanes = RegisterCityPoints(corner, false);
        // Swapped: a car coming in through Left drives towards +X and has the lower Z on its
        // right, so it enters at 3.5 and the exit is at 8.5.
        points[Direction::Left] = {lanes.second, lanes.first};
    }
    if (up) {
        // The far edge is also the Down edge of the tile above. X 8.5 is this tile's exit and that
        // tile's entry, so at equal heights the curves of both tiles meet in the same point.
        const SidePoints lanes = RegisterCityPoints(corner + Engine::Vector3(0.0f, 0.0f, _nodeSize), true);
        points[Direction::Up] = {lanes.second, lanes.first};
    }
    if (right) {
        const SidePoints lanes = RegisterCityPoints(corner + Engine::Vector3(_nodeSize, 0.0f, 0.0f), false);
        points[Direction::Right] = {lanes.first, lanes.second};
    }

    PathFindingManager* manager = Manager();
    // Runs before the new curves are registered, or it would remove them as well. It clears stale
    // links such as the U-turn of a tile that had Down alone and has now gained Up.
    if (reset) {
        std::vector<IntPosition3> entries;
        std::vector<IntPosition3> exits;
        for (const auto& [direction, lanes] : points) {
            exits.push_back(lanes.first);
            entries.push_back(lanes.second);
        }
        manager->UnregisterCurvesBetweenPoints(VehiclePathType::Car, entries, exits);
    }
    if (isCityEntry) {
        for (const Direction direction : cityEntryDirections) {
            const auto side = points.find(direction);
            if (side != points.end()) manager->RegisterCityEntryPoints(side->second.second, side->second.first);
        }
    }
    const Engine::Vector3 centre = corner + Engine::Vector3(_nodeSize / 2.0f, 0.0f, _nodeSize / 2.0f);
    // Must follow the numeric order of Direction, because RegisterCityCurves uses the number of
    // quarter turns both as index here and as side.
    const std::array<bool, 4> sides{down, left, up, right};
    for (const float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) RegisterCityCurves(points, centre, rotation, sides);
}

// Adds the curves that start at one side. The rotation names the side: 270 / 90 = 3 is Right,
// whose left turn leads to (3 + 1) % 4 = 0, Down, its straight run to 1, Left, and its right turn
// to 2, Up.
void PathFindingManagerBehaviour::RegisterCityCurves(const SideMap& points, const Engine::Vector3& worldOffset,
                                                     float yRotation, const std::array<bool, 4>& directionsAvailable) {
    const auto d = static_cast<std::size_t>(yRotation / 90.0f);
    if (!directionsAvailable[d]) return;
    PathFindingManager* manager = Manager();
    const IntPosition3 entry = points.at(static_cast<Direction>(d)).second;
    const auto exitOf = [&](std::size_t side) { return points.at(static_cast<Direction>(side % 4)).first; };
    const auto add = [&](CityRoadType type, IntPosition3 exit) {
        manager->RegisterCityCurve(World::CityRoadParameters(type, yRotation, worldOffset), entry, exit);
    };
    const bool toLeft = directionsAvailable[(d + 1) % 4];
    const bool straight = directionsAvailable[(d + 2) % 4];
    const bool toRight = directionsAvailable[(d + 3) % 4];
    if (toLeft) add(CityRoadType::LeftTurn, exitOf(d + 1));
    if (straight) add(CityRoadType::Straight, exitOf(d + 2));
    if (toRight) add(CityRoadType::RightTurn, exitOf(d + 3));
    // The U-turn is the last resort: it joins a side's entry to that side's own exit when no other
    // side is open.
    if (!toLeft && !straight && !toRight) add(CityRoadType::UTurn, exitOf(d));
}

void PathFindingManagerBehaviour::OnRoadsAdded(const Game::Model::City::CityRoadEvents::GridRoadsAddedEvent& evt) {
    if (_gridData == nullptr) return;
    // Neighbours added by the same event are skipped, as they register themselves in their own
    // turn. With (2,2) and (3,2) added together, (2,2) ignores Right and (3,2) ignores Left.
    std::unordered_set<::Grid::GridPoint, ::Grid::GridPointHash> added(evt.Positions.begin(), evt.Positions.end());
    for (const ::Grid::GridPoint& position : evt.Positions) {
        std::set<Direction> ignore;
        for (const Direction direction : NeighbourOrder) {
            if (added.contains(Neighbour(position, direction))) ignore.insert(direction);
        }
        AddNewCityRoad(position, true, false, ignore);
    }
}

// Takes out the lane points on all four sides of each removed tile, then rebuilds the road tiles
// that bordered them. Neighbours are tested against the grid as it stands during the event, so
// tiles no longer marked as road there are left out.
void PathFindingManagerBehaviour::OnRoadsRemoved(
    const Game::Model::City::CityRoadEvents::GridRoadsRemovedEvent& evt) {
    if (_gridData == nullptr) return;
    PathFindingManager* manager = Manager();
    std::vector<::Grid::GridPoint> rebuild;
    for (const ::Grid::GridPoint& position : evt.Positions) {
        std::vector<::Grid::GridPoint> neighbours;
        for (const Direction direction : NeighbourOrder) {
            const ::Grid::GridPoint neighbour = Neighbour(position, direction);
            if (IsRoadTile(neighbour.x, neighbour.y)) neighbours.push_back(neighbour);
        }
        const Engine::Vector3 corner =
            ::Grid::GridUtilities::GetWorldPositionFromGridPosition(position, _nodeSize) + _gridData->GridOffset();
        const auto remove = [&](const Engine::Vector3& sideCorner, bool isUpDown) {
            const auto [first, second] = GetPointPosition(sideCorner, isUpDown);
            manager->UnregisterPointAndCurves(VehiclePathType::Car, first);
            manager->UnregisterPointAndCurves(VehiclePathType::Car, second);
        };
        remove(corner, false);
        remove(corner + Engine::Vector3(_nodeSize, 0.0f, 0.0f), false);
        remove(corner, true);
        remove(corner + Engine::Vector3(0.0f, 0.0f, _nodeSize), true);
        for (const ::Grid::GridPoint& neighbour : neighbours) {
            if (std::find(rebuild.begin(), rebuild.end(), neighbour) == rebuild.end()) rebuild.push_back(neighbour);
        }
    }
    // Waits until all removed tiles are handled, then registers each listed tile once for the
    // sides it has left. A city tile that had Down and Up and lost Up now finds Down alone and
    // gets a U-turn.
    for (const ::Grid::GridPoint& tile : rebuild) AddNewCityRoad(tile, false, true, {});
}

} // namespace Game::Presentation::Managers
