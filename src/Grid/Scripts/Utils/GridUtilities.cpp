/*
 * Converts between world points and cells, and builds sets of cells from walks, discs and camera
 * footprints. The camera path has two stages that meet in one shared set of buffers: first the
 * four edges of the footprint are walked, clamped into the grid and indexed by row and column,
 * then each row of the bounding box is filled between its outermost border cells. The second stage
 * reads whatever the first left behind, so the border has to be rebuilt whenever the bounds, the
 * grid or the node size change. Steps and differences between cells are computed in 64 bits, so
 * that coordinates near the int limits do not wrap.
 */
#include "Grid/Scripts/Utils/GridUtilities.h"

#include <algorithm>
#include <cstdlib>

#include "Grid/Scripts/Utils/VisualizerUtilities.h"
#include "System/Convert.h"

namespace Grid {

namespace {

// Whether (x, y), computed in 64 bits, is a cell of the grid.
bool InGrid(std::int64_t x, std::int64_t y, const GridData& grid) {
    return x >= 0 && y >= 0 && x < grid.Width() && y < grid.Height();
}

// Narrows without a check, so the caller must already know that both values fit in 32 bits.
GridPoint Cell(std::int64_t x, std::int64_t y) {
    return GridPoint(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

// Adds (x, y) when it is a representable cell; a walk or padding past the int range adds nothing
// there instead of wrapping.
void AddCell(GridUtilities::PositionSet& set, std::int64_t x, std::int64_t y) {
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;
    set.insert(Cell(x, y));
}

} // namespace

// Working storage of the camera functions, which GetBoundsPositions empties and refills on each
// call.
struct GridUtilities::Buffers {
    Buffers() {
        NodeBuffer.reserve(1021);
        NodesBetweenPointsBuffer.reserve(409);
        IndexedCameraBorderPositionBuffer.reserve(401);
    }
    // Border cells after clamping into the grid, without duplicates.
    PositionSet NodeBuffer;
    // Border cells as walked, which may still lie outside the grid.
    PositionSet NodesBetweenPointsBuffer;
    // The clamped border cells keyed by y * width + x, so the row scan can ask for a cell with one
    // lookup.
    std::unordered_map<std::int64_t, GridPoint> IndexedCameraBorderPositionBuffer;
};

// Built on first use and then shared by all callers, which is why two camera queries must not
// overlap.
GridUtilities::Buffers& GridUtilities::SharedBuffers() {
    static Buffers buffers;
    return buffers;
}

GridPoint GridUtilities::GetGridPositionFromWorldPosition(const Engine::Vector3& worldPosition, float nodeSize) {
    return GridPoint(System::Convert::CastToInt32(worldPosition.x / nodeSize),
                     System::Convert::CastToInt32(worldPosition.z / nodeSize));
}

Engine::Vector3 GridUtilities::GetWorldPositionFromGridPosition(const GridPoint& position, float nodeSize) {
    return Engine::Vector3(static_cast<float>(position.x) * nodeSize, 0.0f, static_cast<float>(position.y) * nodeSize);
}

// The inner max keeps the upper limit from dropping below the lower one, which std::clamp does not
// allow; a grid without cells therefore yields (0, 0).
GridPoint GridUtilities::GetClosestInBoundsNodePosition(const GridPoint& position, const GridData& gridData) {
    return GridPoint(std::clamp(position.x, 0, std::max(0, gridData.Width() - 1)),
                     std::clamp(position.y, 0, std::max(0, gridData.Height() - 1)));
}

std::array<GridPoint, 4> GridUtilities::Get4WayNeighbours(const GridData& gridData, const GridPoint& source) {
    std::vector<GridPoint> neighbours(4);
    Get4WayNeighbours_noAlloc(neighbours, gridData, source);
    return {neighbours[0], neighbours[1], neighbours[2], neighbours[3]};
}

std::array<GridPoint, 8> GridUtilities::Get8WayNeighbours(const GridData& gridData, const GridPoint& source) {
    std::vector<GridPoint> neighbours(8);
    Get8WayNeighbours_noAlloc(neighbours, gridData, source);
    std::array<GridPoint, 8> result;
    std::copy(neighbours.begin(), neighbours.end(), result.begin());
    return result;
}

// Each test looks only at the edge being stepped across, so the source itself has to lie in the
// grid.
void GridUtilities::Get4WayNeighbours_noAlloc(std::vector<GridPoint>& neighbours, const GridData& gridData,
                                              const GridPoint& source) {
    // Clearing comes first so that directions skipped below read as NullVector and not as a result
    // of an earlier call. A short array is grown, and a longer one keeps NullVector past the
    // fourth entry.
    SetNullVectorArray(neighbours);
    if (neighbours.size() < 4) neighbours.resize(4, NullVector);
    const std::int64_t x = source.x;
    const std::int64_t y = source.y;
    if (y + 1 < gridData.Height()) neighbours[0] = Cell(x, y + 1);
    if (x + 1 < gridData.Width()) neighbours[1] = Cell(x + 1, y);
    if (y - 1 >= 0) neighbours[2] = Cell(x, y - 1);
    if (x - 1 >= 0) neighbours[3] = Cell(x - 1, y);
}

void GridUtilities::Get8WayNeighbours_noAlloc(std::vector<GridPoint>& neighbours, const GridData& gridData,
                                              const GridPoint& source) {
    SetNullVectorArray(neighbours);
    if (neighbours.size() < 8) neighbours.resize(8, NullVector);
    const std::int64_t x = source.x;
    const std::int64_t y = source.y;
    // Even entries are the straight neighbours and odd ones the diagonals, so entry 2 * i is the
    // same direction as entry i of the four-way version.
    const std::int64_t around[8][2] = {{x, y + 1}, {x + 1, y + 1}, {x + 1, y}, {x + 1, y - 1},
                                       {x, y - 1}, {x - 1, y - 1}, {x - 1, y}, {x - 1, y + 1}};
    for (std::size_t i = 0; i < 8; ++i) {
        if (InGrid(around[i][0], around[i][1], gridData)) neighbours[i] = Cell(around[i][0], around[i][1]);
    }
}

void GridUtilities::SetNullVectorArray(std::vector<GridPoint>& array) {
    std::fill(array.begin(), array.end(), NullVector);
}

// A node counts as its own neighbour, since both distances are then zero.
bool GridUtilities::AreNodes4WayNeighbours(const GridNode& gridNode, const GridNode& previousGridNode) {
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(gridNode.GetX()) - previousGridNode.GetX());
    const std::int64_t dz = std::llabs(static_cast<std::int64_t>(gridNode.GetZ()) - previousGridNode.GetZ());
    return (dz == 0 && dx <= 1) || (dx == 0 && dz <= 1);
}

bool GridUtilities::AreNodes8WayNeighbours(const GridNode& gridNode, const GridNode& previousGridNode) {
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(gridNode.GetX()) - previousGridNode.GetX());
    const std::int64_t dz = std::llabs(static_cast<std::int64_t>(gridNode.GetZ()) - previousGridNode.GetZ());
    return dx <= 1 && dz <= 1;
}

// Takes exactly nx + ny steps, each along one axis, so consecutive cells always share a side. From
// (0, 0) to (3, 1) the comparisons are 3 < 1, 3 < 3, 3 < 5 and 9 < 5, which gives x, x, y, x and
// the cells (0, 0), (1, 0), (2, 0), (2, 1), (3, 1).
void GridUtilities::GetNodesBetweenPoints2(const GridPoint& currentPosition, const GridPoint& endPosition,
                                           PositionSet& nodesBetweenPoints, std::int32_t linePadding) {
    const std::int64_t dx = static_cast<std::int64_t>(endPosition.x) - currentPosition.x;
    const std::int64_t dy = static_cast<std::int64_t>(endPosition.y) - currentPosition.y;
    const std::int64_t nx = std::llabs(dx);
    const std::int64_t ny = std::llabs(dy);
    // A zero difference gives -1 here, but that sign is not used: with nx or ny at zero the
    // comparison below picks the other axis each time.
    const std::int64_t sx = dx < 1 ? -1 : 1;
    const std::int64_t sy = dy < 1 ? -1 : 1;
    std::int64_t x = currentPosition.x;
    std::int64_t y = currentPosition.y;
    nodesBetweenPoints.insert(currentPosition);
    for (std::int64_t i = 0, j = 0; i < nx || j < ny;) {
        // (0.5 + j) / ny < (0.5 + i) / nx in integers: a tie steps along x.
        if (nx * (2 * j + 1) < ny * (2 * i + 1)) {
            y += sy;
            ++j;
        } else {
            x += sx;
            ++i;
        }
        nodesBetweenPoints.insert(Cell(x, y));
        if (linePadding > 0) {
            for (const GridPoint& padding : GetPaddingForPosition(Cell(x, y), linePadding))
                nodesBetweenPoints.insert(padding);
        }
    }
    nodesBetweenPoints.insert(endPosition);
}

// Both ends go in before the walk, and the set keeps insertion order, so iteration yields start,
// end and then the cells between. From (0, 0) to (2, 0) that is (0, 0), (2, 0), (1, 0). Code that
// needs path order should call GetNodesBetweenPoints2 with an empty set.
GridUtilities::PositionSet GridUtilities::GetNodesBetweenPoints(const Engine::Vector2& startPoint,
                                                                const Engine::Vector2& endPoint,
                                                                std::int32_t linePadding) {
    const GridPoint start(System::Convert::CastToInt32(startPoint.x), System::Convert::CastToInt32(startPoint.y));
    const GridPoint end(System::Convert::CastToInt32(endPoint.x), System::Convert::CastToInt32(endPoint.y));
    PositionSet nodes;
    nodes.insert(start);
    nodes.insert(end);
    GetNodesBetweenPoints2(start, end, nodes, linePadding);
    return nodes;
}

// Four arms of linePadding cells, without the centre: a padding of 2 gives 8 cells, and zero or
// less gives an empty set.
GridUtilities::PositionSet GridUtilities::GetPaddingForPosition(const GridPoint& position, std::int32_t linePadding) {
    PositionSet padding;
    for (std::int64_t i = 1; i <= linePadding; ++i) {
        AddCell(padding, position.x + i, position.y);
        AddCell(padding, position.x - i, position.y);
        AddCell(padding, position.x, position.y + i);
        AddCell(padding, position.x, position.y - i);
    }
    return padding;
}

// A square of 2 * radius + 1 cells a side, listed column by column; a radius of 1 gives 9 cells
// and a negative one gives none.
GridUtilities::PositionSet GridUtilities::GetPositionsInRadiusBounds(const GridPoint& center, std::int32_t radius) {
    PositionSet square;
    for (std::int64_t x = static_cast<std::int64_t>(center.x) - radius;
         x <= static_cast<std::int64_t>(center.x) + radius; ++x) {
        for (std::int64_t y = static_cast<std::int64_t>(center.y) - radius;
             y <= static_cast<std::int64_t>(center.y) + radius; ++y) {
            AddCell(square, x, y);
        }
    }
    return square;
}

GridUtilities::PositionSet GridUtilities::GetPositionsInRadius(const GridPoint& center, float radius) {
    PositionSet disc;
    // Truncating the radius loses no cell, because offsets are whole numbers: with 2.5 the square
    // reaches 2, and an offset of 3 would be outside the circle anyway.
    for (const GridPoint& cell : GetPositionsInRadiusBounds(center, System::Convert::CastToInt32(radius))) {
        if (InsideCircle(center, cell, radius)) disc.insert(cell);
    }
    return disc;
}

// Compares squares to avoid a root, and a cell exactly on the circle is inside: offset (3, 4) with
// radius 5 gives 25 <= 25.
bool GridUtilities::InsideCircle(const GridPoint& center, const GridPoint& tile, float radius) {
    const float dx = static_cast<float>(static_cast<std::int64_t>(center.x) - tile.x);
    const float dy = static_cast<float>(static_cast<std::int64_t>(center.y) - tile.y);
    return dx * dx + dy * dy <= radius * radius;
}

// The row comes from leftBound alone and the y of rightBound is not read. Both ends are included,
// and a left bound beyond the right one gives an empty set.
GridUtilities::PositionSet GridUtilities::GetXPositionsBetweenBounds(const GridPoint& leftBound,
                                                                     const GridPoint& rightBound) {
    PositionSet row;
    row.reserve(139);
    // The 64-bit counter lets the loop end even when rightBound.x is the largest int.
    for (std::int64_t x = leftBound.x; x <= rightBound.x; ++x) row.insert(Cell(x, leftBound.y));
    return row;
}

// Adds to the shared walk buffer without clearing it, so that the four edges accumulate into one
// outline.
void GridUtilities::WalkEdge(const Engine::Vector3& from, const Engine::Vector3& to, const GridData& gridData,
                             float nodeSize) {
    const GridPoint start = VisualizerUtilities::GetGridPositionFromWorldPosition(GetGridPositionFromVector(from),
                                                                                  gridData.GridOffset(), nodeSize);
    const GridPoint end = VisualizerUtilities::GetGridPositionFromWorldPosition(GetGridPositionFromVector(to),
                                                                                gridData.GridOffset(), nodeSize);
    GetNodesBetweenPoints2(start, end, SharedBuffers().NodesBetweenPointsBuffer);
}

// This and the next three each walk one side of the footprint. Neighbouring sides share a corner,
// whose cell the set stores once.
void GridUtilities::GetLeftBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize) {
    WalkEdge(gridBounds.BottomLeft, gridBounds.TopLeft, gridData, nodeSize);
}

