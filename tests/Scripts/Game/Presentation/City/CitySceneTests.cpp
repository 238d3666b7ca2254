// The city root's camera rule, its spawner, the template placement of the city grid, and the
// default blockers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CitySceneFixture.h"
#include "Engine/Mesh.h"
#include "Engine/StaticBatching.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerData.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerExtension.h"
#include "Scripts/Game/Presentation/City/CitySpawner.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::CityEvents;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Presentation::Camera::WorldCameraEvents;

// --- Entering and leaving the city ----------------------------------------------------------------

class CityCameraTest : public CitySceneTest {
protected:
    // The offsets are set between MakeCity and Start, before the behaviour starts. The city then
    // lies at x below 100 and z above 200, and the band reaches to z = 200 + 20 = 220.
    void SetUp() override {
        CitySceneTest::SetUp();
        MakeCity();
        city->CityStartOffsetX = 100.0f;
        city->CityStartOffsetZ = 200.0f;
        city->CityStartBufferWidth = 20.0f;
        Start();
    }
    // The second vector is the focus point, the one the city behaviour judges and remembers. The
    // event travels as a shared pointer, and its height is always zero here.
    void Move(float x, float z) {
        presentation->EventAggregator()->Trigger(
            std::make_shared<WorldCameraEvents::CameraMoved>(Engine::Vector3(), Engine::Vector3(x, 0.0f, z)));
    }
};

TEST_F(CityCameraTest, TheCityIsEnteredOnlyBeyondTheBandAndLeftAtTheBoundary) {
    // Recording begins after Start, so the counts below come only from the moves in this test.
    auto& entered = Record<CityEvents::CityEnteredEvent>();
    auto& exited = Record<CityEvents::CityExitedEvent>();
    EXPECT_EQ(presentation->City()->CityBehaviour(), city) << "registered when created";
    EXPECT_EQ(city->GridManager(), gridManager);

    // Past the boundary at 200 but short of 220, so a camera coming from outside is not let in
    // yet.
    Move(99.0f, 210.0f);
    EXPECT_FALSE(city->IsCameraInCity()) << "inside the band";
    EXPECT_TRUE(entered.empty());
    Move(99.0f, 221.0f);
    EXPECT_TRUE(city->IsCameraInCity());
    EXPECT_EQ(entered.size(), 1u);
    // The same band as in the first move, but now approached from inside. The two thresholds keep
    // a camera hovering near the boundary from entering and leaving over and over.
    Move(99.0f, 205.0f);
    EXPECT_TRUE(city->IsCameraInCity()) << "the band only delays the entry";
    // Half a unit below 200 is enough to leave, since there is no band on the way out.
    Move(99.0f, 199.5f);
    EXPECT_FALSE(city->IsCameraInCity());
    EXPECT_EQ(exited.size(), 1u);
    EXPECT_EQ(city->LastCameraFocusPoint(), Engine::Vector3(99.0f, 0.0f, 199.5f));

    // Outside the city, on the trainyard side, every move leaves it again; below it nothing happens.
    Move(150.0f, 100.0f);
    // A z of 300 lies well beyond the band, yet x = 150 is on the wrong side of 100. Both
    // coordinates have to agree before the city is entered.
    Move(150.0f, 300.0f);
    // One exit from the walk above plus one for each of the two moves at x = 150.
    EXPECT_EQ(exited.size(), 3u);
    Move(50.0f, 100.0f);
    EXPECT_EQ(exited.size(), 3u);
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(CityCameraTest, ABlockedCityHUDChangesNothing) {
    auto& entered = Record<CityEvents::CityEnteredEvent>();
    auto& exited = Record<CityEvents::CityExitedEvent>();
    auto* hudObject = Engine::SceneObject::Create("HUD");
    // The HUD object stays inactive, so the behaviour serves only as a holder of the blocked flag
    // and is registered by hand below.
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<Game::Presentation::Managers::HUDManagerBehaviour>();
    hud->SetCityBlocked(true);
    presentation->HUDManager()->Register(hud);
    // Unblocked, this move would enter the city and the next one would raise an exit event, so the
    // pair covers both directions.
    Move(50.0f, 300.0f);
    Move(150.0f, 300.0f);
    EXPECT_FALSE(city->IsCameraInCity());
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(exited.empty());
    hud->SetCityBlocked(false);
    // Lifting the block does not replay the earlier moves. Showing the HUD enters the city without
    // any camera move and raises the usual event, once.
    city->ShowCityHUD(true);
    EXPECT_TRUE(city->IsCameraInCity());
    EXPECT_EQ(entered.size(), 1u);
}

// --- Spawner -----------------------------------------------------------------------------------------

TEST_F(CitySceneTest, TheSpawnerMakesTheCityOnceAndDestroysItOnlyWhenAsked) {
    Engine::Templates::Register("CityRoot", [](Engine::SceneObject& object) { object.SetName("CityRoot"); });
    auto* spawnerObject = Engine::SceneObject::Create("Spawner");
    // The template has to be assigned before the spawner wakes, because activation creates the
    // city immediately.
    spawnerObject->SetActive(false);
    // The spawner stands away from the origin so that a city at the world origin can be told from
    // one at its parent's position.
    spawnerObject->Transform()->SetPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    auto* spawner = spawnerObject->AddComponent<Game::Presentation::City::CitySpawner>();
    spawner->CityTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get("CityRoot"));
    spawnerObject->SetActive(true);
    Engine::SceneObject* first = spawner->CityInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Transform()->Parent(), spawnerObject->Transform());
    EXPECT_EQ(first->Transform()->Position(), Engine::Vector3(0.0f, 0.0f, 0.0f)) << "at the world origin";

    // Not a low-memory device: disabling keeps the city, enabling makes no second one.
    spawnerObject->SetActive(false);
    spawnerObject->SetActive(true);
    EXPECT_EQ(spawner->CityInstance(), first);
    // An unchanged instance pointer alone would not rule out a second city, so the children are
    // counted too.
    EXPECT_EQ(spawnerObject->Transform()->ChildCount(), 1);

    // The spawner forgets its instance at once, though the object stays in the hierarchy until the
    // frame ends.
    spawner->DestroyCity();
    EXPECT_EQ(spawner->CityInstance(), nullptr);
    // Destroying twice is allowed: the second call finds no instance and only logs.
    spawner->DestroyCity();
    EXPECT_TRUE(log.Contains("City instance is already destroyed or not instantiated."));
    // The child count drops only after this frame, when the deferred destruction takes place.
    RunFrame();
    EXPECT_EQ(spawnerObject->Transform()->ChildCount(), 0);
}

