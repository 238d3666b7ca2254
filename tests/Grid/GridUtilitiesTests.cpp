// The grid toolbox: conversions, neighbours, walks, discs, typed queries and camera footprints.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Grid/Scripts/Utils/VisualizerUtilities.h"

namespace Grid {
namespace {

using Points = std::vector<GridPoint>;

// Copies the set into a vector so that tests can compare the order of the cells. This relies on
// PositionSet iterating in the order of insertion; with an unordered set the expected texts below
// would not be stable.
Points Walk(GridPoint from, GridPoint to, std::int32_t padding = 0) {
    GridUtilities::PositionSet set;
    GridUtilities::GetNodesBetweenPoints2(from, to, set, padding);
    return Points(set.begin(), set.end());
}

// Joins the points without a separator, so a whole walk fits into one literal such as "(0, 0)(1,
// 0)". The comparison depends on the order, and an empty list gives an empty string.
std::string Text(const Points& points) {
    std::string text;
    for (const GridPoint& p : points) text += p.ToString();
    return text;
}

TEST(GridUtilitiesTest, WorldPositionsAndCells) {
    struct Case {
        Engine::Vector3 world;
        float size;
        GridPoint cell;
    };
    // Height is ignored and the quotient is cut toward zero, not rounded down: -5 / 6 lands in
    // cell 0, -7 / 6 in cell -1. Cell 0 therefore also takes in positions just below zero. On the
    // positive side 5.9 is still cell 0, while 6.0 already belongs to cell 1.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 6.0f, {0, 0}},      {{5.9f, 3.0f, 6.0f}, 6.0f, {0, 1}},
        {{13.0f, 0.0f, 25.0f}, 6.0f, {2, 4}},    {{-5.0f, 0.0f, -7.0f}, 6.0f, {0, -1}},
        {{-12.5f, 9.0f, 12.5f}, 12.0f, {-1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world.ToString());
        EXPECT_EQ(GridUtilities::GetGridPositionFromWorldPosition(c.world, c.size), c.cell);
    }
    // The result is the cell's corner, 2 * 6 and -3 * 6 at height zero, with no half cell added to
    // reach its middle.
    EXPECT_EQ(GridUtilities::GetWorldPositionFromGridPosition(GridPoint(2, -3), 6.0f),
              Engine::Vector3(12.0f, 0.0f, -18.0f));
    // The footprint conversion truncates the offset first: 7.9 counts as 7.
    EXPECT_EQ(VisualizerUtilities::GetGridPositionFromWorldPosition(Engine::Vector2(19.0f, 6.5f),
                                                                    Engine::Vector3(7.9f, 0.0f, -0.5f), 6.0f),
              GridPoint(2, 1));
    // In x the division is exact, -6 / 6 = -1; in z, 1 / 6 drops to 0.
    EXPECT_EQ(VisualizerUtilities::GetGridPositionFromWorldPosition(Engine::Vector2(1.0f, 1.0f),
                                                                    Engine::Vector3(7.0f, 0.0f, 0.0f), 6.0f),
              GridPoint(-1, 0))
        << "(1 - 7) / 6 truncates toward zero";
}

TEST(GridUtilitiesTest, WalksStepAlongXOnTies) {
    struct Case {
        GridPoint from;
        GridPoint to;
        const char* cells;
    };
    // A walk changes one coordinate at a time, so it has |dx| + |dy| + 1 cells: 3 + 1 + 1 = 5 for
    // the first case. The last case swaps the ends of the first and is not its mirror image: it
    // passes (1, 1), where the other passes (2, 0).
    const Case cases[] = {
        {{0, 0}, {3, 1}, "(0, 0)(1, 0)(2, 0)(2, 1)(3, 1)"}, {{0, 0}, {0, -3}, "(0, 0)(0, -1)(0, -2)(0, -3)"},
        {{0, 0}, {2, 2}, "(0, 0)(1, 0)(1, 1)(2, 1)(2, 2)"}, {{4, 4}, {4, 4}, "(4, 4)"},
        {{3, 1}, {0, 0}, "(3, 1)(2, 1)(1, 1)(1, 0)(0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " to " + c.to.ToString());
        EXPECT_EQ(Text(Walk(c.from, c.to)), c.cells);
    }
    EXPECT_EQ(Text(Walk({4, 4}, {4, 4}, 1)), "(4, 4)") << "no step, no padding";
    // Padding widens the cells stepped to, not the start.
    EXPECT_EQ(Text(Walk({0, 0}, {1, 0}, 1)), "(0, 0)(1, 0)(2, 0)(1, 1)(1, -1)");
    // Both ends are cut to whole cells, (0, 0) and (2, 0). They enter the set first and the cell
    // between them follows, so this form does not list the cells in walking order.
    const auto between = GridUtilities::GetNodesBetweenPoints(Engine::Vector2(0.7f, 0.2f), Engine::Vector2(2.9f, 0.0f));
    EXPECT_EQ(Text(Points(between.begin(), between.end())), "(0, 0)(2, 0)(1, 0)");
}

TEST(GridUtilitiesTest, PaddingDiscsAndRows) {
    const auto padding = GridUtilities::GetPaddingForPosition(GridPoint(5, 5), 2);
    // Four arms, one distance at a time: +x, -x, +y, -y at 1, then the same at 2. The centre and
    // the diagonals are left out.
    EXPECT_EQ(Text(Points(padding.begin(), padding.end())), "(6, 5)(4, 5)(5, 6)(5, 4)(7, 5)(3, 5)(5, 7)(5, 3)");
    // The diagonal cells lie sqrt(2), about 1.41, from the centre: within 1.5, but outside the
    // radius of 1.0 used next. There the four direct neighbours, at exactly 1, still count, which
    // makes five with the centre.
    EXPECT_EQ(GridUtilities::GetPositionsInRadius(GridPoint(0, 0), 1.5f).size(), 9u);
    const auto plus = GridUtilities::GetPositionsInRadius(GridPoint(0, 0), 1.0f);
    EXPECT_EQ(plus.size(), 5u);
    EXPECT_FALSE(plus.contains(GridPoint(1, 1)));
    // The bounds form fills the whole square, (2 * 2 + 1) squared, without a distance test.
    EXPECT_EQ(GridUtilities::GetPositionsInRadiusBounds(GridPoint(3, 3), 2).size(), 25u);
    // The offset (3, 4) is exactly 5 long, so this pins the circle's edge as inside.
    EXPECT_TRUE(GridUtilities::InsideCircle(GridPoint(0, 0), GridPoint(3, 4), 5.0f));
    EXPECT_FALSE(GridUtilities::InsideCircle(GridPoint(0, 0), GridPoint(3, 4), 4.99f));
    // Columns run from 2 to 4, both included. The row comes from the first point; the 1 of the
    // second is ignored.
    const auto row = GridUtilities::GetXPositionsBetweenBounds(GridPoint(2, 7), GridPoint(4, 1));
    EXPECT_EQ(Text(Points(row.begin(), row.end())), "(2, 7)(3, 7)(4, 7)");
}

TEST(GridUtilitiesTest, NeighboursOutsideTheGridAreNullVector) {
    const GridData grid(10, 10, Engine::Vector3());
    const GridPoint null = GridUtilities::NullVector;
    const auto four = GridUtilities::Get4WayNeighbours(grid, GridPoint(0, 0));
    // The slots stand for fixed directions, +y, +x, -y, -x, and a missing neighbour keeps its
    // slot. A caller can thus tell the direction from the index, but has to check for NullVector.
    EXPECT_EQ(Points(four.begin(), four.end()), (Points{{0, 1}, {1, 0}, null, null}));
    const auto eight = GridUtilities::Get8WayNeighbours(grid, GridPoint(9, 0));
    // Eight directions, clockwise from +y. From (9, 0) the slots with x = 10 or y = -1 are off the
    // grid, which leaves the first one and the last two.
    EXPECT_EQ(Points(eight.begin(), eight.end()), (Points{{9, 1}, null, null, null, null, null, {8, 0}, {8, 1}}));
    // Six slots for four neighbours, filled with a real cell, so that stale entries in the spare
    // slots would show.
    Points reused(6, GridPoint(1, 1));
    GridUtilities::Get4WayNeighbours_noAlloc(reused, grid, GridPoint(5, 9));
    EXPECT_EQ(reused, (Points{null, {6, 9}, {5, 8}, {4, 9}, null, null})) << "the whole array is reset first";

    EXPECT_FALSE(
        GridUtilities::AreNodes4WayNeighbours(*grid.GetGridNodeAtPosition(2, 2), *grid.GetGridNodeAtPosition(3, 3)));
    EXPECT_TRUE(
        GridUtilities::AreNodes8WayNeighbours(*grid.GetGridNodeAtPosition(2, 2), *grid.GetGridNodeAtPosition(3, 3)));
    // A node counts as its own neighbour, so callers that need two different nodes have to compare
    // them themselves.
    EXPECT_TRUE(
        GridUtilities::AreNodes4WayNeighbours(*grid.GetGridNodeAtPosition(2, 2), *grid.GetGridNodeAtPosition(2, 2)));
    EXPECT_TRUE(
        GridUtilities::AreNodes4WayNeighbours(*grid.GetGridNodeAtPosition(2, 2), *grid.GetGridNodeAtPosition(2, 3)));
}

// Carries nothing but its kind, which is enough for the typed queries to find it.
class Flag : public NodeData {
public:
    GRID_NODE_DATA_KIND("Tests.Flag");
};

TEST(GridUtilitiesTest, TypedQueriesOverPositions) {
    GridData grid(5, 5, Engine::Vector3());
    auto a = grid.GetGridNodeAtPosition(2, 3)->AddNodeData(std::make_shared<Flag>());
    auto b = grid.GetGridNodeAtPosition(1, 2)->AddNodeData(std::make_shared<Flag>());
    grid.GetGridNodeAtPosition(4, 4)->AddNodeData(std::make_shared<Flag>());
    const auto around = GridUtilities::Get4WayNeighbours(grid, GridPoint(2, 2));
    // The list starts with an entry so that the test can tell replacing from appending.
    std::vector<std::shared_ptr<Flag>> found{a};
    GridUtilities::GetNodeDataFromNodesList<Flag>(Points(around.begin(), around.end()), grid, found);
    // Neighbours without a Flag stay in as null, so that entry i of the result belongs to position
    // i of the list passed in.
    EXPECT_EQ(found, (std::vector<std::shared_ptr<Flag>>{a, nullptr, nullptr, b}));
    GridUtilities::GetNodeDataFromNodesList<Flag>(Points{GridUtilities::NullVector}, grid, found);
    EXPECT_EQ(found, (std::vector<std::shared_ptr<Flag>>{nullptr}));
    // Discs around (2, 2): (4, 4) lies sqrt(8) away; cells off the grid are skipped.
    EXPECT_EQ(GridUtilities::GetNodeDataInRange<Flag>(grid, GridPoint(2, 2), 1.0f).size(), 2u);
    EXPECT_EQ(GridUtilities::GetNodeDataInRange<Flag>(grid, GridPoint(2, 2), 2.5f).size(), 2u);
    EXPECT_EQ(GridUtilities::GetNodeDataInRange<Flag>(grid, GridPoint(2, 2), 3.0f).size(), 3u);
    EXPECT_EQ(GridUtilities::GetNodeDataInRange<Flag>(grid, GridPoint(0, 0), 9.0f).size(), 3u);
}

// A footprint given in world units over a grid of 6-unit cells.
GridUtilities::PositionSet Footprint(const GridData& grid, float x0, float z0, float x1, float z1) {
    // The corners go round the rectangle: (x0, z0), (x0, z1), (x1, z1), (x1, z0).
    const Data::GridBounds bounds(Engine::Vector3(x0, 0, z0), Engine::Vector3(x0, 0, z1), Engine::Vector3(x1, 0, z1),
                                  Engine::Vector3(x1, 0, z0));
    GridUtilities::PositionSet visible;
    GridUtilities::GetNodePositionsInCamera(bounds, grid, 6.0f, visible);
    return visible;
}

TEST(GridUtilitiesTest, CameraFootprintsAreFilledRowByRowAndClippedToTheGrid) {
    const GridData grid(10, 10, Engine::Vector3());
    // A rectangle from cell (1, 1) to cell (3, 2).
    auto inside = Footprint(grid, 7, 7, 20, 13);
    // Divided by 6, x from 7 to 20 gives columns 1 to 3 and z from 7 to 13 gives rows 1 and 2: 3 *
    // 2 cells.
    EXPECT_EQ(inside.size(), 6u);
    for (std::int32_t x = 1; x <= 3; ++x) {
        EXPECT_TRUE(inside.contains(GridPoint(x, 1)));
        EXPECT_TRUE(inside.contains(GridPoint(x, 2)));
    }
    // Partly left of and below the grid: clipped at column 0 and row 0.
    auto clipped = Footprint(grid, -30, -30, 13, 7);
    EXPECT_EQ(clipped.size(), 6u);
    EXPECT_TRUE(clipped.contains(GridPoint(0, 0)));
    EXPECT_TRUE(clipped.contains(GridPoint(2, 1)));
    // Entirely beyond the far side: nothing.
    EXPECT_TRUE(Footprint(grid, 100, 100, 130, 130).empty());
    // Past the right edge only: clipped at the last column, never spilling into the next row.
    auto right = Footprint(grid, 50, 7, 80, 13);
    // 80 / 6 would be column 13, cut back to 9. In a row-by-row index, column 10 of row 1 is the
    // same number as column 0 of row 2, so the limit has to apply to the column and not to the
    // index.
    EXPECT_EQ(Text(Points(right.begin(), right.end())), "(8, 1)(9, 1)(8, 2)(9, 2)");

    // The collection form adds each collection once.
    const GridData big(60, 40, Engine::Vector3(), true);
    const Data::GridBounds wide(Engine::Vector3(0, 0, 0), Engine::Vector3(0, 0, 150), Engine::Vector3(200, 0, 150),
                                Engine::Vector3(200, 0, 0));
    GridUtilities::PositionSet collections;
    GridUtilities::GetNodeCollectionPositionsInCamera(wide, big, 6.0f, collections);
    // The footprint reaches cell (33, 25). With collections of 20 by 20 cells that touches two in
    // each direction.
    EXPECT_EQ(Text(Points(collections.begin(), collections.end())), "(0, 0)(1, 0)(0, 1)(1, 1)");
}

TEST(GridUtilitiesTest, BoundsCornersCenterAndText) {
    const Data::GridBounds bounds(Engine::Vector3(-4, 0, 2), Engine::Vector3(-2, 0, 30), Engine::Vector3(40, 0, 28),
                                  Engine::Vector3(38, 0, 1));
    // The argument is subtracted from the extremes of the four corners: the largest x is 40 - 1 =
    // 39 and the largest z 30 - 2 = 28. The smallest, -4 - 1 and 1 - 2, fall below zero and are
    // clamped.
    const auto corners = bounds.GetBoundingBoxCorners(Engine::Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(corners.MinX, 0.0f) << "lower bounds clamp at zero";
    EXPECT_FLOAT_EQ(corners.MaxX, 39.0f);
    EXPECT_FLOAT_EQ(corners.MinZ, 0.0f);
    EXPECT_FLOAT_EQ(corners.MaxZ, 28.0f);
    // This is the midpoint of the first and third corners, z = (2 + 28) / 2 = 15. The mean of all
    // four corners would give 15.25.
    EXPECT_EQ(bounds.GetCenter(), Engine::Vector3(18.0f, 0.0f, 15.0f));
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(bounds.ToString().rfind("Bounds: ", 0), 0u);
}

} // namespace
} // namespace Grid
