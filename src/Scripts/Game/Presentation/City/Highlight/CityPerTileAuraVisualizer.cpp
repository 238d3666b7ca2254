/*
 * Collects one transform matrix per tile with aura, grouped by material index, and draws the
 * groups instanced. The manager assignment must come first, since it supplies node size, grid
 * offset and the empty groups; ProcessNode then fills them and RenderMeshes draws whatever has
 * gathered. ClearMeshMatrices empties the groups before tiles are collected anew, as ProcessNode
 * only appends.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraVisualizer.h"

#include "Engine/Graphics.h"
#include "Engine/Math/Quaternion.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "System/String.h"

namespace Game::Presentation::City::Highlight {

void CityPerTileAuraVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    BaseVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    _gridData = extensions != nullptr ? extensions->GetGridData() : nullptr;
    _nodeSize = gridVisualizersManager != nullptr ? gridVisualizersManager->GetNodeSize() : 0.0f;
    _gridOffset = _gridData != nullptr ? _gridData->GridOffset() : Engine::Vector3();
    _matrices.clear();
    // Creates the groups for indices 0 to size - 1 up front, with room for 64 tiles before a list
    // has to grow.
    for (int i = 0; i < static_cast<int>(Materials.size()); ++i) _matrices[i].reserve(64);
}

void CityPerTileAuraVisualizer::ProcessNode(Grid::GridNode* gridNode) {
    BaseVisualizer::ProcessNode(gridNode);
    if (!IsActive || !IsInitialized || gridNode == nullptr || Materials.empty()) return;
    const auto aura = gridNode->GetNodeData<Game::Model::City::Grid::Data::CityAuraData>();
    if (!aura) return;
    const std::int32_t total = aura->CalculateTotalStrength();
    if (total <= 0) return;
    const auto count = static_cast<std::int32_t>(Materials.size());
    // With 4 materials, a total of 3 gives index 2, while a total of 6 is capped to index 3 and
    // logged once per visualizer.
    int index = total - 1;
    if (total > count) {
        if (!_isAuraLevelOverflowReported) {
            Log::Error(System::String::Format("Aura level exceeds the number of materials! level: {0}", total));
            _isAuraLevelOverflowReported = true;
        }
        index = count - 1;
    }
    // With node size 2 and a grid offset of 10, a node at x = 3 lands at 16.
    const Engine::Vector3 position(static_cast<float>(gridNode->GetX()) * _nodeSize + _gridOffset.x,
                                   _gridOffset.y + AuraOffsetY,
                                   static_cast<float>(gridNode->GetZ()) * _nodeSize + _gridOffset.z);
    _matrices[index].push_back(Engine::Matrix4x4::TRS(position, Engine::Quaternion::identity,
                                                      Engine::Vector3(_nodeSize, _nodeSize, _nodeSize)));
}

void CityPerTileAuraVisualizer::ClearMeshMatrices() {
    BaseVisualizer::ClearMeshMatrices();
    // The lists keep their keys and capacity for the next pass.
    for (auto& [index, list] : _matrices) list.clear();
}

void CityPerTileAuraVisualizer::RenderMeshes() {
    if (!IsActive || !IsInitialized) return;
    BaseVisualizer::RenderMeshes();
    if (!Mesh) return;
    for (const auto& [index, list] : _matrices) {
        // Materials is public and may have shrunk since the matrices were collected, so the index
        // is checked again.
        if (list.empty() || index >= static_cast<int>(Materials.size())) continue;
        Engine::Graphics::DrawMeshInstanced(*Mesh, 0, Materials[static_cast<std::size_t>(index)].Get(), list);
    }
}

} // namespace Game::Presentation::City::Highlight
