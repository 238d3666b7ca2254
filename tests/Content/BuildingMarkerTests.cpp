// The markers over the trainyard's buildings in the running game, booted against the test
// backend: each building view has its marker, which shows the upgrade's countdown while it runs,
// the claim once its time is over (with the once-only time-completed event), and otherwise
// shows only while the building's badge asks for attention.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FuelBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/HeadquartersBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/DispatchTrainMarker.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/CorvaleBuilding.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::Buildings::BuildingBaseBehaviour;
using Game::Presentation::Trainyard::Buildings::BuildingEvents;
using Game::Presentation::UI::Markers::BuildingMarker;

struct BuildingRow {
    const char* Name;
    const char* Block;      // the building's block of the initial data
    const char* BuildingId; // its view's building id
    const char* MarkerType; // the marker kind the view creates
    int UpgradeEndsIn;      // seconds from the start; 0: no upgrade
};

class BuildingMarkerFixture : public Testing::BootedGameTest {
protected:
    using Json = TestBackend::InitialDataEndpoints::Json;

    // Writes a field of a building's block of the initial data.
    void SetField(const std::string& type, const std::string& field, const Json& value) {
        auto& initialData = Server().InitialData();
        auto blocks = initialData.Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", "") == type) block["Data"][field] = value;
        }
        initialData.SetPart("1", blocks);
    }
    static std::string FromNow(int seconds) {
        return TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now() + std::chrono::seconds(seconds));
    }
    void Boot() {
        BootToGame();
        if (HasFatalFailure()) return;
        Presentation().EventAggregator()->Register<BuildingEvents::BuildingUpgradeTimeCompletedEvent>(
            Quarrowe::Common::MakeHandler<&BuildingMarkerFixture::OnCompleted>(this));
    }
    BuildingBaseBehaviour* View(const std::string& id) {
        for (auto* view : Engine::Object::FindObjectsOfType<BuildingBaseBehaviour>())
            if (view->BuildingIdRaw == id) return view;
        return nullptr;
    }
    // Frames of a second of game time until done() holds; frames while a collection is out do not
    // count (see GameClock).
    template <class Done>
    bool PlayUntil(Done done, int maxFrames) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    void OnCompleted(const BuildingEvents::BuildingUpgradeTimeCompletedEvent& evt) { completed.push_back(evt.BuildingId.Id()); }

    std::vector<std::string> completed;
};

class BuildingMarkerTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<BuildingRow> {};

struct DispatchStarts {
    void On(const Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent& evt) {
        withoutJob += evt.JobData.has_value() ? 0 : 1;
    }
    int withoutJob = 0;
};

TEST_F(BuildingMarkerFixture, TheDispatchBuildingsMarkerStartsTheDispatchWithNoJobAsATapOnTheBuildingDoes) {
    Boot();
    if (HasFatalFailure()) return;
    RunFrames(2);
    auto building = Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::Buildings::CorvaleBuilding>();
    ASSERT_FALSE(building.empty());
    auto* markers = Presentation().Markers();
    ASSERT_TRUE(markers->HasMarkerOnTransform(building.front()->Transform())) << "the marker stands on the building";
    DispatchStarts starts;
    Presentation().EventAggregator()->Register<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent>(
        Quarrowe::Common::MakeHandler<&DispatchStarts::On>(&starts));
    auto found = Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::DispatchTrainMarker>();
    ASSERT_EQ(found.size(), 1u);
    found.front()->OnMarkerClicked();
    EXPECT_EQ(starts.withoutJob, 1);
    Presentation().EventAggregator()->Unregister<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent>(
        Quarrowe::Common::MakeHandler<&DispatchStarts::On>(&starts));
}

} // namespace

