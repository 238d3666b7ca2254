#pragma once
// The path finder over a scene's rail paths: every baked position becomes a navigation point,
// points that share a position join in one vertex of a rail graph, and path requests give the
// navigation points from one position to another for one convoy, honouring or ignoring the locks.
// The trainyard and the region map each have an implementation. A scene component, set up by the
// scene's marker manager; a path finder outside a scene (a test, a tool) is an unattached one.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Game/Model/Train/TrainEdge.h"
#include "Scripts/Game/Model/Train/TrainVertex.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailroadScenePath.h"
#include "Scripts/Utils/Graph/FloodFill.h"
#include "Scripts/Utils/Graph/Graph.h"

namespace Game::Model::Trainyard {

class TrainPathfindingManager : public Engine::Behaviour {
public:
    using PointList = std::vector<Train::NavigationPoint*>;
    using RailGraph = Utils::Graph::Graph<Train::TrainVertex*, std::shared_ptr<Train::TrainEdge>>;
    using RailFloodFill = Utils::Graph::FloodFill<Train::TrainVertex, Train::TrainEdge>;

    ~TrainPathfindingManager() override = default;

    // Builds the graph anew; with DebugLog on, logs the time taken and the vertex and edge counts.
    void RefreshPathfinding();
    // A new list from the vertex at from to the vertex at to, both included; empty without a path.
    virtual PointList GetPath(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                              bool forceWalkable) = 0;
    virtual bool PathExists(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                            bool forceWalkable) = 0;
    // The same path target first, in a buffer the next request overwrites.
    virtual const PointList& GetPathfindingPathFromPositions(const Engine::Vector3& from, const Engine::Vector3& to,
                                                             bool forceWalkable, const std::string* convoyHash) = 0;
    virtual void SetupPoints(const std::vector<RailroadScenePath>& railGridNodePaths) = 0;
    // Fails with System::KeyNotFoundException naming the position when no vertex matches.
    virtual Train::TrainVertex* GetVertex(const Engine::Vector3& position) = 0;

    // Edges of the graph counted per direction; 0 before the first build.
    std::size_t DirectedEdgeCount() const;
    // Positions that hold at least one vertex.
    virtual std::size_t DistinctPositionCount() const = 0;

    bool DebugLog = false;

protected:
    // Exact position key; -0 and +0 are one key.
    struct PositionKey {
        float x, y, z;
        friend bool operator==(const PositionKey&, const PositionKey&) = default;
    };
    struct PositionKeyHash {
        std::size_t operator()(const PositionKey& key) const noexcept;
    };
    // The vertices standing at each exact position, in insertion order.
    using VertexIndex = tsl::ordered_map<PositionKey, std::vector<Train::TrainVertex*>, PositionKeyHash>;
    static PositionKey KeyOf(const Engine::Vector3& position);

    TrainPathfindingManager() = default;
    TrainPathfindingManager(const TrainPathfindingManager&) = default;

    virtual void BuildGraph() = 0;
    // The graph of the last build; null before it.
    virtual const RailGraph* Graph() const = 0;
    virtual const PointList& GetPath(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex,
                                     RailFloodFill& floodFill) = 0;
    virtual const PointList& FindPathFromTo(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex,
                                            bool forceWalkable, const std::string* convoyHash) = 0;
    virtual void FloodFill(Train::TrainVertex* trainVertex, bool forceWalkable, const std::string* convoyHash) = 0;
};

} // namespace Game::Model::Trainyard