// --- Template placement -----------------------------------------------------------------------------

class BakingTest : public CitySceneTest {
protected:
    // Both good templates carry one mesh each, so the number of recombined meshes equals the
    // number of batched instances. The offset is set before MakeCity copies it, and its height of
    // 2 shows up in the expected positions.
    void SetUp() override {
        CitySceneTest::SetUp();
        for (const char* name : {"house", "tree"}) {
            Engine::Templates::Register(name, [](Engine::SceneObject& object) {
                auto mesh = std::make_shared<Engine::Mesh>("mesh");
                object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
            });
        }
        // Every load of this key fails, which stands for a template missing from the catalog.
        loader->FailAlways("broken", {});
        offset = Engine::Vector3(100.0f, 2.0f, 50.0f);
        MakeCity();
        Start();
    }
    // Puts a record of the given type on a tile. The template name must be set before the record
    // is added, since adding it starts the load; placement fields may still be set afterwards,
    // until the next frame.
    template <class T>
    std::shared_ptr<T> Put(int x, int y, const std::string& templateName) {
        auto data = std::make_shared<T>();
        data->TemplateName = templateName;
        grid->GetGridNodeAtPosition(x, y)->AddNodeData(data);
        return data;
    }
    // Counts how often the batched container has been combined, so a test can tell one
    // recombination from several.
    std::size_t Combines() const {
        return Engine::StaticBatchingUtility::CombineCount(baking->BatchedParent()->SceneObject());
    }
};

