// The developer's view of a grid: counts per node-data class and the stacked cubes over visible
// cells.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Debug/GridDebugVisualizer.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "TestSupport/EngineTest.h"

namespace Grid {
namespace {

// The visualizer is given the short names: "RoadMark" in its lists finds records of the kind
// "Tests.RoadMark".
class RoadMark : public NodeData {
public:
    GRID_NODE_DATA_KIND("Tests.RoadMark");
};
class TreeMark : public NodeData {
public:
    GRID_NODE_DATA_KIND("Tests.TreeMark");
};

// Builds a 4 x 4 grid through its manager, with the visualizer on a child object. The visualizer
// is handed no reference to the manager, only its place below it.
class GridDebugVisualizerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("Grid");
        auto* manager = root->AddComponent<GridManager>();
        auto* extensions = root->AddComponent<GridExtensionsManager>();
        auto* visualizers = root->AddComponent<SimpleGridVisualizersManager>();
        // The references and the grid's size are set before the first frame runs; the grid is
        // fetched only after that frame.
        manager->GridExtensionsManager = Engine::Ref<GridExtensionsManager>(extensions);
        manager->GridVisualizersManager = Engine::Ref<GridVisualizersManager>(visualizers);
        manager->gridWidth = 4;
        manager->gridHeight = 4;
        auto* child = Engine::SceneObject::Create("Debug", Engine::Ref<Engine::Transform>(root->Transform()));
        debug = child->AddComponent<GridDebugVisualizer>();
        debug->NodeDataTypes = {"RoadMark", "TreeMark", "Nothing"};
        // The third entry starts with counts of 5, so the zeros expected later can only come from
        // a recount.
        debug->NodeDataInfoItems = {NodeDataInfoItem{"RoadMark", 0, 0, Engine::Color(1, 0, 0, 1), true},
                                    NodeDataInfoItem{"TreeMark", 0, 0, Engine::Color(0, 1, 0, 1), true},
                                    NodeDataInfoItem{"Nothing", 5, 5, Engine::Color(0, 0, 1, 1), true}};
        RunFrame();
        grid = extensions->GetGridData();
    }

    Engine::ConsoleCapture quiet;
    Engine::SceneObject* root = nullptr;
    GridDebugVisualizer* debug = nullptr;
    GridData* grid = nullptr;
};

TEST_F(GridDebugVisualizerTest, CountsAndStackedCubes) {
    grid->GetGridNodeAtPosition(1, 2)->AddNodeData(std::make_shared<RoadMark>());
    grid->GetGridNodeAtPosition(1, 2)->AddNodeData(std::make_shared<TreeMark>());
    grid->GetGridNodeAtPosition(3, 3)->AddNodeData(std::make_shared<RoadMark>());
    // Adding records leaves the counts as they were; with automatic updating not switched on, they
    // are brought up to date by this call.
    debug->RefreshNodesCount();
    EXPECT_EQ(debug->GetAllCountOfType("RoadMark"), 2);
    EXPECT_EQ(debug->GetVisibleCountOfType("TreeMark"), 1);
    EXPECT_EQ(debug->NodeDataInfoItems[2].CountAll, 0) << "listed, held by no node";
    EXPECT_EQ(debug->NodeDataInfoItems[2].CountVisible, 0);
    EXPECT_EQ(debug->NodeDataInfoItems[0].CountVisible, 2);

    debug->DrawGizmos();
    const auto& cubes = debug->DrawnCubes();
    // Cubes come kind by kind: the two road marks first, then the tree mark, which is why index 2
    // is the green one.
    ASSERT_EQ(cubes.size(), 3u);
    // Node size 6: cubes of edge 1.2 over the cell's centre, the second kind stacked on the first.
    EXPECT_FLOAT_EQ(cubes[0].Size, 1.2f);
    // For cell (1, 2) with edge 6, the centre is x = 1.5 * 6 = 9 and z = 2.5 * 6 = 15. The heights
    // go up in steps of one cube edge, 1.2 and then 2.4.
    EXPECT_EQ(cubes[0].Center, Engine::Vector3(9.0f, 1.2f, 15.0f));
    EXPECT_EQ(cubes[2].Center, Engine::Vector3(9.0f, 2.4f, 15.0f));
    EXPECT_EQ(cubes[2].Color, Engine::Color(0, 1, 0, 1));

    debug->NodeDataInfoItems[0].IsEnabled = false;
    debug->DrawGizmos();
    // Each call builds the list anew, so one cube is left, not four. A disabled kind takes no
    // place in the stack: the tree mark drops from 2.4 to 1.2.
    ASSERT_EQ(debug->DrawnCubes().size(), 1u);
    EXPECT_FLOAT_EQ(debug->DrawnCubes()[0].Center.y, 1.2f);
    // This flag belongs to the visualizer as a whole and overrides the entries, of which the tree
    // mark is still enabled.
    debug->IsEnabled = false;
    debug->DrawGizmos();
    EXPECT_TRUE(debug->DrawnCubes().empty());
}

TEST_F(GridDebugVisualizerTest, AutoUpdateRecountsOnTheFirstFrameThenAfterTheDelay) {
    debug->AutoUpdate = true;
    debug->AutoUpdateDelay = 1.0f;
    grid->GetGridNodeAtPosition(0, 0)->AddNodeData(std::make_shared<RoadMark>());
    RunFrame(0.25);
    EXPECT_EQ(debug->NodeDataInfoItems[0].CountAll, 1);
    grid->GetGridNodeAtPosition(0, 1)->AddNodeData(std::make_shared<RoadMark>());
    // Three frames add up to 0.75 s since the first recount, less than the delay of 1 s, so the
    // second mark is not counted yet. Two more frames bring the total to 1.25 s and the recount
    // has happened.
    RunFrames(3, 0.25);
    EXPECT_EQ(debug->NodeDataInfoItems[0].CountAll, 1) << "not yet";
    RunFrames(2, 0.25);
    EXPECT_EQ(debug->NodeDataInfoItems[0].CountAll, 2);
}

class GridDebugVisualizerAloneTest : public TestSupport::EngineTest {};

TEST_F(GridDebugVisualizerAloneTest, WithoutAManagerNothingIsCountedOrDrawn) {
    auto* debug = Engine::SceneObject::Create("Debug")->AddComponent<GridDebugVisualizer>();
    debug->NodeDataTypes = {"RoadMark"};
    // The counts start at 3 to show that a refresh without a manager sets them to zero instead of
    // leaving old numbers standing.
    debug->NodeDataInfoItems = {NodeDataInfoItem{"RoadMark", 3, 3, Engine::Color(1, 0, 0, 1), true}};
    RunFrame();
    debug->RefreshNodesCount();
    EXPECT_EQ(debug->NodeDataInfoItems[0].CountAll, 0);
    debug->DrawGizmos();
    EXPECT_TRUE(debug->DrawnCubes().empty());
}

} // namespace
} // namespace Grid
