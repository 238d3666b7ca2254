/*
 * Finds what each camera sees of the grid and keeps the visualisers' matrices in step with it.
 * Each update compares camera positions, projects the view of a moved camera onto the ground, and
 * turns that footprint into cells. The cells are then matched with the map of visible nodes or
 * collections, and what enters or leaves is updated there. After a change the visualisers clear
 * and rebuild their matrices from that map; drawing follows in any case. Until an extensions
 * manager with a grid is assigned, updates do nothing.
 */
#include "Grid/Scripts/Visualization/Grid/GridNodeVisualizersManager.h"

#include <limits>

#include "Engine/Camera.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Grid {

namespace {

// Compared with a squared distance, so a camera has to move about 0.00001 units to count as moved.
constexpr float MovedSquaredDistance = 9.99999944e-11f;

// The hit of the ray on the plane in front of its origin; a ray exactly parallel misses.
bool Hit(const Engine::Plane& plane, const Engine::Ray& ray, Engine::Vector3& point) {
    // Solves for the distance along the ray at which it meets the plane. From height 10 straight
    // down onto the ground plane, vdot is -1 and enter is (-10 - 0) / -1 = 10.
    const float vdot = Engine::Vector3::Dot(ray.Direction(), plane.Normal());
    if (vdot == 0.0f) return false;
    const float enter = (-Engine::Vector3::Dot(ray.Origin(), plane.Normal()) - plane.Distance()) / vdot;
    // Written as a negated comparison so that NaN is rejected too, along with hits behind the
    // origin or exactly at it.
    if (!(enter > 0.0f)) return false;
    point = ray.GetPoint(enter);
    return true;
}

} // namespace

void CameraCullingVisualizersManager::RegisterCameras(const std::vector<Engine::Ref<Engine::Camera>>& cameras) {
    bool any = false;
    for (const auto& camera : cameras) {
        // References that no longer give a camera are passed over, so a list holding nothing else
        // falls back to the main camera just as an empty one does.
        if (Engine::Camera* alive = camera.Get()) {
            RegisterCamera(alive);
            any = true;
        }
    }
    if (!any) RegisterCamera(Engine::Camera::Main());
}

void CameraCullingVisualizersManager::RegisterCamera(Engine::Camera* camera) {
    if (camera == nullptr) return;
    for (const CameraState& state : _cameras) {
        if (state.Camera == camera) return;
    }
    // The infinite start pairs with the test in CheckCameras. With a start of zero, a camera
    // standing at the world origin would not count as moved and would get no first culling.
    const float infinity = std::numeric_limits<float>::infinity();
    CameraState state{
        Engine::Ref<Engine::Camera>(camera), {}, Engine::Vector3(infinity, infinity, infinity), std::nullopt};
    // Room set aside early to spare regrowth while footprints are filled; it is not a limit.
    state.VisibleCells.reserve(9600);
    _cameras.push_back(std::move(state));
}

void CameraCullingVisualizersManager::AssignGridExtensionsManager(GridExtensionsManager* gridExtensionsManager) {
    _gridExtensionManager = Engine::Ref<GridExtensionsManager>(gridExtensionsManager);
    // The far edge is worked out once, here: node size 2 and height 50 put it at z = 100. A grid
    // whose height changes later keeps the old edge until the manager is assigned again.
    const GridData* grid = CurrentGrid();
    const float far = grid != nullptr ? GetNodeSize() * static_cast<float>(grid->Height()) : 0.0f;
    _endPlane = Engine::Plane(Engine::Vector3(0.0f, 0.0f, -1.0f), Engine::Vector3(0.0f, 0.0f, far));
}

void CameraCullingVisualizersManager::InitializeVisualizer() {
    for (const auto& visualizer : VisualizersExtensions) {
        BaseVisualizer* alive = visualizer.Get();
        if (alive == nullptr) continue;
        // typeid of the dereferenced pointer gives the object's actual class, not BaseVisualizer,
        // so different derived visualisers can stand side by side. Those handled before a
        // duplicate stay assigned.
        if (_gridVisualizerExtensions.contains(typeid(*alive))) {
            Log::Error(System::String::Format(
                "Visualizer {0} is on the grid twice: it and the later ones are not assigned", alive->TypeName()));
            return;
        }
        AddVisualizer(typeid(*alive), alive);
        alive->AssignGridVisualizerManager(this);
    }
}

GridData* CameraCullingVisualizersManager::CurrentGrid() const {
    // Asked afresh on each call instead of being stored, so callers must be ready for null
    // whenever there is no extensions manager or it has no grid.
    const GridExtensionsManager* extensions = _gridExtensionManager.Get();
    return extensions != nullptr ? extensions->GetGridData() : nullptr;
}

