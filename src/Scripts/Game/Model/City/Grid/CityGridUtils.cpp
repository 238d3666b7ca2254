/*
 * Turns a building's unrotated size, its rotation and its tile into a footprint, an aura area and
 * a pivot offset. The area functions come in pairs: one reads the position from the visual's node
 * and passes it to its Theoretical twin, which accepts any position, so a building can be measured
 * on a tile it does not stand on. The area functions rotate the size themselves, while the offset
 * functions expect a size that is already rotated.
 */
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"

#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"

namespace Game::Model::City::Grid {

using ::Grid::GridArea;
using ::Grid::GridPoint;

namespace {

GridPoint NodePosition(const Data::CityBuildingVisualData& visual) {
    const ::Grid::GridNode* node = visual.GridNode();
    return node != nullptr ? node->Position() : ::Grid::GridUtilities::NullVector;
}

} // namespace

// A 2x3 building becomes 3x2 at 90 and stays 2x3 at 180. The match is exact: 450 or -90 is not
// normalised and counts as unrotated.
GridPoint CityGridUtils::GetBuildingRotatedSize(std::optional<std::int32_t> rotation, GridPoint size) {
    if (rotation && (*rotation == 90 || *rotation == 270)) return GridPoint(size.y, size.x);
    return size;
}

// For a 2x3 building at 90, pass the rotated 3x2 to get (0, 2); the unrotated size would give (0,
// 3).
GridPoint CityGridUtils::GetRotatedBuildingGridOffset(std::optional<std::int32_t> rotation, GridPoint rotatedSize) {
    if (!rotation) return GridPoint(0, 0);
    switch (*rotation) {
    case 90: return GridPoint(0, rotatedSize.y);
    case 180: return GridPoint(rotatedSize.x, rotatedSize.y);
    case 270: return GridPoint(rotatedSize.x, 0);
    default: return GridPoint(0, 0);
    }
}

Engine::Vector3 CityGridUtils::GetRotatedBuildingWorldOffset(std::optional<std::int32_t> rotation,
                                                             GridPoint rotatedSize, float nodeSize) {
    const GridPoint offset = GetRotatedBuildingGridOffset(rotation, rotatedSize);
    // Grid y becomes world z, and the height stays 0.
    return Engine::Vector3(static_cast<float>(offset.x) * nodeSize, 0.0f, static_cast<float>(offset.y) * nodeSize);
}

GridArea CityGridUtils::GetBuildingArea(const Data::CityBuildingVisualData& visual) {
    return GetTheoreticalBuildingArea(visual, NodePosition(visual));
}

GridArea CityGridUtils::GetTheoreticalBuildingArea(const Data::CityBuildingVisualData& visual, GridPoint position) {
    return GridArea(position, GetBuildingRotatedSize(visual.GridRotation, visual.Size));
}

GridArea CityGridUtils::GetAuraGridArea(const Data::CityBuildingVisualData& visual) {
    return GetTheoreticalAuraGridArea(visual, NodePosition(visual));
}

GridArea CityGridUtils::GetTheoreticalAuraGridArea(const Data::CityBuildingVisualData& visual, GridPoint position) {
    // Without this exit, subtracting the range would move NullVector to another origin that no
    // longer reads as "on no tile".
    if (position == ::Grid::GridUtilities::NullVector) return GridArea(position, 0, 0);
    const GridPoint size = GetBuildingRotatedSize(visual.GridRotation, visual.Size);
    // The margin turns with the building. Size 2x3 with range 1x2 at 90 on (10, 10) becomes 3x2
    // with range 2x1: origin (8, 9), width 3 + 4 = 7, height 2 + 2 = 4. Nothing is clipped here,
    // so near the grid's edge the origin can be negative.
    const GridPoint range = GetBuildingRotatedSize(visual.GridRotation, visual.AuraRange);
    const auto sourceX = static_cast<std::int64_t>(position.x) - range.x;
    const auto sourceY = static_cast<std::int64_t>(position.y) - range.y;
    const auto width = static_cast<std::int64_t>(size.x) + 2 * static_cast<std::int64_t>(range.x);
    const auto height = static_cast<std::int64_t>(size.y) + 2 * static_cast<std::int64_t>(range.y);
    return GridArea(GridPoint(static_cast<std::int32_t>(sourceX), static_cast<std::int32_t>(sourceY)),
                    static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
}

} // namespace Game::Model::City::Grid
