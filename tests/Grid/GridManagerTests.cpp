// A grid set up in a scene: the set-up order, the extensions found below the manager and their
// priority order, and the basic tile extension.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/TileBasicExtension.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Grid {
namespace {

// The function-local static gives every noting class here the same log, whatever its template tag.
// SetUp empties it, so a test sees its own entries alone, and comparing the whole vector checks
// the order of the calls as well as their content.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An extension that notes its initialisation and shutdown.
template <int Tag>
class NotingExtension : public Engine::Cloneable<NotingExtension<Tag>>, public IGridExtension {
public:
    std::int32_t priority = 0;
    std::int32_t Priority() const override { return priority; }
    // Packs the arguments into one string, so that a single comparison checks tag, priority, grid
    // size and node size. The cast drops any fraction of the node size. If the manager hands out
    // other grid data than the one passed in, " ?" is appended and the exact comparisons fail.
    void InitializeExtension(GridData& gridData, float nodeSize, GridExtensionsManager& manager) override {
        Journal().push_back("init " + std::to_string(Tag) + " p" + std::to_string(priority) + " " +
                            std::to_string(gridData.Width()) + "x" + std::to_string(gridData.Height()) + " size " +
                            std::to_string(static_cast<int>(nodeSize)) +
                            (manager.GetGridData() == &gridData ? "" : " ?"));
    }
    void OnDestroyExtension() override { Journal().push_back("destroy " + std::to_string(Tag)); }
};
// Takes its behaviour, tag 9 included, and its Cloneable base from NotingExtension<9>. The journal
// therefore says "init 9", while a typed lookup still tells the two classes apart.
class DerivedExtension : public NotingExtension<9> {};

class NotingVisualizer : public Engine::Cloneable<NotingVisualizer, BaseVisualizer> {
public:
    // The base call keeps the normal assignment working; the override adds just the entry that
    // lets a test place this call before the extensions' initialisation.
    void AssignGridVisualizerManager(GridVisualizersManager* manager) override {
        BaseVisualizer::AssignGridVisualizerManager(manager);
        Journal().push_back("visualizer assigned");
    }
};

class GridManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        root = Engine::SceneObject::Create("Grid");
        manager = root->AddComponent<GridManager>();
        extensions = root->AddComponent<GridExtensionsManager>();
        visualizers = root->AddComponent<SimpleGridVisualizersManager>();
        manager->GridExtensionsManager = Engine::Ref<GridExtensionsManager>(extensions);
        manager->GridVisualizersManager = Engine::Ref<GridVisualizersManager>(visualizers);
        // The sides differ, 4 by 3, so that width and height swapped on the way would show in the
        // "4x3" entries.
        manager->gridWidth = 4;
        manager->gridHeight = 3;
    }
    // Puts the extension on a child of the root, since the manager searches below itself. The
    // priority is set after the component is added but before a test runs its frame, which is when
    // the extensions are sorted by it. T needs a public priority field.
    template <class T>
    T* AddExtensionOn(const std::string& name, std::int32_t priority) {
        auto* child = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root->Transform()));
        auto* extension = child->AddComponent<T>();
        extension->priority = priority;
        return extension;
    }

    // Fixture members are built before SetUp and destroyed after TearDown, so both captures cover
    // the scene's set-up too.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    Engine::SceneObject* root = nullptr;
    GridManager* manager = nullptr;
    GridExtensionsManager* extensions = nullptr;
    SimpleGridVisualizersManager* visualizers = nullptr;
};

