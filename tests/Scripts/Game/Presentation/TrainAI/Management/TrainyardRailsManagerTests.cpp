/*
 * Checks how building levels open and assign the rail points of a trainyard, first on a bare
 * TrainyardRailsManager and then on a TrainyardStation inside a running application. Both halves
 * use hand-set fakes of the crane, the passenger station and the fuel station over one small yard.
 * A test sets fields on the fakes, initialises the rails or triggers an upgrade event on the bus,
 * and reads locks, rail data and chosen points back from the layout. The manager sees later
 * changes to the fakes because it reads them anew when an upgrade event arrives.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/PassengerStationViewDefaults.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Model::Trainyard;
using Game::Model::Identifiers::RailId;
using Game::Presentation::TrainAI::RailUnlockMaps;
using Game::Presentation::TrainAI::TrainyardRailsManager;

// Its limits are plain fields that a test may change after the manager has been built. Rails are
// kept twice, as ids in rails and as records in data, and both grow together, so index n means the
// same rail in each.
struct Crane : Game::Model::CargoCrane::ICargoCraneModel {
    int level = 0, craneRails = 0, mainRails = 0;
    std::vector<std::string> rails;
    std::vector<std::shared_ptr<Game::Model::CargoCrane::CargoCraneRailData>> data;
    int GetMaxAvailableCraneRails() const override { return craneRails; }
    int GetMaxAvailableMainRails() const override { return mainRails; }
    int GetCraneRailCount() const override { return static_cast<int>(rails.size()); }
    // Refuses an id that already exists: creating rail "1" twice leaves one entry and returns
    // false the second time. Setting up the rails again after an upgrade therefore adds no
    // duplicates.
    bool CreateCraneRail(const std::string& id) override {
        if (std::find(rails.begin(), rails.end(), id) != rails.end()) return false;
        rails.push_back(id);
        data.push_back(std::make_shared<Game::Model::CargoCrane::CargoCraneRailData>());
        data.back()->Id = RailId(id);
        return true;
    }
    // Gives an id only for a rail that was created, unlike the passenger fake below, which answers
    // for any id.
    std::optional<RailId> GetCraneRail(const std::string& id) const override {
        if (std::find(rails.begin(), rails.end(), id) == rails.end()) return std::nullopt;
        return RailId(id);
    }
    // Hands out the stored record itself and not a copy, so a test can compare the pointer with
    // the one a rail point holds. An id without a rail gives nullptr.
    std::shared_ptr<const Game::Model::CargoCrane::CargoCraneRailData> GetCraneRailData(
        const RailId& id) const override {
        for (const auto& rail : data) {
            if (rail->Id == id) return rail;
        }
        return nullptr;
    }
    int Level() const override { return level; }
    std::optional<RailId> GetCargoRailIdByReferenceId(
        const Game::Model::Identifiers::LocomotiveReferenceId&) const override {
        return std::nullopt;
    }
    const std::vector<std::shared_ptr<Game::Model::CargoCrane::CargoCraneRailData>>& GetCraneRails() const override {
        return data;
    }
    std::shared_ptr<const Game::Model::CargoCrane::CargoCraneRailData> GetCargoRailDataByReferenceId(
        const Game::Model::Identifiers::LocomotiveReferenceId&) const override {
        return nullptr;
    }
    Game::Model::Identifiers::CargoCraneLevelId GetCurrentCraneLevelId() const override {
        return Game::Model::Identifiers::CargoCraneLevelId(Level());
    }
    int GetTotalManipulationTimeWithTrain(int) const override { return 0; }
    float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition&, int) const override {
        return 0;
    }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    // Stays false even when a test has written a train into a record, since the lookup it asks
    // returns nullopt for any reference.
    bool IsLocomotiveOnUnloadPoint(const Game::Model::Identifiers::LocomotiveReferenceId& r) const override {
        return GetCargoRailIdByReferenceId(r).has_value();
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    bool IsAutoDetachEnabled() const override { return false; }
    bool HasAnotherLevel() const override { return false; }
    float GetPeronLenght() const override { return 0; }
    int GetMaxWagonCountOnPeron(const Game::Model::Identifiers::LocomotiveReferenceId&) const override { return 0; }
    int GetMaxWagonCountOnPeron(const std::vector<Game::Model::WagonDepot::WagonData>*,
                                const ::Definitions::WagonDefinition&) const override {
        return 0;
    }
};

// Stores only the ids of created rails and no rail data. What is not overridden here comes from
// PassengerStationViewDefaults.
struct Station : Game::Model::Testing::PassengerStationViewDefaults {
    int max = 0;
    std::vector<std::string> rails;
    int GetMaxAvailablePassengerRails() const override { return max; }
    int GetPassengerRailCount() const override { return static_cast<int>(rails.size()); }
    // Takes an id without looking for duplicates, so a rail created twice would count twice in
    // GetPassengerRailCount.
    bool CreatePassengerRail(const std::string& id) override {
        rails.push_back(id);
        return true;
    }
    // Answers for an id that was not created too, so a test that wants to know whether a rail was
    // made has to look at rails.
    std::optional<RailId> GetPassengerRail(const std::string& id) const override { return RailId(id); }
    std::optional<RailId> GetPassengerRailIdByReference(
        const Game::Model::Identifiers::PassengerTrainReferenceId&) const override {
        return std::nullopt;
    }
    // Builds a new record on each call, so two calls for rail "1" give equal ids but different
    // pointers. Tests have to compare the Id, not the address.
    std::shared_ptr<const Game::Model::PassengerStation::PassengerStationRailData> GetPassengerRailDataById(
        const RailId& id) const override {
        auto rail = std::make_shared<Game::Model::PassengerStation::PassengerStationRailData>();
        rail->Id = id;
        return rail;
    }
    std::int32_t GetTotalManipulationTimeWithTrain(std::int32_t) const override { return 10; }
};

// Only level can be varied. The other answers are fixed at zero, null, empty or false, apart from
// the time to a full refuel, which is -1.
struct Fuel : Game::Model::FuelStation::IFuelStationModel {
    int level = 0;
    int Level() const override { return level; }
    int StationTotalCapacity() const override { return 0; }
    int StationAvailableCapacity() const override { return 0; }
    int WarehouseStoredFuel() const override { return 0; }
    int WarehouseTotalCapacity() const override { return 0; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    System::DateTime NextRefuelAt() const override { return {}; }
    System::TimeSpan TimeLeftToNextRefuel() const override { return {}; }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool TrainShouldLeaveFuelStation() const override { return false; }
    void SetTrainLeftFuelStation() override {}
    float GetSecondsToFullRefuel() const override { return -1; }
    float GetRefuelIntervalDuration() const override { return 0; }
    bool HasAnotherLevel() const override { return false; }
    int GetWagonCount() const override { return 0; }
    bool StationCapacityIsFull() const override { return false; }
};

RailPointDescription Point(std::string id, RailPointTypeEnum type, RailPointCategoryEnum category, std::string railId,
                           Engine::Vector3 position) {
    RailPointDescription point;
    point.Id = std::move(id);
    point.RailPointType = type;
    point.RailPointCategory = category;
    point.RailId = std::move(railId);
    point.Position = position;
    return point;
}

// A line from x = 0 to 40 and a second line, not joined to it, from x = 100 to 140.
TrainyardDescription Yard() {
    using T = RailPointTypeEnum;
    using C = RailPointCategoryEnum;
    TrainyardDescription yard;
    RailroadScenePath near, far;
    // The path points stand two units apart, 21 on each line. Each rail point below has an even x
    // within one of the lines and so falls exactly on a path point; keep to that when adding one.
    for (int x = 0; x <= 40; x += 2) near.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    for (int x = 100; x <= 140; x += 2) far.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    yard.RailroadScenePaths = {near, far};
    // Equal rail ids do not mean a shared line. Cargo start "1" is at 0 but cargo unload "1" is at
    // 120 on the other line, so from 0 only cargo unload "2" at 20 can be reached. Likewise e_3 at
    // 40 is the only end on the near line. The pairing and end point tests depend on these
    // positions.
    yard.RailPoints = {
        Point("s_c1", T::Start, C::Cargo, "1", {0, 0, 0}),
        Point("s_c2", T::Start, C::Cargo, "2", {100, 0, 0}),
        Point("s_c3", T::Start, C::Cargo, "3", {102, 0, 0}),
        Point("s_p1", T::Start, C::Passenger, "1", {2, 0, 0}),
        Point("s_p2", T::Start, C::Passenger, "2", {104, 0, 0}),
        Point("u_c1", T::Unload, C::Cargo, "1", {120, 0, 0}),
        Point("u_c2", T::Unload, C::Cargo, "2", {20, 0, 0}),
        Point("u_p1", T::Unload, C::Passenger, "1", {22, 0, 0}),
        Point("u_m0", T::Unload, C::Offer, "0", {24, 0, 0}),
        Point("u_m1", T::Unload, C::Offer, "01", {26, 0, 0}),
        Point("u_f", T::Unload, C::Fuel, "", {28, 0, 0}),
        Point("e_1", T::End, C::Cargo, "1", {140, 0, 0}),
        Point("e_2", T::End, C::Cargo, "2", {138, 0, 0}),
        Point("e_3", T::End, C::Cargo, "3", {40, 0, 0}),
    };
    // The lists repeat the ids above by type, five starts, six unloads and three ends, and have to
    // be kept in step with RailPoints by hand.
    yard.StartPoints = {"s_c1", "s_c2", "s_c3", "s_p1", "s_p2"};
    yard.UnloadPoints = {"u_c1", "u_c2", "u_p1", "u_m0", "u_m1", "u_f"};
    yard.EndPoints = {"e_1", "e_2", "e_3"};
    return yard;
}

// The crane event carries its level inside a definition row, while the station event below carries
// a plain number. Only Level is set on the row; its other fields keep their defaults.
Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent CraneUpgraded(int level) {
    Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent evt;
    auto row = std::make_shared<::Definitions::CargoCraneLevelDefinition>();
    row->Level = level;
    evt.Level = row;
    return evt;
}

Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent StationUpgraded(int level) {
    Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent evt;
    evt.Level = level;
    return evt;
}

// The manager works on the fixture's own fakes, maps and bus, not on copies: tests change these
// after SetUp and expect the manager to follow. The layout is built first because the manager is
// given its point lists and its pathfinding.
class TrainyardRailsManagerTests : public ::testing::Test {
protected:
    void SetUp() override {
        layout = TrainyardLayout::Build(Yard());
        manager =
            std::make_unique<TrainyardRailsManager>(layout->StartPoints, layout->UnloadPoints, layout->EndPoints,
                                                    layout->PathfindingManager(), crane, station, fuel, maps, bus);
    }
    // The id has to be one from Yard, because the point that is looked up is dereferenced at once.
    bool Unlocked(const char* id) { return !layout->GetRailPoint(id)->LockedByBuildingLevel(); }

    // Members are destroyed from last to first, so the manager goes before the layout, the bus and
    // the fakes it refers to. Keep it declared last.
    Crane crane;
    Station station;
    Fuel fuel;
    RailUnlockMaps maps;
    Quarrowe::Common::EventAggregator bus;
    std::unique_ptr<TrainyardLayout> layout;
    std::unique_ptr<TrainyardRailsManager> manager;
};

TEST_F(TrainyardRailsManagerTests, StartAndEndPointsUnlockCumulativelyByCraneLevel) {
    // Level 0 lies below the first step of the map, so even the first start stays locked.
    manager->UnlockStartPoints(0);
    EXPECT_FALSE(Unlocked("s_c1"));
    // Each row lists what must be open at that level, lower levels included. Level 3 has no step
    // of its own and gives the same as level 1, level 4 adds s_c2 and e_3, and level 9 adds s_c3
    // and s_p2.
    const std::vector<std::pair<int, std::vector<const char*>>> cases = {
        {1, {"s_c1", "s_p1", "e_1", "e_2"}},
        {3, {"s_c1", "s_p1", "e_1", "e_2"}},
        {4, {"s_c1", "s_c2", "s_p1", "e_1", "e_2", "e_3"}},
        {9, {"s_c1", "s_c2", "s_c3", "s_p1", "s_p2", "e_1", "e_2", "e_3"}}};
    const std::vector<const char*> all = {"s_c1", "s_c2", "s_c3", "s_p1", "s_p2", "e_1", "e_2", "e_3"};
    for (const auto& [level, open] : cases) {
        SCOPED_TRACE(level);
        // A new layout for each level starts with its points locked again. Otherwise points opened
        // at level 1 would still be open at level 4, and an unlock that forgot the lower levels
        // would pass unnoticed.
        SetUp();
        manager->UnlockStartPoints(level);
        manager->UnlockEndPoints(level);
        // Goes through the full list and not just the open ids, so a point that unlocks too early
        // fails as well.
        for (const char* id : all) {
            // The ids are C strings, so one side is turned into a std::string to compare the text
            // and not the addresses.
            const bool expected = std::find_if(open.begin(), open.end(),
                                               [&](const char* o) { return std::string(o) == id; }) != open.end();
            EXPECT_EQ(Unlocked(id), expected) << id;
        }
    }
}

TEST_F(TrainyardRailsManagerTests, ASettingReplacesTheDefaultMap) {
    // In a setting ";" separates the entries, "->" splits the level from its rails, and "_" stands
    // for the ";" between cargo and passenger rails. So "3->3_2" becomes level 3 with "3;2", cargo
    // start 3 and passenger start 2. The second argument is for the end points.
    maps.ApplySettings("1->2,_;3->3_2", "");
    EXPECT_EQ(maps.UnlockStartPointsOnCargoUpgrade, (std::map<int, std::string>{{1, "2,;"}, {3, "3;2"}}));
    EXPECT_EQ(maps.UnlockEndPointsOnCargoUpgrade.at(1), "1,2;1") << "an empty setting keeps the default";
    // Level 1 now maps to "2,;", which is cargo rail 2, a blank item after the comma and no
    // passenger rail. The default entry is replaced, not merged, so s_c1 stays locked.
    manager->UnlockStartPoints(1);
    EXPECT_TRUE(Unlocked("s_c2"));
    EXPECT_FALSE(Unlocked("s_c1"));
    EXPECT_FALSE(Unlocked("s_p1")) << "an empty passenger part unlocks nothing";
    manager->UnlockStartPoints(3);
    EXPECT_TRUE(Unlocked("s_c3"));
    EXPECT_TRUE(Unlocked("s_p2"));
    // An entry is dropped when its key is not a number, as in "x->1", or when it has no arrow, as
    // in "2". The entry after them, "4->3", is still read.
    EXPECT_EQ(RailUnlockMaps::ParseSetting("x->1;2;4->3"), (std::map<int, std::string>{{4, "3"}}));
}

TEST_F(TrainyardRailsManagerTests, CranesMainRailsAndTheFuelRailFollowTheirBuildings) {
    crane.level = 1;
    crane.craneRails = 5; // more than the scene has: only the points that exist are mapped
    crane.mainRails = 2;
    // Creates the crane rails and opens points up to each building's limit. The main rails are
    // counted from 0, so u_m0 is the first to open, while the fuel level and the passenger limit
    // are still 0 and keep their points locked.
    manager->InitializeRails();
    EXPECT_EQ(crane.rails, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Unlocked("u_c1"));
    EXPECT_EQ(layout->GetRailPoint("u_c2")->GetAssignedRailId(), RailId("2"));
    // The point holds the model's own record: a train the model puts on the rail shows there.
    ASSERT_EQ(layout->GetRailPoint("u_c2")->GetCargoCraneRailData(), crane.data[1]);
    crane.data[1]->Train =
        Game::Model::CargoCrane::CargoCraneTrainData{Game::Model::Identifiers::LocomotiveReferenceId("loco"), {}, {}};
    EXPECT_EQ(layout->GetRailPoint("u_c2")->GetCargoCraneRailData()->Train->LocomotiveReference.ToString(), "loco");
    EXPECT_EQ(layout->GetRailPoint("u_p1")->GetPassengerStationRailData(), nullptr) << "no platform rail yet";
    EXPECT_EQ(manager->GetUnloadPointByCraneRailId(RailId("2"), RailPointCategoryEnum::Cargo),
              layout->GetRailPoint("u_c2"));
    EXPECT_TRUE(Unlocked("u_m0"));
    EXPECT_FALSE(Unlocked("u_m1")) << "\"01\" is not the decimal text of 1";
    EXPECT_FALSE(Unlocked("u_f"));
    EXPECT_FALSE(Unlocked("u_p1"));
    // Setting these fields tells the manager nothing; it reads them again when the events below
    // arrive.
    fuel.level = 1;
    station.max = 1;
    // The upgrades reach the manager through the bus.
    bus.Trigger(CraneUpgraded(1));
    bus.Trigger(StationUpgraded(1));
    EXPECT_TRUE(Unlocked("u_f"));
    EXPECT_TRUE(Unlocked("u_p1"));
    ASSERT_NE(layout->GetRailPoint("u_p1")->GetPassengerStationRailData(), nullptr);
    EXPECT_EQ(layout->GetRailPoint("u_p1")->GetPassengerStationRailData()->Id, RailId("1"));
    EXPECT_EQ(manager->GetFuelUnloadPoint(), layout->GetRailPoint("u_f"));
    // The yard has no LoopToStart point, and the answer for such a type is nullopt, not an empty
    // list.
    EXPECT_FALSE(manager->GetRailPoints(RailPointTypeEnum::LoopToStart, false).has_value());
}

TEST_F(TrainyardRailsManagerTests, NoUpgradeReachesTheManagerAfterItIsDisposed) {
    // There is room for one crane rail and one passenger rail, so an upgrade that still got
    // through would create them and fail the test.
    crane.craneRails = 1;
    station.max = 1;
    manager->Dispose();
    // Disposing a second time must do no harm.
    manager->Dispose();
    bus.Trigger(CraneUpgraded(1));
    bus.Trigger(StationUpgraded(1));
    EXPECT_TRUE(crane.rails.empty());
    EXPECT_TRUE(station.rails.empty());
    EXPECT_FALSE(Unlocked("u_c2"));
    EXPECT_FALSE(Unlocked("u_p1"));
    // A manager destroyed without Dispose leaves nothing behind on the bus either.
    manager = std::make_unique<TrainyardRailsManager>(layout->StartPoints, layout->UnloadPoints, layout->EndPoints,
                                                      layout->PathfindingManager(), crane, station, fuel, maps, bus);
    // The destructor has to take the handlers off the bus. A handler left behind would run on a
    // freed object at the next event.
    manager.reset();
    bus.Trigger(CraneUpgraded(2));
    EXPECT_TRUE(crane.rails.empty());
}

TEST_F(TrainyardRailsManagerTests, TheEndPointChoiceIsRoundRobinOverReachablePoints) {
    // Opened by hand, since no level is applied in this test. With all three unlocked and equally
    // occupied, only reachability tells them apart.
    for (const char* id : {"e_1", "e_2", "e_3"}) layout->GetRailPoint(id)->SetLockedByBuildingLevel(false);
    for (const char* id : {"e_1", "e_2", "e_3"}) layout->GetRailPoint(id)->OccupyBy("x");
    // Only e_3 lies on the line of the start at 0.
    EXPECT_EQ(manager->GetEndRailPoint({0, 0, 0}, nullptr, false), layout->GetRailPoint("e_3"));
    // The call above returned e_3 although it was occupied, and that one pick leaves the counter
    // at 1.
    EXPECT_EQ(manager->NextUnavailableEndRailSpawnIndex(), 1);
    for (const char* id : {"e_1", "e_2", "e_3"}) layout->GetRailPoint(id)->Unoccupy("x");
    // With the points free again the choice is the same, as e_1 at 140 and e_2 at 138 are on the
    // other line.
    EXPECT_EQ(manager->GetEndRailPoint({0, 0, 0}, nullptr, false), layout->GetRailPoint("e_3"));
}

TEST_F(TrainyardRailsManagerTests, AStartIsPairedWithTheFirstReachableFreeUnloadPointOfItsCategory) {
    // Level 4 opens cargo starts 1 and 2, and two crane rails open both cargo unload points, so
    // there are two starts and two targets to pair.
    crane.level = 4;
    crane.craneRails = 2;
    manager->InitializeRails();
    const auto pair = manager->GetStartToUnloadRailPoints(RailPointCategoryEnum::Cargo);
    // The size is asserted before indexing, since reading pair[0] of an empty vector is undefined
    // behaviour.
    ASSERT_EQ(pair.size(), 2u);
    // The start at 0 is paired with the unload point at 20 although their rail ids are "1" and
    // "2": the track decides, not the number.
    EXPECT_EQ(pair[0], layout->GetRailPoint("s_c1"));
    EXPECT_EQ(pair[1], layout->GetRailPoint("u_c2"));
    // This takes away the only cargo unload point on the near line, so s_c1 drops out and s_c2 at
    // 100 is paired with u_c1 at 120.
    layout->GetRailPoint("u_c2")->OccupyBy("train");
    const auto next = manager->GetStartToUnloadRailPoints(RailPointCategoryEnum::Cargo);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0], layout->GetRailPoint("s_c2")) << "a start with no reachable unload point is passed over";
    EXPECT_EQ(next[1], layout->GetRailPoint("u_c1"));
    // Another convoy's lock on the way: the unforced search fails, the forced one pairs them.
    layout->PathfindingManager().GetVertex({110, 0, 0})->NavigationPoint()->LockByConvoy("other");
    // The locked vertex at 110 lies between 100 and 120, and u_c2 is still occupied, so this pair
    // is the only one left to return.
    const auto locked = manager->GetStartToUnloadRailPoints(RailPointCategoryEnum::Cargo);
    ASSERT_EQ(locked.size(), 2u);
    EXPECT_EQ(locked[0], layout->GetRailPoint("s_c2"));
    EXPECT_EQ(locked[1], layout->GetRailPoint("u_c1"));
    // Searches the other way, from an unload point back to a start, and finds it although the lock
    // at 110 is still in place.
    EXPECT_EQ(manager->FindStartPointToUnloadPoint(layout->GetRailPoint("u_c1")), layout->GetRailPoint("s_c2"));
    // The target need not be a cargo point: the fuel point at 28 gets a start too, and the result
    // is again the two points of a pair.
    EXPECT_EQ(manager->GetStartPointToRailPoint(layout->GetRailPoint("u_f")).size(), 2u);
}

// --- The station's rails in the running presentation --------------------------------------------

using Game::Presentation::TrainAI::TrainyardStation;
using RailOccupied = Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent;

// Runs the station in a whole CorvaleApplication and records the occupancy events that appear on
// the presentation's bus. The station gets the fakes as raw pointers; the fixture owns them and
// keeps them until after TearDown.
class TrainyardStationRailsTest : public TestSupport::EngineTest {
public:
    void OnRailOccupied(const RailOccupied& evt) { heard.push_back(evt); }

protected:
    void SetUp() override {
        // The engine comes up first and the bus is fetched last, because it is taken from the
        // context of an application that must already exist.
        EngineTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        bus = app->GetContext<Game::Presentation::PresentationContext>().EventAggregator();
        bus->Register<RailOccupied>(Quarrowe::Common::MakeHandler<&TrainyardStationRailsTest::OnRailOccupied>(this), 0);
    }
    void TearDown() override {
        // Has to happen before the application goes, as the bus comes from its context. The
        // handler is built again from the same method and object, which is how it matches the one
        // registered in SetUp.
        bus->Unregister<RailOccupied>(Quarrowe::Common::MakeHandler<&TrainyardStationRailsTest::OnRailOccupied>(this));
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // The station as the scene's builder sets it up: inactive while its fields are set.
    TrainyardStation* MakeStation(bool withModels) {
        auto* object = Engine::SceneObject::Create("TrainyardStation");
        object->SetActive(false);
        auto* station = object->AddComponent<TrainyardStation>();
        station->SetDescription(Yard());
        if (withModels) station->SetModels(&crane, &passengers, &fuel);
        // The setters have to come before this. Callers find the layout, and with models the rails
        // manager, ready as soon as MakeStation returns, before a frame has run.
        object->SetActive(true);
        return station;
    }

    // As members, both captures are in place before SetUp creates the application and last until
    // TearDown is over.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Quarrowe::Common::EventAggregator* bus = nullptr;
    Crane crane;
    Station passengers;
    Fuel fuel;
    std::vector<RailOccupied> heard;
};

TEST_F(TrainyardStationRailsTest, TheStationMakesItsRailsManagerWhenCreatedAndInitialisesTheRailsWhenStarted) {
    crane.level = 1;
    crane.craneRails = 2;
    TrainyardStation* station = MakeStation(true);
    ASSERT_NE(station->RailsManager(), nullptr);
    TrainyardLayout& layout = *station->Layout();
    EXPECT_TRUE(layout.GetRailPoint("u_c2")->LockedByBuildingLevel()) << "not before the scene starts";
    // The first frame starts the component, which initialises the rails: crane rails 1 and 2 are
    // created and, at level 1, s_c1 opens.
    RunFrame();
    EXPECT_EQ(crane.rails, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(layout.GetRailPoint("u_c2")->LockedByBuildingLevel());
    EXPECT_FALSE(layout.GetRailPoint("s_c1")->LockedByBuildingLevel());
    EXPECT_EQ(station->GetRailPointTransform(RailPointCategoryEnum::Cargo, RailId("2"), RailPointTypeEnum::Unload),
              layout.GetRailPoint("u_c2")->Transform());

    // The rail points raise their occupancy on the presentation's bus; the upgrades reach the
    // rails manager through it.
    layout.GetRailPoint("u_c2")->OccupyBy("4711");
    // Exactly one event means that creating and unlocking the rails raised none.
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(heard[0].IsOccupied);
    EXPECT_EQ(heard[0].RailId, RailId("2"));
    // A crane upgrade makes the manager look at the fuel station again, so the fuel point opens
    // without an event of its own.
    fuel.level = 1;
    bus->Trigger(CraneUpgraded(1));
    EXPECT_FALSE(layout.GetRailPoint("u_f")->LockedByBuildingLevel());

    Engine::Object::Destroy(station->SceneObject());
    // The frame carries out the destruction, so the next upgrade must not be triggered before it.
    RunFrame();
    crane.craneRails = 3;
    bus->Trigger(CraneUpgraded(2));
    EXPECT_EQ(crane.rails.size(), 2U) << "a destroyed station's rails manager hears nothing";
}

TEST_F(TrainyardStationRailsTest, WithoutTheBuildingModelsTheStationHasRailsButNoRailsManager) {
    TrainyardStation* station = MakeStation(false);
    EXPECT_EQ(station->RailsManager(), nullptr);
    // The layout needs only the description, so it is there with its full set of points.
    ASSERT_NE(station->Layout(), nullptr);
    EXPECT_EQ(station->Layout()->RailPoints().size(), Yard().RailPoints.size());
    // The yard does have a cargo start "1", but without a manager the lookup by rail id gives null
    // all the same.
    EXPECT_EQ(station->GetRailPointTransform(RailPointCategoryEnum::Cargo, RailId("1"), RailPointTypeEnum::Start),
              nullptr);
    RunFrame();
    EXPECT_TRUE(log.Contains("no rails manager"));
}

// A component on a rail point's object that takes the point when it is destroyed, as a train
// leaving the yard with it would.
class OccupyOnDestroy final : public Engine::Cloneable<OccupyOnDestroy, Engine::Behaviour> {
public:
    std::string TypeName() const override { return "OccupyOnDestroy"; }

protected:
    void OnDestroy() override {
        // Occupying and releasing raises two events, which the test below counts. The null check
        // covers an object without a rail point.
        if (auto* point = SceneObject()->GetComponent<Game::Model::Trainyard::RailPoint>()) {
            point->OccupyBy("9");
            point->Unoccupy("9");
        }
    }
};

TEST_F(TrainyardStationRailsTest, AnOccupancyChangeAfterTheStationIsDestroyedReachesNoSemaphoreGroup) {
    // One group whose semaphore waits on the crane's second unload point.
    auto withSemaphore = [] {
        TrainyardDescription yard = Yard();
        Game::Model::Trainyard::SemaphoreGroupDescription group;
        group.Semaphores.push_back({Engine::Vector3(18, 0, 0), {"u_c2"}});
        yard.SemaphoreGroups.push_back(group);
        return yard;
    };
    // The first round destroys the component and leaves the object with its points. The second
    // destroys everything, so the occupancy changes in the middle of the destruction.
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "the station's object" : "the station component only");
        // Both rounds share the fixture, so events of the first must not count in the second.
        heard.clear();
        auto* object = Engine::SceneObject::Create("TrainyardStation");
        object->SetActive(false);
        auto* station = object->AddComponent<TrainyardStation>();
        station->SetDescription(withSemaphore());
        station->SetModels(&crane, &passengers, &fuel);
        object->SetActive(true);
        RunFrame();
        ASSERT_EQ(station->Layout()->SemaphoreGroups.size(), 1U);
        // Fetched while the station exists, since the layout is reached through the component that
        // is about to go.
        Game::Model::Trainyard::RailPoint* point = station->Layout()->GetRailPoint("u_c2");
        ASSERT_NE(point, nullptr);
        if (wholeObject) {
            // The point's own object goes in the same pass, after the station's groups.
            point->SceneObject()->AddComponent<OccupyOnDestroy>();
            Engine::Object::Destroy(object);
            RunFrame();
            EXPECT_EQ(heard.size(), 2U) << "the point still raised its own occupancy";
        } else {
            Engine::Object::Destroy(station);
            RunFrame();
            // The points outlive the component: they still raise their occupancy on the bus.
            point->OccupyBy("4711");
            point->Unoccupy("4711");
            EXPECT_EQ(heard.size(), 2U);
            // Removes what is left of this round before the next station is made.
            Engine::Object::Destroy(object);
            RunFrame();
        }
    }
}

} // namespace
