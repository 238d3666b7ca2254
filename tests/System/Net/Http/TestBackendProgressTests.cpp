// The test backend's rules of the player's progress (regions, locations, news, surveys, materials,
// the fuel collect, the tasks' claims, the crates), of the era pass's claims and of the passenger
// trains' stat upgrades, each over a player's blocks and the fixture definitions file.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport/FixturePaths.h"

#include "TestBackend/EventPlay.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PassengerDepotPlay.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/ProgressPlay.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestBackendRuleData.h"

namespace {

using Json = TestBackend::PlayerState::Json;
using Player = TestBackend::PlayerState::Player;
using TestBackend::InitialDataEndpoints;
using TestBackend::ProgressPlay;
using Clock = std::chrono::system_clock;

using TestBackendRuleData::Definitions;

// The rules take the time as an argument, so with one fixed moment the times they write can be
// compared exactly.
const Clock::time_point Now = Clock::from_time_t(1798761600);
// The text form in which blocks keep that moment. It has to stand below Now: objects of one source
// file are initialised in the order of their definition.
const std::string At = TestBackend::TrainyardPlay::Iso(Now);

// A player with nothing but a warehouse holding money. Tests push the other blocks they need;
// where one is left out, as with region or crates, the rule has to manage without it.
Player Money(int money) {
    return Player{{InitialDataEndpoints::Block(
        "warehouse", Json{{"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", money}}})}})}};
}

// Changes the player in place and returns the refusal's reason, or nullopt when the command is
// booked. The empty object stands in for commands that carry no parameters, such as the fuel
// collect.
std::optional<std::string> Apply(const char* command, Player& player, Json parameters = Json::object()) {
    return ProgressPlay::Apply(command, player, parameters, Definitions(), Now);
}

// The steps depend on their order: a location must be unlocked before it can be disabled, and the
// single waiting visual upgrade is used up by the first increment.
TEST(ProgressPlayTest, ARegionAndALocationAreUnlockedOnceTheLocationDisabledAndItsWaitingVisualUpgradeUsed) {
    Player player = Money(0);
    player.Blocks.push_back(InitialDataEndpoints::Block("location_visual_upgrade",
                                                        Json{{"Upgrades", Json::array({Json{{"DefinitionId", "location_d"},
                                                                                              {"Count", 1}}})}}));
    EXPECT_EQ(Apply("Region:Unlock", player, {{"RegionDefinitionId", "region_none"}}), "no region region_none");
    // Its 500 money with it.
    EXPECT_EQ(Apply("Region:Unlock", player, {{"RegionDefinitionId", "region_2"}}), std::nullopt);
    // No region block was laid, so the rule makes it. The row is compared whole, which pins its
    // starting values too.
    EXPECT_EQ((*player.Block("region"))["Regions"],
              Json::array({Json{{"DefinitionId", "region_2"}, {"UnlockedAt", At}, {"CompletedStoryJobCount", 0}}}));
    // The player began with 0, so all 500 come from the region. Refusing the second unlock keeps
    // them from being paid again.
    EXPECT_EQ(player.Amount("money"), 500);
    EXPECT_EQ(Apply("Region:Unlock", player, {{"RegionDefinitionId", "region_2"}}), "region region_2 is unlocked already");

    const Json location = {{"LocationDefinitionId", "location_d"}};
    EXPECT_EQ(Apply("Location:Disable", player, location), "location location_d is not unlocked");
    EXPECT_EQ(Apply("Location:Unlock", player, location), std::nullopt);
    EXPECT_EQ(Apply("Location:Unlock", player, location), "location location_d is unlocked already");
    EXPECT_EQ(Apply("Location:IncrementVisualIndex", player, location), std::nullopt);
    // The Count of 1 was used by the increment before, so the same command now has nothing to
    // take.
    EXPECT_EQ(Apply("Location:IncrementVisualIndex", player, location), "no visual upgrade of location location_d waits");
    EXPECT_EQ(Apply("Location:Disable", player, location), std::nullopt);
    // Disabling keeps the row: only Enabled changes, while the unlock time and the visual index of
    // 1 remain.
    EXPECT_EQ((*player.Block("location"))["Locations"],
              Json::array({Json{{"DefinitionId", "location_d"}, {"UnlockedAt", At}, {"Enabled", false}, {"VisualIndex", 1}}}));
}