TEST_F(GridManagerTest, ExtensionsInitialiseByPriorityAfterTheVisualisers) {
    auto* visualizer = root->AddComponent<NotingVisualizer>();
    visualizers->VisualizersExtensions.emplace_back(visualizer);
    // Has to come before the frame, because extensions are handed the node size as they are
    // initialised. The next test leaves it alone and gets 6.
    visualizers->SetNodeSize(12.0f);
    AddExtensionOn<NotingExtension<1>>("a", 1);
    AddExtensionOn<NotingExtension<2>>("b", 0);
    AddExtensionOn<NotingExtension<3>>("c", 10);
    AddExtensionOn<NotingExtension<4>>("d", 0);
    RunFrame();
    // Priorities 1, 0, 10, 0 for tags 1 to 4 sort upwards to 2, 4, 1, 3; the two zeros keep the
    // order in which they were added.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"visualizer assigned", "init 2 p0 4x3 size 12", "init 4 p0 4x3 size 12",
                                        "init 1 p1 4x3 size 12", "init 3 p10 4x3 size 12"}));
    EXPECT_TRUE(log.Records().empty()) << "without DebugLog the set-up writes nothing";
    ASSERT_NE(manager->GetGrid(), nullptr);
    // No camera is set up: under the simple manager all 4 * 3 nodes count as visible.
    EXPECT_EQ(visualizers->GetVisibleNodes().size(), 12u);
    EXPECT_EQ(visualizers->GetVisualizerExtension<NotingVisualizer>(), visualizer);
    EXPECT_TRUE(visualizer->IsInitialized);

    NotingExtension<3>* found = nullptr;
    EXPECT_TRUE(extensions->GetGridExtension(found));
    EXPECT_EQ(found->priority, 10);
    // (3, 2) is the last cell of the grid; (4, 0) is the first one past its right edge and gives
    // null.
    EXPECT_EQ(extensions->GetNodeDataAtPosition(3, 2), manager->GetGrid()->GetGridData().GetGridNodeAtPosition(3, 2));
    EXPECT_EQ(extensions->GetNodeDataAtPosition(4, 0), nullptr);
    // Each coordinate is clamped on its own: x from 9 to 3, y from -9 to 0.
    EXPECT_EQ(extensions->GetClosestInBoundsNode(GridPoint(9, -9))->Position(), GridPoint(3, 0));
    // 13 / 6 gives column 2, 25 / 6 gives row 4, and the index is column + row * width = 18. The
    // grid has just three rows, so the result is not checked against its range.
    EXPECT_EQ(extensions->GetIndexFromPosition(GridPoint(13, 25), 6.0f), 2 + 4 * 4);

    Journal().clear();
    extensions->DestroyExtensions();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"destroy 1", "destroy 2", "destroy 3", "destroy 4"}))
        << "in the order they were found";
}

TEST_F(GridManagerTest, InactiveExtensionsAndDerivedClassesAreNotFound) {
    AddExtensionOn<NotingExtension<1>>("active", 0);
    AddExtensionOn<DerivedExtension>("derived", 0);
    // Deactivated before the frame, because the search for extensions happens during it.
    AddExtensionOn<NotingExtension<2>>("inactive", 0)->SceneObject()->SetActive(false);
    extensions->DebugLog = true;
    RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"init 1 p0 4x3 size 6", "init 9 p0 4x3 size 6"}));
    EXPECT_TRUE(log.Contains("GridExtensionsManager Initializing grid extension: NotingExtension<1>, priority: 0"));
    NotingExtension<2>* inactive = nullptr;
    EXPECT_FALSE(extensions->GetGridExtension(inactive));
    NotingExtension<9>* base = nullptr;
    EXPECT_FALSE(extensions->GetGridExtension(base)) << "registered under its own class only";
    DerivedExtension* derived = nullptr;
    EXPECT_TRUE(extensions->GetGridExtension(derived));

    // Registering after the fact replaces, with a warning, and initialises nothing.
    auto* late = AddExtensionOn<NotingExtension<1>>("late", 5);
    extensions->AddGridExtension<NotingExtension<1>>(late);
    EXPECT_TRUE(log.Contains(
        "Node data type of NotingExtension<1> already exists in the grid extension manager. Overwriting!"));
    NotingExtension<1>* replaced = nullptr;
    ASSERT_TRUE(extensions->GetGridExtension(replaced));
    EXPECT_EQ(replaced, late);
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(GridManagerTest, TwoExtensionsOfOneClassStopTheSetUp) {
    AddExtensionOn<NotingExtension<1>>("one", 0);
    AddExtensionOn<NotingExtension<2>>("two", 1);
    // The repeated class is added last, yet not even the two before it get initialised: classes
    // are collected and checked before the first InitializeExtension call. AddGridExtension, by
    // contrast, replaces a duplicate with a warning.
    AddExtensionOn<NotingExtension<1>>("again", 2);
    RunFrame();
    EXPECT_TRUE(Journal().empty()) << "no extension initialised";
    EXPECT_FALSE(log.Conditions(Engine::LogType::Error).empty());
}

