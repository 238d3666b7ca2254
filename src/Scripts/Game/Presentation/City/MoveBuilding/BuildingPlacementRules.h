#pragma once
// Where a building being edited may stand. IsPositionValid tests a footprint tile by tile;
// SmartSnap turns the tile under the pointer into the first origin, among that tile and its eight
// neighbours in a fixed order, at which the building fits. Both only read the grid.
#include <cstdint>

#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {
class GridData;
class GridNode;
} // namespace Grid

namespace Game::Model::City::Grid::Data {
class CityBuildingVisualData;
}

namespace Game::Presentation::City::MoveBuilding {

class SmartSnapResult {
public:
    bool IsValid = false;
    ::Grid::GridPoint Position;
    std::int32_t Rotation = 0;
};

class BuildingPlacementRules {
public:
    using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;

    BuildingPlacementRules() = delete;

    // True when every position of the area (none for an empty area) has a node that is free of
    // blockers, roads and highways, holds no other building's visual or pointer, and lies on a
    // bought parcel. `moving` is the visual of the building being edited (its own tiles pass).
    static bool IsPositionValid(const ::Grid::GridData& grid, const ::Grid::GridArea& buildingArea,
                                const Visual* moving);
    // The first fitting candidate origin (the moving visual's current rotation builds the
    // footprint; the rotation passed in is handed back). False with none and 0 when none fits.
    static bool SmartSnap(const ::Grid::GridData& grid, const ::Grid::GridNode* gridNode, std::int32_t rotation,
                          const Visual* moving, ::Grid::GridNode*& newGridNode, std::int32_t& newRotation);
};

} // namespace Game::Presentation::City::MoveBuilding
