// The region scene's decorative trains over the real rolling-stock models and definitions: a
// hand-made region (a main line with a branch to a second end point, three locations) built
// outside a scene, the real path finder, the train builder, trainyard manager and vehicle pool of
// the trainyard fixture.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/ClosedCircuit/TrainClosedCircuitManager.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Scripts/Game/Presentation/Region/RegionTrainGenerator.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"
#include "TestBackend/RollingStockBlocks.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using Engine::Vector3;
using Game::Model::Train::AIConvoyData;
using Game::Model::Train::RailroadVehicleAssetData;
using Game::Model::Train::RailroadVehicleTypeEnum;
using Game::Model::Train::VehicleState;
using Game::Model::Trainyard::RailPoint;
using Game::Model::Trainyard::RailPointTypeEnum;
using Game::Presentation::Region::RegionLocationBehaviour;
using Game::Presentation::Region::RegionLocationsManager;
using Game::Presentation::Region::RegionPathfindingManager;
using Game::Presentation::Region::RegionRailsManager;
using Game::Presentation::Region::RegionTrain;
using Game::Presentation::Region::RegionTrainGenerator;
using TrainyardTests::VehicleView;

// Sets up the region in steps that build on each other. LoadRegionRoad loads the road and fills
// the services, then BuildRegion creates the scene objects and binds them to those services. After
// that a test either calls LoadRegion, which makes the rails manager queue location trains, or
// ManualTrain for a single train of its own. Time passes only through explicit frames.
class RegionTrainsTest : public TrainyardTests::TrainyardTest {
protected:
    static constexpr const char* RegionTrainKey = "Tests/RegionTrain";