TEST_F(GridManagerTest, TheTileExtensionPutsOneTileRecordOnEveryNode) {
    manager->gridWidth = 4;
    manager->gridHeight = 4;
    manager->GridOffset = Engine::Vector3(10.0f, 1.0f, 20.0f);
    auto* tiles = root->AddComponent<TileBasicExtension>();
    tiles->Meshes.push_back({"tile", std::make_shared<Engine::Mesh>("tile")});
    tiles->Meshes.push_back({"edge", std::make_shared<Engine::Mesh>("edge")});
    visualizers->InitializeVisualizer();
    // The listeners join once the grid exists, before the extensions run.
    std::map<std::string, int> changes;
    // The steps that a frame would run are called by hand here, so that the test can subscribe
    // between the creation of the grid and the initialisation of the tile extension.
    extensions->SetupGridExtensionManager(nullptr, visualizers);
    manager->CreateGrid(4, 4, manager->GridOffset);
    GridData& grid = manager->GetGrid()->GetGridData();
    grid.GridNodeDataChanged +=
        System::Delegate<void(GridNode*, NodeData*)>::FromCallable([&](GridNode*, NodeData* data) {
            // The cast relies on tile records being the one kind of node data added in this test.
            // Walking the map reads the record at the moment of the event, and the (void) keeps
            // the unused name from raising a warning.
            for (const auto& [name, matrices] : static_cast<TileBasicNodeData*>(data)->MeshesAndMatrices) (void)name;
            ++changes["changed"];
        });
    tiles->InitializeExtension(grid, 6.0f, *extensions);
    // 4 * 4 nodes times 2 mesh names: the event is raised for each name, although a node keeps a
    // single record for both.
    EXPECT_EQ(changes["changed"], 32) << "sixteen per mesh name";
    for (const auto& column : grid.GridNodes()) {
        for (const GridNode* node : column) {
            const auto tile = node->GetNodeData<TileBasicNodeData>();
            ASSERT_NE(tile, nullptr);
            ASSERT_EQ(tile->MeshesAndMatrices.size(), 2u);
            for (const auto& [name, matrices] : tile->MeshesAndMatrices) ASSERT_EQ(matrices.size(), 1u);
        }
    }
    // Node (2, 3): at the offset plus (2, 0, 3) cells, scaled to 98 % of a cell.
    const Engine::Matrix4x4& m =
        grid.GetGridNodeAtPosition(2, 3)->GetNodeData<TileBasicNodeData>()->MeshesAndMatrices.at("tile")[0];
    // Transforming the origin reads off the translation: x = 10 + 2 * 6, y = 1, z = 20 + 3 * 6.
    const Engine::Vector3 corner = m.MultiplyPoint(Engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(corner.x, 22.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    EXPECT_FLOAT_EQ(corner.z, 38.0f);
    // Subtracting the corner cancels the translation and leaves the scale, 5.88 units of a 6-unit
    // cell.
    const Engine::Vector3 far = m.MultiplyPoint(Engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(far.x - corner.x, 6.0f * 0.98f);
}

} // namespace
} // namespace Grid
