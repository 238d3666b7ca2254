/*
 * Counts node records by class, over the whole grid and over the visible nodes, and turns the
 * visible ones into coloured cubes. GetNodeTypeCount fills two maps keyed by short class name; the
 * info items and the cubes are then made from those maps, so they show the last count and not the
 * present state of the grid.
 */
#include "Grid/Scripts/Debug/GridDebugVisualizer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Time.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"

namespace Grid {

namespace {

// The record's own class name, without its namespace.
std::string ShortClassName(const NodeData& data) {
    // Gives the record's real class, whatever kind it was stored under.
    const char* mangled = typeid(data).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free; on
    // failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = full.rfind("::");
    // Grid::TileBasicNodeData becomes TileBasicNodeData, so the names in the lists must be written
    // without a namespace to match.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

void GridDebugVisualizer::Start() {
    _gridVisualizersManager = Engine::Ref<GridVisualizersManager>(GetComponentInParent<GridVisualizersManager>());
    _allNodeDataTypeCounts.clear();
    _visibleNodeDataTypeCounts.clear();
}

void GridDebugVisualizer::Update() {
    if (!AutoUpdate) return;
    // The refresh frame itself subtracts nothing: with a delay of 1 and frames of 0.25, four
    // frames count down and the fifth refreshes.
    if (_autoUpdateDelayLeft <= 0.0f) {
        RefreshNodesCount();
        _autoUpdateDelayLeft = AutoUpdateDelay;
    } else {
        _autoUpdateDelayLeft -= Engine::Time::DeltaTime();
    }
}

void GridDebugVisualizer::GetNodeTypeCount() {
    const GridVisualizersManager* manager = _gridVisualizersManager.Get();
    const GridData* grid = manager != nullptr ? manager->GetGridData_DEBUG() : nullptr;
    // Leaves before the clearing, so the earlier counts stay when there is no grid.
    if (grid == nullptr) return;
    _allNodeDataTypeCounts.clear();
    _visibleNodeDataTypeCounts.clear();
    // Listed names get an entry even if no record has that class; classes not listed are counted
    // too.
    for (const std::string& name : NodeDataTypes) _allNodeDataTypeCounts[name] = 0;
    for (const auto& column : grid->GridNodes()) {
        for (const GridNode* node : column) {
            for (const auto& data : node->GetAllNodeData()) {
                if (data) ++_allNodeDataTypeCounts[ShortClassName(*data)];
            }
        }
    }
    for (const GridNode* node : manager->GetVisibleNodes_DEBUG()) {
        if (node == nullptr) continue;
        for (const auto& data : node->GetAllNodeData()) {
            if (!data) continue;
            // A set of cells and not a number: two records of one class on a visible node count
            // once here but twice in the overall count.
            auto& cells = _visibleNodeDataTypeCounts[ShortClassName(*data)];
            if (cells.empty()) cells.reserve(9601);
            cells.insert(node->Position());
        }
    }
}

void GridDebugVisualizer::RefreshNodeDataInfos() {
    for (NodeDataInfoItem& item : NodeDataInfoItems) {
        item.CountAll = GetAllCountOfType(item.Name);
        item.CountVisible = GetVisibleCountOfType(item.Name);
    }
}

// A name that was never counted gives 0, as it does for the visible count.
std::int32_t GridDebugVisualizer::GetAllCountOfType(const std::string& nodeDataTypeName) const {
    const auto found = _allNodeDataTypeCounts.find(nodeDataTypeName);
    return found == _allNodeDataTypeCounts.end() ? 0 : found->second;
}

std::int32_t GridDebugVisualizer::GetVisibleCountOfType(const std::string& nodeDataTypeName) const {
    const auto found = _visibleNodeDataTypeCounts.find(nodeDataTypeName);
    return found == _visibleNodeDataTypeCounts.end() ? 0 : static_cast<std::int32_t>(found->second.size());
}

void GridDebugVisualizer::DrawGizmos() {
    // Cleared before the checks, so disabling the visualiser also removes the cubes of the last
    // drawing.
    _drawn.clear();
    if (!IsEnabled || !_gridVisualizersManager) return;
    // Shared by the items of one drawing, so that cubes of different items on the same cell stack
    // up; item order decides which is lowest.
    _nodeDataOnPositionCount.clear();
    _nodeDataOnPositionCount.reserve(1024);
    for (const NodeDataInfoItem& item : NodeDataInfoItems) {
        if (!item.IsEnabled) continue;
        const auto found = _visibleNodeDataTypeCounts.find(item.Name);
        if (found == _visibleNodeDataTypeCounts.end() || found->second.empty()) continue;
        DrawNodeGizmosAt(found->second, item.Color, _nodeDataOnPositionCount);
    }
}

void GridDebugVisualizer::DrawNodeGizmosAt(const GridUtilities::PositionSet& positions, const Engine::Color& color,
                                           std::unordered_map<GridPoint, std::int32_t, GridPointHash>& dataCount) {
    const GridVisualizersManager* manager = _gridVisualizersManager.Get();
    if (manager == nullptr) return;
    const float nodeSize = manager->GetNodeSize();
    const float size = nodeSize * GizmoSize;
    for (const GridPoint& cell : positions) {
        // The first cube on a cell has k = 0 and each further one adds 1. With node size 2 and
        // GizmoSize 0.25 the size is 0.5, and the heights are 0.5, 1.0 and so on, measured from
        // zero and not from the corner's y.
        auto [entry, first] = dataCount.try_emplace(cell, 0);
        if (!first) ++entry->second;
        const std::int32_t k = entry->second;
        const Engine::Vector3 corner = manager->GetWorldPositionFromNodePosition(cell);
        _drawn.push_back(Cube{
            Engine::Vector3(corner.x + nodeSize / 2.0f, static_cast<float>(k + 1) * size, corner.z + nodeSize / 2.0f),
            size, color});
    }
}

} // namespace Grid
