/*
 * Keeps one live visualizer per exact class in an insertion-ordered map and converts between node
 * and world positions for the simple manager. Awake gathers the candidates, then
 * InitializeVisualizer registers them through AddVisualizer and hands each live one its manager.
 * Broadcasts go through CollectVisualizers, which reads the map rather than the gathered list, so
 * a visualizer that was gathered but not registered hears nothing. The grid is reached through the
 * extensions manager on each call, so AssignGridExtensionsManager must come before grid queries
 * can return nodes or apply the grid's offset.
 */
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Grid {

void GridVisualizersManager::Awake() {
    // Appends to whatever the list already holds; nothing is registered until InitializeVisualizer
    // runs.
    for (BaseVisualizer* visualizer : GetComponentsInChildren<BaseVisualizer>())
        VisualizersExtensions.emplace_back(visualizer);
}

void GridVisualizersManager::OnDestroy() {
    if (GridExtensionsManager* extensions = GetGridExtensionsManager()) extensions->DestroyExtensions();
    Broadcast([](BaseVisualizer& visualizer) { visualizer.OnDestroyVisualizer(); });
}

void GridVisualizersManager::AddVisualizer(std::type_index kind, BaseVisualizer* visualizer) {
    const auto found = _gridVisualizerExtensions.find(kind);
    if (found != _gridVisualizerExtensions.end()) {
        Log::Warning(System::String::Format("Node data type of {0} is not null",
                                            visualizer != nullptr ? visualizer->TypeName() : std::string(kind.name())));
        // Erasing and then emplacing moves the kind to the end of the order, so a replacement
        // hears broadcasts last. The old visualizer gets no OnDestroyVisualizer call here, unlike
        // in RemoveVisualizer.
        _gridVisualizerExtensions.erase(found);
    }
    _gridVisualizerExtensions.emplace(kind, Engine::Ref<BaseVisualizer>(visualizer));
}

void GridVisualizersManager::RemoveVisualizer(std::type_index kind) {
    const auto found = _gridVisualizerExtensions.find(kind);
    if (found == _gridVisualizerExtensions.end()) return;
    if (BaseVisualizer* visualizer = found->second.Get()) visualizer->OnDestroyVisualizer();
    // Erased by key, not through found, because OnDestroyVisualizer may have changed the map and
    // made the iterator invalid.
    _gridVisualizerExtensions.erase(kind);
}

void GridVisualizersManager::CollectVisualizers(std::vector<BaseVisualizer*>& list) const {
    list.clear();
    for (const auto& [kind, visualizer] : _gridVisualizerExtensions) {
        // A visualizer that has been destroyed is skipped, but its entry stays in the map.
        if (BaseVisualizer* alive = visualizer.Get()) list.push_back(alive);
    }
}

void SimpleGridVisualizersManager::AssignGridExtensionsManager(GridExtensionsManager* gridExtensionsManager) {
    _gridExtensionManager = Engine::Ref<GridExtensionsManager>(gridExtensionsManager);
}

GridData* SimpleGridVisualizersManager::GetGridData_DEBUG() const {
    return _gridExtensionManager ? _gridExtensionManager->GetGridData() : nullptr;
}

std::vector<GridNode*> SimpleGridVisualizersManager::GetVisibleNodes() const {
    std::vector<GridNode*> nodes;
    const GridData* grid = _gridExtensionManager ? _gridExtensionManager->GetGridData() : nullptr;
    if (grid == nullptr) return nodes;
    for (std::int32_t z = 0; z < grid->Height(); ++z) {
        // Node (x, z) ends up at index z * Width + x: on a grid 3 wide, node (1, 2) is at index 7.
        for (std::int32_t x = 0; x < grid->Width(); ++x) nodes.push_back(grid->GetGridNodeAtPosition(x, z));
    }
    return nodes;
}

Engine::Vector3 SimpleGridVisualizersManager::GetWorldPositionFromNodePosition(const GridPoint& nodePosition) const {
    const GridData* grid = _gridExtensionManager ? _gridExtensionManager->GetGridData() : nullptr;
    const Engine::Vector3 offset = grid != nullptr ? grid->GridOffset() : Engine::Vector3();
    // The node's y runs along world z. With offset (10, 0, 20) and size 6, node (2, 3) gives (22,
    // 0, 38).
    return Engine::Vector3(offset.x + static_cast<float>(nodePosition.x) * GetNodeSize(), offset.y,
                           offset.z + static_cast<float>(nodePosition.y) * GetNodeSize());
}

GridPoint SimpleGridVisualizersManager::GetGridNodePositionFromWorldPosition(
    const Engine::Vector3& worldPosition) const {
    const GridData* grid = _gridExtensionManager ? _gridExtensionManager->GetGridData() : nullptr;
    const Engine::Vector3 offset = grid != nullptr ? grid->GridOffset() : Engine::Vector3();
    // Rounding down, not towards zero, keeps points just outside the grid out of its first row and
    // column. With offset x 10 and size 6, world x 25 gives 2.5 and so 2, while world x 9 gives
    // about -0.17 and so -1.
    return GridPoint(System::Convert::FloorToInt32((worldPosition.x - offset.x) / GetNodeSize()),
                     System::Convert::FloorToInt32((worldPosition.z - offset.z) / GetNodeSize()));
}

void SimpleGridVisualizersManager::InitializeVisualizer() {
    for (const auto& visualizer : VisualizersExtensions) {
        BaseVisualizer* alive = visualizer.Get();
        if (alive == nullptr) continue;
        // The map is not emptied first, so this also stops a second run at the first live
        // visualizer whose class is registered.
        if (_gridVisualizerExtensions.contains(typeid(*alive))) {
            Log::Error(System::String::Format("Visualizer {0} is on the grid twice: no visualizer is assigned",
                                              alive->TypeName()));
            // Those registered before the duplicate stay in the map, but this run assigns the
            // manager to none of them.
            return;
        }
        AddVisualizer(typeid(*alive), alive);
    }
    for (const auto& visualizer : VisualizersExtensions) {
        if (BaseVisualizer* alive = visualizer.Get()) alive->AssignGridVisualizerManager(this);
    }
}

} // namespace Grid
