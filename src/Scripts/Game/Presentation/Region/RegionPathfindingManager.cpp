/*
 * Builds a rail graph out of scene paths and answers path queries on it. SetupPoints has to run
 * before BuildGraph, which reads the point lists it leaves behind. A query turns both positions
 * into vertices, floods from the start, and follows the recorded predecessors back from the
 * destination. The reference-returning queries share the _path buffer, so the next query
 * overwrites what they returned and a caller who keeps a result must copy it.
 */
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"

#include <cstdint>
#include <unordered_set>

#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Region {

using Model::Train::TrainEdge;
using Model::Trainyard::RailroadScenePath;
using Model::Trainyard::TrainyardUtils;

namespace {

// Squared length below which a vicinity answer counts as "none" (the zero vector).
constexpr float NoAnchorSqrMagnitude = 1e-10f;

} // namespace

RegionPathfindingManager::RegionPathfindingManager() { _path.reserve(PathCapacity); }

// The copy cannot share the source's points and vertices, which the source owns and frees. They
// are made again from the scene paths instead, and the graph only if the source has one. IsOneWay
// is taken over in the initializer list because BuildGraph reads it.
RegionPathfindingManager::RegionPathfindingManager(const RegionPathfindingManager& other)
    : Cloneable(other), IsOneWay(other.IsOneWay) {
    _path.reserve(PathCapacity);
    if (other._railroadNavigationPathsPoints.empty()) return;
    SetupPoints(other._scenePaths);
    if (other._graph) BuildGraph();
}

// With anchors at x = 1 and x = 1.6, a position at x = 1.45 gets the first, 0.45 away, although
// the second is only 0.15 away. A distance of exactly 0.5 is out of reach.
Engine::Vector3 RegionPathfindingManager::GetClosestNavigationPointInVicinity(const Engine::Vector3& position) const {
    for (const auto& [anchor, point] : _navigationPointVicinityAnchor) {
        if (Engine::Vector3::Distance(anchor, position) < VicinityDistance) return anchor;
    }
    return Engine::Vector3();
}

Model::Train::NavigationPoint* RegionPathfindingManager::AnchorPointAt(const Engine::Vector3& anchorPosition) const {
    for (const auto& [anchor, point] : _navigationPointVicinityAnchor) {
        // Exact comparison works because callers pass an anchor that was copied unchanged out of
        // this same list.
        if (anchor.x == anchorPosition.x && anchor.y == anchorPosition.y && anchor.z == anchorPosition.z) return point;
    }
    return nullptr;
}

void RegionPathfindingManager::SetupPoints(const std::vector<RailroadScenePath>& railGridNodePaths) {
    if (&railGridNodePaths != &_scenePaths) _scenePaths = railGridNodePaths;
    _railroadNavigationPathsPoints.clear();
    _railroadNavigationPathsPoints.reserve(ScenePathCapacity);
    _navigationPointVicinityAnchor.clear();
    // Ids start again at 0 with each setup, so an id tells points apart only within one build.
    int nextId = 0;
    for (const RailroadScenePath& scenePath : _scenePaths) {
        PointList points;
        points.reserve(ScenePathCapacity);
        for (const Engine::Vector3& position : scenePath.RailroadPath) {
            const Engine::Vector3 anchor = GetClosestNavigationPointInVicinity(position);
            // An anchor exactly at the origin reads as none, as the vicinity answer does.
            if (anchor.SqrMagnitude() < NoAnchorSqrMagnitude) {
                // A merged point keeps the position of its first member, so a chain of close
                // positions does not drift. Of x = 1, 1.4 and 1.8, the second joins the first,
                // while the third is 0.8 from that anchor and starts a new point.
                auto point = std::make_unique<NavigationPoint>(nextId++, position);
                points.push_back(point.get());
                _navigationPointVicinityAnchor.emplace_back(position, point.get());
                _pointStore.push_back(std::move(point));
            } else {
                points.push_back(AnchorPointAt(anchor));
            }
        }
        _railroadNavigationPathsPoints.push_back(std::move(points));
    }
}

