#pragma once
// One length of track laid out by hand (straight, turn or diagonal) with its trajectory: the ordered
// points along the track in the marker's own coordinates, placed in the world by its transform.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "System/Enum.h"

namespace Game::Model::Trainyard {

enum class RailroadSceneMarkerEnum : int { STRAIGHT = 0, TURN = 1, DIAGONAL = 2 };
SYSTEM_ENUM(RailroadSceneMarkerEnum, STRAIGHT, TURN, DIAGONAL)

class RailroadSceneMarker {
public:
    using PathByEdge = std::vector<std::pair<Engine::Vector3, std::vector<Engine::Vector3>>>;

    std::string Name;
    RailroadSceneMarkerEnum RailroadSceneMarkerType = RailroadSceneMarkerEnum::STRAIGHT;
    // The trajectory's points in the marker's coordinates; absent when the marker has no trajectory.
    std::optional<std::vector<Engine::Vector3>> TrajectoryMesh;
    Engine::Matrix4x4 LocalToWorld = Engine::Matrix4x4::identity;

    // Fills EdgePointToPath: the first point's world position maps to every point from first to
    // last, then the last point's to every point from last to first. False (with a log line) when
    // the trajectory is missing, has fewer than two points or begins where it ends.
    bool InitializeData();
    const PathByEdge& EdgePointToPath() const { return _edgePointToPath; }

    void AddConnection(RailroadSceneMarker* marker);
    const std::vector<RailroadSceneMarker*>& Connections() const { return _connections; }

    Engine::Vector3 GetMeshStartWorldPoint() const;
    Engine::Vector3 GetMeshEndWorldPoint() const;
    Engine::Vector3 GetMeshStartPoint() const;
    Engine::Vector3 GetMeshEndPoint() const;
    // Unit vectors from the segment's ends into the segment.
    Engine::Vector3 GetRailDirectionFromStart() const;
    Engine::Vector3 GetRailDirectionFromEnd() const;
    // The segment's points from the end that touches the point (within range), or null.
    const std::vector<Engine::Vector3>* GetMarkerPathFromEdgePoint(const Engine::Vector3& connectionPoint) const;
    // By the exact end point, not within range: the segment's points from that end (a new empty
    // list for any other point), and their first and last (the zero vector for any other point).
    std::vector<Engine::Vector3> GetPathFromStartPoint(const Engine::Vector3& startPoint) const;
    Engine::Vector3 GetStartPoint(const Engine::Vector3& startPosition) const;
    Engine::Vector3 GetEndPoint(const Engine::Vector3& startPosition) const;
    // The colour the marker's type is drawn in: red straight, green turn, blue any other.
    Engine::Color GetMarkerColor() const;

private:
    const std::vector<Engine::Vector3>* FindPathByExactEdge(const Engine::Vector3& edge) const;

    PathByEdge _edgePointToPath;
    std::vector<RailroadSceneMarker*> _connections;
};

} // namespace Game::Model::Trainyard