    void SetUp() override {
        TrainyardTest::SetUp();
        // The loading times are drawn: every test starts from the generator's first state, whatever
        // ran before it in the process.
        Engine::Random::ClearScript();
        Engine::Random::InitState(0);
        for (const char* asset : {"hopper_basic_1_asset", "hopper_basic_2_asset", "hopper_medium_a_asset",
                                  "hopper_large_asset", "boxcar_basic_1_asset"}) {
            // Each wagon asset becomes an object with a VehicleView marked as cargo, so trains can
            // be built without the real models.
            Engine::Templates::Register(asset, [](Engine::SceneObject& root) {
                root.AddComponent<VehicleView>()->cargo = true;
            });
        }
        // Registered first, because the next statement fetches the template by the same key.
        Engine::Templates::Register(RegionTrainKey, [](Engine::SceneObject& root) { root.AddComponent<RegionTrain>(); });
        builderBehaviour->RegionTrainTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(RegionTrainKey));
    }
    void TearDown() override {
        // The region goes before the base fixture is torn down, while the services, builder and
        // trainyard its components are bound to still exist. It is null if a test stopped before
        // BuildRegion.
        if (region != nullptr) Engine::Object::Destroy(region);
        RunFrame();
        TrainyardTest::TearDown();
    }

    // The road, with the locomotive's wagons and basic wagon level replaced when given.
    void LoadRegionRoad(const nlohmann::json& wagons = nlohmann::json::array(), const char* basicLevel = nullptr) {
        nlohmann::json block;
        // The fixture road is a list of typed blocks. Only the locomotive block is taken, changed
        // and handed to LoadRoad as a replacement for its type.
        for (const auto& entry : TestBackend::RollingStockBlocks::CargoRoad(Iso(Start()))) {
            if (entry.Type == "locomotive") block = entry.Data;
        }
        auto& locomotive = block["Locomotives"][0];
        // Written even when empty, so by default the locomotive has no wagons, whatever the block
        // held before.
        locomotive["Wagons"] = wagons;
        // This is the job that the convoy test below expects to arrive with full wagons.
        locomotive["JobDefinitionId"] = "job_coal_1";
        // Without a level the value from the block stays as it is.
        if (basicLevel != nullptr) locomotive["BasicWagonLevelDefinitionId"] = basicLevel;
        LoadRoad({{"locomotive", block.dump()}});
        WireServices();
        services.Scheduler = app->Scheduler();
        services.GameModel = context;
    }

    // Creates a rail point below the region, which must already exist. The position is stored in
    // the point's own field and the object's transform is not moved. The lock set here is the one
    // by building level, separate from the lock by location on the navigation points.
    RailPoint* Point(const char* name, RailPointTypeEnum type, const Vector3& position, bool locked = false) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(region->Transform()));
        auto* point = object->AddComponent<RailPoint>();
        point->RailPointType = type;
        point->Position = position;
        point->SetLockedByBuildingLevel(locked);
        return point;
    }
    // Places the location below the locations manager's object, so BuildRegion has to create that
    // manager first. Build rail points are what sets an unbuilt location apart here: with a locked
    // one, its piece of track is closed to trains.
    RegionLocationBehaviour* Location(const char* id, RailPoint* stop, std::vector<RailPoint*> build = {}) {
        auto* object =
            Engine::SceneObject::Create(id, Engine::Ref<Engine::Transform>(locations->SceneObject()->Transform()));
        auto* view = object->AddComponent<RegionLocationBehaviour>();
        view->SetLocationId(Ids::LocationId(id));
        view->LocationRailpoint = Engine::Ref<RailPoint>(stop);
        for (RailPoint* point : build) view->BuildRailpoints.emplace_back(point);
        return view;
    }

    // A main line from x = 2 to 300 with a gentle branch from x = 200 to (300, 0, 10). Start at 2,
    // the stops of "location_start" at 100 and "location_b" at 150, end points at both far ends;
    // with the unbuilt location, "location_c" has a locked build rail point at 250 on the main line.
    void BuildRegion(bool withUnbuiltLocation = true) {
        region = Engine::SceneObject::Create("Region");
        // Inactive while it is put together, so that no component starts before its references are
        // set. It is activated at the end of this method.
        region->SetActive(false);
        Game::Model::Trainyard::RailroadScenePath main;
        // A point every 2 units gives 150 points. The rail points on this line use even x values,
        // so each falls exactly on one and can be looked up. The line starts at 2 because a point
        // at the origin gets no vertex.
        for (int x = 2; x <= 300; x += 2) main.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
        Game::Model::Trainyard::RailroadScenePath branch;
        for (int i = 0; i <= 10; ++i) {
            // The first point, (200, 0, 0), is also a point of the main line and joins the two.
            // The branch rises 1 unit in 10, a turn of about 6 degrees, which the path finder
            // accepts.
            branch.RailroadPath.emplace_back(200.0f + 10.0f * static_cast<float>(i), 0.0f, static_cast<float>(i));
        }
        pathfinder = region->AddComponent<RegionPathfindingManager>();
        // The graph is ready before the region is activated and its managers begin to look up
        // points in it.
        pathfinder->SetupPoints({main, branch});
        pathfinder->RefreshPathfinding();
        start = Point("start", RailPointTypeEnum::Start, Vector3(2, 0, 0));
        // A train occupies its start point from the moment its path is set: a second queued train
        // needs a second start point.
        start2 = Point("start_2", RailPointTypeEnum::Start, Vector3(4, 0, 0));
        // Not entered in the rails manager's start points below, which keeps it free for the
        // closed circuit.
        circuitStart = Point("circuit_start", RailPointTypeEnum::Start, Vector3(6, 0, 0));
        stopA = Point("stop_a", RailPointTypeEnum::Unload, Vector3(100, 0, 0));
        stopB = Point("stop_b", RailPointTypeEnum::Unload, Vector3(150, 0, 0));
        // Both end points carry the building-level lock, and GetEndRailPoint still returns them,
        // so this lock does not close an end.
        endMain = Point("end_main", RailPointTypeEnum::End, Vector3(300, 0, 0), true);
        endBranch = Point("end_branch", RailPointTypeEnum::End, Vector3(300, 0, 10), true);
        auto* locationsObject =
            Engine::SceneObject::Create("Locations", Engine::Ref<Engine::Transform>(region->Transform()));
        locations = locationsObject->AddComponent<RegionLocationsManager>();
        locations->Bind(&services);
        Location("location_start", stopA);
        Location("location_b", stopB);
        if (withUnbuiltLocation) {
            // The stop at 240 and the build point at 250 lie beyond the branch at 200. The locked
            // track therefore cuts off only the main line's end, and the branch stays open.
            RailPoint* stopC = Point("stop_c", RailPointTypeEnum::Unload, Vector3(240, 0, 0));
            Location("location_c", stopC, {Point("build_c", RailPointTypeEnum::Unload, Vector3(250, 0, 0), true)});
        }
        auto* holder = Engine::SceneObject::Create("Trains", Engine::Ref<Engine::Transform>(region->Transform()));
        rails = region->AddComponent<RegionRailsManager>();
        rails->Bind(&services, &builder, &trainyard);
        rails->TrainsHolder = Engine::Ref<Engine::SceneObject>(holder);
        rails->PathfindingManager = Engine::Ref<RegionPathfindingManager>(pathfinder);
        rails->LocationsManager = Engine::Ref<RegionLocationsManager>(locations);
        // Two start points allow two trains to be queued at once, as many as there are built
        // locations.
        rails->StartPoints = {Engine::Ref<RailPoint>(start), Engine::Ref<RailPoint>(start2)};
        rails->UnloadPoints = {Engine::Ref<RailPoint>(stopA), Engine::Ref<RailPoint>(stopB)};
        rails->EndPoints = {Engine::Ref<RailPoint>(endMain), Engine::Ref<RailPoint>(endBranch)};
        region->SetActive(true);
        // The rails manager starts in the next frame.
        RunFrame();
    }

    void LoadRegion() {
        // The rails manager has filled its queue by the time Trigger returns, so a test can read
        // TrainsToSpawn without running a frame. It must have started before, which the frame at
        // the end of BuildRegion ensures.
        context->EventAggregator()->Trigger(
            Game::Model::Region::RegionModelEvents::RegionLoadedEvent{Ids::RegionId("region_1")});
    }

    // One frame of the engine and of the application's scheduler.
    void Frame(float dt = 0.05f) {
        // The clock moves first, so the engine frame and the scheduler tick both see the new time.
        // RunFrame alone does not tick the scheduler, and whatever is scheduled there waits for
        // this method.
        now = now + System::TimeSpan::FromSeconds(dt);
        RunFrame(dt);
        app->TickUpdate();
    }

    // Keeps the order of the train, so a comparison also checks that the locomotive comes first.
    static std::vector<std::string> VehicleIds(const RegionTrainGenerator::VehicleList& vehicles) {
        std::vector<std::string> ids;
        for (const auto& vehicle : vehicles) ids.push_back(vehicle->Id);
        return ids;
    }

    // A train of the road's locomotive and three empty basic hoppers over start, stop A and the
    // branch's end.
    RegionTrain* ManualTrain() {
        // Uses the same template as the trains of the managers, but none of them knows this copy:
        // it appears in no queue and no spawn list.
        Engine::SceneObject* copy = Engine::Instantiate(
            builder.GetRegionTrainTemplate(), Engine::Ref<Engine::Transform>(region->Transform()), false);
        auto* train = copy->GetComponent<RegionTrain>();
        // Bound before CreateTrain, which is the first call that makes the train do any work.
        train->Bind(&services, &trainyard);
        std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles = {
            std::make_shared<RailroadVehicleAssetData>("loco_steam_1", RailroadVehicleTypeEnum::Locomotive,
                                                       "loco_steam_asset")};
        for (int i = 0; i < 3; ++i) {
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(
                "hopper_basic_1", RailroadVehicleTypeEnum::CargoWagon, "hopper_basic_1_asset"));
        }
        // The cargo list has one entry per wagon and none for the locomotive, so three hoppers
        // need three values. Zero means empty, which gives the train something to load at its
        // stop.
        auto convoy = std::make_shared<AIConvoyData>(vehicles, std::make_shared<std::vector<float>>(3, 0.0f),
                                                     Ids::MaterialId("coal"), 0.0f, 21.0f);
        convoy->SetConvoyMovementStats(120.0f, 5.0f, 5.0f);
        train->CreateTrain(rails, pathfinder, convoy);
        // The route is searched from point to point: from x = 2 to the stop at 100, then over the
        // branch at 200 to (300, 0, 10). The train does not move yet, as calling SpawnTrain is
        // left to the test.
        train->AddPathToTrain({start, stopA, endBranch});
        train->SetLocationData(Ids::LocationId("location_start"), std::nullopt, false);
        return train;
    }
    // Checks the condition before each frame, so a condition that already holds costs no time, and
    // once more after the last frame. The default of 4000 frames at 0.05 seconds is 200 simulated
    // seconds. A false result means the time ran out.
    bool RunUntil(const std::function<bool()>& done, int frames = 4000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // These pointers own nothing. The objects belong to the region's tree and are gone once
    // TearDown has destroyed it.
    Engine::SceneObject* region = nullptr;
    RegionPathfindingManager* pathfinder = nullptr;
    RegionLocationsManager* locations = nullptr;
    RegionRailsManager* rails = nullptr;
    RailPoint* start = nullptr;
    RailPoint* start2 = nullptr;
    RailPoint* circuitStart = nullptr;
    RailPoint* stopA = nullptr;
    RailPoint* stopB = nullptr;
    RailPoint* endMain = nullptr;
    RailPoint* endBranch = nullptr;
};

