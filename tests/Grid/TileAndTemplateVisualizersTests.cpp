// The framework's own visualisers: instanced tiles and pooled node templates, under the culling
// node manager.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Graphics.h"
#include "Engine/Logger.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/TileBasicExtension.h"
#include "Grid/Scripts/Visualization/Grid/GridNodeObject.h"
#include "Grid/Scripts/Visualization/Grid/GridNodeVisualizersManager.h"
#include "Grid/Scripts/Visualization/Grid/TemplatesVisualizer.h"
#include "Grid/Scripts/Visualization/Grid/TileBasicVisualizer.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "Engine/Material.h"
#include "Engine/RendererKinds.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Grid {
namespace {

// The scene is built without a visualisers manager. A test adds its visualisers first, then calls
// AddManager, and only then runs a frame, which builds the grid and starts the culling.
class VisualizersTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetAspect(1.0f);
        cameraObject->Transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        root = Engine::SceneObject::Create("Grid");
        gridManager = root->AddComponent<GridManager>();
        extensions = root->AddComponent<GridExtensionsManager>();
        gridManager->GridExtensionsManager = Engine::Ref<GridExtensionsManager>(extensions);
        gridManager->Cameras.emplace_back(camera);
        // 10 by 10 cells of 6 units cover 60 by 60 units, small enough for one camera to see the
        // whole grid.
        gridManager->gridWidth = 10;
        gridManager->gridHeight = 10;
    }
    // Straight above (x, z), seeing halfSize on each side.
    void Look(float x, float z, float halfSize) {
        camera->SetOrthographicSize(halfSize);
        camera->Transform()->SetPosition(Engine::Vector3(x, 50.0f, z));
    }
    // The manager last, so that it finds the visualisers already there.
    GridNodeVisualizersManager* AddManager() {
        auto* manager = root->AddComponent<GridNodeVisualizersManager>();
        gridManager->GridVisualizersManager = Engine::Ref<GridVisualizersManager>(manager);
        return manager;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* root = nullptr;
    GridManager* gridManager = nullptr;
    GridExtensionsManager* extensions = nullptr;
};

TEST_F(VisualizersTest, TilesAreDrawnOnceInstancedPerMesh) {
    auto* tiles = root->AddComponent<TileBasicExtension>();
    // The list name and the mesh's own name differ on purpose, so that the checks on the copy's
    // name below can tell one from the other.
    tiles->Meshes.push_back({"tile", std::make_shared<Engine::Mesh>("tile_source")});
    tiles->Meshes.push_back({"edge", std::make_shared<Engine::Mesh>("edge_source")});
    auto* visualizer = root->AddComponent<TileBasicVisualizer>();
    AddManager();
    // Covers the ground from 0 to 60 on both axes, which is all 100 cells.
    Look(30.0f, 30.0f, 30.0f);
    // The record of draws is static and outlives a frame, so it is emptied before each frame whose
    // draws are counted.
    Engine::Graphics::ClearInstancedDraws();
    RunFrame();
    // One draw for each mesh name, with all nodes as instances of it, not one for each node.
    ASSERT_EQ(Engine::Graphics::InstancedDraws().size(), 2u);
    for (const auto& draw : Engine::Graphics::InstancedDraws()) {
        EXPECT_EQ(draw.InstanceCount, 100u) << draw.MeshName;
        EXPECT_EQ(draw.Material, 0) << "no material given";
    }
    EXPECT_EQ(visualizer->LoadedMeshes.at("tile")->Name(), "tile") << "its own copy, named after the mesh";
    // The mesh in the extension's list keeps its name, so naming the loaded copy does not write
    // through to the shared source.
    EXPECT_EQ(tiles->Meshes[0].Mesh->Name(), "tile_source");

    Engine::Graphics::ClearInstancedDraws();
    RunFrame();
    // The camera is at rest, so nothing is culled or processed anew; the matrices from the first
    // frame are drawn again.
    EXPECT_EQ(Engine::Graphics::InstancedDraws().size(), 2u) << "drawn every frame";

    // Deactivated: nothing drawn, and the lists still emptied at the next rebuild.
    visualizer->DeactivateVisualizer();
    Engine::Graphics::ClearInstancedDraws();
    // Without the forced rebuild the resting camera would cause no clear, and the old matrices
    // would stay in the lists.
    root->GetComponent<GridNodeVisualizersManager>()->ForceRenderAllNextFrame = true;
    RunFrame();
    EXPECT_TRUE(Engine::Graphics::InstancedDraws().empty());
    // The key is still there, since at() would throw otherwise. The list was cleared, and the
    // inactive visualiser did not fill it again.
    EXPECT_TRUE(visualizer->MeshesAndPositions.at("tile").empty());
}