void GridUtilities::GetRightBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize) {
    WalkEdge(gridBounds.BottomRight, gridBounds.TopRight, gridData, nodeSize);
}

void GridUtilities::GetTopBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize) {
    WalkEdge(gridBounds.TopLeft, gridBounds.TopRight, gridData, nodeSize);
}

void GridUtilities::GetBottomBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize) {
    WalkEdge(gridBounds.BottomLeft, gridBounds.BottomRight, gridData, nodeSize);
}

// First stage of a camera query. It expects a grid with at least one cell, as its callers check,
// and leaves the index ready for ScanRows.
void GridUtilities::GetBoundsPositions(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize) {
    Buffers& buffers = SharedBuffers();
    buffers.NodeBuffer.clear();
    // Without this, the outline of the previous camera position would stay in the set and widen
    // the rows found later.
    buffers.NodesBetweenPointsBuffer.clear();
    GetLeftBorderNodes(gridBounds, gridData, nodeSize);
    GetRightBorderNodes(gridBounds, gridData, nodeSize);
    GetTopBorderNodes(gridBounds, gridData, nodeSize);
    GetBottomBorderNodes(gridBounds, gridData, nodeSize);
    // Clamping moves the outside part of the outline onto the grid's edge, so a row cut off by the
    // edge still has a border cell there: (-3, 4) becomes (0, 4).
    for (const GridPoint& cell : buffers.NodesBetweenPointsBuffer)
        buffers.NodeBuffer.insert(GetClosestInBoundsNodePosition(cell, gridData));
    buffers.IndexedCameraBorderPositionBuffer.clear();
    for (const GridPoint& cell : buffers.NodeBuffer) {
        // The key is unique only because x was clamped below the width; at width 100, an x of 100
        // in row 0 would share key 100 with cell (0, 1).
        buffers.IndexedCameraBorderPositionBuffer[static_cast<std::int64_t>(cell.y) * gridData.Width() + cell.x] = cell;
    }
}

