// The grid visualisers' shared names, material tables and node-plane materials, and the cell of a
// world position.
#include <gtest/gtest.h>

#include "Engine/Math/Vector4.h"
#include "Grid/Scripts/Utils/VisualizerUtilities.h"

namespace Grid {
namespace {

// A cell is the world position less the truncated offset, divided by the size and truncated. For
// 7.9 with offset 2.7 and size 2, 7.9 - 2 = 5.9 and 5.9 / 2 = 2.95, so the cell is 2, where
// rounding would give 3. On the negative side -0.5 lands in cell 0 and -1.5 in cell -1, where a
// floor would give -1 and -2.
TEST(VisualizerUtilitiesTest, CellsTruncateTheOffsetAndTheQuotientTowardZero) {
    struct Case {
        float worldX;
        float offsetX;
        float size;
        int cellX;
    };
    const Case cases[] = {{7.9f, 2.7f, 2.0f, 2}, {-0.5f, 0.0f, 1.0f, 0}, {-1.5f, 0.0f, 1.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldX);
        // The offset's y of 5 must not reach the result: the cell's second coordinate is expected
        // to stay 0.
        EXPECT_EQ(VisualizerUtilities::GetGridPositionFromWorldPosition(Engine::Vector2(c.worldX, 0.0f),
                                                                        Engine::Vector3(c.offsetX, 5.0f, 0.0f), c.size),
                  GridPoint(c.cellX, 0));
    }
}

// The same mesh name can mean a different material in each table: the node plane is
// GridNodeBuildingMode when highlighted, GridNodeDefault as a plain node, and absent from the rail
// table. A miss is nullopt.
TEST(VisualizerUtilitiesTest, EachTableNamesTheMaterialOfItsMeshesOnly) {
    EXPECT_EQ(VisualizerUtilities::GetMaterialForHighlightNodeMesh(VisualizerUtilities::NODE_PLANE), "GridNodeBuildingMode");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForNodeMesh("Node_Plane"), "GridNodeDefault");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForHighlightNodeMesh("Node_Plane_Blocked"), "GridNodeBlocked");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForHighlightNodeMesh("Node_Plane_Checkpoint"), "GridNodeCheckpoint");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForAreaMesh("Node_Plane_Area"), "GridNodeArea");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForTreeMesh("palm"), "palm");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForRailMesh(VisualizerUtilities::RAIL_CORNER), "RailMaterial");
    EXPECT_EQ(VisualizerUtilities::GetMaterialForNodeMesh(VisualizerUtilities::NODE_PLANE_HOLE), std::nullopt)
        << "the hole mesh is in no table";
    EXPECT_EQ(VisualizerUtilities::GetMaterialForRailMesh("Node_Plane"), std::nullopt);
}

TEST(VisualizerUtilitiesTest, TheFourNodeMaterialsAreMadeOnceOnTheFirstDemand) {
    // The materials are cached for the whole process, so the test drops those an earlier test may
    // have created.
    VisualizerUtilities::ResetGridNodeMaterials();
    EXPECT_EQ(VisualizerUtilities::GetGridNodeMaterial(4), nullptr);
    EXPECT_EQ(VisualizerUtilities::GetGridNodeMaterial(-1), nullptr);
    const auto first = VisualizerUtilities::GetGridNodeMaterial(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VisualizerUtilities::GetGridNodeMaterial(0), first);
    EXPECT_EQ(first->Shader().Name(), "Shader Graphs/PlaneShaderGraph");
    // Index i maps to x = 0.25 + 0.5 * (i / 2) and y = 0.25 + 0.5 * (i % 2) in integer division,
    // so index 2 gives (0.75, 0.25). Swapping the middle two entries would swap the quarters
    // shown.
    const Engine::Vector4 spots[] = {{0.25f, 0.25f, 0, 0}, {0.25f, 0.75f, 0, 0}, {0.75f, 0.25f, 0, 0}, {0.75f, 0.75f, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(VisualizerUtilities::GetGridNodeMaterial(i)->GetVector("_TextureColorPosition"), spots[i]);
    }
    VisualizerUtilities::ResetGridNodeMaterials();
}

} // namespace
} // namespace Grid
