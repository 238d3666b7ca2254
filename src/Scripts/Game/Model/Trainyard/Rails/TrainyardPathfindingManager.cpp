/*
 * Turns the scene's rail paths into a graph and answers path requests on it. SetupPoints makes the
 * navigation points, BuildGraph merges those at one position into vertices and joins path
 * neighbours by edges, and BuildVertexIndex files the vertex positions for quick lookup. A request
 * looks up both ends, floods the graph from the start and walks back from the target into one
 * shared buffer. After SetupPoints the old graph stays in use until the next build.
 */
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::Trainyard {

using Train::NavigationPoint;
using Train::TrainEdge;
using Train::TrainVertex;

TrainyardPathfindingManager::TrainyardPathfindingManager(Mode mode) : _mode(mode) { _path.reserve(ResultCapacity); }

// Copies the scene paths but no points, vertices or edges: those are linked by raw pointers into
// the other object, so the copy makes its own. It gets a graph only when the other one has one.
TrainyardPathfindingManager::TrainyardPathfindingManager(const TrainyardPathfindingManager& other)
    : Cloneable(other), _mode(other._mode) {
    _path.reserve(ResultCapacity);
    if (other._scenePaths.empty() && other._railroadNavigationPathsPoints.empty()) return;
    SetupPoints(other._scenePaths);
    if (other._graph) RefreshPathfinding();
}

std::size_t TrainyardPathfindingManager::CellKeyHash::operator()(const CellKey& key) const noexcept {
    std::size_t h = static_cast<std::size_t>(key.x);
    h = h * 1000003u ^ static_cast<std::size_t>(key.y);
    h = h * 1000003u ^ static_cast<std::size_t>(key.z);
    return h;
}

// Scales a position and rounds each coordinate to the nearest whole number, so 1.234 at scale 100
// falls in cell 123. Returns false and leaves cell untouched when a coordinate is not finite or
// too large.
bool TrainyardPathfindingManager::CellOf(const Engine::Vector3& position, float scale, CellKey& cell) {
    constexpr double limit = 1e12;
    long long out[3];
    const float coordinates[3] = {position.x, position.y, position.z};
    for (int i = 0; i < 3; ++i) {
        const double scaled = static_cast<double>(coordinates[i]) * static_cast<double>(scale);
        // The limit keeps the value well inside the range of long long; converting a NaN or an
        // out-of-range double would be undefined behaviour.
        if (!std::isfinite(scaled) || std::fabs(scaled) > limit) return false;
        out[i] = static_cast<long long>(std::nearbyint(scaled));
    }
    cell = CellKey{out[0], out[1], out[2]};
    return true;
}

void TrainyardPathfindingManager::SetupPoints(const std::vector<RailroadScenePath>& railGridNodePaths) {
    // The argument may be the stored list itself, which then needs no copy.
    if (&railGridNodePaths != &_scenePaths) _scenePaths = railGridNodePaths;
    // Retired points are kept alive, because the current vertices and path lists already handed
    // out hold raw pointers to them.
    if (!_railroadNavigationPathsPoints.empty()) _retiredPoints.push_back(std::move(_railroadNavigationPathsPoints));
    // A moved-from vector has an unspecified content, so it is emptied explicitly before reuse.
    _railroadNavigationPathsPoints.clear();
    _railroadNavigationPathsPoints.reserve(512);
    // Ids run on from one path to the next, so they are unique within one setup; the next setup
    // starts at 0 again.
    int id = 0;
    for (const RailroadScenePath& scenePath : railGridNodePaths) {
        std::vector<std::unique_ptr<NavigationPoint>> points;
        points.reserve(std::max<std::size_t>(512, scenePath.RailroadPath.size()));
        for (const Engine::Vector3& position : scenePath.RailroadPath) {
            points.push_back(std::make_unique<NavigationPoint>(id, position, -1.0f));
            ++id;
        }
        _railroadNavigationPathsPoints.emplace_back(std::move(points));
    }
}

void TrainyardPathfindingManager::BuildGraph() {
    // The graph object is made once and then only cleared, because the flood fill objects are
    // constructed over it and would otherwise be left with a destroyed graph.
    if (!_graph) _graph = std::make_unique<RailGraph>();
    _graph->Clear();
    _vertices.clear();
    // A search object made before stays, over this same graph object, with the cost table of the
    // vertices it was made with (see the header).
    for (auto& vertex : _vertexStore) _retiredVertices.push_back(std::move(vertex));
    _vertexStore.clear();

    // First pass: one vertex for each distinct position. With paths A-B-C and D-B-E, where both B
    // are the same position, six points give five vertices.
    int nextId = 0;
    for (const RailroadNavigationPath& path : _railroadNavigationPathsPoints) {
        for (const auto& point : path.NavigationPath) {
            auto& list = _vertices[KeyOf(point->Position())];
            if (list.empty()) list.reserve(4);
            const bool known = std::any_of(list.begin(), list.end(), [&](const TrainVertex* vertex) {
                return TrainyardUtils::IsSamePosition(vertex->NavigationPoint()->Position(), point->Position());
            });
            if (known) continue;
            auto vertex = std::make_unique<TrainVertex>(nextId++);
            // The vertex carries the first point found at its position. Later points there get no
            // vertex of their own, so paths crossing here report this first point.
            vertex->SetNavigationPoint(point.get());
            list.push_back(vertex.get());
            _graph->AddVertex(vertex.get());
            _vertexStore.push_back(std::move(vertex));
        }
    }
    // Second pass, run after all vertices exist: each point's key was entered above with at least
    // one vertex, so find and front need no check.
    for (const RailroadNavigationPath& path : _railroadNavigationPathsPoints) {
        for (std::size_t i = 1; i < path.NavigationPath.size(); ++i) {
            const NavigationPoint* previous = path.NavigationPath[i - 1].get();
            const NavigationPoint* current = path.NavigationPath[i].get();
            TrainVertex* a = _vertices.find(KeyOf(previous->Position()))->second.front();
            TrainVertex* b = _vertices.find(KeyOf(current->Position()))->second.front();
            std::shared_ptr<TrainEdge> existing;
            // Paths may share a stretch; neighbours that are already joined do not get a second
            // edge.
            if (_graph->GetEdgeBetween(a, b, existing)) continue;
            const float cost = Engine::Vector3::Distance(previous->Position(), current->Position());
            _graph->AddBidirectionalEdge(std::make_shared<TrainEdge>(a, b, static_cast<double>(cost)));
        }
    }
    // Has to come last, since the index stores places in the finished vertex map.
    BuildVertexIndex();
}

// Files each key's place in the map under the cells a matching query can fall in: its ceiling and
// truncation at whole units, itself and its rounding at hundredths. A key with x = 2.3 goes under
// lattice cells 3 and 2 and grid cell 230 on that axis.
void TrainyardPathfindingManager::BuildVertexIndex() {
    _latticeIndex.clear();
    _gridIndex.clear();
    _indexComplete = true;
    // Counts along with the map's iteration, which follows insertion order, so the number can be
    // used as an offset from begin().
    std::size_t index = 0;
    for (const auto& entry : _vertices) {
        const Engine::Vector3 key(entry.first.x, entry.first.y, entry.first.z);
        CellKey cell;
        bool indexed = CellOf(TrainyardUtils::CeilVector(key), 1.0f, cell);
        if (indexed) _latticeIndex[cell].push_back(index);
        indexed = indexed && CellOf(TrainyardUtils::IntVector(key), 1.0f, cell);
        if (indexed) _latticeIndex[cell].push_back(index);
        indexed = indexed && CellOf(key, 100.0f, cell);
        if (indexed) _gridIndex[cell].push_back(index);
        indexed = indexed && CellOf(TrainyardUtils::RoundVector(key), 100.0f, cell);
        if (indexed) _gridIndex[cell].push_back(index);
        // One key that fits no cell is enough to send all lookups to the linear scan, as the index
        // could miss that key.
        if (!indexed) _indexComplete = false;
        ++index;
    }
}

bool TrainyardPathfindingManager::KeyMatches(std::size_t keyIndex, const Engine::Vector3& position) const {
    const PositionKey& key = (_vertices.begin() + static_cast<std::ptrdiff_t>(keyIndex))->first;
    const Engine::Vector3 keyPosition(key.x, key.y, key.z);
    return TrainyardUtils::CompareVectorPositions(keyPosition, position) ||
           TrainyardUtils::IsSamePosition(keyPosition, position);
}

TrainVertex* TrainyardPathfindingManager::FindVertex(const Engine::Vector3& position) const {
    // Both ways give the same vertex; the reference mode just takes the plain scan.
    if (_mode == Mode::Reference || !_indexComplete) return FindVertexLinear(position);
    return FindVertexIndexed(position);
}

// A key matches when its ceiling or truncation lies within 1e-5 of the query (so the query is
// next to the lattice point nearest to it), or when the key or its rounding does (so the query
// is next to the key's grid cell). Every key that can match is among these candidates; the
// lowest insertion index among those that do match is the answer of the linear scan.
TrainVertex* TrainyardPathfindingManager::FindVertexIndexed(const Engine::Vector3& position) const {
    // The map's size is no valid place and stands for "nothing found yet".
    std::size_t best = _vertices.size();
    auto consider = [&](const std::vector<std::size_t>& candidates) {
        for (std::size_t index : candidates) {
            // Comparing the place first skips the costlier position test for keys that could not
            // win, including a key filed twice in the same cell.
            if (index < best && KeyMatches(index, position)) best = index;
        }
    };
    CellKey cell;
    if (!CellOf(position, 1.0f, cell)) return FindVertexLinear(position);
    // One cell is enough here: ceilings and truncations are whole numbers, so a query within 1e-5
    // of one rounds to exactly that number.
    if (auto it = _latticeIndex.find(cell); it != _latticeIndex.end()) consider(it->second);
    // May fail where the first call passed: a coordinate of 5e10 is within the limit at scale 1
    // but not at scale 100.
    if (!CellOf(position, 100.0f, cell)) return FindVertexLinear(position);
    // Neighbour cells are searched too, since two close values can round apart: 0.004998 falls in
    // cell 0 and 0.005002 in cell 1, though they differ by only 4e-6.
    for (long long dx = -1; dx <= 1; ++dx) {
        for (long long dy = -1; dy <= 1; ++dy) {
            for (long long dz = -1; dz <= 1; ++dz) {
                auto it = _gridIndex.find(CellKey{cell.x + dx, cell.y + dy, cell.z + dz});
                if (it != _gridIndex.end()) consider(it->second);
            }
        }
    }
    if (best == _vertices.size()) return nullptr;
    return (_vertices.begin() + static_cast<std::ptrdiff_t>(best))->second.front();
}

TrainVertex* TrainyardPathfindingManager::FindVertexLinear(const Engine::Vector3& position) const {
    // Runs in insertion order, so when several keys match, the one entered first wins.
    // FindVertexIndexed relies on this rule.
    for (const auto& [key, list] : _vertices) {
        const Engine::Vector3 keyPosition(key.x, key.y, key.z);
        if (TrainyardUtils::CompareVectorPositions(keyPosition, position) ||
            TrainyardUtils::IsSamePosition(keyPosition, position)) {
            return list.front();
        }
    }
    return nullptr;
}

TrainVertex* TrainyardPathfindingManager::GetVertex(const Engine::Vector3& position) {
    TrainVertex* vertex = FindVertex(position);
    if (vertex == nullptr) {
        throw System::KeyNotFoundException(System::String::Format(
            "TrainPathfindingExtension.GetPathfindingPath: no vertex found at fromPosition:{0}", position.ToString()));
    }
    return vertex;
}

// Runs the search from one vertex and leaves the result in the mode's own fill object, where
// WalkBack reads it. The object is made on first use and kept for later requests.
void TrainyardPathfindingManager::FloodFill(TrainVertex* trainVertex, bool forceWalkable,
                                            const std::string* convoyHash) {
    if (_mode == Mode::Reference) {
        if (!_referenceFloodFill) {
            if (!_graph) _graph = std::make_unique<RailGraph>();
            _referenceFloodFill = std::make_unique<Utils::Graph::ReferenceFloodFill<TrainVertex, TrainEdge>>(*_graph);
        }
        _referenceFloodFill->ClearData();
        _referenceFloodFill->FloodFillFrom(trainVertex, forceWalkable, convoyHash);
        return;
    }
    if (!_floodFill) {
        // A request before the first build searches an empty graph. BuildGraph later fills this
        // same object, so the search made here stays attached to it.
        if (!_graph) _graph = std::make_unique<RailGraph>();
        _floodFill = std::make_unique<RailFloodFill>(*_graph);
    }
    // The object still holds the previous request's result, which has to go before a new search.
    _floodFill->ClearData();
    _floodFill->FloodFillFrom(trainVertex, forceWalkable, convoyHash);
}

const TrainPathfindingManager::PointList& TrainyardPathfindingManager::FindPathFromTo(TrainVertex* fromVertex,
                                                                                      TrainVertex* toVertex,
                                                                                      bool forceWalkable,
                                                                                      const std::string* convoyHash) {
    FloodFill(fromVertex, forceWalkable, convoyHash);
    // The ends are swapped on purpose: the search ran from the start, so its links lead from the
    // target back to it.
    if (_mode == Mode::Reference) return WalkBack(toVertex, fromVertex, *_referenceFloodFill);
    return GetPath(toVertex, fromVertex, *_floodFill);
}

// Walks from the request's target (fromVertex) through Next towards the search's start (toVertex).
const TrainPathfindingManager::PointList& TrainyardPathfindingManager::GetPath(TrainVertex* fromVertex,
                                                                               TrainVertex* toVertex,
                                                                               RailFloodFill& floodFill) {
    return WalkBack(fromVertex, toVertex, floodFill);
}

// Follows the links from the target to the search's start and collects the navigation points on
// the way. For a route A-B-C, Next leads from C to B and from B to A, so the buffer holds C, B, A.
template <class Fill>
const TrainPathfindingManager::PointList& TrainyardPathfindingManager::WalkBack(TrainVertex* fromVertex,
                                                                                TrainVertex* toVertex,
                                                                                const Fill& floodFill) {
    _path.clear();
    _path.push_back(fromVertex->NavigationPoint());
    // The same vertex at both ends gives an empty path, so PathExists answers false for it.
    if (fromVertex == toVertex) {
        _path.clear();
        return _path;
    }
    bool reached = false;
    TrainVertex* current = fromVertex;
    // The step limit ends the walk even if the links were to form a loop.
    for (int step = 0; step < MaxPathfindingSteps; ++step) {
        auto next = floodFill.Next.find(current);
        if (next == floodFill.Next.end()) break;
        TrainVertex* v = next->second;
        _path.push_back(v->NavigationPoint());
        if (v->Id() == toVertex->Id()) reached = true;
        if (v == toVertex) break;
        current = v;
    }
    // A walk that stopped short of the start leaves nothing, so callers never see part of a route.
    if (!reached) _path.clear();
    return _path;
}

const TrainPathfindingManager::PointList& TrainyardPathfindingManager::GetPathfindingPathFromPositions(
    const Engine::Vector3& from, const Engine::Vector3& to, bool forceWalkable, const std::string* convoyHash) {
    // Both ends are looked up before the search, so an unknown position throws while the buffer
    // still holds the last path.
    TrainVertex* start = GetVertex(from);
    TrainVertex* target = GetVertex(to);
    return FindPathFromTo(start, target, forceWalkable, convoyHash);
}

TrainPathfindingManager::PointList TrainyardPathfindingManager::GetPath(const Engine::Vector3& from,
                                                                        const Engine::Vector3& to,
                                                                        const std::string* convoyHash,
                                                                        bool forceWalkable) {
    const PointList& shared = GetPathfindingPathFromPositions(from, to, forceWalkable, convoyHash);
    // Copying backwards puts the points in travel order and detaches the list from the shared
    // buffer.
    return PointList(shared.rbegin(), shared.rend());
}

bool TrainyardPathfindingManager::PathExists(const Engine::Vector3& from, const Engine::Vector3& to,
                                             const std::string* convoyHash, bool forceWalkable) {
    // Runs a full request, so it also overwrites the buffer behind a reference returned earlier by
    // GetPathfindingPathFromPositions.
    return !GetPathfindingPathFromPositions(from, to, forceWalkable, convoyHash).empty();
}

// The lists are copies in insertion order of their positions, but the vertices in them still
// belong to this object.
std::vector<std::vector<TrainVertex*>> TrainyardPathfindingManager::DEBUG_GetVertices() const {
    std::vector<std::vector<TrainVertex*>> lists;
    lists.reserve(_vertices.size());
    for (const auto& entry : _vertices) lists.push_back(entry.second);
    return lists;
}

} // namespace Game::Model::Trainyard
