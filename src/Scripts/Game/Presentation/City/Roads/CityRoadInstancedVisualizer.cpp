/*
 * Collects one matrix per road tile, grouped by piece kind, and draws each group with its mesh. A
 * pass runs in a fixed order: ClearMeshMatrices(), ProcessNode() for each tile to show, then
 * RenderMeshes(). ProcessNode() only appends, so without the clearing a tile processed again would
 * be drawn twice.
 */
#include "Scripts/Game/Presentation/City/Roads/CityRoadInstancedVisualizer.h"

#include "Engine/Graphics.h"
#include "Engine/Math/Quaternion.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"

namespace Game::Presentation::City::Roads {

void CityRoadInstancedVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    BaseVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    // Grid data, node size and offset are cached here, so later changes to them show only after
    // another call.
    _gridData = extensions != nullptr ? extensions->GetGridData() : nullptr;
    _nodeSize = gridVisualizersManager != nullptr ? gridVisualizersManager->GetNodeSize() : 0.0f;
    _gridOffset = _gridData != nullptr ? _gridData->GridOffset() : Engine::Vector3();
    // A later pair of the same piece replaces an earlier one.
    for (const CityRoadMeshPair& pair : Meshes) _meshes[pair.cityRoadType] = pair.Mesh;
}

void CityRoadInstancedVisualizer::ProcessNode(Grid::GridNode* gridNode) {
    if (!IsActive || !IsInitialized || gridNode == nullptr) return;
    BaseVisualizer::ProcessNode(gridNode);
    const auto road = gridNode->GetNodeData<CityRoadVisualData>();
    if (!road) return;
    auto [found, created] = _matrices.try_emplace(road->CityRoadType);
    if (created) found->second.reserve(16);
    // For node (3, 2) and a node size of 10 the corner is (30, 0, 20); the grid offset and the
    // piece's own offset are then added.
    const Engine::Vector3 corner(static_cast<float>(gridNode->GetX()) * _nodeSize, 0.0f,
                                 static_cast<float>(gridNode->GetZ()) * _nodeSize);
    found->second.push_back(Engine::Matrix4x4::TRS(corner + _gridOffset + road->PositionOffset,
                                                   Engine::Quaternion::Euler(road->Rotation), road->Scale));
}

void CityRoadInstancedVisualizer::ClearMeshMatrices() {
    BaseVisualizer::ClearMeshMatrices();
    // Empties the lists but keeps the map entries, so the next pass reuses them.
    for (auto& [type, list] : _matrices) list.clear();
}

void CityRoadInstancedVisualizer::RenderMeshes() {
    if (!IsActive || !IsInitialized) return;
    BaseVisualizer::RenderMeshes();
    for (const auto& [type, list] : _matrices) {
        const auto mesh = _meshes.find(type);
        // A kind without a mesh is skipped, though its matrices are still collected.
        if (list.empty() || mesh == _meshes.end() || !mesh->second) continue;
        Engine::Graphics::DrawMeshInstanced(*mesh->second, 0, Material.Get(), list);
    }
}

} // namespace Game::Presentation::City::Roads