RegionPathfindingManager::TrainVertex* RegionPathfindingManager::FirstVertexAt(const Engine::Vector3& position) const {
    auto it = _vertices.find(KeyOf(position));
    if (it == _vertices.end() || it->second.empty()) return nullptr;
    return it->second.front();
}

// Makes the graph in two passes, vertices first and edges second. A point listed by several paths
// gets a vertex for each listing, but edges and lookups use the front one of its position, so
// paths that share a point meet there and the later vertices stay without edges.
void RegionPathfindingManager::BuildGraph() {
    if (!_graph) _graph = std::make_unique<RailGraph>();
    _graph->Clear();
    _vertices.clear();
    // A search object knows only the vertices it was made with: a rebuilt graph needs a new one.
    _floodFill.reset();
    int nextId = 0;
    for (const PointList& path : _railroadNavigationPathsPoints) {
        for (NavigationPoint* point : path) {
            const Engine::Vector3 anchor = GetClosestNavigationPointInVicinity(point->Position());
            if (anchor.SqrMagnitude() < NoAnchorSqrMagnitude) continue;
            auto vertex = std::make_unique<TrainVertex>(nextId++);
            vertex->SetNavigationPoint(AnchorPointAt(anchor));
            _vertices[KeyOf(point->Position())].push_back(vertex.get());
            _graph->AddVertex(vertex.get());
            _vertexStore.push_back(std::move(vertex));
        }
    }
    for (const PointList& path : _railroadNavigationPathsPoints) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            TrainVertex* u = FirstVertexAt(path[i]->Position());
            TrainVertex* v = FirstVertexAt(path[i + 1]->Position());
            // A point that got no vertex (one at the origin) joins nothing.
            if (u == nullptr || v == nullptr) continue;
            std::shared_ptr<TrainEdge> existing;
            // Paths that share a stretch name the same pair again; the edge added first stands.
            if (_graph->GetEdgeBetween(u, v, existing)) continue;
            // The cost is the straight distance between the merged points, which can differ from
            // the distance between the raw scene positions.
            const float cost =
                Engine::Vector3::Distance(u->NavigationPoint()->Position(), v->NavigationPoint()->Position());
            auto edge = std::make_shared<TrainEdge>(u, v, static_cast<double>(cost));
            if (IsOneWay) {
                _graph->AddDirectedEdge(edge);
            } else {
                _graph->AddBidirectionalEdge(edge);
            }
        }
    }
}

// Scans the keys instead of looking one up, because the match allows for small differences that an
// exact key would not: a squared length of 1e-10 is a distance of 0.00001. It throws rather than
// return null, and the queries below use the result unchecked.
RegionPathfindingManager::TrainVertex* RegionPathfindingManager::GetVertex(const Engine::Vector3& position) {
    for (const auto& [key, list] : _vertices) {
        const Engine::Vector3 keyPosition(key.x, key.y, key.z);
        if ((TrainyardUtils::CompareVectorPositions(keyPosition, position) ||
             (keyPosition - position).SqrMagnitude() < NoAnchorSqrMagnitude) &&
            !list.empty()) {
            return list.front();
        }
    }
    throw System::KeyNotFoundException(System::String::Format(
        "TrainPathfindingExtension.GetPathfindingPath: no vertex found at fromPosition:{0}", position.ToString()));
}

void RegionPathfindingManager::FloodFill(TrainVertex* trainVertex, bool forceWalkable, const std::string* convoyHash) {
    if (!_graph) _graph = std::make_unique<RailGraph>();
    if (!_floodFill) _floodFill = std::make_unique<RailFloodFill>(*_graph);
    // Results of the last search must go first, or its predecessors would mix with those of the
    // new start.
    _floodFill->ClearData();
    _floodFill->FloodFillFrom(trainVertex, forceWalkable, convoyHash);
}

const RegionPathfindingManager::PointList& RegionPathfindingManager::FindPathFromTo(TrainVertex* fromVertex,
                                                                                    TrainVertex* toVertex,
                                                                                    bool forceWalkable,
                                                                                    const std::string* convoyHash) {
    FloodFill(fromVertex, forceWalkable, convoyHash);
    // The arguments are swapped on purpose: predecessors lead towards the start of the flood, so
    // the walk sets out from the destination.
    return GetPath(toVertex, fromVertex, *_floodFill, nullptr);
}