TEST_F(RegionTrainsTest, ALocationTrainTakesTheLocomotivesOwnWagonsCutAtTheWagonCount) {
    // The entries ask for 2 + 5 = 7 wagons, but only 3 fit. They are used in order: both medium
    // hoppers, then a single large one. No place is left for the basic wagon given as the level.
    LoadRegionRoad(nlohmann::json::array({{{"DefinitionId", "hopper_medium_a"}, {"Amount", 2}},
                                          {{"DefinitionId", "hopper_large"}, {"Amount", 5}}}),
                   "hopper_level_1");
    BuildRegion();
    // The limit counts wagons only. With the locomotive in front, the list below has four entries.
    ASSERT_EQ(rails->MaxWagonCount(), 3);
    const auto vehicles = rails->TrainGenerator()->GetLocationsWagons(Ids::LocomotiveReferenceId("loco_ref_1"));
    EXPECT_EQ(VehicleIds(vehicles),
              (std::vector<std::string>{"loco_steam_1", "hopper_medium_a", "hopper_medium_a", "hopper_large"}));
    // Stops here if the list is empty, since front and back must not be called on an empty vector.
    ASSERT_FALSE(vehicles.empty());
    EXPECT_EQ(vehicles.front()->Type, RailroadVehicleTypeEnum::Locomotive);
    EXPECT_EQ(vehicles.back()->Type, RailroadVehicleTypeEnum::CargoWagon);
}

