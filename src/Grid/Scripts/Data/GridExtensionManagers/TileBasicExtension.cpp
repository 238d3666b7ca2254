/*
 * Goes through the nodes once at set-up, adding a record to each and then filling it mesh by mesh.
 */
#include "Grid/Scripts/Data/GridExtensionManagers/TileBasicExtension.h"

#include <memory>

#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridData.h"

namespace Grid {

void TileBasicExtension::InitializeExtension(GridData& gridData, float nodeSize, GridExtensionsManager&) {
    CreateTilesInArea(gridData, nodeSize);
}

void TileBasicExtension::CreateTilesInArea(GridData& gridData, float nodeSize) {
    const GridArea area(gridData.GridNodes());
    for (GridNode* node : gridData.GetGridNodesFromGridArea(area)) {
        if (node != nullptr) AddTileMeshToNode(*node, nodeSize, gridData.GridOffset());
    }
}

void TileBasicExtension::AddTileMeshToNode(GridNode& gridNode, float nodeSize, const Engine::Vector3& gridOffset) {
    // Added while still without meshes, because AddToMeshData writes no matrix until the record
    // has its node.
    auto tile = gridNode.AddNodeData<TileBasicNodeData>(std::make_shared<TileBasicNodeData>());
    for (const auto& mesh : Meshes) {
        tile->AddToMeshData(mesh.Name, nodeSize, gridOffset, NodeScale);
        // The added notification came before any mesh name existed, so each name is announced by a
        // change: three meshes raise three.
        gridNode.OnNodeDataChanged(tile.get());
    }
}

} // namespace Grid