TEST_P(BuildingMarkerTest, TheMarkerFollowsItsBuildingsUpgrade) {
    const BuildingRow& row = GetParam();
    if (row.UpgradeEndsIn != 0) SetField(row.Block, "UpgradeFinishedAt", FromNow(row.UpgradeEndsIn));
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    BuildingBaseBehaviour* view = View(row.BuildingId);
    ASSERT_NE(view, nullptr);
    PlayUntil([] { return false; }, 3);
    BuildingMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->TypeName(), row.MarkerType);
    auto* markers = Presentation().GetManager<Game::Presentation::Managers::MarkerManager>();
    ASSERT_NE(markers, nullptr);
    EXPECT_TRUE(markers->HasMarkerOnTransform(view->Transform()));

    if (row.UpgradeEndsIn == 0) {
        // Built, nothing running: shown only while the badge asks for attention, then in its
        // default state.
        EXPECT_EQ(marker->IsMarkerShown(), marker->IsNotificationActive());
        if (marker->IsMarkerShown()) {
            EXPECT_EQ(marker->StateName(), "Default");
        }
        EXPECT_FALSE(marker->IsTimerRunning());
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(view->OffscreenUpgradeIndicator(), nullptr);
        return;
    }
    // The upgrade runs: the countdown shows.
    EXPECT_EQ(marker->StateName(), "Timer");
    EXPECT_TRUE(marker->IsMarkerShown());
    EXPECT_TRUE(marker->IsTimerRunning());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(view->OffscreenUpgradeIndicator(), nullptr);
    // Its time runs out: the claim shows, the countdown stops, the event comes once.
    ASSERT_TRUE(PlayUntil([&] { return marker->StateName() != "Timer"; }, row.UpgradeEndsIn + 10));
    EXPECT_EQ(marker->StateName(), "ReadyToClaim");
    EXPECT_TRUE(marker->IsMarkerShown());
    EXPECT_FALSE(marker->IsTimerRunning());
    // The arrow towards the building, aimed over its roof, under the station screen's UI.
    auto* arrow = view->OffscreenUpgradeIndicator();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->Indicator(), nullptr);
    EXPECT_EQ(arrow->Indicator()->GetTransformToFollow(), view->_markerOrigin.Get());
    PlayUntil([] { return false; }, 3);
    EXPECT_EQ(completed, std::vector<std::string>{row.BuildingId});
    EXPECT_EQ(view->OffscreenUpgradeIndicator(), arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Buildings, BuildingMarkerTest,
    ::testing::Values(BuildingRow{"WarehouseIdle", "warehouse", "warehouse", "WarehouseMarker", 0},
                      BuildingRow{"WarehouseUpgrade", "warehouse", "warehouse", "WarehouseMarker", 20},
                      BuildingRow{"LocomotiveDepotUpgrade", "locomotive_depot", "locomotive_depot", "LocomotiveDepotMarker", 20},
                      BuildingRow{"CargoCraneIdle", "cargo_crane", "cargo_crane", "CargoCraneMarker", 0},
                      BuildingRow{"CargoCraneUpgrade", "cargo_crane", "cargo_crane", "CargoCraneMarker", 20},
                      BuildingRow{"FuelStationUpgrade", "fuel_station", "fueling_station", "FuelStationMarker", 20}),
    [](const ::testing::TestParamInfo<BuildingRow>& info) { return std::string(info.param.Name); });

// The fuel station's own state: while it is not full, its marker counts down to the next refuel;
// full, nothing waits and the marker goes (unless the badge asks for attention).
TEST_F(BuildingMarkerFixture, TheFuelStationsMarkerCountsDownToTheNextRefuelWhileItIsNotFull) {
    SetField("fuel_station", "Capacity", 10);
    SetField("fuel_station", "NextRefuelAt", FromNow(600));
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* view = dynamic_cast<Game::Presentation::Trainyard::Buildings::FuelBuilding*>(View("fueling_station"));
    ASSERT_NE(view, nullptr);
    PlayUntil([] { return false; }, 3);
    BuildingMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->StateName(), "Refuel");
    EXPECT_TRUE(marker->IsMarkerShown());
    EXPECT_TRUE(marker->IsTimerRunning());
    EXPECT_TRUE(view->IsIncomeFuelTimerActive());
}

TEST_F(BuildingMarkerFixture, AFullFuelStationsMarkerShowsOnlyForItsBadge) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* view = dynamic_cast<Game::Presentation::Trainyard::Buildings::FuelBuilding*>(View("fueling_station"));
    ASSERT_NE(view, nullptr);
    PlayUntil([] { return false; }, 3);
    BuildingMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->StateName(), "Refuel");
    EXPECT_FALSE(marker->IsTimerRunning());
    EXPECT_FALSE(view->IsIncomeFuelTimerActive());
    EXPECT_EQ(marker->IsMarkerShown(), marker->IsNotificationActive());
}