TEST_F(VisualizersTest, TemplatesComeFromAndGoBackToTheirPool) {
    // The set-up callback does nothing, so an instance is a bare object, and its position and
    // scale can come from the node data alone.
    Engine::Resources::RegisterTemplate("house", [](Engine::SceneObject&) {});
    auto* visualizer = root->AddComponent<TemplatesVisualizer>();
    auto* manager = AddManager();
    // Cells 0 to 2 on each axis.
    Look(9.0f, 9.0f, 9.0f);
    // The first frame creates the grid, which has to exist before the grid data is dereferenced in
    // the next line.
    RunFrame();
    GridData& grid = *extensions->GetGridData();
    // Attaches the data to a node that is already visible. That alone shows nothing, so a forced
    // render has to follow.
    const auto place = [&](std::int32_t x, std::int32_t z, const std::string& name) {
        auto data = std::make_shared<TemplateData>();
        data->TemplateName = name;
        data->PositionOffset = Engine::Vector3(1.0f, 2.0f, 3.0f);
        data->Scale = Engine::Vector3(2.0f, 2.0f, 2.0f);
        grid.GetGridNodeAtPosition(x, z)->AddNodeData(data);
        return data;
    };
    place(1, 1, "house");
    place(2, 1, "house");
    // With an empty name and no template object there is nothing to instantiate. The refusal is
    // logged and the other nodes are still handled.
    place(0, 0, "");
    // Drops what the first frame logged, so that the count of warnings below covers the forced
    // render alone.
    log.Clear();
    manager->ForceRenderAllNextFrame = true;
    RunFrame();
    const auto shown = visualizer->ShownAt(GridPoint(1, 1));
    ASSERT_EQ(shown.size(), 1u);
    Engine::SceneObject* first = shown[0];
    EXPECT_EQ(first->Name(), "house");
    // The corner of cell (1, 1) is (6, 0, 6); with the offset (1, 2, 3) that gives (7, 2, 9).
    EXPECT_EQ(first->Transform()->Position(), Engine::Vector3(7.0f, 2.0f, 9.0f));
    EXPECT_EQ(first->Transform()->LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(visualizer->ShownAt(GridPoint(2, 1)).size(), 1u) << "two nodes, two instances";
    EXPECT_NE(visualizer->ShownAt(GridPoint(2, 1))[0], first);
    EXPECT_TRUE(visualizer->ShownAt(GridPoint(0, 0)).empty());
    EXPECT_TRUE(
        log.Contains("AddObjectToVisualizer: both the template to instantiate and the template name are missing"));
    // Once for every node shown with data, the refused one included.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              std::vector<std::string>(3, "IMPLEMENT YOUR OWN OnNodeDataHidden"));

    // Hidden, then shown again: the same instance back, active and placed anew.
    visualizer->OnNodeHide(grid.GetGridNodeAtPosition(1, 1));
    // The pool is kept under the template name. Hiding is called directly here, so the camera and
    // the culling play no part.
    EXPECT_EQ(visualizer->PooledCount("house"), 1u);
    EXPECT_FALSE(first->ActiveSelf());
    visualizer->OnNodeShow(grid.GetGridNodeAtPosition(1, 1));
    ASSERT_EQ(visualizer->ShownAt(GridPoint(1, 1)).size(), 1u);
    // The same pointer shows that the instance was taken from the pool and not built anew.
    EXPECT_EQ(visualizer->ShownAt(GridPoint(1, 1))[0], first);
    EXPECT_TRUE(first->ActiveSelf());
    // Showing took the instance out of the pool, so it cannot be handed to a second node while it
    // is in use.
    EXPECT_EQ(visualizer->PooledCount("house"), 0u);

    // Hiding works while inactive; showing does not.
    visualizer->DeactivateVisualizer();
    visualizer->OnNodeHide(grid.GetGridNodeAtPosition(2, 1));
    // Hiding has to work after deactivation, or the instances on screen at that moment could not
    // be returned to the pool.
    EXPECT_EQ(visualizer->PooledCount("house"), 1u);
    visualizer->OnNodeShow(grid.GetGridNodeAtPosition(2, 1));
    // The pool holds a free instance, so the missing object is due to the inactive state and not
    // to a lack of supply.
    EXPECT_TRUE(visualizer->ShownAt(GridPoint(2, 1)).empty());
}

TEST_F(VisualizersTest, ANodeObjectStandsAtItsNodeNamedForItAndGivesUpItsMaterialAsTheCameraCentre) {
    auto* object = Engine::SceneObject::Create("Node");
    object->Transform()->SetParent(Engine::Ref<Engine::Transform>(root->Transform()));
    // Unequal values, different from the 2 and 4 passed to SetupNodeTransform, show which of them
    // each result is computed from.
    object->Transform()->SetLocalScale(Engine::Vector3(3.0f, 1.0f, 5.0f));
    auto* mesh = Engine::SceneObject::Create("Mesh");
    mesh->Transform()->SetParent(Engine::Ref<Engine::Transform>(object->Transform()));
    auto* renderer = mesh->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader("Tile", {})));
    auto* nodeObject = object->AddComponent<GridNodeObject>();
    // The renderer sits on the child, not on the node object itself, and this reference leads to
    // it.
    nodeObject->MeshObject = Engine::Ref<Engine::SceneObject>(mesh);
    EXPECT_THROW(nodeObject->SetupNodeTransform(2.0f, 4.0f), System::NullReferenceException) << "no node yet";

    // A free-standing node at (3, 7) with index 52. It lives on the test's stack, so the node
    // object may refer to it until the test ends.
    GridNode node(3, 7, 52, nullptr);
    nodeObject->SetupNodeObject(&node);
    EXPECT_EQ(nodeObject->Renderer(), renderer) << "found as the node is given, before the start";
    nodeObject->SetupNodeTransform(2.0f, 4.0f);
    // The cell position times the given sizes: 3 * 2 = 6 and 7 * 4 = 28.
    EXPECT_EQ(object->Transform()->LocalPosition(), Engine::Vector3(6.0f, 0.0f, 28.0f));
    EXPECT_EQ(object->Name(), "GridNode(3, 7) | 52");
    EXPECT_EQ(nodeObject->GetGridNodePosition(), GridPoint(3, 7));
    // Half of the object's scale, 3 / 2 and 5 / 2, with the height left at 0. The node's position
    // does not enter into it.
    EXPECT_EQ(nodeObject->GetMiddleOfNode(), Engine::Vector3(1.5f, 0.0f, 2.5f));

    nodeObject->IsCameraCenter(false);
    // Passing false first shows that the call by itself leaves the material alone.
    EXPECT_NE(renderer->SharedMaterial(), nullptr);
    nodeObject->IsCameraCenter(true);
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);

    nodeObject->ResetGridNodeObject();
    // Resetting detaches the object from the root and deactivates it but does not destroy it, so
    // it can still be read here.
    EXPECT_EQ(object->Transform()->Parent(), nullptr);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace Grid
