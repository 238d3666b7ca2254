#pragma once
// Footprint and rotation geometry of city buildings. A rotation of 90 or 270 degrees swaps a
// size's x and y; any other value, or none, leaves it.
#include <cstdint>
#include <optional>

#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Game::Model::City::Grid {

namespace Data {
class CityBuildingVisualData;
}

class CityGridUtils {
public:
    CityGridUtils() = delete;

    static ::Grid::GridPoint GetBuildingRotatedSize(std::optional<std::int32_t> rotation, ::Grid::GridPoint size);
    // Where, in tiles from the origin, the model's pivot corner lies: 0 or none (0, 0), 90 (0, y),
    // 180 (x, y), 270 (x, 0) of the rotated size; (0, 0) for any other value.
    static ::Grid::GridPoint GetRotatedBuildingGridOffset(std::optional<std::int32_t> rotation,
                                                          ::Grid::GridPoint rotatedSize);
    static Engine::Vector3 GetRotatedBuildingWorldOffset(std::optional<std::int32_t> rotation,
                                                         ::Grid::GridPoint rotatedSize, float nodeSize);
    // The footprint from the visual's node (NullVector, so empty, when it is on none).
    static ::Grid::GridArea GetBuildingArea(const Data::CityBuildingVisualData& visual);
    static ::Grid::GridArea GetTheoreticalBuildingArea(const Data::CityBuildingVisualData& visual,
                                                       ::Grid::GridPoint position);
    // The footprint widened by the rotated aura margin on each side.
    static ::Grid::GridArea GetAuraGridArea(const Data::CityBuildingVisualData& visual);
    static ::Grid::GridArea GetTheoreticalAuraGridArea(const Data::CityBuildingVisualData& visual,
                                                       ::Grid::GridPoint position);
};

} // namespace Game::Model::City::Grid
