#pragma once
// The grid: width x height nodes in the world's x-z plane, addressed [x][z], with index
// z * width + x, and, when asked for, 20 x 20 node collections numbered row by row. The grid owns
// its nodes and collections; records are shared with whoever else holds them.
//
// Node-data notifications reach the listeners of GridNodeDataAdded, GridNodeDataRemoved and
// GridNodeDataChanged in the order they were added, synchronously. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridNodeCollection.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "System/Event.h"

namespace Grid {

class GridData {
public:
    using NodeDataEvent = System::Event<GridNode*, NodeData*>;

    // The collection size of a grid with node collections.
    static constexpr std::int32_t NodeCollectionSize = 20;

    // A grid with node collections needs a width and height that are whole multiples of the
    // collection size: ArgumentException otherwise (a remainder would leave nodes in no collection).
    // A negative size is an ArgumentOutOfRangeException; a zero size makes a grid without nodes.
    GridData(std::int32_t width, std::int32_t height, Engine::Vector3 gridOffset,
             bool isGridNodeCollectionGrid = false);
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    NodeDataEvent GridNodeDataAdded;
    NodeDataEvent GridNodeDataRemoved;
    NodeDataEvent GridNodeDataChanged;

    std::int32_t Width() const noexcept { return _width; }
    std::int32_t Height() const noexcept { return _height; }
    const Engine::Vector3& GridOffset() const noexcept { return _gridOffset; }
    const std::vector<std::unique_ptr<GridNodeCollection>>& NodeCollections() const noexcept {
        return _nodeCollections;
    }

    // Null outside the grid.
    GridNode* GetGridNodeAtPosition(std::int32_t x, std::int32_t z) const;
    GridNode* GetGridNodeAtPosition(const GridPoint& position) const {
        return GetGridNodeAtPosition(position.x, position.y);
    }
    // After clamping into the grid; null only for a grid without nodes.
    GridNode* GetClosestInBoundsNode(std::int32_t x, std::int32_t z) const;
    // One entry per position of the area in its order; null for a position outside the grid.
    std::vector<GridNode*> GetGridNodesFromGridArea(const GridArea& area) const;
    // The collection at column x and row y of the collection layout; null outside it.
    GridNodeCollection* GetNodeCollectionAt(const GridPoint& collectionPosition) const;
    // [x][z]; empty for a grid without nodes.
    const std::vector<std::vector<GridNode*>>& GridNodes() const noexcept { return _gridNodeColumns; }

    void OnGridNodeDataAdded(GridNode* node, NodeData* data) { GridNodeDataAdded.Invoke(node, data); }
    void OnGridNodeDataRemoved(GridNode* node, NodeData* data) { GridNodeDataRemoved.Invoke(node, data); }
    void OnGridNodeDataChanged(GridNode* node, NodeData* data) { GridNodeDataChanged.Invoke(node, data); }

private:
    std::int32_t _width;
    std::int32_t _height;
    // Row by row (the index order); _gridNodeColumns addresses the same nodes [x][z].
    std::vector<std::unique_ptr<GridNode>> _gridNodes;
    std::vector<std::vector<GridNode*>> _gridNodeColumns;
    Engine::Vector3 _gridOffset;
    std::vector<std::unique_ptr<GridNodeCollection>> _nodeCollections;
};

// Owns one grid.
class CommonGrid {
public:
    CommonGrid(std::int32_t width, std::int32_t height, Engine::Vector3 gridOffset, bool isNodeCollectionGrid)
        : _gridData(std::make_unique<GridData>(width, height, gridOffset, isNodeCollectionGrid)) {}
    GridData& GetGridData() const noexcept { return *_gridData; }

private:
    std::unique_ptr<GridData> _gridData;
};

} // namespace Grid