TEST_F(RegionTrainsTest, ALocationTrainWithoutWagonsIsFilledWithItsBasicWagon) {
    // With no wagons of its own, the train gets the wagon of its basic level, hopper_basic_1, in
    // all three places.
    LoadRegionRoad(nlohmann::json::array(), "hopper_level_1");
    BuildRegion();
    const auto vehicles = rails->TrainGenerator()->GetLocationsWagons(Ids::LocomotiveReferenceId("loco_ref_1"));
    EXPECT_EQ(VehicleIds(vehicles),
              (std::vector<std::string>{"loco_steam_1", "hopper_basic_1", "hopper_basic_1", "hopper_basic_1"}));
}

TEST_F(RegionTrainsTest, ACargoJobTrainArrivesFullAndOtherJobsTrainsArriveEmpty) {
    LoadRegionRoad(nlohmann::json::array(), "hopper_level_1");
    BuildRegion();
    Game::Model::TrainRoute::TrainRouteData route;
    route.TrainReference = Ids::TrainReference("loco_ref_1", Ids::TrainTypeEnum::Cargo);
    // Both rounds use the same locomotive reference and change only the job, so the difference in
    // load comes from the job alone.
    for (const auto& [job, full] : std::vector<std::pair<const char*, bool>>{{"job_coal_1", true}, {"job_ore_raw", false}}) {
        SCOPED_TRACE(job);
        route.JobDefinitionId = Ids::JobId(job);
        const auto convoy = rails->TrainGenerator()->CreateLocationConvoyData(route);
        ASSERT_NE(convoy, nullptr);
        // Without this check an empty cargo list would skip the loop below and pass unnoticed.
        ASSERT_EQ(convoy->Cargo->size(), 3u);
        for (float state : *convoy->Cargo) EXPECT_EQ(state, full ? 1.0f : 0.0f);
        EXPECT_EQ(convoy->MaxSpeedExternal, 120.0f);
    }
}

