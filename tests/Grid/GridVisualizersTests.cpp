// The culling visualiser managers: cameras' footprints on the ground, shows and hides as a camera
// moves, forced re-renders, and the collection form.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridNodeVisualizersManager.h"
#include "TestSupport/EngineTest.h"

namespace Grid {
namespace {

// Counts what each broadcast brought.
class CountingVisualizer : public Engine::Cloneable<CountingVisualizer, BaseVisualizer> {
public:
    // operator[] creates the key on the first call, so a callback that did not come has no entry
    // at all. Comparing whole maps therefore also checks that nothing unexpected was called.
    void ProcessNode(GridNode*) override { ++counts["process"]; }
    void ProcessNodeCollection(GridNodeCollection*) override { ++counts["collection"]; }
    void ClearMeshMatrices() override { ++counts["clear"]; }
    void RenderMeshes() override { ++counts["render"]; }
    void OnNodeShow(GridNode*) override { ++counts["show"]; }
    void OnNodeHide(GridNode*) override { ++counts["hide"]; }
    void OnDestroyVisualizer() override { ++counts["destroyed"]; }
    std::map<std::string, int> counts;
};

// The fixture is a template so that the node manager and the collection manager run in the same
// scene. Everything is wired in SetUp, but the grid is created in the first frame, so a test can
// still change its size or place the camera before that.
template <class Manager>
class CullingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetAspect(1.0f);
        // A quarter turn about x points the camera straight down. Orthographic and with aspect 1,
        // it covers a square of ground whose size does not depend on its height.
        cameraObject->Transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        root = Engine::SceneObject::Create("Grid");
        // Added before the manager, so that it is already there when the manager looks for
        // visualisers.
        visualizer = root->AddComponent<CountingVisualizer>();
        auto* gridManager = root->AddComponent<GridManager>();
        auto* extensions = root->AddComponent<GridExtensionsManager>();
        manager = root->AddComponent<Manager>();
        gridManager->GridExtensionsManager = Engine::Ref<GridExtensionsManager>(extensions);
        gridManager->GridVisualizersManager = Engine::Ref<GridVisualizersManager>(manager);
        gridManager->Cameras.emplace_back(camera);
    }
    // The camera straight above (x, z), seeing 2 * halfSize on each side.
    void Look(float x, float z, float halfSize) {
        // The orthographic size is half the visible height, and with aspect 1 half the width as
        // well.
        camera->SetOrthographicSize(halfSize);
        camera->Transform()->SetPosition(Engine::Vector3(x, 50.0f, z));
    }
    // Clears the counts first and returns a copy, so the result holds the callbacks of this one
    // frame. What a test triggers between two frames is wiped by the next call.
    std::map<std::string, int> Frame() {
        visualizer->counts.clear();
        RunFrame();
        return visualizer->counts;
    }

    Engine::ConsoleCapture quiet;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* root = nullptr;
    CountingVisualizer* visualizer = nullptr;
    Manager* manager = nullptr;
};

using NodeCullingTest = CullingTest<GridNodeVisualizersManager>;
using CollectionCullingTest = CullingTest<GridCollectionVisualizersManager>;
using Counts = std::map<std::string, int>;

TEST_F(NodeCullingTest, ACameraThatMovesShowsAndHidesItsCells) {
    // Ground from (18, 18) to (42, 42): cells 3 to 7 on each axis.
    Look(30.0f, 30.0f, 12.0f);
    EXPECT_EQ(Frame(), (Counts{{"clear", 1}, {"process", 25}, {"render", 1}, {"show", 25}}))
        << "the first frame counts as a move";
    EXPECT_TRUE(visualizer->IsInitialized);
    EXPECT_EQ(manager->GetVisibleNodes().size(), 25u);
    const auto bounds = manager->CameraBounds(*camera, manager->CameraViewportBounds);
    // The bounds come from rays through a rotated camera, so they are compared with a tolerance
    // for rounding.
    EXPECT_NEAR(bounds.BottomLeft.x, 18.0f, 1e-3f);
    EXPECT_NEAR(bounds.TopRight.z, 42.0f, 1e-3f);

    EXPECT_EQ(Frame(), (Counts{{"render", 1}})) << "a camera at rest is not culled";
    EXPECT_EQ(Frame(), (Counts{{"render", 1}}));

    // Two columns further: columns 3 and 4 go, 8 and 9 come.
    Look(42.0f, 30.0f, 12.0f);
    // x now runs from 30 to 54, columns 5 to 9. Two columns of five cells leave and two arrive,
    // but all 25 are processed again, because the clear also dropped the matrices of the 15 that
    // stayed.
    EXPECT_EQ(Frame(), (Counts{{"clear", 1}, {"hide", 10}, {"process", 25}, {"render", 1}, {"show", 10}}));

    manager->ForceRenderAllNextFrame = true;
    // The camera has not moved. Forcing hides all visible nodes before it shows them again, and
    // the flag resets itself, so it lasts one frame.
    EXPECT_EQ(Frame(), (Counts{{"clear", 1}, {"hide", 25}, {"process", 25}, {"render", 1}, {"show", 25}}));
    EXPECT_FALSE(manager->ForceRenderAllNextFrame);

    // A node outside every footprint, handed twice: hide, process and show once.
    GridNode* far = manager->GetGridExtensionsManager()->GetNodeDataAtPosition(90, 90);
    // The default grid is large enough to have a node at (90, 90), far outside the camera's view.
    manager->AddForceRenderNodeNextFrame(far);
    manager->AddForceRenderNodesNextFrame({far, nullptr});
    // No clear this time: a single node is processed on top of the matrices already collected. The
    // null entry is skipped, and the node does not join the visible list checked next.
    EXPECT_EQ(Frame(), (Counts{{"hide", 1}, {"process", 1}, {"render", 1}, {"show", 1}}));
    EXPECT_EQ(manager->GetVisibleNodes().size(), 25u);
}