// The passenger station's marker shows the automation depot's money waiting to be claimed, while
// there is any; otherwise the upgrade states of every building.
struct PassengerIncomeRow {
    const char* Name;
    int Income;          // money in the depot's uncollected income; 0: none
    const char* State;   // the marker's state
    const char* Amount;  // its money text; null: not checked
};

class PassengerStationMarkerTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<PassengerIncomeRow> {};

TEST_P(PassengerStationMarkerTest, TheMarkerShowsTheDepotsUncollectedMoney) {
    const PassengerIncomeRow& row = GetParam();
    Json items = Json::array();
    if (row.Income != 0) items.push_back(Json{{"DefinitionId", "money"}, {"Amount", row.Income}});
    SetField("passenger_automation_depot", "UncollectedIncome", Json{{"Items", items}});
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    BuildingBaseBehaviour* view = View("passenger_station");
    ASSERT_NE(view, nullptr);
    PlayUntil([] { return false; }, 3);
    auto* marker = dynamic_cast<Game::Presentation::UI::Markers::PassengerStationMarker*>(view->Marker());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsMarkerShown()) << "the station's marker never hides";
    EXPECT_EQ(marker->StateName(), row.State);
    if (row.Amount != nullptr) {
        ASSERT_NE(marker->_moneyAmountHolder.Get(), nullptr);
        EXPECT_EQ(marker->_moneyAmountHolder->Text->Text(), row.Amount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Income, PassengerStationMarkerTest,
    ::testing::Values(PassengerIncomeRow{"None", 0, "Default", nullptr},
                      PassengerIncomeRow{"Some", 60, "ClaimMoney", "60"},
                      PassengerIncomeRow{"Thousands", 1500, "ClaimMoney", "1 500"}),
    [](const ::testing::TestParamInfo<PassengerIncomeRow>& info) { return std::string(info.param.Name); });

// The supply depot's marker exists once the depot is built; besides the upgrade cycle it counts
// down to the next collect of the running cargo line closest to one, unless a line's income waits.
struct SupplyDepotRow {
    const char* Name;
    bool Built;
    int NextCollectIn;      // seconds to the line's next collect; 0: no running line
    int Uncollected;        // coal waiting at the line
    bool Countdown;         // the marker counts down to the collect
};

class SupplyDepotMarkerTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<SupplyDepotRow> {};

TEST_P(SupplyDepotMarkerTest, TheMarkerCountsDownToTheClosestLinesCollect) {
    const SupplyDepotRow& row = GetParam();
    if (row.Built) {
        SetField("supply_depot", "Definition", "supply_depot_1");
        SetField("supply_depot", "LevelDefinitionId", "sd1_l1");
    }
    if (row.NextCollectIn != 0) {
        Json uncollected = Json::array();
        if (row.Uncollected != 0) uncollected.push_back(Json{{"DefinitionId", "coal"}, {"Amount", row.Uncollected}});
        const std::string epoch = "0001-01-01T00:00:00Z";
        SetField("cargo_automation_line", "CargoAutomationLines",
                 Json::array({Json{{"DefinitionId", "cargo_line_2"},
                                   {"CurrentMilestoneDefinitionId", "cl2_m1"},
                                   {"Slots", Json::array()},
                                   {"CurrentIncome", {{"Items", Json::array()}}},
                                   {"UncollectedIncome", {{"Items", uncollected}}},
                                   {"UnlockedAt", epoch},
                                   {"LastRecalculatedAt", FromNow(-10)},
                                   {"NextCollectAvailableAt", FromNow(row.NextCollectIn)}}}));
    }
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* view = dynamic_cast<Game::Presentation::Trainyard::Buildings::SupplyDepotBuilding*>(View("supply_depot"));
    ASSERT_NE(view, nullptr);
    PlayUntil([] { return false; }, 3);
    BuildingMarker* marker = view->Marker();
    if (!row.Built) {
        EXPECT_EQ(marker, nullptr) << "no marker before the depot has a level";
        return;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->TypeName(), "SupplyDepotMarker");
    EXPECT_EQ(view->IsLineTimerActive(), row.Countdown);
    if (row.Countdown) {
        EXPECT_TRUE(marker->IsMarkerShown());
        EXPECT_EQ(marker->StateName(), "LineCountdown");
        EXPECT_TRUE(marker->IsTimerRunning());
    } else {
        EXPECT_EQ(marker->IsMarkerShown(), marker->IsNotificationActive());
        EXPECT_FALSE(marker->IsTimerRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SupplyDepotMarkerTest,
    ::testing::Values(SupplyDepotRow{"NotBuilt", false, 0, 0, false}, SupplyDepotRow{"BuiltNoLine", true, 0, 0, false},
                      SupplyDepotRow{"LineRunning", true, 20, 0, true},
                      SupplyDepotRow{"LineIncomeWaiting", true, 20, 30, false}),
    [](const ::testing::TestParamInfo<SupplyDepotRow>& info) { return std::string(info.param.Name); });

// The headquarters' marker shows while its badge asks for attention: not yet seen (with the
// new-building arrow) or an era goal ready to claim; the achievement arrow points at it while an
// era goal is ready to claim.
struct HeadquartersRow {
    const char* Name;
    bool Seen;           // the client storage has the headquarters seen
    int GoalProgress;    // progress of the city goal (its first level needs 10); 0: no goal
    bool Shown;          // the marker's content shows
    bool NewArrow;       // the new-building arrow
    bool AchievementArrow;
};

class HeadquartersMarkerTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<HeadquartersRow> {};

TEST_P(HeadquartersMarkerTest, TheMarkerAndArrowsFollowTheBadgeAndTheEraGoals) {
    const HeadquartersRow& row = GetParam();
    Json storage = Json::array({Json{{"Key", "setting_music"}, {"Data", "1"}}});
    if (row.Seen) storage.push_back(Json{{"Key", "trainyard_building_seen"}, {"Data", "headquarters"}});
    SetField("client_storage_data", "ClientData", storage);
    if (row.GoalProgress != 0) {
        SetField("era_goal", "EraGoals",
                 Json::array({Json{{"DefinitionId", "goal_city"},
                                   {"LastCollectedLevelDefinitionId", nullptr},
                                   {"Progress", row.GoalProgress},
                                   {"CreatedAt", FromNow(-60)},
                                   {"LastUpdatedAt", FromNow(-60)}}}));
    }
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* view = dynamic_cast<Game::Presentation::Trainyard::Buildings::HeadquartersBuilding*>(View("headquarters"));
    ASSERT_NE(view, nullptr);
    // The badge manager checks one kind of badge a frame: enough frames for all of them.
    PlayUntil([] { return false; }, 90);
    BuildingMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->TypeName(), "HeadquartersBuildingMarker");
    EXPECT_TRUE(Presentation().Markers()->HasMarkerOnTransform(view->Transform()));
    EXPECT_EQ(marker->IsNotificationActive(), row.Shown);
    EXPECT_EQ(marker->IsMarkerShown(), row.Shown);
    EXPECT_EQ(view->OffscreenNewIndicator() != nullptr, row.NewArrow);
    ASSERT_EQ(view->AchievementIndicator() != nullptr, row.AchievementArrow);
    if (row.AchievementArrow) {
        EXPECT_EQ(view->AchievementIndicator()->Indicator()->GetTransformToFollow(), view->Transform());
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, HeadquartersMarkerTest,
    ::testing::Values(HeadquartersRow{"NotSeen", false, 0, true, true, false},
                      HeadquartersRow{"SeenNothingWaits", true, 0, false, false, false},
                      HeadquartersRow{"SeenGoalReady", true, 20, true, false, true},
                      HeadquartersRow{"SeenGoalNotReady", true, 5, false, false, false}),
    [](const ::testing::TestParamInfo<HeadquartersRow>& info) { return std::string(info.param.Name); });

// The locomotive depot's and the passenger station's badge families run in the booted client:
// a building not yet looked at raises its unseen code and its marker's mark; the seen mark read
// at start-up keeps the code quiet. The passenger station hears the client storage, so a mark
// written while the game runs clears its code at its next check.
struct BadgeFamilyRow {
    const char* Name;
    const char* BuildingId;
    Game::Presentation::Managers::GameNotificationTypeEnum UnseenCode;
    bool Seen;
};

class BuildingBadgeFamilyTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<BadgeFamilyRow> {};

TEST_P(BuildingBadgeFamilyTest, TheUnseenCodeFollowsTheBuildingsSeenMark) {
    const BadgeFamilyRow& row = GetParam();
    Json storage = Json::array({Json{{"Key", "setting_music"}, {"Data", "1"}}});
    if (row.Seen) storage.push_back(Json{{"Key", "trainyard_building_seen"}, {"Data", row.BuildingId}});
    SetField("client_storage_data", "ClientData", storage);
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    BuildingBaseBehaviour* view = View(row.BuildingId);
    ASSERT_NE(view, nullptr);
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    // The badge manager checks one kind of badge a frame: enough frames for all of them.
    PlayUntil([] { return false; }, 90);
    EXPECT_EQ(badges->IsActiveGameNotificationType(row.UnseenCode), !row.Seen);
    BuildingMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    if (!row.Seen) {
        EXPECT_TRUE(marker->IsNotificationActive()) << "the marker's mark listens to the unseen code";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, BuildingBadgeFamilyTest,
    ::testing::Values(
        BadgeFamilyRow{"LocomotiveDepotNotSeen", "locomotive_depot",
                       Game::Presentation::Managers::GameNotificationTypeEnum::LOCOMOTIVE_DEPOT_UNSEEN, false},
        BadgeFamilyRow{"LocomotiveDepotSeen", "locomotive_depot",
                       Game::Presentation::Managers::GameNotificationTypeEnum::LOCOMOTIVE_DEPOT_UNSEEN, true},
        BadgeFamilyRow{"PassengerStationNotSeen", "passenger_station",
                       Game::Presentation::Managers::GameNotificationTypeEnum::PASSENGER_STATION_UNSEEN, false},
        BadgeFamilyRow{"PassengerStationSeen", "passenger_station",
                       Game::Presentation::Managers::GameNotificationTypeEnum::PASSENGER_STATION_UNSEEN, true}),
    [](const ::testing::TestParamInfo<BadgeFamilyRow>& info) { return std::string(info.param.Name); });

TEST_F(BuildingMarkerFixture, ThePassengerStationsUnseenCodeClearsOnceTheMarkIsWrittenWhileTheGameRuns) {
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return badges->IsActiveGameNotificationType(Code::PASSENGER_STATION_UNSEEN); }, 90));
    auto* storage = Presentation().Services().ClientStorage;
    ASSERT_NE(storage, nullptr);
    storage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation);
    EXPECT_TRUE(PlayUntil([&] { return !badges->IsActiveGameNotificationType(Code::PASSENGER_STATION_UNSEEN); }, 90));
}