// The limit is read from the definitions and not written down here, so the fuel sums below hold
// for whatever limit the fixture file gives.
TEST(ProgressPlayTest, NewsIsReadMaterialsAreMadeAvailableTakenAndAddedAndTheStationsFuelCollected) {
    // The station holds as much as the warehouse may take, and 30 over.
    const std::int64_t limit = *TestBackend::PlayerState::Integer(
        Definitions()("SELECT warehouse_limit FROM fuel_station_level WHERE level = ?", "1"));
    Player player = Money(10);
    player.Blocks.push_back(InitialDataEndpoints::Block("message", Json{{"Messages", Json::array({Json{{"DefinitionId", "news_a"}}})}}));
    player.Blocks.push_back(InitialDataEndpoints::Block(
        "fuel_station", Json{{"LevelDefinitionId", 1}, {"Capacity", limit}, {"CapacityOverflow", 30}}));
    EXPECT_EQ(Apply("Message:Read", player, {{"MessageDefinitionId", "news_none"}}), "no message news_none");
    EXPECT_EQ(Apply("Message:Read", player, {{"MessageDefinitionId", "news_a"}}), std::nullopt);
    EXPECT_EQ((*player.Block("message"))["Messages"][0]["ReadAt"], At);

    EXPECT_EQ(Apply("MaterialAvailability:Unlock", player, {{"MaterialDefinitionId", "steel"}}), std::nullopt);
    EXPECT_EQ(Apply("MaterialAvailability:Unlock", player, {{"MaterialDefinitionId", "coal"}}), std::nullopt);
    EXPECT_EQ(Apply("MaterialAvailability:Unlock", player, {{"MaterialDefinitionId", "steel"}}), std::nullopt);
    // Steel, coal, steel gives coal, steel: the list is sorted and holds each material once.
    // Unlocking a material again is accepted without effect, unlike a region or a location, where
    // it is refused.
    EXPECT_EQ((*player.Block("material_availability"))["Materials"], Json::array({"coal", "steel"}));

    // A refused removal takes nothing, not even the 10 that are there. The check below shows it:
    // 10 - 4 + 4 = 10.
    EXPECT_EQ(Apply("Warehouse:RemoveMaterial", player, {{"MaterialDefinitionId", "money"}, {"Amount", 11}}), "not enough money");
    EXPECT_EQ(Apply("Warehouse:RemoveMaterial", player, {{"MaterialDefinitionId", "money"}, {"Amount", 4}}), std::nullopt);
    EXPECT_EQ(Apply("Warehouse:ForceAddMaterials", player,
                    {{"MaterialAmounts", {{"Items", Json::array({Json{{"DefinitionId", "money"}, {"Amount", 4}}})}}}}),
              std::nullopt);
    EXPECT_EQ(player.Amount("money"), 10);

    // The overflow first, then the station's own, up to the level's warehouse limit.
    EXPECT_EQ(Apply("FuelStation:Collect", player), std::nullopt);
    // The station holds limit + 30 in all and the warehouse takes only the limit. The overflow's
    // 30 go first, then limit - 30 of the station's own, which leaves Capacity at 30.
    EXPECT_EQ(player.Amount("train_fuel"), limit);
    EXPECT_EQ((*player.Block("fuel_station"))["CapacityOverflow"], 0);
    EXPECT_EQ((*player.Block("fuel_station"))["Capacity"], 30);
    // A full warehouse is no refusal: the collect is booked and moves nothing.
    EXPECT_EQ(Apply("FuelStation:Collect", player), std::nullopt);
    EXPECT_EQ(player.Amount("train_fuel"), limit) << "a full warehouse takes none";
}

