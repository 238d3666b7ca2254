/*
 * Builds the grid in its constructor and then serves bounds-checked lookups. Nodes are created
 * first and owned in index order, with a second table of plain pointers for [x][z] access;
 * collections, when requested, are created next and linked to their nodes. Lookups outside the
 * layout give null instead of throwing.
 */
#include "Grid/Scripts/Data/Grid/GridData.h"

#include <algorithm>

#include "System/Exception.h"

namespace Grid {

GridData::GridData(std::int32_t width, std::int32_t height, Engine::Vector3 gridOffset, bool isGridNodeCollectionGrid)
    : _width(width), _height(height), _gridOffset(gridOffset) {
    if (width < 0 || height < 0) throw System::ArgumentOutOfRangeException("A grid's size is never negative.");
    if (isGridNodeCollectionGrid && (width % NodeCollectionSize != 0 || height % NodeCollectionSize != 0)) {
        throw System::ArgumentException(
            "A grid with node collections needs a width and a height that are multiples of 20.");
    }
    // A zero size passes the multiple-of-20 check, since 0 % 20 is 0, and ends here with no nodes,
    // columns or collections.
    if (width == 0 || height == 0) return;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    _gridNodes.reserve(w * h);
    // Columns get their full height up front because the loop below fills them row by row, one
    // entry in each column per row.
    _gridNodeColumns.assign(w, std::vector<GridNode*>(h, nullptr));
    // z must be the outer loop so that a node's place in _gridNodes equals its index: in a grid 40
    // wide, node (5, 2) is number 2 * 40 + 5 = 85.
    for (std::int32_t z = 0; z < height; ++z) {
        for (std::int32_t x = 0; x < width; ++x) {
            _gridNodes.push_back(std::make_unique<GridNode>(x, z, z * width + x, this));
            _gridNodeColumns[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] = _gridNodes.back().get();
        }
    }
    if (!isGridNodeCollectionGrid) return;
    const std::int32_t columns = width / NodeCollectionSize;
    const std::int32_t count = columns * (height / NodeCollectionSize);
    _nodeCollections.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        _nodeCollections.push_back(std::make_unique<GridNodeCollection>(NodeCollectionSize, i));
    for (const auto& node : _gridNodes) {
        const std::int32_t x = node->GetX();
        const std::int32_t z = node->GetZ();
        // Integer division picks the collection and the remainder the cell inside it. In a 40 x 60
        // grid, node (25, 43) goes to collection 2 * 2 + 1 = 5, at local cell (5, 3).
        GridNodeCollection& collection =
            *_nodeCollections[static_cast<std::size_t>((z / NodeCollectionSize) * columns + x / NodeCollectionSize)];
        collection.AddGridNode(node.get(), x % NodeCollectionSize, z % NodeCollectionSize);
        node->AddToNodeCollection(&collection);
    }
}

GridNode* GridData::GetGridNodeAtPosition(std::int32_t x, std::int32_t z) const {
    if (x < 0 || z < 0 || x >= _width || z >= _height) return nullptr;
    return _gridNodeColumns[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
}

GridNode* GridData::GetClosestInBoundsNode(std::int32_t x, std::int32_t z) const {
    if (_gridNodes.empty()) return nullptr;
    // The check above guarantees that both sizes are at least 1, as clamp needs a low bound no
    // greater than the high one. In a grid 10 wide, x = -3 becomes 0 and x = 12 becomes 9.
    return GetGridNodeAtPosition(std::clamp(x, 0, _width - 1), std::clamp(z, 0, _height - 1));
}

std::vector<GridNode*> GridData::GetGridNodesFromGridArea(const GridArea& area) const {
    std::vector<GridNode*> nodes;
    nodes.reserve(area.GetNodePositions().size());
    for (const GridPoint& position : area.GetNodePositions()) nodes.push_back(GetGridNodeAtPosition(position));
    return nodes;
}

GridNodeCollection* GridData::GetNodeCollectionAt(const GridPoint& collectionPosition) const {
    const std::int32_t columns = _width / NodeCollectionSize;
    const std::int32_t rows = _height / NodeCollectionSize;
    // The emptiness test matters for a grid built without collections: at 40 x 40 it still
    // computes 2 columns and 2 rows, though there is nothing to index.
    if (collectionPosition.x < 0 || collectionPosition.y < 0 || collectionPosition.x >= columns ||
        collectionPosition.y >= rows || _nodeCollections.empty()) {
        return nullptr;
    }
    return _nodeCollections[static_cast<std::size_t>(collectionPosition.y * columns + collectionPosition.x)].get();
}

} // namespace Grid