// The passenger depot's income waiting to be claimed raises the income code, and its unseen twin
// until the claim was once looked at.
struct PassengerIncomeBadgeRow {
    const char* Name;
    int Income;       // money in the depot's uncollected income; 0: none
    bool ClaimSeen;   // "passenger_automation_line_income_claim_seen" holds "1"
    bool Claim;       // code 507
    bool ClaimUnseen; // code 508
};

class PassengerIncomeBadgeTest : public BuildingMarkerFixture, public ::testing::WithParamInterface<PassengerIncomeBadgeRow> {};

TEST_P(PassengerIncomeBadgeTest, TheIncomeCodesFollowTheDepotsUncollectedIncome) {
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    const PassengerIncomeBadgeRow& row = GetParam();
    Json items = Json::array();
    if (row.Income != 0) items.push_back(Json{{"DefinitionId", "money"}, {"Amount", row.Income}});
    SetField("passenger_automation_depot", "UncollectedIncome", Json{{"Items", items}});
    Json storage = Json::array({Json{{"Key", "setting_music"}, {"Data", "1"}}});
    if (row.ClaimSeen) storage.push_back(Json{{"Key", "passenger_automation_line_income_claim_seen"}, {"Data", "1"}});
    SetField("client_storage_data", "ClientData", storage);
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    PlayUntil([] { return false; }, 90);
    EXPECT_EQ(badges->IsActiveGameNotificationType(Code::PASSENGER_STATION_INCOME_CLAIM), row.Claim);
    EXPECT_EQ(badges->IsActiveGameNotificationType(Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN), row.ClaimUnseen);
}

INSTANTIATE_TEST_SUITE_P(
    Income, PassengerIncomeBadgeTest,
    ::testing::Values(PassengerIncomeBadgeRow{"None", 0, false, false, false},
                      PassengerIncomeBadgeRow{"WaitingNotLookedAt", 60, false, true, true},
                      PassengerIncomeBadgeRow{"WaitingLookedAt", 60, true, true, false}),
    [](const ::testing::TestParamInfo<PassengerIncomeBadgeRow>& info) { return std::string(info.param.Name); });

} // namespace Content
