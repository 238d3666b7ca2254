/*
 * Runs the depot's train manager on a real station, with wagon stock given as JSON and definitions
 * read from a private copy of a SQLite file. A test starts the depot once, lets simulated time
 * pass, raises station events such as a built train or arrived wagons, and then reads the
 * manager's queues, its moving trains and the rails. Time matters throughout: the first fill, the
 * spawning at the gate and the shunter's trips happen some time after their cause, so tests step
 * until a state appears, with a limit in seconds. Pointers to trains are borrowed from the manager
 * and go stale once it removes the train.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"
#include "TestSupport/TemporaryFolder.h"

namespace TrainyardTests {
namespace {

using Game::Model::Train::AIConvoyData;
using Game::Model::Train::RailroadVehicleAssetData;
using Game::Model::Train::RailroadVehicleTypeEnum;
using Game::Presentation::Trainyard::WagonDepotTrainManager;
using Game::Presentation::Trainyard::WagonDepotTrainManagerEvents;
using Events = Game::Presentation::Trainyard::TrainyardCargoTrainEvents;

// The wagon depot block at level 2 (two parking rails) with the given stock.
std::string DepotBlock(const std::string& wagons) {
    // The argument is pasted into the Wagons array as it stands, so several Stock entries must
    // already be joined with commas. Both categories are at level 1 here, whatever the stock.
    return R"({"Level": 2, "BasicWagonCategoryLevels": [
                {"CategoryDefinition": "hopper", "LevelDefinition": "hopper_level_1"},
                {"CategoryDefinition": "boxcar", "LevelDefinition": "boxcar_level_1"}],
              "Wagons": [)" +
           wagons + R"(], "FilledCapacity": 0, "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})";
}
// Available and total are the same number, so no wagon starts out as in use. An amount of 0 still
// produces an entry, which is how a test gets a known but empty wagon type.
std::string Stock(const std::string& id, int amount) {
    return R"({"DefinitionId": ")" + id + R"(", "AvailableAmount": )" + std::to_string(amount) +
           R"(, "TotalAmount": )" + std::to_string(amount) + "}";
}

// SetUp leaves the manager null. A test must call StartDepot before any helper that reads the
// manager or the definitions.
class WagonDepotTrainsTest : public TrainyardStationTest {
protected:
    void SetUp() override {
        TrainyardStationTest::SetUp();
        // The names follow the id + "_asset" pattern that WagonTrain also uses, so a vehicle built
        // from the id finds its view here.
        for (const char* asset : {"hopper_medium_a_asset", "boxcar_basic_1_asset"}) {
            Engine::Templates::Register(
                asset, [](Engine::SceneObject& root) { root.AddComponent<VehicleView>()->cargo = true; });
        }
    }
    void TearDown() override {
        // The depot goes before the base fixture is torn down, because its manager was bound to
        // the fixture's services, trainyard, builder and station. The pointer is still null if a
        // test ends before StartDepot created the object.
        if (depotObject != nullptr) Engine::Object::Destroy(depotObject);
        TrainyardStationTest::TearDown();
    }

    // The stock, the station, and the depot over definitions with the per-rail limit (none: the
    // setting is missing).
    void StartDepot(const std::string& wagons, const char* wagonsOnRail = "10") {
        LoadRoad({{"wagon_depot", DepotBlock(wagons)}});
        WireStationServices();
        // The settings are edited below, so the work is done on a copy and the shared fixture
        // database stays as it was for other tests.
        const std::filesystem::path copy = folder.Path() / "data.sqlite";
        // copy_file throws when the target exists, so StartDepot can run only once per test.
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        {
            // The inner scope closes this writing connection before GameDefinitions opens the same
            // file.
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            // Removing the row first serves both cases: with a null limit the setting is simply
            // absent, and otherwise the insert below leaves exactly one row.
            db.exec("DELETE FROM game_settings WHERE module = 'wagon_depot' AND name = 'number_of_wagons_on_rail'");
            if (wagonsOnRail != nullptr) {
                SQLite::Statement insert(db,
                                         "INSERT INTO game_settings (module, name, value) VALUES ('wagon_depot', "
                                         "'number_of_wagons_on_rail', ?)");
                insert.bind(1, wagonsOnRail);
                insert.exec();
            }
        }
        // The fixture keeps ownership of the definitions; the services are handed only the
        // pointer, which has to be set before the station starts.
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", copy.string());
        services.Definitions = definitions.get();
        StartStation();
        depotObject = Engine::SceneObject::Create("WagonDepot");
        // The object stays inactive until the rail points are assigned and Bind has run, so
        // activation meets a fully wired manager.
        depotObject->SetActive(false);
        manager = depotObject->AddComponent<WagonDepotTrainManager>();
        manager->WagonLocomotiveSpawnPoint = Engine::Ref<RailPoint>(At("wgate"));
        manager->WagonLocomotiveCheckpoint = Engine::Ref<RailPoint>(At("wcheck"));
        // The order counts: the expected results list wrail_1 first, and the fill starts there.
        for (const char* rail : {"wrail_1", "wrail_2"}) manager->WagonDepotRailPoints.emplace_back(At(rail));
        manager->WagonLocomotiveDespawnPoints.emplace_back(At("wdespawn"));
        manager->Bind(&services, &trainyard, &builder, station, &Depot());
        // The points are locked by hand just before activation, so a point found unlocked
        // afterwards was unlocked by the manager and did not merely start that way.
        for (const char* id : {"wgate", "wdespawn", "wrail_1", "wrail_2"}) At(id)->SetLockedByBuildingLevel(true);
        depotObject->SetActive(true);
        RunFrame();
    }

    // "category:count" of the wagons parked on each parking rail, "-" for none.
    std::vector<std::string> Parked() const {
        // The result has one entry per rail in a fixed order, for example {"hopper:3", "-"}. A
        // train whose category can't be found shows as "?" instead of failing the helper.
        std::vector<std::string> rails;
        for (const char* id : {"wrail_1", "wrail_2"}) {
            const TrainyardTrain* train = manager->ParkedOn(At(id));
            if (train == nullptr) {
                rails.emplace_back("-");
                continue;
            }
            const auto category = manager->CategoryOf(*train);
            rails.push_back((category ? category->IdRaw : std::string("?")) + ":" +
                            std::to_string(train->ConvoyData()->VehiclesAssetData.size()));
        }
        return rails;
    }
    // Order and duplicates are kept, so a comparison checks both the sorting and the number of
    // wagons.
    static std::vector<std::string> Ids(const WagonDepotTrainManager::Vehicles& vehicles) {
        std::vector<std::string> ids;
        for (const auto& vehicle : vehicles) ids.push_back(vehicle->Id);
        return ids;
    }
    // Covers only the priority queue; the rotating list is a separate one that tests read
    // directly.
    std::vector<std::string> Queued() const {
        std::vector<std::string> ids;
        for (const auto& category : manager->PriorityCategoriesToPush()) ids.push_back(category->IdRaw);
        return ids;
    }
    // The id must exist in the definitions, since the result of the lookup is dereferenced at
    // once.
    const ::Definitions::WagonCategoryDefinition& CategoryRow(const char* id) {
        return *definitions->Find<::Definitions::WagonCategoryDefinition>(id);
    }

    // A train of the wagons under the station, not spawned.
    TrainyardTrain* WagonTrain(const std::vector<std::string>& wagonIds, float length) {
        // Asset names are derived from the ids. The train hangs under the station's holder and
        // gets its navigation data, but nothing here starts it moving.
        std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles;
        for (const auto& id : wagonIds) {
            vehicles.push_back(
                std::make_shared<RailroadVehicleAssetData>(id, RailroadVehicleTypeEnum::CargoWagon, id + "_asset"));
        }
        auto convoy = std::make_shared<AIConvoyData>(vehicles, nullptr, Ids::MaterialId("coal"), 0.0f, 21.0f);
        // The length is set by hand instead of measured from the vehicles. The tests use 14 per
        // wagon, so two wagons make 28.
        convoy->ConvoyLength = length;
        TrainyardTrain* train =
            builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
        train->Bind(&services, &trainyard);
        train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), convoy);
        return train;
    }
    void Built(const std::string& wagonId) {
        // The manager handles the event inside Trigger: tests look at the rails right after this
        // call without stepping a frame.
        context->EventAggregator()->Trigger(Events::TrainBuiltEvent{WagonTrain({wagonId}, 14.0f)});
    }

    // Declared before the definitions and therefore destroyed after them, so the definitions let
    // go of data.sqlite before the folder is removed.
    TestSupport::TemporaryFolder folder;
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    Engine::SceneObject* depotObject = nullptr;
    WagonDepotTrainManager* manager = nullptr;
};

// One fill scenario. A null wagonsOnRail means the setting is missing, parked is in rail order as
// Parked returns it, and hoppersLeft holds the hopper ids still waiting to be shown after the
// fill.
struct FillCase {
    const char* name;
    std::string wagons;
    const char* wagonsOnRail;
    std::vector<std::string> parked;
    std::vector<std::string> hoppersLeft;
};

class WagonDepotFill : public WagonDepotTrainsTest, public ::testing::WithParamInterface<FillCase> {};

// The rails must still be empty right after the start and filled 0.6 s later, which shows that the
// fill is delayed. With 25 hoppers and a limit of 10, the two rails take 20 and 5 remain to show.
TEST_P(WagonDepotFill, TheInitialFillGivesEachCategoryWithWagonsToShowTheNextRailPassAfterPass) {
    const FillCase& c = GetParam();
    StartDepot(c.wagons, c.wagonsOnRail);
    EXPECT_FALSE(At("wgate")->LockedByBuildingLevel());
    EXPECT_FALSE(At("wdespawn")->LockedByBuildingLevel());
    ASSERT_EQ(manager->UnlockedRailPoints().size(), 2u) << "level 2 has two rails";
    EXPECT_FALSE(At("wrail_2")->LockedByBuildingLevel());
    EXPECT_EQ(Parked(), (std::vector<std::string>{"-", "-"})) << "nothing before the fill";
    Seconds(0.6f);
    EXPECT_EQ(Parked(), c.parked);
    EXPECT_EQ(Ids(manager->WagonsToShow(CategoryRow("hopper"))), c.hoppersLeft) << "what is not shown yet";
}

// With two categories, one pass already uses both rails. With 1 medium and 2 large hoppers, the
// first pass parks all 3 on wrail_1 and the next finds nothing, so wrail_2 stays empty. Without
// the setting even the list of wagons to show is empty, despite a stock of 25. The case names
// become part of the test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, WagonDepotFill,
    ::testing::Values(FillCase{"ManyOfOneCategoryTakeEveryRailTenAtATime",
                               Stock("hopper_large", 25),
                               "10",
                               {"hopper:10", "hopper:10"},
                               std::vector<std::string>(5, "hopper_large")},
                      FillCase{"TwoCategoriesOneRailEachInTableOrder",
                               Stock("hopper_large", 3) + "," + Stock("boxcar_basic_1", 2),
                               "10",
                               {"hopper:3", "boxcar:2"},
                               {}},
                      FillCase{"BestWagonsFirstAndOneRailWhenAPassParksNothingMore",
                               Stock("hopper_medium_a", 1) + "," + Stock("hopper_large", 2),
                               "10",
                               {"hopper:3", "-"},
                               {}},
                      FillCase{"NoStockNoWagons", Stock("hopper_large", 0), "10", {"-", "-"}, {}},
                      FillCase{
                          "WithoutTheSettingNoRailShowsAnything", Stock("hopper_large", 25), nullptr, {"-", "-"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The medium hopper is listed first in the stock but must come out last. With a limit of 2, the
// first rail takes both large ones, the second takes the medium one, and nothing is left to show.
TEST_F(WagonDepotTrainsTest, TheBestWagonsComeFirstAndPartlyParkedStockShowsOnlyTheRest) {
    StartDepot(Stock("hopper_medium_a", 1) + "," + Stock("hopper_large", 2), "2");
    EXPECT_EQ(manager->MaxWagonsOnRail(), 2);
    EXPECT_EQ(Ids(manager->WagonsToShow(CategoryRow("hopper"))),
              (std::vector<std::string>{"hopper_large", "hopper_large"}))
        << "sorted by capacity, cut at the limit";
    Seconds(0.6f);
    EXPECT_EQ(Parked(), (std::vector<std::string>{"hopper:2", "hopper:1"}));
    EXPECT_TRUE(manager->WagonsToShow(CategoryRow("hopper")).empty());
}

// The stock is zero so that no parked wagons or later pushes interfere with the two arriving
// trains.
TEST_F(WagonDepotTrainsTest, ArrivedWagonsWaitAtAnOccupiedGateAndASecondTrainEntersOnlyOnceItFitsBehindTheFirst) {
    StartDepot(Stock("hopper_large", 0));
    TrainyardTrain* arrived = WagonTrain({"hopper_large", "hopper_large"}, 28.0f);
    // The Ref notices the destruction of the train, whereas the raw pointer must not be used after
    // the next frame.
    Engine::Ref<TrainyardTrain> arrivedRef(arrived);
    context->EventAggregator()->Trigger(WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport{arrived});
    context->EventAggregator()->Trigger(
        WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport{WagonTrain({"hopper_large"}, 14.0f)});
    // What is queued is the convoy data and not the train object, so the wagons and the length of
    // 28 outlive the train that brought them.
    ASSERT_EQ(manager->WagonTrainsToSpawn().size(), 2u);
    EXPECT_EQ(manager->WagonTrainsToSpawn()[0]->VehiclesAssetData.size(), 2u) << "first in, first out";
    EXPECT_FLOAT_EQ(manager->WagonTrainsToSpawn()[0]->ConvoyLength, 28.0f);
    RunFrame();
    EXPECT_FALSE(arrivedRef) << "the arriving train is destroyed";

    At("wgate")->OccupyBy("blocker");
    // Far longer than the 1.5 s within which the train must enter once the gate is free, so the
    // empty result is caused by the blocker and not by too short a wait.
    Seconds(7.0f);
    EXPECT_EQ(manager->WagonTrainsToSpawn().size(), 2u) << "an occupied gate lets nothing in";
    EXPECT_TRUE(manager->SpawnedTrainsFromCargo().empty());
    At("wgate")->Unoccupy("blocker");
    ASSERT_TRUE(StepUntil([&] { return manager->SpawnedTrainsFromCargo().size() == 1; }, 1.5f));
    EXPECT_EQ(manager->WagonTrainsToSpawn().size(), 1u);
    EXPECT_EQ(PathOf(manager->SpawnedTrainsFromCargo()[0].Get()),
              (std::vector<std::string>{"wgate", "wcheck", "wcheck_end"}));
    // Holding a share of the convoy data keeps the distance readable even if the manager takes the
    // train away.
    const std::shared_ptr<AIConvoyData> first = manager->SpawnedTrainsFromCargo()[0]->SharedConvoyData();
    ASSERT_NE(first, nullptr);
    Step();
    EXPECT_EQ(manager->WagonTrainsToSpawn().size(), 1u) << "no room behind the first yet";
    ASSERT_TRUE(StepUntil([&] { return manager->WagonTrainsToSpawn().empty(); }, 20.0f));
    // Distance minus length is where the tail is. The first train is 28 long and the second needs
    // 14, so the front must have gone at least 42 before the second may enter.
    EXPECT_GE(first->DistanceFromPathStart - first->ConvoyLength, 14.0f) << "the second fits behind the first";

    // At the end of their way in they are taken away and their category is queued for
    // replacement; with no stock to show it moves on to the rotating list, pushing nothing.
    ASSERT_TRUE(StepUntil([&] { return manager->SpawnedTrainsFromCargo().empty(); }, 30.0f));
    // A little over a second gives the manager time to work through the priority queue, which has
    // to be empty afterwards.
    Seconds(1.1f);
    EXPECT_TRUE(Queued().empty());
    ASSERT_EQ(manager->RotatingCategoriesToPush().size(), 1u);
    EXPECT_EQ(manager->RotatingCategoriesToPush()[0]->IdRaw, "hopper");
    EXPECT_EQ(manager->WagonsPushingOut(), nullptr);
    EXPECT_TRUE(manager->WagonTrainsToSpawn().empty());
}

TEST_F(WagonDepotTrainsTest,
       ABuiltTrainTakesItsCategorysParkedWagonsAndTheShunterFetchesTheOthersButNeverFromItsOwnRail) {
    // The fixed seed makes runs repeatable. Which of the two equal hopper rails gets emptied is
    // still read from the result and not assumed.
    Engine::Random::InitState(3);
    StartDepot(Stock("hopper_large", 25));
    Seconds(0.6f);
    ASSERT_EQ(Parked(), (std::vector<std::string>{"hopper:10", "hopper:10"}));

    Built("boxcar_basic_1");
    EXPECT_EQ(Parked(), (std::vector<std::string>{"hopper:10", "hopper:10"})) << "no boxcars are parked";
    Built("hopper_large");
    const std::vector<std::string> afterBuild = Parked();
    EXPECT_EQ(std::count(afterBuild.begin(), afterBuild.end(), "-"), 1) << "one hopper rail emptied at once";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"hopper"}));
    // The rail that still holds hoppers is the one the shunter must visit, and the expected path
    // below is built from it.
    const RailPoint* remaining = afterBuild[0] == "-" ? At("wrail_2") : At("wrail_1");

    ASSERT_TRUE(StepUntil([&] { return manager->TrainTakingWagonsFromRail() != nullptr; }, 6.0f));
    EXPECT_EQ(manager->RailBeingEmptied(), remaining) << "the category still has parked wagons: fetch them";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"hopper"})) << "the category stays queued during the fetch";
    EXPECT_EQ(PathOf(manager->TrainTakingWagonsFromRail()),
              (std::vector<std::string>{remaining == At("wrail_1") ? "wrail_entry_1" : "wrail_entry_2",
                                        remaining == At("wrail_1") ? "wrail_1" : "wrail_2"}));

    // The only hoppers left stand on the rail being fetched from. This second build therefore
    // takes nothing, and the category, which is already queued, must not be queued twice.
    Built("hopper_large");
    EXPECT_NE(manager->ParkedOn(remaining), nullptr) << "the rail being fetched from is never picked";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"hopper"})) << "once";
}

TEST_F(WagonDepotTrainsTest, AQueuedCategoryIsPushedOntoAFreeRailAndABuiltTrainOfItMakesThePushedWagonsVanish) {
    StartDepot(Stock("hopper_large", 3) + "," + Stock("boxcar_basic_1", 2));
    Seconds(0.6f);
    ASSERT_EQ(Parked(), (std::vector<std::string>{"hopper:3", "boxcar:2"}));
    Built("hopper_large");
    EXPECT_EQ(Parked(), (std::vector<std::string>{"-", "boxcar:2"}));

    ASSERT_TRUE(StepUntil([&] { return manager->WagonsPushingOut() != nullptr; }, 6.0f));
    const TrainyardTrain* pushed = manager->WagonsPushingOut();
    EXPECT_EQ(PathOf(pushed), (std::vector<std::string>{"wrail_entry_1", "wrail_1", "wgate"}));
    const auto& vehicles = pushed->ConvoyData()->VehiclesAssetData;
    // Three hoppers plus the shunter. Since the shunter comes last, the wagons lead the way onto
    // the rail.
    ASSERT_EQ(vehicles.size(), 4u);
    EXPECT_EQ(vehicles.back()->Id, WagonDepotTrainManager::ShuntingLocomotive) << "the shunter is last and pushes";
    EXPECT_EQ(vehicles.front()->Id, "hopper_large");
    // Once its push starts, the category leaves the priority queue and joins the rotating list.
    EXPECT_TRUE(Queued().empty());
    ASSERT_EQ(manager->RotatingCategoriesToPush().size(), 1u);
    EXPECT_EQ(manager->RotatingCategoriesToPush()[0]->IdRaw, "hopper");

    // Built while the wagons are still moving, so there is no parked hopper to take and the moving
    // ones go instead. The earlier train pointer is not read after this.
    Built("hopper_large");
    EXPECT_EQ(manager->WagonsPushingOut(), nullptr) << "the pushed wagons vanish";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"hopper"})) << "and their category is queued again";
    EXPECT_EQ(Parked(), (std::vector<std::string>{"-", "boxcar:2"}));
}

} // namespace
} // namespace TrainyardTests

namespace TrainyardTests {
namespace {

// Follows a push to its end: one convoy of four splits into three parked hoppers and a lone
// shunter, which then drives off.
TEST_F(WagonDepotTrainsTest, APushEndsWithTheWagonsParkedOnTheRailAndTheShunterTakenAwayAtTheEndOfItsWayBack) {
    StartDepot(Stock("hopper_large", 3) + "," + Stock("boxcar_basic_1", 2));
    Seconds(0.6f);
    Built("hopper_large");
    ASSERT_TRUE(StepUntil([&] { return manager->WagonsPushingOut() != nullptr; }, 6.0f));
    // The manager reports the shunter separately only after the split, so this wait ends at the
    // moment the wagons are parked.
    ASSERT_TRUE(StepUntil([&] { return manager->LocomotivePushingWagonsOut() != nullptr; }, 60.0f))
        << "the push stops at the rail";
    EXPECT_EQ(manager->WagonsPushingOut(), nullptr);
    EXPECT_EQ(Parked(), (std::vector<std::string>{"hopper:3", "boxcar:2"})) << "the wagons split off onto the rail";
    const TrainyardTrain* shunter = manager->LocomotivePushingWagonsOut();
    ASSERT_NE(shunter->ConvoyData(), nullptr);
    EXPECT_EQ(shunter->ConvoyData()->VehiclesAssetData.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return manager->LocomotivePushingWagonsOut() == nullptr; }, 60.0f))
        << "taken away once at the end of its way back";
    // Removing the shunter must not touch the wagons it left behind.
    EXPECT_EQ(Parked(), (std::vector<std::string>{"hopper:3", "boxcar:2"}));
}

} // namespace
} // namespace TrainyardTests
