/*
 * Drives the convoy pool through a real asset manager whose catalog is a fake loader that can be
 * told to fail or to take several frames. A load request takes each vehicle from the pool if one
 * is parked under its id, otherwise from the catalog, and hands the finished objects to a
 * callback. The fixture's Load helper wraps one request, runs frames until the callback comes and
 * returns the object names. The tests share the fixture's parent object, so instances from earlier
 * loads stay under it unless they are given back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Game::Model::Train::RailroadVehicleAssetData;
using Game::Model::Train::RailroadVehicleTypeEnum;
using Game::Presentation::Train::ConvoyPool;

// The pool over the real asset manager, whose catalog loads vehicle templates registered under
// their asset names on the next frame.
class ConvoyPoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builders add nothing, so an instance is told apart by its name alone.
        for (const char* asset : {"loco_a", "wagon_b", "wagon_c", "Fallback/Wagon"}) {
            Engine::Templates::Register(asset, [](Engine::SceneObject&) {});
        }
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        assets = std::make_unique<Game::Presentation::AssetManager>("http://127.0.0.1:9", nullptr, loader);
        assets->AssetProvider().Initialize();
        // The provider's initialisation gets a frame to finish before the manager is used.
        RunFrame();
        auto* assetObject = Engine::SceneObject::Create("Assets");
        assetObject->SetActive(false);
        auto* behaviour = assetObject->AddComponent<Game::Presentation::AssetManagerBehaviour>();
        // Set before the behaviour is registered, so the manager has a fallback for cargo wagons
        // from the start. The holding object stays inactive; the behaviour reaches the manager
        // through Register.
        behaviour->_cargoWagonFallbackTemplate =
            Engine::Ref<Engine::SceneObject>(Engine::Templates::Get("Fallback/Wagon"));
        assets->Register(behaviour);
        // The pool gets a plain pointer; the fixture keeps ownership of the manager.
        pool.Init(assets.get());
        parent = Engine::SceneObject::Create("Train");
    }
    void TearDown() override {
        // The manager goes first, while the engine it works with is still up.
        assets.reset();
        EngineTest::TearDown();
    }
    static std::shared_ptr<RailroadVehicleAssetData> Vehicle(const std::string& id, RailroadVehicleTypeEnum type,
                                                             const std::string& asset) {
        return std::make_shared<RailroadVehicleAssetData>(id, type, asset);
    }
    // Loads the list and runs frames until it completes (or gives up after a few).
    std::vector<std::string> Load(const ConvoyPool::VehicleList& list, int frames = 3) {
        // Reset for each call, so afterwards the count tells whether this one request completed: 0
        // for never, 1 for once.
        completions = 0;
        std::vector<std::string> names;
        pool.LoadAsync(
            list, Engine::Ref<Engine::Transform>(parent->Transform()),
            [this, &names](const std::vector<Engine::SceneObject*>& objects, const ConvoyPool::VehicleList&) {
                ++completions;
                for (Engine::SceneObject* object : objects) names.push_back(object->Name());
            });
        // A list served wholly from the pool completes inside LoadAsync, so the loop then runs no
        // frame. The frame limit ends the wait for a list that never completes.
        for (int i = 0; i < frames && completions == 0; ++i) RunFrame();
        return names;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::unique_ptr<Game::Presentation::AssetManager> assets;
    ConvoyPool pool;
    Engine::SceneObject* parent = nullptr;
    int completions = 0;
};

TEST_F(ConvoyPoolTest, LoadsComeInListOrderFromThePoolByIdOrFromTheirAssetsWithAFallbackForAFailure) {
    struct Case {
        std::string name;
        ConvoyPool::VehicleList list;
        std::vector<std::string> names; // empty: never completes
    };
    // Fails for every request of this asset, so the two wagon_c cases below differ only in the
    // vehicle type, which decides whether there is a fallback.
    loader->FailAlways("wagon_c", {});
    const std::vector<Case> cases = {
        {"assets",
         {Vehicle("loco_a", RailroadVehicleTypeEnum::Locomotive, "loco_a"),
          Vehicle("wagon_b", RailroadVehicleTypeEnum::CargoWagon, "wagon_b")},
         {"loco_a", "wagon_b"}},
        {"a failed wagon becomes the cargo-wagon fallback",
         {Vehicle("wagon_c", RailroadVehicleTypeEnum::CargoWagon, "wagon_c")},
         {"Wagon(Clone)"}},
        {"a failed vehicle of no kind has no fallback",
         {Vehicle("wagon_c", RailroadVehicleTypeEnum::None, "wagon_c")},
         {}},
        {"an empty list", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto names = Load(c.list);
        // An empty list of names stands for a request that never completes. An empty vehicle list
        // belongs here too: its callback is not called at all.
        EXPECT_EQ(completions, c.names.empty() ? 0 : 1);
        EXPECT_EQ(names, c.names);
    }
    EXPECT_TRUE(log.Contains("AssetManager Failed to load asset: wagon_c"));
    // Two instances from the first case and one fallback from the second make 3; the last two
    // cases add nothing.
    EXPECT_EQ(parent->Transform()->ChildCount(), 3) << "the loaded instances and the fallback hang under the parent";
}

TEST_F(ConvoyPoolTest, ReturnedInstancesWaitAtTheOriginUnderTheInactivePoolAndAreReusedByTheirName) {
    const auto first = Load({Vehicle("loco_a", RailroadVehicleTypeEnum::Locomotive, "loco_a")});
    ASSERT_EQ(first, (std::vector<std::string>{"loco_a"}));
    Engine::SceneObject* instance = parent->Transform()->GetChild(0)->SceneObject();
    // Moved off the origin so that the reset to zero on return can be seen.
    instance->Transform()->SetPosition(Engine::Vector3(5.0f, 1.0f, 2.0f));
    // Retrieve puts an instance back into the pool under the given name; TryRetrieve is the call
    // that takes one out.
    pool.Retrieve(instance->Name(), instance);
    EXPECT_EQ(instance->Transform()->Parent(), pool.PoolParent().Get());
    EXPECT_EQ(instance->Transform()->Position(), Engine::Vector3::zero);
    // Hidden through its parent: the pool's own object is inactive, so whatever hangs under it is
    // inactive in the hierarchy.
    EXPECT_FALSE(instance->ActiveInHierarchy());

    // Compared after the next request to prove that the catalog was not asked again.
    const int loadsBefore = loader->TotalLoads();
    completions = 0;
    // Calls the pool directly instead of through Load, because the callback has to compare the
    // object itself and not just its name. No frame runs before the checks, so a completion that
    // needed one would fail them.
    pool.LoadAsync({Vehicle("loco_a", RailroadVehicleTypeEnum::Locomotive, "loco_a")},
                   Engine::Ref<Engine::Transform>(parent->Transform()),
                   [this, instance](const std::vector<Engine::SceneObject*>& objects, const ConvoyPool::VehicleList&) {
                       ++completions;
                       // A fatal assertion leaves only this callback, not the test; it keeps the
                       // index below from reading an empty list.
                       ASSERT_EQ(objects.size(), 1u);
                       EXPECT_EQ(objects[0], instance);
                   });
    EXPECT_EQ(completions, 1) << "all from the pool: complete at once";
    EXPECT_EQ(loader->TotalLoads(), loadsBefore);
    EXPECT_EQ(instance->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(pool.TryRetrieve("loco_a"), nullptr) << "taken out";

    // Taken by the record's id, kept under the object's name: an id that differs finds nothing.
    pool.Retrieve(instance->Name(), instance);
    // The lookup for "loco_id" misses although an object named "loco_a" is parked, so a second
    // instance is loaded from the asset.
    const auto other = Load({Vehicle("loco_id", RailroadVehicleTypeEnum::Locomotive, "loco_a")});
    EXPECT_EQ(other, (std::vector<std::string>{"loco_a"}));
    EXPECT_EQ(pool.Vehicles().at("loco_a").size(), 1u) << "the parked one stays";
}

TEST_F(ConvoyPoolTest, ASecondLoadIntoTheSameParentReleasesTheFirstsUnfinishedHandlesAndADestroyedParentEndsALoad) {
    // Slow enough that the first request is still pending when the second one starts.
    loader->SetCompletionFrames("wagon_b", 5);
    int firstCompletions = 0;
    pool.LoadAsync({Vehicle("wagon_b", RailroadVehicleTypeEnum::CargoWagon, "wagon_b")},
                   Engine::Ref<Engine::Transform>(parent->Transform()),
                   [&firstCompletions](const auto&, const auto&) { ++firstCompletions; });
    EXPECT_EQ(pool.LoadingHandleCount(parent->Transform()), 1u);
    // Load runs at most 3 frames, fewer than the 5 that wagon_b needs, so the first request cannot
    // have finished in the meantime.
    const auto second = Load({Vehicle("loco_a", RailroadVehicleTypeEnum::Locomotive, "loco_a")});
    EXPECT_EQ(second, (std::vector<std::string>{"loco_a"}));
    // More frames than the slow asset needs, so a request that was still alive would have
    // completed by now.
    for (int i = 0; i < 8; ++i) RunFrame();
    EXPECT_EQ(firstCompletions, 0) << "the released load never completes";
    EXPECT_EQ(pool.LoadingHandleCount(parent->Transform()), 0u);

    Engine::SceneObject* doomed = Engine::SceneObject::Create("Doomed");
    int doomedCompletions = 0;
    pool.LoadAsync({Vehicle("wagon_b", RailroadVehicleTypeEnum::CargoWagon, "wagon_b")},
                   Engine::Ref<Engine::Transform>(doomed->Transform()),
                   [&doomedCompletions](const auto&, const auto&) { ++doomedCompletions; });
    // Destroyed after the request has started and before any frame has run, so the load finds its
    // parent gone while it is under way. It logs this and drops the callback.
    Engine::Object::Destroy(doomed);
    for (int i = 0; i < 8; ++i) RunFrame();
    EXPECT_EQ(doomedCompletions, 0);
    EXPECT_TRUE(log.Contains("Parent for convoy was destroyed!"));
}

} // namespace
