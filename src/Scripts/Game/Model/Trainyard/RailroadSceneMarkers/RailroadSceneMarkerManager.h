#pragma once
// The bake of a scene's rail markers into rail paths: connect the segments whose ends touch and
// continue each other, walk the connections from the start segments to collect every rail path,
// and hand the paths to the path finder. The game only reads the baked paths (OnSceneStart).
#include <memory>
#include <vector>

#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarker.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailroadScenePath.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"

namespace Game::Model::Trainyard {

class RailroadSceneMarkerManager {
public:
    using Path = std::shared_ptr<std::vector<Engine::Vector3>>;

    TrainPathfindingManager* PathfindingManager = nullptr;
    // The active markers under the rails' root, in hierarchy order.
    std::vector<RailroadSceneMarker*> Markers;
    std::vector<RailroadSceneMarker*> StartRails;
    std::vector<RailroadScenePath> RailroadScenePaths;

    // At scene start: the baked paths, when there are any, go to the path finder.
    void OnSceneStart();
    void DoFullSweep();
    // Initialises and classifies the markers, then connects them. A marker without a usable
    // trajectory is logged and left out of the sweep.
    void GetAllRailroadSceneMarkers();
    void GetAllRailPaths();
    void CreatePathFindingGraph();

    const std::vector<RailroadSceneMarker*>& AllMarkers() const { return allMarkers; }

    // Paths from rail, continuing railPath (which ends at edgePosition). The first branch below a
    // junction extends railPath in place; every later branch stops at the paths of the one before.
    std::vector<Path> GetRailPaths(RailroadSceneMarker* rail, const Engine::Vector3& edgePosition, const Path& railPath,
                                   const std::vector<Path>* pathsFromPreviousConnection);

private:
    void CreateRailsConnections();

    std::vector<RailroadSceneMarker*> straightMarkers;
    std::vector<RailroadSceneMarker*> turnMarkers;
    std::vector<RailroadSceneMarker*> diagonalMarkers;
    std::vector<RailroadSceneMarker*> allMarkers;
};

} // namespace Game::Model::Trainyard