Engine::Vector3 CameraCullingVisualizersManager::GroundPoint(const Engine::Camera& camera, float viewportX,
                                                             float viewportY) const {
    const Engine::Ray ray = camera.ViewportPointToRay(Engine::Vector3(viewportX, viewportY, 0.0f));
    Engine::Vector3 point;
    // The order matters: the far edge serves only rays that do not come down to the ground ahead.
    // A level ray along +z from (0, 10, 0) misses the ground and, with the edge at z = 100, yields
    // (0, 10, 100), so the point's y need not be 0.
    if (Hit(_groundPlane, ray, point)) return point;
    if (Hit(_endPlane, ray, point)) return point;
    return Engine::Vector3(0.0f, 0.0f, 0.0f);
}

Data::GridBounds CameraCullingVisualizersManager::CameraBounds(const Engine::Camera& camera,
                                                               const Data::GridCameraViewport& viewport) const {
    // The corners go round the image: bottom left, top left, top right, bottom right. Keep this
    // order when changing the call, as the arguments are all of one type and a swap would still
    // compile.
    return Data::GridBounds(
        GroundPoint(camera, viewport.Left, viewport.Bottom), GroundPoint(camera, viewport.Left, viewport.Top),
        GroundPoint(camera, viewport.Right, viewport.Top), GroundPoint(camera, viewport.Right, viewport.Bottom));
}

bool CameraCullingVisualizersManager::CheckCameras(const Data::GridCameraViewport& viewport) {
    // Reset on every call, so IsAnyCameraChanged speaks of the latest check only.
    _isAnyCameraChanged = false;
    for (CameraState& state : _cameras) {
        const Engine::Camera* camera = state.Camera.Get();
        if (camera == nullptr) continue;
        // Position alone is compared; a turn on the spot does not count as a move.
        const Engine::Vector3 position = camera->Transform()->Position();
        const Engine::Vector3 delta = position - state.LastPosition;
        const float squared = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        // An infinite last position gives NaN or infinity: a first check always counts as a move.
        const bool moved = !(squared < MovedSquaredDistance) || ForceRenderAllNextFrame;
        if (!moved) continue;
        CheckNodesInBounds(state, CameraBounds(*camera, viewport));
        // Stored only after a culling, so drifts too small to count add up against the old
        // position until together they pass the threshold.
        state.LastPosition = position;
        _isAnyCameraChanged = true;
    }
    return _isAnyCameraChanged;
}

Engine::Vector3 GridNodeVisualizersManager::GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const {
    const GridData* grid = CurrentGrid();
    const Engine::Vector3 offset = grid != nullptr ? grid->GridOffset() : Engine::Vector3();
    return Engine::Vector3(GetNodeSize() * static_cast<float>(nodePosition.x) + offset.x, 0.0f,
                           GetNodeSize() * static_cast<float>(nodePosition.y) + offset.z);
}

// Undoes GetWorldPositionFromNodePosition, with the grid point's y standing for world z. With size
// 2 and offset 10, x = 17.9 gives 3.95 and so cell 3, while x = 9 gives -0.5 and so cell -1, where
// truncation would give 0.
GridPoint GridNodeVisualizersManager::GetGridNodePositionFromWorldPosition(const Engine::Vector3& worldPosition) const {
    const GridData* grid = CurrentGrid();
    const Engine::Vector3 offset = grid != nullptr ? grid->GridOffset() : Engine::Vector3();
    return GridPoint(System::Convert::FloorToInt32((worldPosition.x - offset.x) / GetNodeSize()),
                     System::Convert::FloorToInt32((worldPosition.z - offset.z) / GetNodeSize()));
}

std::vector<GridNode*> GridNodeVisualizersManager::GetVisibleNodes() const {
    std::vector<GridNode*> nodes;
    CollectVisibleNodes(nodes);
    return nodes;
}

void GridNodeVisualizersManager::CollectVisibleNodes(std::vector<GridNode*>& nodes) const {
    // Cleared before the grid check, so that a caller reusing its list gets an empty one, not last
    // frame's nodes, when there is no grid.
    nodes.clear();
    if (CurrentGrid() == nullptr) return;
    nodes.reserve(_nodeIndexes.size());
    for (const auto& [index, node] : _nodeIndexes) nodes.push_back(node);
}