TEST_F(NodeCullingTest, ConversionsAndTheRaysAboveTheHorizon) {
    Look(30.0f, 30.0f, 12.0f);
    RunFrame();
    EXPECT_EQ(manager->GetGridNodePositionFromWorldPosition(Engine::Vector3(5.9f, 0, 0)), GridPoint(0, 0));
    // Rounds down, so -0.1 falls in cell -1. GridUtilities cuts toward zero and would answer 0 for
    // the same position.
    EXPECT_EQ(manager->GetGridNodePositionFromWorldPosition(Engine::Vector3(-0.1f, 0, 0)), GridPoint(-1, 0));
    EXPECT_EQ(manager->GetWorldPositionFromNodePosition(GridPoint(2, 3)), Engine::Vector3(12, 0, 18));
    // This static form puts the point at a fixed height of 0.5, unlike the conversion above, which
    // stays at 0.
    EXPECT_EQ(GridNodeVisualizersManager::GetGridPositionFromCoordinates(2, 3, 6.0f), Engine::Vector3(12, 0.5f, 18));
    // Looking along the horizon: the rays land on the grid's far edge (1000 rows of 6 units).
    camera->Transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    camera->Transform()->SetPosition(Engine::Vector3(30.0f, 5.0f, 0.0f));
    const auto far = manager->GroundPoint(*camera, 0.5f, 1.0f);
    // The rays of a level orthographic camera run parallel to the ground and do not meet it, so
    // the plane at the far edge gives the point, 1000 * 6 units away.
    EXPECT_FLOAT_EQ(far.z, 6000.0f);
    // Looking away from the grid and up: neither plane in front, the world origin.
    camera->Transform()->SetRotation(Engine::Quaternion::Euler(-30.0f, 180.0f, 0.0f));
    EXPECT_EQ(manager->GroundPoint(*camera, 0.5f, 0.5f), Engine::Vector3(0, 0, 0));
}

TEST_F(NodeCullingTest, TeardownShutsTheVisualisersDown) {
    Look(30.0f, 30.0f, 12.0f);
    RunFrame();
    visualizer->counts.clear();
    Engine::Object::Destroy(manager);
    // The frame after Destroy lets the removal take effect. The visualiser is a separate component
    // that is not destroyed here, so its counts can still be read.
    RunFrame();
    EXPECT_EQ(visualizer->counts["destroyed"], 1);
}

TEST_F(CollectionCullingTest, CollectionsComeIntoViewProcessedAndLeaveWithTheirNodesHidden) {
    auto* gridManager = root->GetComponent<GridManager>();
    // Set before the first frame, which creates the grid. 60 by 40 cells in blocks of 20 by 20
    // make 3 * 2 = 6 collections.
    gridManager->gridWidth = 60;
    gridManager->gridHeight = 40;
    // Cells 5 to 15: collection (0, 0).
    Look(60.0f, 60.0f, 30.0f);
    // One callback stands for the whole collection; its nodes get neither a process nor a show of
    // their own.
    EXPECT_EQ(Frame(), (Counts{{"clear", 1}, {"collection", 1}, {"render", 1}}));
    ASSERT_NE(gridManager->GetGrid(), nullptr);
    EXPECT_EQ(gridManager->GetGrid()->GetGridData().NodeCollections().size(), 6u) << "built with collections";
    ASSERT_EQ(manager->GetVisibleNodeCollections().size(), 1u);
    EXPECT_EQ(manager->GetVisibleNodeCollections()[0]->GetIndex(), 0);
    EXPECT_EQ(Frame(), (Counts{{"render", 1}}));
    // Cells 20 to 30: collection (1, 0) comes in unannounced, (0, 0) leaves with its 400 nodes.
    Look(150.0f, 60.0f, 30.0f);
    // The two sides differ: a collection coming in is processed as a unit, while one leaving hides
    // each of its 20 * 20 nodes. A visualiser that counts on matching shows and hides will not get
    // them from this manager.
    EXPECT_EQ(Frame(), (Counts{{"clear", 1}, {"collection", 1}, {"hide", 400}, {"render", 1}}));
    ASSERT_EQ(manager->GetVisibleNodeCollections().size(), 1u);
    EXPECT_EQ(manager->GetVisibleNodeCollections()[0]->GetIndex(), 1);
    // This manager rounds to the nearest cell, so the change comes at half a cell, 3.0, where the
    // node manager still says cell 0 at 5.9.
    EXPECT_EQ(manager->GetGridNodePositionFromWorldPosition(Engine::Vector3(2.9f, 0, 0)), GridPoint(0, 0));
    EXPECT_EQ(manager->GetGridNodePositionFromWorldPosition(Engine::Vector3(3.0f, 0, 0)), GridPoint(1, 0));
}

} // namespace
} // namespace Grid
