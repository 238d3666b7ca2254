#pragma once
// The trainyard's path finder. Vertex lookup scans the distinct positions in insertion order; a
// request does two lookups, one search over the whole graph and a walk back of at most 1000 steps.
//
// Rebuilding (SetupPoints and RefreshPathfinding again, as the bake does) replaces points and
// vertices and makes a fresh search object; the points of earlier builds stay alive, so paths that
// convoys hold keep valid points.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Model::Trainyard {

class TrainyardPathfindingManager : public TrainPathfindingManager {
public:
    static constexpr int MaxPathfindingSteps = 1000;
    static constexpr std::size_t ResultCapacity = 5099;

    TrainyardPathfindingManager();

    void RefreshPathfinding() override;
    PointList GetPath(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                      bool forceWalkable) override;
    bool PathExists(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                    bool forceWalkable) override;
    const PointList& GetPathfindingPathFromPositions(const Engine::Vector3& from, const Engine::Vector3& to,
                                                     bool forceWalkable, const std::string* convoyHash) override;
    void SetupPoints(const std::vector<RailroadScenePath>& railGridNodePaths) override;
    Train::TrainVertex* GetVertex(const Engine::Vector3& position) override;
    // Null instead of the failure when no vertex matches.
    Train::TrainVertex* FindVertex(const Engine::Vector3& position) const;

    const std::vector<RailroadNavigationPath>& RailroadNavigationPathsPoints() const {
        return _railroadNavigationPathsPoints;
    }
    std::vector<std::vector<Train::TrainVertex*>> DEBUG_GetVertices() const;
    std::vector<Engine::Vector3> DEBUG_GetVicinityPositions() const { return {}; }
    const RailGraph* GraphForTests() const { return _graph.get(); }
    const RailFloodFill* FloodFillForTests() const { return _floodFill.get(); }
    std::size_t DistinctPositionCount() const { return _vertices.size(); }
    std::size_t DirectedEdgeCount() const;

    using TrainPathfindingManager::FindPathFromTo;
    using TrainPathfindingManager::FloodFill;
    const PointList& FindPathFromTo(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex, bool forceWalkable,
                                    const std::string* convoyHash) override;
    void FloodFill(Train::TrainVertex* trainVertex, bool forceWalkable, const std::string* convoyHash) override;

protected:
    void BuildGraph() override;
    const PointList& GetPath(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex,
                             RailFloodFill& floodFill) override;

private:
    // Exact position key; -0 and +0 are one key.
    struct PositionKey {
        float x, y, z;
        friend bool operator==(const PositionKey&, const PositionKey&) = default;
    };
    struct PositionKeyHash {
        std::size_t operator()(const PositionKey& key) const noexcept;
    };
    static PositionKey KeyOf(const Engine::Vector3& position);

    std::unique_ptr<RailFloodFill> _floodFill;
    std::unique_ptr<RailGraph> _graph;
    PointList _path;
    std::vector<RailroadNavigationPath> _railroadNavigationPathsPoints;
    // Points of earlier builds, kept for the paths that still hold them.
    std::vector<std::vector<RailroadNavigationPath>> _retiredPoints;
    tsl::ordered_map<PositionKey, std::vector<Train::TrainVertex*>, PositionKeyHash> _vertices;
    std::vector<std::unique_ptr<Train::TrainVertex>> _vertexStore;
    std::vector<std::unique_ptr<Train::TrainVertex>> _retiredVertices;
};

} // namespace Game::Model::Trainyard