// Both claims take no choice from the client: the rule works out from the kept progress what is
// due.
TEST(ProgressPlayTest, TheWeeksMilestonesAreClaimedInTheirOrderUpToTheProgressAndTheDaysRewardOnceItsTasksAreDone) {
    Player player = Money(0);
    // No last claimed milestone is given, so claiming starts at the first. Progress 25 reaches
    // wm_10 and wm_20 but not the one after.
    player.Blocks.push_back(InitialDataEndpoints::Block("weekly_task", Json{{"DefinitionId", "weekly_1"}, {"Progress", 25}}));
    player.Blocks.push_back(InitialDataEndpoints::Block(
        "daily_task", Json{{"DailyTaskSetDefinitionId", "set_1"},
                           {"ClaimedAt", "0001-01-01T00:00:00Z"},
                           {"Tasks", Json::array({Json{{"DailyTaskDefinitionId", "dt_deliver"}, {"Progress", 3}},
                                                  Json{{"DailyTaskDefinitionId", "dt_build"}, {"Progress", 4}}})}}));
    // Each call books one milestone, even though two are reached, so the client has to send the
    // command once for each.
    EXPECT_EQ(Apply("WeeklyTask:ClaimMilestoneRewards", player), std::nullopt);
    EXPECT_EQ((*player.Block("weekly_task"))["LastClaimedMilestoneDefinitionId"], "wm_10");
    EXPECT_EQ(Apply("WeeklyTask:ClaimMilestoneRewards", player), std::nullopt);
    EXPECT_EQ((*player.Block("weekly_task"))["LastClaimedMilestoneDefinitionId"], "wm_20");
    // The two milestones' money together; the player began with none.
    EXPECT_EQ(player.Amount("money"), 300);
    EXPECT_EQ(Apply("WeeklyTask:ClaimMilestoneRewards", player), "no weekly milestone is claimable");

    // One of the set's two tasks is done; with the second its 300 money are paid, once.
    EXPECT_EQ(Apply("DailyTasks:ClaimRewards", player), "only 1 of the set's 2 tasks are done");
    (*player.Block("daily_task"))["Tasks"][1]["Progress"] = 5;
    // The second task is done at progress 5 and was not at 4. The first counted as done with its 3
    // from the start.
    EXPECT_EQ(Apply("DailyTasks:ClaimRewards", player), std::nullopt);
    EXPECT_EQ(player.Amount("money"), 600);
    // The tasks are still done, so only the kept claim holds the reward back. ClaimedAt began in
    // year 1, which the rule takes as not claimed yet.
    EXPECT_EQ(Apply("DailyTasks:ClaimRewards", player), "the day's reward is claimed already");
}

// A crate can be claimed only between its fall and its claim, so the same id is tried before the
// fall, twice at the fall and again after the claim.
TEST(ProgressPlayTest, AFallenCrateIsKeptUntilItsClaimPaysTheBackendsCoalAndAdCrateClaimsSetTheNextFall) {
    Player player = Money(0);
    EXPECT_EQ(Apply("Crate:Claim", player, {{"CrateId", "crate-1"}}), "no crate crate-1");
    EXPECT_EQ(Apply("Crate:Spawn", player, {{"CrateId", "crate-1"}}), std::nullopt);
    EXPECT_EQ(Apply("Crate:Spawn", player, {{"CrateId", "crate-1"}}), "crate crate-1 fell already");
    EXPECT_EQ(Apply("Crate:Claim", player, {{"CrateId", "crate-1"}}), std::nullopt);
    // The command names only the crate. The 5 coal are the backend's own figure, so the client has
    // no say in the amount.
    EXPECT_EQ(player.Amount("coal"), 5);
    EXPECT_EQ(Apply("Crate:Claim", player, {{"CrateId", "crate-1"}}), "no crate crate-1");

    // The ad crate's intervals are 60, 120 and 300 seconds: the first claim waits 120, the later 300.
    for (const int wait : {120, 300, 300}) {
        // No ad_crate block was laid; the first claim makes it. The claims so far pick the
        // interval: the first claim takes the second one, 120, the next the third, 300, and from
        // then on the last one is repeated.
        EXPECT_EQ(Apply("AdCrate:Claim", player), std::nullopt);
        EXPECT_EQ((*player.Block("ad_crate"))["NextSpawnAvailableAt"], TestBackend::TrainyardPlay::Iso(Now + std::chrono::seconds(wait)));
    }
    EXPECT_EQ((*player.Block("ad_crate"))["Claims"], 3);
}

