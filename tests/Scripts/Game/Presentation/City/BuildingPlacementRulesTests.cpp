// Where a building being edited may stand, and where a drag snaps it to.
#include <gtest/gtest.h>

#include <memory>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerData.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/BuildingPlacementRules.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Model::City::Grid::Data::CityHighwayData;
using Game::Model::City::Grid::Data::CityRoadData;
using Game::Presentation::City::Blocker::BlockerData;
using Game::Presentation::City::MoveBuilding::BuildingPlacementRules;
using Game::Presentation::City::Parcels::CityParcelData;
using Grid::GridPoint;

// A 12 x 12 grid, every tile on a bought parcel except column 11 (locked) and row 11 (no parcel);
// the moving building is 2 x 2 and off the grid.
class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 11; ++y) {
                auto parcel = std::make_shared<CityParcelData>();
                parcel->IsUnlocked = x != 11;
                grid.GetGridNodeAtPosition(x, y)->AddNodeData(parcel);
            }
        }
        moving->Size = GridPoint(2, 2);
    }
    template <class T>
    void Mark(int x, int y) {
        grid.GetGridNodeAtPosition(x, y)->AddNodeData(std::make_shared<T>());
    }
    // Another 2 x 2 building with its visual and pointers.
    void PlaceOther(int x, int y) {
        auto other = std::make_shared<CityBuildingVisualData>();
        other->Size = GridPoint(2, 2);
        grid.GetGridNodeAtPosition(x, y)->AddNodeData(other);
        const Grid::GridArea area = CityGridUtils::GetBuildingArea(*other);
        for (const GridPoint& p : area.GetNodePositions())
            grid.GetGridNodeAtPosition(p)->AddNodeData(std::make_shared<CityBuildingPointerData>(GridPoint(x, y)));
    }
    bool Valid(int x, int y) {
        return BuildingPlacementRules::IsPositionValid(
            grid, CityGridUtils::GetTheoreticalBuildingArea(*moving, GridPoint(x, y)), moving.get());
    }
    // The snapped origin, or NullVector-like (-1, -1) when none fits.
    GridPoint Snap(int x, int y, int rotation = 0) {
        Grid::GridNode* result = nullptr;
        std::int32_t newRotation = -7;
        const bool found = BuildingPlacementRules::SmartSnap(grid, grid.GetGridNodeAtPosition(x, y), rotation,
                                                             moving.get(), result, newRotation);
        EXPECT_EQ(found, result != nullptr);
        EXPECT_EQ(newRotation, found ? rotation : 0);
        return found ? result->Position() : GridPoint(-1, -1);
    }

    Grid::GridData grid{12, 12, Engine::Vector3()};
    std::shared_ptr<CityBuildingVisualData> moving = std::make_shared<CityBuildingVisualData>();
};

TEST_F(PlacementTest, AFootprintFailsOnAnyTileThatIsTakenLockedOrOffTheGrid) {
    EXPECT_TRUE(Valid(3, 3));
    EXPECT_TRUE(BuildingPlacementRules::IsPositionValid(grid, Grid::GridArea(), moving.get())) << "empty area";
    Mark<CityRoadData>(4, 4);
    Mark<CityHighwayData>(6, 6);
    Mark<BlockerData>(8, 8);
    PlaceOther(1, 7);
    struct Case {
        const char* name;
        int x, y;
    };
    const Case invalid[] = {{"a road", 3, 3},        {"a highway", 5, 5},    {"a blocker", 7, 7},
                            {"a locked parcel", 10, 2}, {"no parcel", 2, 10}, {"off the grid", 11, 11},
                            {"left of the grid", -1, 0}, {"another building's pointer", 2, 8},
                            {"another building's origin", 1, 7}};
    for (const Case& c : invalid) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Valid(c.x, c.y));
    }
}

TEST_F(PlacementTest, TheMovingBuildingsOwnTilesPassTheFootprintTestButNotTheSnapsOriginTest) {
    grid.GetGridNodeAtPosition(3, 3)->AddNodeData(moving);
    const Grid::GridArea area = CityGridUtils::GetBuildingArea(*moving);
    for (const GridPoint& p : area.GetNodePositions())
        grid.GetGridNodeAtPosition(p)->AddNodeData(std::make_shared<CityBuildingPointerData>(GridPoint(3, 3)));
    EXPECT_TRUE(Valid(3, 3));
    EXPECT_TRUE(Valid(2, 2)) << "overlaps its own origin and pointer";
    // As an origin its own tile is skipped: (3, 3) and every neighbour that is one of its pointers.
    EXPECT_EQ(Snap(3, 3), GridPoint(2, 3)) << "(3, 3) and (4, 3) are skipped; (2, 3) overlaps it and fits";
}

TEST_F(PlacementTest, TheSnapTakesTheFirstFittingCandidateInItsFixedOrder) {
    // A road on the right column of the footprint at (3, 3): (0, 0) and (1, 0) touch it, (-1, 0) is free.
    Mark<CityRoadData>(4, 3);
    EXPECT_EQ(Snap(3, 3), GridPoint(2, 3));

    // Free space only down-left of (7, 7).
    for (int x = 5; x <= 9; ++x) {
        for (int y = 5; y <= 9; ++y) {
            if ((x == 6 || x == 7) && (y == 6 || y == 7)) continue;
            Mark<BlockerData>(x, y);
        }
    }
    EXPECT_EQ(Snap(7, 7), GridPoint(6, 6)) << "(-1, -1)";
    Mark<BlockerData>(6, 6);
    EXPECT_EQ(Snap(7, 7), GridPoint(-1, -1)) << "nothing fits";
    EXPECT_EQ(Snap(7, 7, 90), GridPoint(-1, -1));
}

TEST_F(PlacementTest, RightComesBeforeUpAndTheRotationIsHandedBack) {
    // Tile (1, 1) itself is taken; (2, 1) and (1, 2) both fit: (1, 0) wins over (0, 1).
    Mark<CityRoadData>(0, 1);
    Mark<BlockerData>(1, 1);
    EXPECT_EQ(Snap(1, 1, 270), GridPoint(2, 1));
}

} // namespace
} // namespace ScriptsTests::City