// The maxima are inclusive cell indices and may lie beyond the grid, or be negative when the
// camera looks past its lower edge; ScanRows cuts them to the grid.
GridUtilities::TileBoundingBox GridUtilities::GetTileBoundingBox(const Data::GridBounds& gridBounds,
                                                                 const GridData& gridData, float nodeSize) {
    const Data::GridBounds::Corners corners = gridBounds.GetBoundingBoxCorners(gridData.GridOffset());
    return TileBoundingBox{
        System::Convert::CastToInt32(corners.MinX / nodeSize), System::Convert::CastToInt32(corners.MaxX / nodeSize),
        System::Convert::CastToInt32(corners.MinZ / nodeSize), System::Convert::CastToInt32(corners.MaxZ / nodeSize)};
}

// Second stage: finds the first and last border cell of each row and hands every cell from one to
// the other to addSpan, one call per cell. Border cells at x 3 and 8 yield 3 to 8. The index must
// have been built for this same grid, since the keys depend on its width.
template <class AddSpan>
void GridUtilities::ScanRows(const TileBoundingBox& box, const GridData& gridData, AddSpan addSpan) {
    const auto& indexed = SharedBuffers().IndexedCameraBorderPositionBuffer;
    const std::int64_t width = gridData.Width();
    // Rows and columns outside the grid hold no border cell (the border is clamped into it); the
    // scans stop at the grid's last column so that an index never runs into the next row.
    const std::int64_t lastX = std::min<std::int64_t>(width - 1, box.MaxX);
    // The box also rejects a camera wholly beside the grid, whose clamped border still occupies
    // the edge cells: at width 100, a box starting at x 120 has its last column at 99 and scans
    // nothing.
    const std::int64_t lastZ = std::min<std::int64_t>(gridData.Height() - 1, box.MaxZ);
    for (std::int64_t z = std::max<std::int64_t>(0, box.MinZ); z <= lastZ; ++z) {
        std::int64_t first = -1;
        for (std::int64_t x = box.MinX; x <= lastX; ++x) {
            if (indexed.contains(z * width + x)) {
                first = x;
                break;
            }
        }
        // No border cell within the box means that the footprint does not touch this row.
        if (first < 0) continue;
        std::int64_t last = first;
        // Searching back from the right stops at the first cell at the latest, so a row with a
        // single border cell yields just that cell.
        for (std::int64_t x = lastX; x >= box.MinX; --x) {
            if (indexed.contains(z * width + x)) {
                last = x;
                break;
            }
        }
        for (std::int64_t x = first; x <= last; ++x) addSpan(Cell(x, z));
    }
}

