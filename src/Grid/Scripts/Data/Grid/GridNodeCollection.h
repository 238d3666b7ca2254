#pragma once
// A square block of nodes (20 x 20 in a grid with collections) that culling handles at once, with
// the mesh names registered per node-data kind.
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Matrix4x4.h"

namespace Grid {

class GridNode;
class NodeData;

class GridNodeCollection {
public:
    using MeshMatrices = std::map<std::string, std::vector<Engine::Matrix4x4>>;

    GridNodeCollection(std::int32_t size, std::int32_t index);

    // Puts the node at [x][z] of the block (x and z within the block).
    void AddGridNode(GridNode* node, std::int32_t x, std::int32_t z);
    std::int32_t GetIndex() const noexcept { return _index; }
    // [x][z], x and z within the block.
    const std::vector<std::vector<GridNode*>>& GetNodes() const noexcept { return _nodes; }

    bool HasMeshesForNodeType(std::type_index kind) const;
    // The mesh-name map of a registered kind; InvalidOperationException for one not registered
    // (callers ask HasMeshesForNodeType first).
    MeshMatrices& GetMeshesForNodeDataType(std::type_index kind);
    void OnNodeDataTypeAdded(const NodeData* data, std::type_index kind) { AddNodeTypeMeshes(data, kind); }
    void OnNodeDataTypeChanged(const NodeData* data, std::type_index kind) { AddNodeTypeMeshes(data, kind); }

private:
    // Registers the kind and, for a render record, an empty matrix list per mesh name it has; no
    // matrices are copied.
    void AddNodeTypeMeshes(const NodeData* data, std::type_index kind);

    std::vector<std::vector<GridNode*>> _nodes;
    std::unordered_map<std::type_index, MeshMatrices> _nodeDataMeshes;
    std::int32_t _index;
};

} // namespace Grid
