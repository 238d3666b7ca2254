#pragma once
// The grid framework's stateless toolbox: world and cell conversions, neighbours, straight walks,
// discs, typed node-data queries, and the cells or collections a camera sees. The camera functions
// share static buffers and are not re-entrant: main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_set.h>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Utils/GridBounds.h"

namespace Grid {

class GridUtilities {
public:
    using PositionSet = tsl::ordered_set<GridPoint, GridPointHash>;

    GridUtilities() = delete;

    static constexpr GridPoint NullVector{2147483647, 2147483647};

    // (x / size, z / size), truncated toward zero; no grid offset.
    static GridPoint GetGridPositionFromWorldPosition(const Engine::Vector3& worldPosition, float nodeSize);
    // The cell's corner (x * size, 0, y * size); no grid offset.
    static Engine::Vector3 GetWorldPositionFromGridPosition(const GridPoint& position, float nodeSize);
    // (x, z) of a world position.
    static Engine::Vector2 GetGridPositionFromVector(const Engine::Vector3& worldPosition) {
        return Engine::Vector2(worldPosition.x, worldPosition.z);
    }
    static GridPoint GetClosestInBoundsNodePosition(const GridPoint& position, const GridData& gridData);

    // [0] up (y+1), [1] right (x+1), [2] down (y-1), [3] left (x-1); NullVector outside the grid.
    static std::array<GridPoint, 4> Get4WayNeighbours(const GridData& gridData, const GridPoint& source);
    // Clockwise from the top; NullVector outside the grid.
    static std::array<GridPoint, 8> Get8WayNeighbours(const GridData& gridData, const GridPoint& source);
    // The same into the caller's array, first filled with NullVector over its whole length.
    static void Get4WayNeighbours_noAlloc(std::vector<GridPoint>& neighbours, const GridData& gridData,
                                          const GridPoint& source);
    static void Get8WayNeighbours_noAlloc(std::vector<GridPoint>& neighbours, const GridData& gridData,
                                          const GridPoint& source);
    static void SetNullVectorArray(std::vector<GridPoint>& array);
    static std::vector<GridPoint> CreateNullVectorArray(std::size_t size) {
        return std::vector<GridPoint>(size, NullVector);
    }
    // One row and at most one column apart, or one column and at most one row apart.
    static bool AreNodes4WayNeighbours(const GridNode& gridNode, const GridNode& previousGridNode);
    static bool AreNodes8WayNeighbours(const GridNode& gridNode, const GridNode& previousGridNode);

    // The four-connected walk from start to end, both included, into the caller's set; each cell
    // stepped to gets the plus-shaped padding. Ties step along x.
    static void GetNodesBetweenPoints2(const GridPoint& currentPosition, const GridPoint& endPosition,
                                       PositionSet& nodesBetweenPoints, std::int32_t linePadding = 0);
    // The same from two (x, z) points truncated to cells, into a new set.
    static PositionSet GetNodesBetweenPoints(const Engine::Vector2& startPoint, const Engine::Vector2& endPoint,
                                             std::int32_t linePadding = 0);
    static PositionSet GetPaddingForPosition(const GridPoint& position, std::int32_t linePadding);
    static PositionSet GetPositionsInRadiusBounds(const GridPoint& center, std::int32_t radius);
    static PositionSet GetPositionsInRadius(const GridPoint& center, float radius);
    static bool InsideCircle(const GridPoint& center, const GridPoint& tile, float radius);
    static PositionSet GetXPositionsBetweenBounds(const GridPoint& leftBound, const GridPoint& rightBound);

    // Parallel to `nodes`: null for NullVector or for a node without a T record.
    template <class T>
    static void GetNodeDataFromNodesList(const std::vector<GridPoint>& nodes, const GridData& gridData,
                                         std::vector<std::shared_ptr<T>>& nodeDataList) {
        nodeDataList.clear();
        for (const GridPoint& position : nodes) {
            const GridNode* node = position == NullVector ? nullptr : gridData.GetGridNodeAtPosition(position);
            nodeDataList.push_back(node != nullptr ? node->GetNodeData<T>() : nullptr);
        }
    }
    // The T record of every node of the disc that holds one, in the disc's order.
    template <class T>
    static void GetNodeDataInRange(const GridData& grid, const GridPoint& from, float radius,
                                   std::vector<std::shared_ptr<T>>& list) {
        list.clear();
        const GridArea area(from, radius);
        for (const GridPoint& position : area.GetNodePositions()) {
            const GridNode* node = grid.GetGridNodeAtPosition(position);
            if (node == nullptr) continue;
            if (auto data = node->GetNodeData<T>()) list.push_back(std::move(data));
        }
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetNodeDataInRange(const GridData& grid, const GridPoint& from,
                                                              float radius) {
        std::vector<std::shared_ptr<T>> list;
        list.reserve(8);
        GetNodeDataInRange<T>(grid, from, radius, list);
        return list;
    }

    // Every cell of the camera footprint, clipped to the grid, added to the caller's set.
    static void GetNodePositionsInCamera(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize,
                                         PositionSet& visibleNodes);
    // The same, adding the collection layout position (x / 20, z / 20) of each cell.
    static void GetNodeCollectionPositionsInCamera(const Data::GridBounds& gridBounds, const GridData& gridData,
                                                   float nodeSize, PositionSet& visibleNodes);

    // The steps of the two above.
    static void GetBoundsPositions(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize);
    static void GetLeftBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize);
    static void GetRightBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize);
    static void GetTopBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize);
    static void GetBottomBorderNodes(const Data::GridBounds& gridBounds, const GridData& gridData, float nodeSize);
    struct TileBoundingBox {
        std::int32_t MinX = 0;
        std::int32_t MaxX = 0;
        std::int32_t MinZ = 0;
        std::int32_t MaxZ = 0;
    };
    static TileBoundingBox GetTileBoundingBox(const Data::GridBounds& gridBounds, const GridData& gridData,
                                              float nodeSize);
    static void GetNodesInBounds(const TileBoundingBox& box, const GridData& gridData, PositionSet& visibleNodes);
    static void GetNodeCollectionsInBounds(const TileBoundingBox& box, const GridData& gridData,
                                           PositionSet& visibleNodes);
    static void GetAllCameraNodePositionsWithinGrid(const Data::GridBounds& gridBounds, const GridData& gridData,
                                                    float nodeSize, PositionSet& visibleNodes);
    static void GetAllCameraNodeCollectionPositionsWithinGrid(const Data::GridBounds& gridBounds,
                                                              const GridData& gridData, float nodeSize,
                                                              PositionSet& visibleNodes);

private:
    struct Buffers;
    static Buffers& SharedBuffers();
    template <class AddSpan>
    static void ScanRows(const TileBoundingBox& box, const GridData& gridData, AddSpan addSpan);
    static void WalkEdge(const Engine::Vector3& from, const Engine::Vector3& to, const GridData& gridData,
                         float nodeSize);
};

} // namespace Grid