// The refusals come first and must leave the pass as it was, since the claim that follows them is
// expected to find the first milestone still open.
TEST(EventPlayTest, AnEraPassMilestoneIsClaimedInItsRowsOrderOnceReachedItsDoubleableRewardsTwiceWithTheVideo) {
    Player player = Money(0);
    player.Blocks.push_back(InitialDataEndpoints::Block(
        "era_pass", Json{{"EraPasses", Json::array({Json{{"DefinitionId", "pass_1930"},
                                                         {"Progress", 15},
                                                         {"Rows", Json::array({Json{{"DefinitionId", "pass_1930_free"}},
                                                                               Json{{"DefinitionId", "pass_1930_premium"},
                                                                                    {"Purchased", false}}})}}})}}));
    const auto claim = [&](const char* milestone, const char* row, bool video = false) {
        return TestBackend::EventPlay::ClaimEraMilestone(
            player, {{"DefinitionId", milestone}, {"EraPassRowData", {{"DefinitionId", row}}}}, Definitions(), video);
    };
    // Progress 15 would be enough for a milestone at 10, so it is the row not being bought that
    // refuses it.
    EXPECT_EQ(claim("p1930_premium_10", "pass_1930_premium"), "row pass_1930_premium is not bought");
    // The milestone before it is unclaimed as well, yet the answer speaks of progress: that is
    // checked ahead of the order.
    EXPECT_EQ(claim("p1930_free_20", "pass_1930_free"), "progress 15 of the milestone's 20");
    EXPECT_EQ(claim("p1930_free_10", "pass_1930_none"), "no era pass ");
    EXPECT_EQ(claim("p1930_free_10", "pass_1930_free", true), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 10);
    EXPECT_EQ(player.Amount("money"), 100);
    // Progress still reaches it, but the row has moved on, so a milestone once claimed is out of
    // order and cannot pay again.
    EXPECT_EQ(claim("p1930_free_10", "pass_1930_free"), "milestone p1930_free_10 is not the next of row pass_1930_free");
}

// The 25 money are chosen to cover the first step but not the second: 25 - 10 = 15, short of 20.
TEST(PassengerDepotPlayTest, AStatStepIsBookedUpToItsBasicCapAndOnlyWhenPaid) {
    Player player = Money(25);
    std::vector<Json> blocks = TestBackend::TrainyardPlay::WithTrains({}, Now);
    // Only the train block is taken over, so the player keeps the one warehouse made by Money and
    // the sums below stay exact.
    for (const Json& block : blocks) {
        if (block["Type"] == "passenger_train") player.Blocks.push_back(block);
    }
    const auto upgrade = [&](const char* stat, const char* train = TestBackend::TrainyardPlay::PassengerTrain) {
        return TestBackend::PassengerDepotPlay::UpgradeStat(stat, player, {{"PassengerTrainReference", train}}, Definitions());
    };
    // Reads the block anew at each call and returns a copy, so it shows the figures after the
    // latest upgrade.
    const auto figures = [&] {
        return (*player.Block("passenger_train"))["PassengerTrains"][0]["Stats"]["PassengerCapacity"];
    };
    EXPECT_EQ(upgrade("PassengerCapacity", "pt_none"), "no passenger train pt_none");
    // The row's two basic steps for 10 and 20 money, each 10 more seats; then the cap.
    EXPECT_EQ(upgrade("PassengerCapacity"), std::nullopt);
    EXPECT_EQ(upgrade("PassengerCapacity"), "not enough money");
    player.Add("money", 10);
    EXPECT_EQ(upgrade("PassengerCapacity"), std::nullopt);
    // Two steps of 10 seats on top of the starting capacity, and level 1 + 2 = 3. The outer
    // brackets are needed because the macro would split its arguments at the commas inside the
    // braces.
    EXPECT_EQ(figures(), (Json{{"Capacity", TestBackend::TrainyardPlay::PassengerTrainCapacity + 20}, {"Level", 3}}));
    // 15 + 10 - 20 = 5. The refused attempt in between cost nothing.
    EXPECT_EQ(player.Amount("money"), 5);
    // With 5 money no step could be paid either, but the cap is what is reported.
    EXPECT_EQ(upgrade("PassengerCapacity"), "PassengerCapacity is at its last level");
    EXPECT_EQ((*player.Block("passenger_train"))["PassengerTrains"][0]["Level"], 3);
}

} // namespace
