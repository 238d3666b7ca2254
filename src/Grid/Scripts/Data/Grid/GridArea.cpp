/*
 * Builds a set of distinct cells from a node array, a rectangle or a disc, and answers neighbour
 * and merge requests on it. The constructors fill the set that the other methods read, and
 * inserting a cell already present changes neither the set nor its order.
 */
#include "Grid/Scripts/Data/Grid/GridArea.h"

#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"

namespace Grid {

GridArea::GridArea(const std::vector<std::vector<GridNode*>>& nodes) {
    for (const auto& column : nodes) {
        for (const GridNode* node : column) {
            if (node != nullptr) _nodePositions.insert(node->Position());
        }
    }
}

GridArea::GridArea(GridPoint source, std::int32_t width, std::int32_t height) : _source(source) {
    if (source == GridUtilities::NullVector) return;
    GetPositionsFromBottomLeft(width, height);
}

GridArea::GridArea(GridPoint source, float radius)
    : _nodePositions(GridUtilities::GetPositionsInRadius(source, radius)), _source(source) {}

// Adds to whatever the area already holds. From source (2, 3) with width 2 and height 2 the order
// is (2, 3), (2, 4), (3, 3), (3, 4).
void GridArea::GetPositionsFromBottomLeft(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return;
    _nodePositions.reserve(_nodePositions.size() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // 64-bit bounds: a source near the end of the int range must not wrap.
    const std::int64_t endX = static_cast<std::int64_t>(_source.x) + width;
    const std::int64_t endY = static_cast<std::int64_t>(_source.y) + height;
    for (std::int64_t x = _source.x; x < endX; ++x) {
        for (std::int64_t y = _source.y; y < endY; ++y) {
            _nodePositions.insert(GridPoint(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)));
        }
    }
}

std::vector<GridPoint> GridArea::GetNeighbours(const GridPoint& position) const {
    std::vector<GridPoint> neighbours;
    if (!IsPositionInArea(position)) return neighbours;
    const std::int32_t x = position.x;
    const std::int32_t y = position.y;
    // This order fixes the order of the result: the row above, the row below, then left and right.
    // In the 2 x 2 area from (2, 3), that corner yields (2, 4), (3, 4), (3, 3).
    const GridPoint around[] = {{x - 1, y + 1}, {x, y + 1},     {x + 1, y + 1}, {x - 1, y - 1},
                                {x, y - 1},     {x + 1, y - 1}, {x - 1, y},     {x + 1, y}};
    for (const GridPoint& candidate : around) {
        if (IsPositionInArea(candidate)) neighbours.push_back(candidate);
    }
    return neighbours;
}

GridArea& GridArea::Merge(const GridArea& other) {
    // Merging an area with itself would add nothing, and returning here avoids inserting into the
    // set being walked.
    if (&other == this) return *this;
    // New cells go behind the existing ones in the other area's order; the source stays as it was.
    for (const GridPoint& position : other._nodePositions) _nodePositions.insert(position);
    return *this;
}

} // namespace Grid
