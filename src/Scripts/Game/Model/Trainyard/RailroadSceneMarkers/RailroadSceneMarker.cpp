/*
 * Converts a marker's local trajectory to world space and stores it twice, once for each direction
 * of travel, keyed by the end it starts from. Directions and path lookups read that stored data,
 * so they give zero vectors, null or empty lists until InitializeData has succeeded. The world end
 * points are computed from the trajectory and matrix on each call and do not need it. Connections
 * are added afterwards by the manager.
 */
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarker.h"

#include <algorithm>

#include "Engine/Logger.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Model::Trainyard {

bool RailroadSceneMarker::InitializeData() {
    auto& logger = Engine::Debug::DefaultLogger();
    if (!TrajectoryMesh) {
        logger.Log("trajectory mesh is null for " + Name);
        return false;
    }
    _edgePointToPath.clear();
    // Two points are the least that give a direction: the direction getters index points[1] and
    // points[size - 2] without checking.
    if (TrajectoryMesh->size() < 2) {
        logger.Log(Engine::LogType::Error, "trajectory mesh of " + Name + " has fewer than two vertices");
        return false;
    }
    std::vector<Engine::Vector3> world;
    world.reserve(TrajectoryMesh->size());
    for (const Engine::Vector3& local : *TrajectoryMesh) world.push_back(LocalToWorld.MultiplyPoint3x4(local));
    // Equal ends would give both entries the same key, and a lookup would then always return the
    // forward list.
    if (world.front().Equals(world.back())) {
        logger.Log(Engine::LogType::Error, "trajectory mesh of " + Name + " begins where it ends");
        return false;
    }
    // The list is copied, not moved, because the reversed list and the second key are still read
    // from it below.
    _edgePointToPath.emplace_back(world.front(), world);
    std::vector<Engine::Vector3> reversed(world.rbegin(), world.rend());
    _edgePointToPath.emplace_back(world.back(), std::move(reversed));
    // Connections from an earlier sweep are dropped here, so all markers must be initialized
    // before any two are connected.
    _connections.clear();
    return true;
}

void RailroadSceneMarker::AddConnection(RailroadSceneMarker* marker) {
    // The manager offers the same pair more than once, so repeats are ignored; the order of first
    // arrival is kept.
    if (std::find(_connections.begin(), _connections.end(), marker) == _connections.end())
        _connections.push_back(marker);
}

Engine::Vector3 RailroadSceneMarker::GetMeshStartPoint() const {
    // With no points the result is the local origin, which the world getters then place through
    // LocalToWorld.
    return TrajectoryMesh && !TrajectoryMesh->empty() ? TrajectoryMesh->front() : Engine::Vector3::zero;
}

Engine::Vector3 RailroadSceneMarker::GetMeshEndPoint() const {
    return TrajectoryMesh && !TrajectoryMesh->empty() ? TrajectoryMesh->back() : Engine::Vector3::zero;
}

Engine::Vector3 RailroadSceneMarker::GetMeshStartWorldPoint() const {
    return LocalToWorld.MultiplyPoint3x4(GetMeshStartPoint());
}

Engine::Vector3 RailroadSceneMarker::GetMeshEndWorldPoint() const {
    return LocalToWorld.MultiplyPoint3x4(GetMeshEndPoint());
}

Engine::Vector3 RailroadSceneMarker::GetRailDirectionFromStart() const {
    if (_edgePointToPath.empty()) return Engine::Vector3::zero;
    const auto& points = _edgePointToPath.front().second;
    return Engine::Vector3::Normalize(points[1] - points[0]);
}

Engine::Vector3 RailroadSceneMarker::GetRailDirectionFromEnd() const {
    if (_edgePointToPath.empty()) return Engine::Vector3::zero;
    // Uses the forward list, reading it from its far end. For a track from (0, 0, 0) to (2, 0, 0)
    // this gives (-1, 0, 0), while the start gives (1, 0, 0).
    const auto& points = _edgePointToPath.front().second;
    return Engine::Vector3::Normalize(points[points.size() - 2] - points.back());
}

const std::vector<Engine::Vector3>* RailroadSceneMarker::GetMarkerPathFromEdgePoint(
    const Engine::Vector3& connectionPoint) const {
    for (const auto& [edge, points] : _edgePointToPath) {
        // The start is tested first, so it wins if the point is within range of both ends. The
        // returned pointer leads into this marker's stored data and is invalid after the next
        // InitializeData.
        if (TrainyardUtils::ArePositionsWithinRange(edge, connectionPoint)) return &points;
    }
    return nullptr;
}

const std::vector<Engine::Vector3>* RailroadSceneMarker::FindPathByExactEdge(const Engine::Vector3& edge) const {
    for (const auto& [key, points] : _edgePointToPath) {
        // Exact comparison: a neighbour's end that merely lies within joint range may find nothing
        // here.
        if (key.Equals(edge)) return &points;
    }
    return nullptr;
}

std::vector<Engine::Vector3> RailroadSceneMarker::GetPathFromStartPoint(const Engine::Vector3& startPoint) const {
    const auto* points = FindPathByExactEdge(startPoint);
    return points != nullptr ? *points : std::vector<Engine::Vector3>{};
}

Engine::Vector3 RailroadSceneMarker::GetStartPoint(const Engine::Vector3& startPosition) const {
    const auto* points = FindPathByExactEdge(startPosition);
    return points != nullptr && !points->empty() ? points->front() : Engine::Vector3::zero;
}

Engine::Vector3 RailroadSceneMarker::GetEndPoint(const Engine::Vector3& startPosition) const {
    const auto* points = FindPathByExactEdge(startPosition);
    return points != nullptr && !points->empty() ? points->back() : Engine::Vector3::zero;
}

Engine::Color RailroadSceneMarker::GetMarkerColor() const {
    switch (RailroadSceneMarkerType) {
    case RailroadSceneMarkerEnum::STRAIGHT: return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    case RailroadSceneMarkerEnum::TURN: return Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    // DIAGONAL also takes this branch.
    default: return Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    }
}

} // namespace Game::Model::Trainyard