const RegionPathfindingManager::PointList& RegionPathfindingManager::GetPath(TrainVertex* fromVertex,
                                                                             TrainVertex* toVertex,
                                                                             RailFloodFill& floodFill) {
    return GetPath(fromVertex, toVertex, floodFill, nullptr);
}

const RegionPathfindingManager::PointList& RegionPathfindingManager::GetPath(TrainVertex* fromVertex,
                                                                             TrainVertex* toVertex,
                                                                             RailFloodFill& floodFill,
                                                                             const TrainVertex* cameFrom) {
    _path.clear();
    _path.push_back(fromVertex->NavigationPoint());
    // A path from a vertex to itself lists its point twice, which keeps it apart from the empty
    // list that means no path.
    if (fromVertex == toVertex) {
        _path.push_back(fromVertex->NavigationPoint());
        return _path;
    }
    auto predecessors = floodFill.Prev.find(fromVertex);
    // A vertex without a predecessor entry was not reached by the flood.
    if (predecessors == floodFill.Prev.end()) {
        _path.clear();
        return _path;
    }
    for (TrainVertex* p : predecessors->second) {
        if (cameFrom != nullptr && p->Id() == cameFrom->Id()) continue;
        if (p == toVertex) {
            _path.push_back(toVertex->NavigationPoint());
            return _path;
        }
        // The sub-path begins with the predecessor itself, so it joins on behind the destination
        // without repeating a point.
        PointList sub = GetPathIterative(p, toVertex, floodFill);
        if (!sub.empty()) {
            _path.insert(_path.end(), sub.begin(), sub.end());
            return _path;
        }
        _path.resize(1);
    }
    // The destination alone must not be left in the buffer, since callers take a non-empty list
    // for a path.
    _path.clear();
    return _path;
}

// The stack's paths share their prefixes: each entry is a node of a tree of (point, parent), so a
// push costs one node instead of a copy of the path so far.
RegionPathfindingManager::PointList RegionPathfindingManager::GetPathIterative(TrainVertex* from, TrainVertex* to,
                                                                               const RailFloodFill& floodFill) const {
    // The parent is an index and not a pointer because push_back may move the nodes; -1 marks the
    // root.
    struct Node {
        TrainVertex* vertex;
        int parent;
    };
    std::vector<Node> nodes;
    std::vector<int> stack;
    std::unordered_set<int> visited;
    nodes.push_back(Node{from, -1});
    stack.push_back(0);
    while (!stack.empty()) {
        const int index = stack.back();
        stack.pop_back();
        TrainVertex* v = nodes[static_cast<std::size_t>(index)].vertex;
        // A vertex can be pushed by several parents before it is popped. The first pop wins, and
        // the others are dropped here, which also ends cycles.
        if (!visited.insert(v->NavigationPoint()->Id()).second) continue;
        if (v == to) {
            PointList path;
            // Following the parents gives the points from the goal back to the root, so the list
            // is turned round before it is returned.
            for (int at = index; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
                path.push_back(nodes[static_cast<std::size_t>(at)].vertex->NavigationPoint());
            }
            return PointList(path.rbegin(), path.rend());
        }
        auto predecessors = floodFill.Prev.find(v);
        if (predecessors == floodFill.Prev.end()) continue;
        const int parent = nodes[static_cast<std::size_t>(index)].parent;
        const Engine::Vector3 last = v->NavigationPoint()->Position();
        Engine::Vector3 d1;
        // The root has no direction of arrival, so each of its predecessors may follow. Beyond it,
        // d1 runs from the parent to this point and d2 from the candidate to this point. On a
        // straight line the two are opposite: x = 1, 2, 3 gives +1 and -1. The helper is asked
        // about the pair in that form, so turning either sign changes the question.
        if (parent >= 0) {
            d1 = Engine::Vector3::Normalize(
                last - nodes[static_cast<std::size_t>(parent)].vertex->NavigationPoint()->Position());
        }
        for (TrainVertex* u : predecessors->second) {
            if (visited.contains(u->NavigationPoint()->Id())) continue;
            if (parent >= 0) {
                const Engine::Vector3 d2 = Engine::Vector3::Normalize(last - u->NavigationPoint()->Position());
                if (!TrainyardUtils::ArePositionsInTheSameDirection(d1, d2)) continue;
            }
            nodes.push_back(Node{u, index});
            // The stack is last in, first out, so the last accepted predecessor is explored first.
            stack.push_back(static_cast<int>(nodes.size()) - 1);
        }
    }
    return {};
}

