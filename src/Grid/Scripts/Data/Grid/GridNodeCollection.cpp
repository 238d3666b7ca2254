/*
 * Keeps a block of pointers to nodes it does not own and, beside it, the mesh names known for each
 * node-data kind.
 */
#include "Grid/Scripts/Data/Grid/GridNodeCollection.h"

#include "Grid/Scripts/Data/Node/NodeData.h"
#include "System/Exception.h"

namespace Grid {

GridNodeCollection::GridNodeCollection(std::int32_t size, std::int32_t index)
    : _nodes(static_cast<std::size_t>(size), std::vector<GridNode*>(static_cast<std::size_t>(size), nullptr)),
      _index(index) {}

void GridNodeCollection::AddGridNode(GridNode* node, std::int32_t x, std::int32_t z) {
    // The range test of x has to come before the one of z, which uses x to index the outer vector.
    if (x < 0 || z < 0 || static_cast<std::size_t>(x) >= _nodes.size() ||
        static_cast<std::size_t>(z) >= _nodes[static_cast<std::size_t>(x)].size()) {
        throw System::IndexOutOfRangeException();
    }
    _nodes[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] = node;
}

bool GridNodeCollection::HasMeshesForNodeType(std::type_index kind) const {
    return _nodeDataMeshes.find(kind) != _nodeDataMeshes.end();
}

GridNodeCollection::MeshMatrices& GridNodeCollection::GetMeshesForNodeDataType(std::type_index kind) {
    const auto found = _nodeDataMeshes.find(kind);
    if (found == _nodeDataMeshes.end())
        throw System::InvalidOperationException("No meshes are registered for this node-data kind.");
    return found->second;
}

void GridNodeCollection::AddNodeTypeMeshes(const NodeData* data, std::type_index kind) {
    // The index operator registers the kind even for a null record or one without meshes, so
    // HasMeshesForNodeType is true from here on.
    MeshMatrices& meshes = _nodeDataMeshes[kind];
    if (const auto* render = dynamic_cast<const RenderNodeData*>(data)) {
        // A name already present keeps its matrix list; names that a changed record has lost stay
        // registered.
        for (const auto& [name, matrices] : render->MeshesAndMatrices) meshes.try_emplace(name);
    }
}

} // namespace Grid