TEST_F(RegionTrainsTest, ATrainRunsToItsStopFillsItsWagonsOneAfterTheOtherAndRunsOnToItsEnd) {
    LoadRegionRoad();
    BuildRegion();
    RegionTrain* train = ManualTrain();
    // From here on the train drives itself as frames pass, and the test only watches its state.
    train->SpawnTrain();
    EXPECT_TRUE(start->IsOccupied());
    // The train keeps the convoy, so this pointer may be used only while the train exists.
    AIConvoyData* convoy = train->ConvoyData();
    // The stop is 98 units from the start. Reaching it is what changes the state, so the test
    // waits for the state and not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return convoy->State() == VehicleState::OnStation; }));
    EXPECT_TRUE(stopA->IsOccupied());
    // The start point is free once the train's tail has passed it (flat distance 0).
    EXPECT_FALSE(start->IsOccupied());
    // Checked before the loop, which reads three wagons by index.
    ASSERT_EQ(convoy->Wagons.size(), 3u);
    // -1 marks a wagon that is not full yet. The loop replaces it once with the time at which the
    // wagon is first seen full, and the checks rely on the sign.
    std::vector<float> firstFull(3, -1.0f);
    float standing = 0.0f;
    bool orderKept = true;
    // Ends when the train leaves its stop. The limit of 20 seconds ends the loop for a train that
    // stays there.
    while (convoy->State() == VehicleState::OnStation && standing < 20.0f) {
        Frame();
        // Simulated seconds, counted in steps of 0.05. The check of the total therefore accepts a
        // small range around 3 and around 6 seconds.
        standing += 0.05f;
        for (std::size_t i = 0; i < 3; ++i) {
            const float load = convoy->Wagons[i]->RelativeLoad();
            if (load >= 1.0f && firstFull[i] < 0.0f) firstFull[i] = standing;
            // A wagon starts filling only once the one before it is full.
            if (i > 0 && load > 0.0f && firstFull[i - 1] < 0.0f) orderKept = false;
        }
    }
    EXPECT_TRUE(orderKept);
    for (float full : firstFull) EXPECT_GE(full, 0.0f);
    // Three wagons of one or two seconds each.
    EXPECT_TRUE((standing > 2.9f && standing < 3.3f) || (standing > 5.9f && standing < 6.3f)) << standing;
    // Once the train has run on to its end, the stop must be free for the next one.
    ASSERT_TRUE(RunUntil([&] { return train->NavigationManager()->TrainIsAtTheEnd(); }));
    EXPECT_FALSE(stopA->IsOccupied());
}

TEST_F(RegionTrainsTest, ATapFollowsARunningTrainButNotOneStandingAtItsLocation) {
    LoadRegionRoad();
    BuildRegion();
    std::vector<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent> follows;
    using Follow = Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent;
    // The callback writes to a local vector, so the handler has to be unregistered before the test
    // returns. It is kept in a variable because Unregister needs the same handler again.
    auto handler = Quarrowe::Common::EventHandler<Follow>::FromCallable(
        [&](const std::shared_ptr<Follow>& evt) { follows.push_back(*evt); });
    context->EventAggregator()->Register<Follow>(handler, 0);
    RegionTrain* train = ManualTrain();
    train->SpawnTrain();
    AIConvoyData* convoy = train->ConvoyData();
    // Waits for the vehicles as well as for the state, because the leading vehicle is compared
    // further down.
    ASSERT_TRUE(RunUntil([&] { return convoy->State() == VehicleState::Running && !convoy->Vehicles().empty(); }));
    train->OnClick();
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_TRUE(follows[0].IsRegionTrain);
    EXPECT_TRUE(follows[0].IsCargoTrain);
    EXPECT_TRUE(follows[0].ShouldCloseAllPopups);
    EXPECT_EQ(follows[0].TrainId, "loco_steam_1");
    // The camera gets the transform of the leading vehicle, not that of the train object.
    EXPECT_EQ(follows[0].FollowObject.Get(), convoy->LeadingVehicle()->Transform());
    ASSERT_TRUE(RunUntil([&] { return convoy->State() == VehicleState::OnStation; }));
    train->OnClick();
    // The count is still 1, so the tap at the station sent no event.
    EXPECT_EQ(follows.size(), 1u);
    context->EventAggregator()->Unregister<Follow>(handler);
}