// No list and an empty list both mean that nothing is blocked, and an empty path is not blocked
// either.
bool RegionPathfindingManager::PathIsBlocked(const PointList& path, const std::vector<Engine::Vector3>* blockedPoints) {
    if (blockedPoints == nullptr || blockedPoints->empty()) return false;
    for (const NavigationPoint* point : path) {
        for (const Engine::Vector3& blocked : *blockedPoints) {
            if (TrainyardUtils::CompareVectorPositions(point->Position(), blocked)) return true;
        }
    }
    return false;
}

// No value means that the path found is blocked, an empty list that there is none. The search
// itself does not know the blocked points, so it is not repeated to look for a way round them. The
// result is a copy of the buffer.
std::optional<RegionPathfindingManager::PointList> RegionPathfindingManager::GetPathfindingPathFromPositions(
    const Engine::Vector3& from, const Engine::Vector3& to, bool forceWalkable, const std::string* convoyHash,
    const std::vector<Engine::Vector3>* blockedPoints) {
    TrainVertex* fromVertex = GetVertex(from);
    TrainVertex* toVertex = GetVertex(to);
    const PointList& path = FindPathFromTo(fromVertex, toVertex, forceWalkable, convoyHash);
    if (blockedPoints != nullptr && !blockedPoints->empty() && PathIsBlocked(path, blockedPoints)) return std::nullopt;
    return path;
}

const RegionPathfindingManager::PointList& RegionPathfindingManager::GetPathfindingPathFromPositions(
    const Engine::Vector3& from, const Engine::Vector3& to, bool forceWalkable, const std::string* convoyHash) {
    TrainVertex* fromVertex = GetVertex(from);
    TrainVertex* toVertex = GetVertex(to);
    return FindPathFromTo(fromVertex, toVertex, forceWalkable, convoyHash);
}

// The new list is independent of the buffer, so later queries leave it alone.
RegionPathfindingManager::PointList RegionPathfindingManager::GetPath(const Engine::Vector3& from,
                                                                      const Engine::Vector3& to,
                                                                      const std::string* convoyHash,
                                                                      bool forceWalkable) {
    const PointList& path = GetPathfindingPathFromPositions(from, to, forceWalkable, convoyHash);
    return PointList(path.rbegin(), path.rend());
}

// Runs a full search and so overwrites the shared buffer. A position without a vertex throws from
// GetVertex instead of giving false.
bool RegionPathfindingManager::PathExists(const Engine::Vector3& from, const Engine::Vector3& to,
                                          const std::string* convoyHash, bool forceWalkable) {
    return !GetPathfindingPathFromPositions(from, to, forceWalkable, convoyHash).empty();
}

std::vector<std::vector<RegionPathfindingManager::TrainVertex*>> RegionPathfindingManager::DEBUG_GetVertices() const {
    std::vector<std::vector<TrainVertex*>> lists;
    lists.reserve(_vertices.size());
    for (const auto& entry : _vertices) lists.push_back(entry.second);
    return lists;
}

std::vector<Engine::Vector3> RegionPathfindingManager::DEBUG_GetVicinityPositions() const {
    std::vector<Engine::Vector3> positions;
    positions.reserve(_navigationPointVicinityAnchor.size());
    for (const auto& entry : _navigationPointVicinityAnchor) positions.push_back(entry.first);
    return positions;
}

} // namespace Game::Presentation::Region