void GridNodeVisualizersManager::Update() {
    if (CurrentGrid() == nullptr) return;
    // A full re-render works on the nodes already visible and returns before any camera is
    // checked, so a camera move in this frame is picked up in the next. Queued ForceRenderNodes
    // wait as well.
    if (ForceRenderAllNextFrame) {
        CollectVisibleNodes(_frameNodes);
        const std::vector<GridNode*>& visible = _frameNodes;
        Broadcast([](BaseVisualizer& v) { v.ClearMeshMatrices(); });
        // Three separate passes: all nodes are hidden before the first is processed, and all are
        // processed before the first is shown. Queued single nodes further down go through the
        // three steps one node at a time.
        for (GridNode* node : visible) Broadcast([node](BaseVisualizer& v) { v.OnNodeHide(node); });
        for (GridNode* node : visible) Broadcast([node](BaseVisualizer& v) { v.ProcessNode(node); });
        for (GridNode* node : visible) Broadcast([node](BaseVisualizer& v) { v.OnNodeShow(node); });
        ForceRenderAllNextFrame = false;
        Broadcast([](BaseVisualizer& v) { v.RenderMeshes(); });
        return;
    }
    if (!ForceRenderNodes.empty()) {
        // The queue is copied and emptied before the broadcasts, so a node that a visualiser
        // queues in response is kept for the next frame and does not disturb this loop.
        _frameNodes.assign(ForceRenderNodes.begin(), ForceRenderNodes.end());
        ForceRenderNodes.clear();
        for (GridNode* node : _frameNodes) {
            Broadcast([node](BaseVisualizer& v) { v.OnNodeHide(node); });
            Broadcast([node](BaseVisualizer& v) { v.ProcessNode(node); });
            Broadcast([node](BaseVisualizer& v) { v.OnNodeShow(node); });
        }
    }
    // The check itself sends the show and hide calls and changes the visible map, so the nodes
    // have to be collected after it. Matrices are rebuilt for all visible nodes, not just the new
    // ones, because the clear drops everything.
    if (CheckCameras(CameraViewportBounds)) {
        Broadcast([](BaseVisualizer& v) { v.ClearMeshMatrices(); });
        CollectVisibleNodes(_frameNodes);
        for (GridNode* node : _frameNodes) Broadcast([node](BaseVisualizer& v) { v.ProcessNode(node); });
    }
    Broadcast([](BaseVisualizer& v) { v.RenderMeshes(); });
}

void GridNodeVisualizersManager::CheckNodesInBounds(CameraState& camera, const Data::GridBounds& bounds) {
    const GridData* grid = CurrentGrid();
    if (grid == nullptr) return;
    camera.VisibleCells.clear();
    GridUtilities::GetNodePositionsInCamera(bounds, *grid, GetNodeSize(), camera.VisibleCells);
    // The cells of the former footprint are computed again from its stored bounds, since
    // VisibleCells has just been overwritten. If the old cells were 1, 2, 3 and the new are 2, 3,
    // 4, cell 1 is queued to hide and ShowAndHide brings in 4. A first culling has no former
    // bounds and hides nothing.
    if (camera.Bounds) {
        _previousCameraBorderNodes.clear();
        GridUtilities::GetNodePositionsInCamera(*camera.Bounds, *grid, GetNodeSize(), _previousCameraBorderNodes);
        for (const GridPoint& cell : _previousCameraBorderNodes) {
            if (!camera.VisibleCells.contains(cell)) _nodePositionsToHide.insert(cell);
        }
    }
    // Must follow the comparison above, which still needs the old bounds.
    camera.Bounds = bounds;
    ShowAndHide();
}

// Walks the cells of the last culling again, so a node that the grid has since gained under one of
// them is shown without a camera move.
void GridNodeVisualizersManager::RefreshNodesInBounds() { ShowAndHide(); }

void GridNodeVisualizersManager::ShowAndHide() {
    const GridData* grid = CurrentGrid();
    if (grid == nullptr) return;
    for (const CameraState& camera : _cameras) {
        for (const GridPoint& cell : camera.VisibleCells) {
            GridNode* node = grid->GetClosestInBoundsNode(cell.x, cell.y);
            if (node == nullptr) continue;
            // Checking by node index announces a node once, however many cells or cameras lead to
            // it. While a full re-render is pending the check is bypassed and visible nodes are
            // announced again.
            if (_nodeIndexes.contains(node->GetIndex()) && !ForceRenderAllNextFrame) continue;
            _nodeIndexes[node->GetIndex()] = node;
            Broadcast([node](BaseVisualizer& v) { v.OnNodeShow(node); });
        }
    }
    for (const GridPoint& cell : _nodePositionsToHide) {
        GridNode* node = grid->GetClosestInBoundsNode(cell.x, cell.y);
        // A node that is not in the visible map gets no hide call, so the visualisers are not told
        // twice.
        if (node == nullptr || !_nodeIndexes.contains(node->GetIndex())) continue;
        // This erase keeps the order of the remaining entries, on which the order of
        // GetVisibleNodes rests; the map's faster unordered_erase would break it. The entry goes
        // before the broadcast, so a visualiser asking for the visible nodes no longer finds this
        // one.
        _nodeIndexes.erase(node->GetIndex());
        Broadcast([node](BaseVisualizer& v) { v.OnNodeHide(node); });
    }
    _nodePositionsToHide.clear();
}