TEST_F(RegionTrainsTest, FillersGoToBuiltLocationsOnlyAndNoPathPassesAnUnbuiltLocationsTrack) {
    LoadRegionRoad(nlohmann::json::array(), "hopper_level_1");
    BuildRegion();
    LoadRegion();
    // Only location_start has a job; it has no route, so all three places go to fillers, and of
    // the three locations only the two built ones take one.
    ASSERT_EQ(rails->TrainsToSpawn().size(), 2u);
    // A set drops duplicates, so the comparison below would also fail if both trains had gone to
    // the same location.
    std::set<std::string> at;
    for (const auto& train : rails->TrainsToSpawn()) {
        at.insert(train->LocationId().Id());
        // A train without route data is a filler. One that stands for a running job would carry
        // its route.
        EXPECT_FALSE(train->TrainRouteData().has_value());
        // The main line's end lies behind location_c's locked track: every filler takes the branch.
        ASSERT_NE(train->NavigationManager(), nullptr);
        EXPECT_EQ(train->NavigationManager()->RailPoints().back(), endBranch);
        // Checks the whole path and not just its end, since a detour over the closed track would
        // not show in the last point.
        for (const auto* point : *train->ConvoyData()->Path->GetRailPath()) {
            EXPECT_FALSE(point->Position() == Vector3(250, 0, 0));
        }
    }
    EXPECT_EQ(at, (std::set<std::string>{"location_start", "location_b"}));
    // The build rail point is tied to the graph and its point locked by location.
    EXPECT_TRUE(pathfinder->GetVertex(Vector3(250, 0, 0))->NavigationPoint()->IsLockedByLocation());
    // The next pass spawns the queued trains.
    for (int i = 0; i < 25; ++i) Frame();
    // The 25 frames cover 1.25 simulated seconds, enough for the next pass. Both trains have moved
    // from the queue to the spawned list, and none was lost or added.
    EXPECT_TRUE(rails->TrainsToSpawn().empty());
    EXPECT_EQ(rails->SpawnedTrains().size(), 2u);
}

TEST_F(RegionTrainsTest, WithEveryEndPointOccupiedTheEndIsTakenByTurnsStartingOneFurtherEachTime) {
    LoadRegionRoad();
    // Without location_c nothing is locked at 250, so both end points can be reached and only
    // their occupation matters.
    BuildRegion(false);
    endMain->OccupyBy("other");
    endBranch->OccupyBy("other");
    // With no free end point the fallback takes them in turn from a stored index. It goes from 0
    // to 1, back to 0 and on to 1 again, which gives the main end, the branch end and the main
    // end.
    const auto first = rails->GetEndRailPoint(stopA->Position, nullptr, false);
    const auto second = rails->GetEndRailPoint(stopA->Position, nullptr, false);
    const auto third = rails->GetEndRailPoint(stopA->Position, nullptr, false);
    EXPECT_EQ(first.Point, endMain);
    EXPECT_EQ(second.Point, endBranch);
    EXPECT_EQ(third.Point, endMain);
    // The end search lists the points from the end back to the stop.
    ASSERT_TRUE(first.Path.has_value());
    EXPECT_EQ(first.Path->front()->Position(), Vector3(300, 0, 0));
    EXPECT_EQ(first.Path->back()->Position(), Vector3(100, 0, 0));
    // A free end point is found first, without the fallback.
    endBranch->Unoccupy("other");
    // Now the branch end is free, so the regular search finds it and the fallback is not needed.
    EXPECT_EQ(rails->GetEndRailPoint(stopA->Position, nullptr, false).Point, endBranch);
    // Still 1, as the third call left it: finding a free end point does not move the index.
    EXPECT_EQ(rails->NextUnavailableEndRailSpawnIndex(), 1);
}

