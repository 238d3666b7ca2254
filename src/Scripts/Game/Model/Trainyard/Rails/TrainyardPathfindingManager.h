#pragma once
// The trainyard's path finder. A request does two vertex lookups, one search over the whole graph
// and a walk back of at most 1000 steps.
//
// Vertex lookup gives the first distinct position, in insertion order, that matches the query. It
// goes through an index of the positions' whole-unit ceilings and truncations and of their
// two-decimal grid cells, then applies the matching rule to the candidates only. The reference mode
// scans every position instead and searches with the slot-scanning flood fill; tests and
// benchmarks hold the two modes against each other.
//
// Rebuilding (SetupPoints and RefreshPathfinding again, as the bake does) replaces points and
// vertices; the points and vertices of earlier builds stay alive, so paths that convoys hold keep
// valid points. The search object is made at the first search and kept across rebuilds with the
// cost table of the graph it was made over: vertex ids start at 0 in every build, so a rebuilt
// graph of no more vertices is searched as usual, while a search that meets a vertex beyond that
// table fails with KeyNotFoundException.
//
// A copy shares no state with its source: it holds the source's mode and rail paths, and its own
// points and graph, built when the source had built them.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Model::Trainyard {

class TrainyardPathfindingManager : public Engine::Cloneable<TrainyardPathfindingManager, TrainPathfindingManager> {
public:
    static constexpr int MaxPathfindingSteps = 1000;
    static constexpr std::size_t ResultCapacity = 5099;

    enum class Mode { Indexed, Reference };

    explicit TrainyardPathfindingManager(Mode mode = Mode::Indexed);
    TrainyardPathfindingManager(const TrainyardPathfindingManager& other);
    TrainyardPathfindingManager& operator=(const TrainyardPathfindingManager&) = delete;

    Mode PathfindingMode() const noexcept { return _mode; }
    void SetMode(Mode mode) noexcept { _mode = mode; }
    std::string TypeName() const override { return "TrainyardPathfindingManager"; }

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
    std::size_t DistinctPositionCount() const override { return _vertices.size(); }

    using TrainPathfindingManager::FindPathFromTo;
    using TrainPathfindingManager::FloodFill;
    const PointList& FindPathFromTo(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex, bool forceWalkable,
                                    const std::string* convoyHash) override;
    void FloodFill(Train::TrainVertex* trainVertex, bool forceWalkable, const std::string* convoyHash) override;

protected:
    void BuildGraph() override;
    const RailGraph* Graph() const override { return _graph.get(); }
    const PointList& GetPath(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex,
                             RailFloodFill& floodFill) override;

private:
    struct CellKey {
        long long x, y, z;
        friend bool operator==(const CellKey&, const CellKey&) = default;
    };
    struct CellKeyHash {
        std::size_t operator()(const CellKey& key) const noexcept;
    };
    // Whole-number cell of each coordinate times the scale; false when a coordinate is too large
    // (or not finite) to be indexed.
    static bool CellOf(const Engine::Vector3& position, float scale, CellKey& cell);
    void BuildVertexIndex();
    Train::TrainVertex* FindVertexLinear(const Engine::Vector3& position) const;
    Train::TrainVertex* FindVertexIndexed(const Engine::Vector3& position) const;
    bool KeyMatches(std::size_t keyIndex, const Engine::Vector3& position) const;
    template <class Fill>
    const PointList& WalkBack(Train::TrainVertex* fromVertex, Train::TrainVertex* toVertex, const Fill& floodFill);

    Mode _mode;
    // The rail paths last set up, for copies.
    std::vector<RailroadScenePath> _scenePaths;
    std::unique_ptr<RailFloodFill> _floodFill;
    std::unique_ptr<Utils::Graph::ReferenceFloodFill<Train::TrainVertex, Train::TrainEdge>> _referenceFloodFill;
    // Insertion indices of the distinct positions by the lattice point of their ceiling and
    // truncation, and by their two-decimal grid cell.
    std::unordered_map<CellKey, std::vector<std::size_t>, CellKeyHash> _latticeIndex;
    std::unordered_map<CellKey, std::vector<std::size_t>, CellKeyHash> _gridIndex;
    bool _indexComplete = true;
    std::unique_ptr<RailGraph> _graph;
    PointList _path;
    std::vector<RailroadNavigationPath> _railroadNavigationPathsPoints;
    // Points of earlier builds, kept for the paths that still hold them.
    std::vector<std::vector<RailroadNavigationPath>> _retiredPoints;
    VertexIndex _vertices;
    std::vector<std::unique_ptr<Train::TrainVertex>> _vertexStore;
    std::vector<std::unique_ptr<Train::TrainVertex>> _retiredVertices;
};

} // namespace Game::Model::Trainyard