void GridUtilities::GetNodesInBounds(const TileBoundingBox& box, const GridData& gridData, PositionSet& visibleNodes) {
    ScanRows(box, gridData, [&](const GridPoint& cell) { visibleNodes.insert(cell); });
}

void GridUtilities::GetNodeCollectionsInBounds(const TileBoundingBox& box, const GridData& gridData,
                                               PositionSet& visibleNodes) {
    ScanRows(box, gridData, [&](const GridPoint& cell) {
        // Cells of the same collection give the same position, and the set keeps one of them.
        // Scanned cells are never negative, so the integer division rounds down.
        visibleNodes.insert(GridPoint(cell.x / GridData::NodeCollectionSize, cell.y / GridData::NodeCollectionSize));
    });
}

// Relies on GetBoundsPositions having just run with the same arguments, because the box limits the
// scan but the spans come from the shared index.
void GridUtilities::GetAllCameraNodePositionsWithinGrid(const Data::GridBounds& gridBounds, const GridData& gridData,
                                                        float nodeSize, PositionSet& visibleNodes) {
    GetNodesInBounds(GetTileBoundingBox(gridBounds, gridData, nodeSize), gridData, visibleNodes);
}

void GridUtilities::GetAllCameraNodeCollectionPositionsWithinGrid(const Data::GridBounds& gridBounds,
                                                                  const GridData& gridData, float nodeSize,
                                                                  PositionSet& visibleNodes) {
    GetNodeCollectionsInBounds(GetTileBoundingBox(gridBounds, gridData, nodeSize), gridData, visibleNodes);
}

void GridUtilities::GetNodePositionsInCamera(const Data::GridBounds& gridBounds, const GridData& gridData,
                                             float nodeSize, PositionSet& visibleNodes) {
    // A grid without cells leaves the caller's set untouched; clamping would otherwise invent a
    // border cell at (0, 0).
    if (gridData.Width() <= 0 || gridData.Height() <= 0) return;
    // Must precede the scan, which reads the border index filled here. The set is not cleared, so
    // a caller that wants only the current view empties it first.
    GetBoundsPositions(gridBounds, gridData, nodeSize);
    GetAllCameraNodePositionsWithinGrid(gridBounds, gridData, nodeSize, visibleNodes);
}

// Follows the same two stages and has the same guard as the cell version; only what the scan
// inserts differs.
void GridUtilities::GetNodeCollectionPositionsInCamera(const Data::GridBounds& gridBounds, const GridData& gridData,
                                                       float nodeSize, PositionSet& visibleNodes) {
    if (gridData.Width() <= 0 || gridData.Height() <= 0) return;
    GetBoundsPositions(gridBounds, gridData, nodeSize);
    GetAllCameraNodeCollectionPositionsWithinGrid(gridBounds, gridData, nodeSize, visibleNodes);
}

} // namespace Grid