Engine::Vector3 GridCollectionVisualizersManager::GetWorldPositionFromNodePosition(
    const GridPoint& nodePosition) const {
    return Engine::Vector3(GetNodeSize() * static_cast<float>(nodePosition.x), 0.0f,
                           GetNodeSize() * static_cast<float>(nodePosition.y));
}

GridPoint GridCollectionVisualizersManager::GetGridNodePositionFromWorldPosition(
    const Engine::Vector3& worldPosition) const {
    // Adding half a size centres each cell on its world position. With size 2, cell 0 covers x
    // from -1 up to but not including 1: 0.9 gives 0.95 and cell 0, 1.0 gives exactly 1 and cell
    // 1.
    const float half = GetNodeSize() / 2.0f;
    return GridPoint(System::Convert::FloorToInt32((worldPosition.x + half) / GetNodeSize()),
                     System::Convert::FloorToInt32((worldPosition.z + half) / GetNodeSize()));
}

std::vector<GridNodeCollection*> GridCollectionVisualizersManager::GetVisibleNodeCollections() const {
    std::vector<GridNodeCollection*> collections;
    if (CurrentGrid() == nullptr) return collections;
    for (const auto& [index, collection] : _nodeCollectionIndexes) collections.push_back(collection);
    return collections;
}

// Tells the visualisers only; the node's collection stays in the visible map and is processed
// again at the next rebuild.
void GridCollectionVisualizersManager::HideNode(GridNode* node) {
    Broadcast([node](BaseVisualizer& v) { v.OnNodeHide(node); });
}

void GridCollectionVisualizersManager::Update() {
    if (CurrentGrid() == nullptr) return;
    // Unlike the node manager, this one checks the cameras even when a full re-render is forced,
    // and the flag makes each living camera count as moved.
    const bool moved = CheckCameras(Data::GridCameraViewport(1.0f, 1.0f, 0.0f, 0.0f));
    if (moved || ForceRenderAllNextFrame) {
        Broadcast([](BaseVisualizer& v) { v.ClearMeshMatrices(); });
        for (GridNodeCollection* collection : GetVisibleNodeCollections()) {
            Broadcast([collection](BaseVisualizer& v) { v.ProcessNodeCollection(collection); });
        }
        // Lowered only after the check, which reads the flag. Testing it above as well as moved
        // keeps the rebuild going when there is no camera left to check.
        ForceRenderAllNextFrame = false;
    }
    Broadcast([](BaseVisualizer& v) { v.RenderMeshes(); });
}

void GridCollectionVisualizersManager::CheckNodesInBounds(CameraState& camera, const Data::GridBounds& bounds) {
    const GridData* grid = CurrentGrid();
    if (grid == nullptr) return;
    camera.VisibleCells.clear();
    GridUtilities::GetNodeCollectionPositionsInCamera(bounds, *grid, GetNodeSize(), camera.VisibleCells);
    // What the latest culling saw and this one does not is queued to hide. The set has to be
    // compared before it is replaced below.
    for (const GridPoint& position : _previousNodeCollections) {
        if (!camera.VisibleCells.contains(position)) _nodePositionsToHide.insert(position);
    }
    _previousNodeCollections = camera.VisibleCells;
    camera.Bounds = bounds;
    ShowAndHide();
}

void GridCollectionVisualizersManager::RefreshNodesInBounds() { ShowAndHide(); }

void GridCollectionVisualizersManager::ShowAndHide() {
    const GridData* grid = CurrentGrid();
    if (grid == nullptr) return;
    // Collections are entered without a show call; the visualisers meet them through
    // ProcessNodeCollection in Update. Entering one that is already there leaves its place in the
    // order unchanged.
    for (const CameraState& camera : _cameras) {
        for (const GridPoint& position : camera.VisibleCells) {
            if (GridNodeCollection* collection = grid->GetNodeCollectionAt(position))
                _nodeCollectionIndexes[collection->GetIndex()] = collection;
        }
    }
    for (const GridPoint& position : _nodePositionsToHide) {
        GridNodeCollection* collection = grid->GetNodeCollectionAt(position);
        if (collection == nullptr) continue;
        // The hide call takes a single node, so a collection is hidden by announcing each of its
        // nodes. The collection leaves the visible map only after these calls.
        for (const auto& column : collection->GetNodes()) {
            for (GridNode* node : column) Broadcast([node](BaseVisualizer& v) { v.OnNodeHide(node); });
        }
        _nodeCollectionIndexes.erase(collection->GetIndex());
    }
    _nodePositionsToHide.clear();
}

} // namespace Grid
