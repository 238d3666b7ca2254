#pragma once
// A set of cells, walked in the order they were added, with the bottom-left cell it was built
// from ((0, 0) when built otherwise).
#include <cstdint>
#include <vector>

#include <tsl/ordered_set.h>

#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {

class GridNode;

class GridArea {
public:
    using PositionSet = tsl::ordered_set<GridPoint, GridPointHash>;

    GridArea() { _nodePositions.reserve(8); }
    explicit GridArea(PositionSet positions) : _nodePositions(std::move(positions)) {}
    // Every position of a [x][z] node array (null entries skipped).
    explicit GridArea(const std::vector<std::vector<GridNode*>>& nodes);
    // width columns and height rows from source; empty when source is NullVector.
    GridArea(GridPoint source, std::int32_t width, std::int32_t height);
    // size.x columns, size.y rows.
    GridArea(GridPoint source, GridPoint size) : GridArea(source, size.x, size.y) {}
    // The disc of GridUtilities::GetPositionsInRadius.
    GridArea(GridPoint source, float radius);

    // Adds every (x, y) of the rectangle from the source, column by column; nothing for a
    // width or height of 0 or less.
    void GetPositionsFromBottomLeft(std::int32_t width, std::int32_t height);
    const PositionSet& GetNodePositions() const noexcept { return _nodePositions; }
    const GridPoint& Source() const noexcept { return _source; }
    // The surrounding cells that are in the area, in a fixed order; empty when position is not.
    std::vector<GridPoint> GetNeighbours(const GridPoint& position) const;
    bool IsPositionInArea(const GridPoint& position) const { return _nodePositions.contains(position); }
    GridArea& Merge(const GridArea& other);

private:
    PositionSet _nodePositions;
    GridPoint _source{0, 0};
};

} // namespace Grid