TEST_F(BakingTest, RecordsBecomeInstancesOnTheirTileUnderTheContainerOfTheirKindAndRecombineOncePerFrame) {
    auto& added = Record<CityEvents::CityTemplateAdded>();
    auto tree = Put<Grid::TemplateData>(2, 3, "tree");
    // Set after the record is on the grid, yet still honoured, because the instance is placed only
    // once the template has loaded.
    tree->PositionOffset = Engine::Vector3(1.0f, 0.5f, 2.0f);
    tree->Rotation = Engine::Vector3(0.0f, 90.0f, 0.0f);
    tree->Scale = Engine::Vector3(2.0f, 2.0f, 2.0f);
    auto house = Put<CityBuildingVisualData>(5, 5, "house");
    // This flag sends the house to the container that is left out of batching.
    house->IsStaticBatchingEnabled = false;
    EXPECT_TRUE(added.empty()) << "templates load on a later frame";
    RunFrame();
    ASSERT_EQ(added.size(), 2u);
    Engine::SceneObject* treeInstance = baking->GetInstance(tree.get());
    ASSERT_NE(treeInstance, nullptr);
    // The events follow the order in which the records were added, so the tree comes first.
    EXPECT_EQ(added[0].Instance.Get(), treeInstance);
    EXPECT_EQ(added[0].GridNode, grid->GetGridNodeAtPosition(2, 3));
    // Placement starts from the tile's corner, not its centre: x = 12 + 100 + 1 = 113, y = 2 + 0.5
    // = 2.5 and z = 18 + 50 + 2 = 70.
    EXPECT_EQ(treeInstance->Transform()->Position(), Engine::Vector3(2 * 6.0f + 100.0f + 1.0f, 2.5f, 3 * 6.0f + 50.0f + 2.0f));
    EXPECT_EQ(treeInstance->Transform()->LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    // Containers are named after the record's type, and there is one level of them beneath the
    // batched or non-batched parent.
    EXPECT_EQ(treeInstance->Transform()->Parent()->SceneObject()->Name(), "TemplateData");
    EXPECT_EQ(treeInstance->Transform()->Parent()->Parent(), baking->BatchedParent());
    Engine::SceneObject* houseInstance = baking->GetInstance(house.get());
    ASSERT_NE(houseInstance, nullptr);
    EXPECT_EQ(houseInstance->Transform()->Parent()->SceneObject()->Name(), "CityBuildingVisualData");
    EXPECT_EQ(houseInstance->Transform()->Parent()->Parent(), baking->NonBatchedParent());
    EXPECT_EQ(Combines(), 1u) << "two records in one frame, one recombination";
    // Only the tree's mesh is counted, as the house is not batched.
    EXPECT_TRUE(log.Contains("Recombined 1 meshes! Non readable: 0"));
    // A frame without changes must not combine again.
    RunFrame();
    EXPECT_EQ(Combines(), 1u);
}

TEST_F(BakingTest, ParcelTilesAndMissingTemplatesGetNoInstanceButABuildingFallsBackToItsSizeTemplate) {
    auto& added = Record<CityEvents::CityTemplateAdded>();
    // The template itself would load, so it is the kind of record that keeps the parcel from
    // getting an instance.
    auto parcel = Put<Game::Presentation::City::Parcels::CityParcelData>(1, 1, "tree");
    auto broken = Put<Grid::TemplateData>(2, 2, "broken");
    // Two frames give both loads time to finish, so an empty list means refusal and not just
    // delay.
    RunFrames(2);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(baking->GetInstance(parcel.get()), nullptr);
    EXPECT_TRUE(log.Contains("template broken was not found"));
    EXPECT_EQ(broken->GridNode(), grid->GetGridNodeAtPosition(2, 2)) << "the record stays on the grid";

    Engine::Templates::Register("Fallback/Service2x2", [](Engine::SceneObject&) {});
    auto* assetObject = Engine::SceneObject::Create("Assets");
    assetObject->SetActive(false);
    auto* behaviour = assetObject->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    // The fallback reference is assigned before the behaviour is registered, and the object is
    // never activated.
    behaviour->_serviceBuilding2x2FallbackTemplate =
        Engine::Ref<Engine::SceneObject>(Engine::Templates::Get("Fallback/Service2x2"));
    presentation->AssetManager()->Register(behaviour);
    auto school = std::make_shared<CityBuildingVisualData>();
    school->TemplateName = "broken";
    // The size picks the fallback. The failing key is the same as for the plain record above, so
    // the difference comes from the building's type and its 2 by 2 size.
    school->Size = Grid::GridPoint(2, 2);
    grid->GetGridNodeAtPosition(6, 6)->AddNodeData(school);
    RunFrames(2);
    // Exactly one event: the earlier plain record is not tried again now that a fallback exists.
    ASSERT_EQ(added.size(), 1u);
    // The clone takes its name from the last part of the template's path.
    EXPECT_EQ(added[0].Instance->Name(), "Service2x2(Clone)");
}

TEST_F(BakingTest, ChangedRecordsMoveTheirInstanceAndRemovedOnesDestroyItUnlessSomeoneElseHoldsIt) {
    auto& changed = Record<CityEvents::CityTemplateDataChanged>();
    auto& removed = Record<CityEvents::CityTemplateRemoved>();
    auto tree = Put<Grid::TemplateData>(2, 3, "tree");
    auto held = Put<CityBuildingVisualData>(4, 4, "house");
    RunFrame();
    Engine::SceneObject* treeInstance = baking->GetInstance(tree.get());
    Engine::SceneObject* heldInstance = baking->GetInstance(held.get());
    ASSERT_NE(treeInstance, nullptr);
    ASSERT_NE(heldInstance, nullptr);

    tree->PositionOffset = Engine::Vector3(0.0f, 3.0f, 0.0f);
    // The record's fields are plain data, so the node has to announce the change. The instance
    // moves within this call.
    grid->GetGridNodeAtPosition(2, 3)->OnNodeDataChanged(tree.get());
    ASSERT_EQ(changed.size(), 1u);
    // The grid's height of 2 plus the new offset of 3.
    EXPECT_FLOAT_EQ(treeInstance->Transform()->Position().y, 5.0f);
    // Moving a batched instance makes the combined mesh stale, so a recombination is left pending
    // for the frame to carry out.
    EXPECT_TRUE(baking->ShouldRecombineTemplates());

    // A record the baking ignores for the moment is not moved, and its instance survives removal.
    held->IsIgnoredByGlobalBakingVisualizer = true;
    grid->GetGridNodeAtPosition(4, 4)->OnNodeDataChanged(held.get());
    EXPECT_EQ(changed.size(), 1u);
    grid->GetGridNodeAtPosition(4, 4)->RemoveNodeData<CityBuildingVisualData>();
    EXPECT_TRUE(removed.empty());
    // The baking drops the link to the instance even though it does not destroy it.
    EXPECT_EQ(baking->GetInstance(held.get()), nullptr);
    RunFrame();
    // A reference resolves to null once its object is destroyed, so after the frame this proves
    // the instance survived.
    EXPECT_NE(Engine::Ref<Engine::SceneObject>(heldInstance).Get(), nullptr) << "its owner keeps it";
    // Handed back, it is the record's instance again.
    held->IsIgnoredByGlobalBakingVisualizer = false;
    // The flag is cleared first, then the link is restored by hand. The lookup goes by record, so
    // it works although this one is no longer on the grid.
    baking->CacheTemplateDataSceneObject(held, heldInstance);
    EXPECT_EQ(baking->GetInstance(held.get()), heldInstance);

    grid->GetGridNodeAtPosition(2, 3)->RemoveNodeData<Grid::TemplateData>();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Instance.Get(), treeInstance) << "reachable until the end of the frame";
    RunFrame();
    // The recorded event holds a reference rather than a bare pointer, so it can be checked after
    // the object has gone.
    EXPECT_EQ(removed[0].Instance.Get(), nullptr);
}