TEST_F(RegionTrainsTest, AClosedCircuitRunsOneTrainAtATimeAndNoneWhileItsPointIsAnUnbuiltTrack) {
    using Game::Presentation::ClosedCircuit::TrainClosedCircuit;
    using Game::Presentation::ClosedCircuit::TrainClosedCircuitManager;
    LoadRegionRoad();
    BuildRegion();
    RailPoint* buildC = nullptr;
    // The fixture keeps no pointer to this point, so it is found through its location. Only
    // location_c has build rail points, and the argument includes inactive objects in the search.
    for (const auto& view : locations->GetComponentsInChildren<RegionLocationBehaviour>(true)) {
        if (!view->BuildRailpoints.empty()) buildC = view->BuildRailpoints.front().Get();
    }
    ASSERT_NE(buildC, nullptr);
    auto* object = Engine::SceneObject::Create("Circuits", Engine::Ref<Engine::Transform>(region->Transform()));
    // Inactive until the manager has its references and its circuits, like the region above.
    object->SetActive(false);
    auto* circuits = object->AddComponent<TrainClosedCircuitManager>();
    circuits->Bind(&services, &builder, &trainyard);
    circuits->RailsManager = Engine::Ref<RegionRailsManager>(rails);
    circuits->PathfindingManager = Engine::Ref<RegionPathfindingManager>(pathfinder);
    circuits->TrainsHolder = Engine::Ref<Engine::SceneObject>(object);
    TrainClosedCircuit open;
    open.LocomotiveAssetName = "loco_steam_asset";
    open.WagonsAssetNames = {"hopper_basic_1_asset", "hopper_basic_1_asset"};
    open.AreWagonsLoaded = true;
    open.Start = Engine::Ref<RailPoint>(circuitStart);
    open.Unload = Engine::Ref<RailPoint>(stopB);
    open.End = Engine::Ref<RailPoint>(endBranch);
    // The shortest and the longest delay are both 0, so the start does not depend on a random
    // draw.
    open.StartDelay = {0.0f, 0.0f};
    // The two copies each differ from the working circuit in a single field. If one of them gets
    // no train, that field is the reason.
    TrainClosedCircuit unbuilt = open;
    // The build point lies on the locked track, so no train can reach its unload point.
    unbuilt.Unload = Engine::Ref<RailPoint>(buildC);
    TrainClosedCircuit invalid = open;
    // Without a locomotive asset there is nothing to build a train from.
    invalid.LocomotiveAssetName.clear();
    circuits->TrainClosedCircuits = {open, unbuilt, invalid};
    object->SetActive(true);
    // Lets the circuits manager start before the event is passed to it.
    RunFrame();
    // The circuits alone, without the location trains: the locations registered, then the event
    // as the circuits hear it.
    locations->RegisterLocations();
    circuits->OnLocationsLoaded({});
    // One slot per circuit in the order of the list. A circuit without a train keeps an empty
    // reference, so the index still matches.
    ASSERT_EQ(circuits->SpawnedTrains().size(), 3u);
    ASSERT_TRUE(circuits->SpawnedTrains()[0]);
    EXPECT_FALSE(circuits->SpawnedTrains()[1]);
    EXPECT_FALSE(circuits->SpawnedTrains()[2]);
    RegionTrain* train = circuits->SpawnedTrains()[0].Get();
    // The circuit's path runs start ... unload ... end, the unload point once.
    const auto& path = *train->ConvoyData()->Path->GetRailPath();
    // Position 6 is the circuit's own start point, not one of those used by the rails manager.
    EXPECT_EQ(path.front()->Position(), Vector3(6, 0, 0));
    EXPECT_EQ(path.back()->Position(), Vector3(300, 0, 10));
    EXPECT_EQ(std::count_if(path.begin(), path.end(),
                            [](const auto* point) { return point->Position() == Vector3(150, 0, 0); }),
              1);
    // AreWagonsLoaded sets every wagon to full from the start, so this train carries 1 where the
    // manual train has 0.
    for (float fill : *train->ConvoyData()->Cargo) EXPECT_EQ(fill, 1.0f);
    // The stop is tied to its point of the given path.
    EXPECT_EQ(stopB->AssignedNavigationPoint, train->ConvoyData()->Path->GetPointAt(Vector3(150, 0, 0)));
    // With a start delay of 0 the train starts on the next scheduler tick.
    EXPECT_EQ(train->TrainBehaviour(), nullptr);
    // The first full frame since the train was made. The calls before it did not tick the
    // scheduler, so the start was still waiting.
    Frame();
    EXPECT_NE(train->TrainBehaviour(), nullptr);
    EXPECT_TRUE(circuitStart->IsOccupied());
    // The reference turns false once the train is destroyed, and the wait below relies on that.
    // The plain pointer would not show it and must not be used afterwards.
    const Engine::Ref<RegionTrain> first(train);
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    // Its successor comes in a later pass.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(circuits->SpawnedTrains()[0]); }, 100));
    // Switching the object off clears the list at once, without another frame.
    object->SetActive(false);
    EXPECT_TRUE(circuits->SpawnedTrains().empty());
}

} // namespace
