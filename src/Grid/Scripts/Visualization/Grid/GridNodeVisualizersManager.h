#pragma once
// The visualiser managers that cull per camera: node by node against each registered camera's
// ground footprint (GridNodeVisualizersManager), or by 20 x 20 node collections
// (GridCollectionVisualizersManager). Only a camera whose position moved is culled again; the
// visualisers' matrices are rebuilt after a move or a forced re-render and drawn every frame.
//
// With several cameras, a cell that leaves the footprint of the camera that moved is hidden even
// when another camera still sees it; it is shown again at the next culling of any camera.
#include <cstdint>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Utils/GridBounds.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"

namespace Grid {

class GridNodeCollection;

// What both culling managers share: registered cameras, their footprints and the two planes.
class CameraCullingVisualizersManager : public GridVisualizersManager {
public:
    bool IsAnyCameraChanged() const noexcept { return _isAnyCameraChanged; }

    // A missing or empty list registers the scene's main camera alone.
    void RegisterCameras(const std::vector<Engine::Ref<Engine::Camera>>& cameras) override;
    // A camera registered already is ignored; a new one counts as moved at its first check.
    void RegisterCamera(Engine::Camera* camera) override;
    GridExtensionsManager* GetGridExtensionsManager() const override { return _gridExtensionManager.Get(); }
    void AssignGridExtensionsManager(GridExtensionsManager* gridExtensionsManager) override;
    // Registers and assigns each visualiser in turn; a second one of a class stops there.
    void InitializeVisualizer() override;

    // The ground point under a viewport point: the ground plane's hit in front of the camera, else
    // the far edge's, else the world origin.
    Engine::Vector3 GroundPoint(const Engine::Camera& camera, float viewportX, float viewportY) const;
    Data::GridBounds CameraBounds(const Engine::Camera& camera, const Data::GridCameraViewport& viewport) const;

protected:
    struct CameraState {
        Engine::Ref<Engine::Camera> Camera;
        GridUtilities::PositionSet VisibleCells;
        Engine::Vector3 LastPosition;
        std::optional<Data::GridBounds> Bounds;
    };

    CameraCullingVisualizersManager() = default;
    CameraCullingVisualizersManager(const CameraCullingVisualizersManager&) = default;

    GridData* CurrentGrid() const;
    // Culls every camera that moved; true when any did.
    bool CheckCameras(const Data::GridCameraViewport& viewport);
    virtual void CheckNodesInBounds(CameraState& camera, const Data::GridBounds& bounds) = 0;

    std::vector<CameraState> _cameras;
    Engine::Plane _groundPlane{Engine::Vector3(0.0f, 1.0f, 0.0f), 0.0f};
    Engine::Plane _endPlane{Engine::Vector3(0.0f, 0.0f, -1.0f), 0.0f};
    bool _isAnyCameraChanged = false;
};

class GridNodeVisualizersManager
    : public Engine::Cloneable<GridNodeVisualizersManager, CameraCullingVisualizersManager> {
public:
    // The part of each camera's image culled against; the whole image by default.
    Data::GridCameraViewport CameraViewportBounds{1.0f, 1.0f, 0.0f, 0.0f};

    static Engine::Vector3 GetGridPositionFromCoordinates(std::int32_t x, std::int32_t y, float nodeSize) {
        return Engine::Vector3(static_cast<float>(x) * nodeSize, 0.5f, static_cast<float>(y) * nodeSize);
    }
    // (size * x + offset.x, 0, size * y + offset.z).
    Engine::Vector3 GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const override;
    // Offset subtracted, divided by the size, rounded down.
    GridPoint GetGridNodePositionFromWorldPosition(const Engine::Vector3& worldPosition) const override;
    // The visible nodes, in the order they became visible.
    std::vector<GridNode*> GetVisibleNodes() const;
    // The same into nodes (cleared), for a caller that keeps its list.
    void CollectVisibleNodes(std::vector<GridNode*>& nodes) const;
    std::vector<GridNode*> GetVisibleNodes_DEBUG() const override { return GetVisibleNodes(); }
    GridData* GetGridData_DEBUG() const override { return CurrentGrid(); }
    // The show and hide steps of the culling, without new footprints.
    void RefreshNodesInBounds();

protected:
    void Update() override;
    void CheckNodesInBounds(CameraState& camera, const Data::GridBounds& bounds) override;

private:
    void ShowAndHide();

    // By node index: the visible nodes.
    tsl::ordered_map<std::int32_t, GridNode*> _nodeIndexes;
    GridUtilities::PositionSet _nodePositionsToHide;
    GridUtilities::PositionSet _previousCameraBorderNodes;
    // The nodes a frame's update walks, kept between frames.
    std::vector<GridNode*> _frameNodes;
};

class GridCollectionVisualizersManager
    : public Engine::Cloneable<GridCollectionVisualizersManager, CameraCullingVisualizersManager> {
public:
    static constexpr std::int32_t NODE_COLLECTION_SIZE = GridData::NodeCollectionSize;

    bool CullsByNodeCollections() const override { return true; }
    // (size * x, 0, size * y): no offset.
    Engine::Vector3 GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const override;
    // floor((w + size / 2) / size) on x and z.
    GridPoint GetGridNodePositionFromWorldPosition(const Engine::Vector3& worldPosition) const override;
    // The visible collections, in the order they became visible.
    std::vector<GridNodeCollection*> GetVisibleNodeCollections() const;
    // A hide broadcast for one node.
    void HideNode(GridNode* node);
    void RefreshNodesInBounds();

protected:
    void Update() override;
    void CheckNodesInBounds(CameraState& camera, const Data::GridBounds& bounds) override;

private:
    void ShowAndHide();

    tsl::ordered_map<std::int32_t, GridNodeCollection*> _nodeCollectionIndexes;
    GridUtilities::PositionSet _nodePositionsToHide;
    GridUtilities::PositionSet _previousNodeCollections;
};

} // namespace Grid