TEST_F(BakingTest, ARecordThatLeavesTheGridWhileLoadingGetsNoInstance) {
    auto& added = Record<CityEvents::CityTemplateAdded>();
    auto tree = Put<Grid::TemplateData>(2, 3, "tree");
    // Removed before any frame has run, so the load is still pending. The test's own pointer keeps
    // the record alive for the lookup below.
    grid->GetGridNodeAtPosition(2, 3)->RemoveNodeData<Grid::TemplateData>();
    // Enough frames for the load to complete, so its result must have been dropped on arrival.
    RunFrames(2);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(baking->GetInstance(tree.get()), nullptr);
}

// --- Blockers ------------------------------------------------------------------------------------

TEST_F(CitySceneTest, DefaultBlockersAreAddedOncePerTileAndPositionsOffTheGridAreReported) {
    MakeCity(10);
    // Added before Start, so the extension takes part in the grid's setup and finds its list
    // already filled.
    auto* blockers = root->AddComponent<Game::Presentation::City::Blocker::BlockerExtension>();
    // The grid is 10 by 10, with tiles from 0 to 9, so (40, 40) lies outside it and (1, 1) is
    // there twice.
    blockers->DefaultBlockers = {{1, 1}, {2, 3}, {1, 1}, {40, 40}};
    Start();
    using Game::Presentation::City::Blocker::BlockerData;
    const auto first = grid->GetGridNodeAtPosition(1, 1)->GetNodeData<BlockerData>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(grid->GetGridNodeAtPosition(2, 3)->GetNodeData<BlockerData>());
    // The mirror image of (2, 3) stays free, which would fail if x and y were swapped.
    EXPECT_FALSE(grid->GetGridNodeAtPosition(3, 2)->GetNodeData<BlockerData>());
    EXPECT_FALSE(log.Contains("Node data type of")) << "the repeated tile is skipped, not replaced";
    EXPECT_TRUE(log.Contains("BlockerExtension.AddDefaultBlockers: no tile at (40, 40)"));
}

} // namespace
} // namespace ScriptsTests::City
