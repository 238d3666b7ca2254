/*
 * Decides whether a building fits on a set of tiles and finds a nearby origin where it does.
 * SmartSnap filters nine candidate origins with cheap tests on the single tile, then hands the
 * footprint of those left to IsPositionValid. The visual being moved is passed through both, so
 * that its own traces on the grid can be told from those of other buildings.
 */
#include "Scripts/Game/Presentation/City/MoveBuilding/BuildingPlacementRules.h"

#include <array>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"

namespace Game::Presentation::City::MoveBuilding {

using Blocker::BlockerData;
using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Model::City::Grid::Data::CityHighwayData;
using Game::Model::City::Grid::Data::CityRoadData;
using Parcels::CityParcelData;

namespace {

// A tile without parcel data counts as not bought.
bool IsOnBoughtParcel(const ::Grid::GridNode& node) {
    const auto parcel = node.GetNodeData<CityParcelData>();
    return parcel && parcel->IsUnlocked;
}

} // namespace

bool BuildingPlacementRules::IsPositionValid(const ::Grid::GridData& grid, const ::Grid::GridArea& buildingArea,
                                             const Visual* moving) {
    // Pointer data names the origin tile of its building, so the moving building's own pointers
    // are recognised by the node its visual stands on. With the visual on (4,4), a pointer to
    // (4,4) passes and one to (6,4) refuses the area. A visual without a node owns no pointers, so
    // any pointer then refuses it.
    const ::Grid::GridNode* movingNode = moving != nullptr ? moving->GridNode() : nullptr;
    for (const ::Grid::GridPoint& position : buildingArea.GetNodePositions()) {
        const ::Grid::GridNode* node = grid.GetGridNodeAtPosition(position);
        if (node == nullptr) return false;
        if (node->HasAnyDataOfType<BlockerData, CityRoadData, CityHighwayData>()) return false;
        if (const auto visual = node->GetNodeData<CityBuildingVisualData>(); visual && visual.get() != moving)
            return false;
        if (const auto pointer = node->GetNodeData<CityBuildingPointerData>()) {
            if (movingNode == nullptr || pointer->BuildingPosition != movingNode->Position()) return false;
        }
        if (!IsOnBoughtParcel(*node)) return false;
    }
    return true;
}

bool BuildingPlacementRules::SmartSnap(const ::Grid::GridData& grid, const ::Grid::GridNode* gridNode,
                                       std::int32_t rotation, const Visual* moving, ::Grid::GridNode*& newGridNode,
                                       std::int32_t& newRotation) {
    // The order is the preference: the tile itself, then its four side neighbours, then the four
    // diagonal ones.
    static constexpr std::array<::Grid::GridPoint, 9> Offsets{{{0, 0},
                                                               {1, 0},
                                                               {-1, 0},
                                                               {0, 1},
                                                               {0, -1},
                                                               {1, 1},
                                                               {-1, 1},
                                                               {1, -1},
                                                               {-1, -1}}};
    // Both outputs are set before the first return, so a caller reads none and 0 after a failure.
    newGridNode = nullptr;
    newRotation = 0;
    if (gridNode == nullptr || moving == nullptr) return false;
    std::array<SmartSnapResult, Offsets.size()> results{};
    for (std::size_t i = 0; i < Offsets.size(); ++i) {
        // In 64 bits: a tile at the edge of the int range must not wrap to the other side.
        const std::int64_t x = static_cast<std::int64_t>(gridNode->Position().x) + Offsets[i].x;
        const std::int64_t y = static_cast<std::int64_t>(gridNode->Position().y) + Offsets[i].y;
        if (x < 0 || y < 0 || x >= grid.Width() || y >= grid.Height()) continue;
        const ::Grid::GridPoint candidate(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        const ::Grid::GridNode* node = grid.GetGridNodeAtPosition(candidate);
        if (node == nullptr) continue;
        // Stricter than IsPositionValid: the candidate origin may not hold even the moving
        // building's own visual or pointer.
        if (node->HasAnyDataOfType<BlockerData, CityRoadData, CityHighwayData, CityBuildingVisualData,
                                   CityBuildingPointerData>())
            continue;
        if (!IsOnBoughtParcel(*node)) continue;
        // The footprint follows the rotation stored in the visual, not the argument, so a caller
        // should pass the visual's current rotation.
        if (!IsPositionValid(grid, CityGridUtils::GetTheoreticalBuildingArea(*moving, candidate), moving)) continue;
        results[i].IsValid = true;
        results[i].Position = candidate;
        results[i].Rotation = rotation;
    }
    // Results keep the order of the offsets, so the first valid one is the preferred one.
    for (const SmartSnapResult& result : results) {
        if (!result.IsValid) continue;
        newGridNode = grid.GetGridNodeAtPosition(result.Position);
        newRotation = result.Rotation;
        return true;
    }
    return false;
}

} // namespace Game::Presentation::City::MoveBuilding
