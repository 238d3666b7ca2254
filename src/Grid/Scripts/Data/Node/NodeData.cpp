/*
 * Turns a node's cell, the node size and the grid offset into the matrix that places a tile mesh,
 * stored under the mesh's name.
 */
#include "Grid/Scripts/Data/Node/NodeData.h"

#include "Engine/Math/Quaternion.h"
#include "Grid/Scripts/Data/Node/GridNode.h"

namespace Grid {

void TileBasicNodeData::AddToMeshData(const std::string& tileMeshName, float nodeSize,
                                      const Engine::Vector3& gridOffset, float scale) {
    if (MeshesAndMatrices.find(tileMeshName) == MeshesAndMatrices.end()) CreateMeshData(tileMeshName);
    // A new name stays registered with the identity matrix in this case.
    if (GridNode() == nullptr) return;
    // Overwrites the single element, so a repeated call moves the tile instead of adding another.
    MeshesAndMatrices[tileMeshName][0] = CreateNodeMeshRTSMatrix(nodeSize, gridOffset, scale);
}

Engine::Matrix4x4 TileBasicNodeData::CreateNodeMeshRTSMatrix(float nodeSize, const Engine::Vector3& gridOffset,
                                                             float scale) const {
    const Grid::GridNode* node = GridNode();
    const float x = node != nullptr ? static_cast<float>(node->GetX()) : 0.0f;
    const float z = node != nullptr ? static_cast<float>(node->GetZ()) : 0.0f;
    // Cell (3, 5) with node size 2 and offset (10, 0, 20) lands at (16, 0, 30); a scale of 0.98
    // makes its size 1.96.
    const Engine::Vector3 position(gridOffset.x + x * nodeSize, gridOffset.y, gridOffset.z + z * nodeSize);
    const float size = nodeSize * scale;
    return Engine::Matrix4x4::TRS(position, Engine::Quaternion::identity, Engine::Vector3(size, size, size));
}

} // namespace Grid
