#pragma once
// The region scene's path finder. Scene path positions within 0.5 of an earlier one join its
// navigation point, so separate rail paths meet where their points lie close; a graph over the
// points is searched by a flood fill from the start (for the lists of predecessors the convoy may
// leave), then a depth-first walk back from the destination that never turns by more than about
// 25.8 degrees between consecutive points. Results run destination first; GetPath(from, to) turns
// them into travel order.
//
// Lookups (vicinity merge, vertex by position) are linear scans, the first match winning: region
// rails are small. A copy holds the source's scene paths and settings and builds its own points
// when the source had built them.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Presentation::Region {

class RegionPathfindingManager final
    : public Engine::Cloneable<RegionPathfindingManager, Model::Trainyard::TrainPathfindingManager> {
public:
    using TrainVertex = Model::Train::TrainVertex;
    using NavigationPoint = Model::Train::NavigationPoint;

    static constexpr float VicinityDistance = 0.5f;
    static constexpr std::size_t PathCapacity = 5099;
    static constexpr std::size_t ScenePathCapacity = 512;

    RegionPathfindingManager();
    RegionPathfindingManager(const RegionPathfindingManager& other);
    RegionPathfindingManager& operator=(const RegionPathfindingManager&) = delete;

    std::string TypeName() const override { return "RegionPathfindingManager"; }

    // Set in the scene: edges only in the direction of the scene paths.
    bool IsOneWay = false;

    PointList GetPath(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                      bool forceWalkable) override;
    bool PathExists(const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash,
                    bool forceWalkable) override;
    // The path destination first, without blocked points.
    const PointList& GetPathfindingPathFromPositions(const Engine::Vector3& from, const Engine::Vector3& to,
                                                     bool forceWalkable, const std::string* convoyHash) override;
    // The same; none when blockedPoints is non-empty and the path passes one of them.
    std::optional<PointList> GetPathfindingPathFromPositions(const Engine::Vector3& from, const Engine::Vector3& to,
                                                             bool forceWalkable, const std::string* convoyHash,
                                                             const std::vector<Engine::Vector3>* blockedPoints);
    void SetupPoints(const std::vector<Model::Trainyard::RailroadScenePath>& railGridNodePaths) override;
    // The first vertex at the position; KeyNotFoundException naming the position when none.
    TrainVertex* GetVertex(const Engine::Vector3& position) override;

    // The first anchor within reach (not the closest), in anchor order; the zero vector when none.
    Engine::Vector3 GetClosestNavigationPointInVicinity(const Engine::Vector3& position) const;
    static bool PathIsBlocked(const PointList& path, const std::vector<Engine::Vector3>* blockedPoints);

    const PointList& FindPathFromTo(TrainVertex* fromVertex, TrainVertex* toVertex, bool forceWalkable,
                                    const std::string* convoyHash) override;
    void FloodFill(TrainVertex* trainVertex, bool forceWalkable, const std::string* convoyHash) override;
    // The predecessor walk from fromVertex (the destination) to toVertex (the start); a predecessor
    // with cameFrom's id is skipped. Destination first; empty when there is no path.
    const PointList& GetPath(TrainVertex* fromVertex, TrainVertex* toVertex, RailFloodFill& floodFill,
                             const TrainVertex* cameFrom);
    // Depth-first over predecessors from `from` to `to`; a new list, from first, empty when none.
    PointList GetPathIterative(TrainVertex* from, TrainVertex* to, const RailFloodFill& floodFill) const;

    const std::vector<PointList>& RailroadNavigationPathsPoints() const { return _railroadNavigationPathsPoints; }
    std::vector<std::vector<TrainVertex*>> DEBUG_GetVertices() const;
    std::vector<Engine::Vector3> DEBUG_GetVicinityPositions() const;
    std::size_t DistinctPositionCount() const override { return _vertices.size(); }
    const RailGraph* GraphForTests() const { return _graph.get(); }

protected:
    void BuildGraph() override;
    const RailGraph* Graph() const override { return _graph.get(); }
    const PointList& GetPath(TrainVertex* fromVertex, TrainVertex* toVertex, RailFloodFill& floodFill) override;

private:
    NavigationPoint* AnchorPointAt(const Engine::Vector3& anchorPosition) const;
    // Null when no vertex stands at the exact position.
    TrainVertex* FirstVertexAt(const Engine::Vector3& position) const;

    std::vector<Model::Trainyard::RailroadScenePath> _scenePaths;
    // Anchor positions with their points, in creation order.
    std::vector<std::pair<Engine::Vector3, NavigationPoint*>> _navigationPointVicinityAnchor;
    std::vector<PointList> _railroadNavigationPathsPoints;
    // Points and vertices of every build stay alive: paths that convoys hold keep valid points.
    std::vector<std::unique_ptr<NavigationPoint>> _pointStore;
    std::vector<std::unique_ptr<TrainVertex>> _vertexStore;
    VertexIndex _vertices;
    std::unique_ptr<RailGraph> _graph;
    std::unique_ptr<RailFloodFill> _floodFill;
    PointList _path;
};

} // namespace Game::Presentation::Region
