// The test backend's rules of the depot, its cargo lines, the event pass, the era change, the
// company's logo, the survey and the gifts, each over a player's blocks and the fixture definitions file.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport/FixturePaths.h"

#include "TestBackend/ClientStoragePlay.h"
#include "TestBackend/CompanyPlay.h"
#include "TestBackend/EraPlay.h"
#include "TestBackend/EventPlay.h"
#include "TestBackend/GiftPlay.h"
#include "TestBackend/HeadquartersPlay.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/LevelUpPlay.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/SupplyDepotPlay.h"
#include "TestBackend/TimedRules.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestBackend/TutorialPlay.h"
#include "TestBackendRuleData.h"

namespace {

using Json = TestBackend::PlayerState::Json;
using Player = TestBackend::PlayerState::Player;
using TestBackend::InitialDataEndpoints;
using TestBackend::SupplyDepotPlay;
using Clock = std::chrono::system_clock;
using std::chrono::seconds;

using TestBackendRuleData::Definitions;
using TestBackendRuleData::Stock;


// A fixed moment, whole seconds, as the blocks write it.
const Clock::time_point Now = Clock::from_time_t(1798761600);

// Blocks keep moments as text, so the expected times go through the same Iso form and compare as
// plain strings.
std::string At(Clock::time_point time) { return TestBackend::TrainyardPlay::Iso(time); }

// One player runs through the whole test, so each step starts from the balances and times the step
// before it left. The commands answer std::nullopt when carried out and a refusal text otherwise.
TEST(SupplyDepotPlayTest, TheDepotIsBuiltOnceLevelByLevelEachStepPaidTimedAndClaimed) {
    // The balances are tight on purpose of the refusals below: 50 coal pays the first step's 40
    // but not the next 80, and 30 gems less a speed-up of 10 leave 20, short of the 30 asked. The
    // year 0001 stands for no upgrade, the value the claim puts back.
    Player player{{Stock({{"coal", 50}, {"gem", 30}}),
                   InitialDataEndpoints::Block("supply_depot", Json{{"Definition", nullptr}, {"LevelDefinitionId", nullptr},
                                                                    {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}})}};
    // The moment is a parameter, so hours pass without waiting. A call that gives none runs at
    // Now, even after a call that ran later.
    const auto apply = [&](const char* command, Clock::time_point now = Now) {
        return SupplyDepotPlay::Apply(command, player, Json::object(), Definitions(), now);
    };
    // The block is read anew and copied at each call, so an expectation sees the state after the
    // latest command.
    const auto depot = [&] { return *player.Block("supply_depot"); };

    EXPECT_EQ(apply("SupplyDepot:Upgrade"), "the supply depot is not unlocked");
    // The site stands at the lowest level of the whole table, of its own depot.
    EXPECT_EQ(apply("SupplyDepot:Unlock"), std::nullopt);
    EXPECT_EQ(depot()["Definition"], "supply_depot_1");
    EXPECT_EQ(depot()["LevelDefinitionId"], "sd1_l0");
    // A second unlock is refused rather than repeated, which would put a raised depot back to its
    // lowest level.
    EXPECT_EQ(apply("SupplyDepot:Unlock"), "the supply depot is unlocked already");
    // With nothing started, the claim and the speed-up each refuse in their own words.
    EXPECT_EQ(apply("SupplyDepot:FinishUpgrade"), "no upgrade has ended");
    EXPECT_EQ(apply("SupplyDepot:SpeedUpUpgrade"), "no upgrade is running");

    // The build costs 40 coal and takes its 600 seconds; nothing else starts meanwhile.
    EXPECT_EQ(apply("SupplyDepot:Upgrade"), std::nullopt);
    // 50 coal less the 40 of the build.
    EXPECT_EQ(player.Amount("coal"), 10);
    EXPECT_EQ(depot()["UpgradeFinishedAt"], At(Now + seconds(600)));
    // The same refusal covers a running upgrade and an ended one whose claim is due, so paying
    // with gems cannot start a second one over it.
    EXPECT_EQ(apply("SupplyDepot:UpgradeForGems"), "an upgrade is running or waits for its claim");
    // 500 of the 600 seconds are still to run, more than the clock tolerance lets through.
    EXPECT_EQ(apply("SupplyDepot:FinishUpgrade", Now + seconds(100)), "no upgrade has ended");
    // 300 seconds left cost 2 x 300 / 60 = 10 gems and end it; the claim moves the level on.
    EXPECT_EQ(apply("SupplyDepot:SpeedUpUpgrade", Now + seconds(300)), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 20);
    // A speed-up brings the end forward to its own moment and leaves the level alone. The upgrade
    // still has to be claimed by FinishUpgrade.
    EXPECT_EQ(depot()["UpgradeFinishedAt"], At(Now + seconds(300)));
    EXPECT_EQ(apply("SupplyDepot:FinishUpgrade", Now + seconds(300)), std::nullopt);
    EXPECT_EQ(depot()["LevelDefinitionId"], "sd1_l1");
    // The claim clears the end time back to the year 0001, and that is why the same claim right
    // after finds no ended upgrade.
    EXPECT_EQ(depot()["UpgradeFinishedAt"], "0001-01-01T00:00:00Z");
    EXPECT_EQ(apply("SupplyDepot:FinishUpgrade", Now + seconds(300)), "no upgrade has ended");

    // The next level's 80 coal, or 30 gems, are not held; with the gems its upgrade runs.
    EXPECT_EQ(apply("SupplyDepot:Upgrade"), "not enough coal");
    // 20 gems are left of the 30 asked.
    EXPECT_EQ(apply("SupplyDepot:UpgradeForGems"), "not enough gem");
    // 20 + 10 = 30 gems meet the price exactly, which is enough and leaves 0.
    player.Add("gem", 10);
    EXPECT_EQ(apply("SupplyDepot:UpgradeForGems"), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 0);
    // A claim a few seconds early on the backend's clock passes; after the last level none follows.
    EXPECT_EQ(apply("SupplyDepot:FinishUpgrade", Now + seconds(1200 - TestBackend::TimedRuleClockSkewSeconds)), std::nullopt);
    EXPECT_EQ(depot()["LevelDefinitionId"], "sd1_l2");
    // The player holds 0 gems here, yet the refusal names the missing level, so the level is
    // looked up before the price is.
    EXPECT_EQ(apply("SupplyDepot:UpgradeForGems"), "no level after sd1_l2");
}

// The steps share one player and build on each other: unlock, buy a slot, fill, collect, speed up,
// empty. The income rules are followed through the coal balance, which starts at none and ends at
// 280.
TEST(SupplyDepotPlayTest, ACargoLineIsUnlockedFilledCollectedSpedUpAndEmptiedAsTheClientBooksIt) {
    // Only the power of 60 and the durability of 8 matter to the line. The null line id marks a
    // locomotive that is free to be placed.
    Json locomotive = {{"Reference", "loco"},
                       {"Durability", 8},
                       {"Stats", {{"Power", {{"Power", 60}, {"Level", 1}}}}},
                       {"CargoAutomationLineDefinitionId", nullptr}};
    // 60 money pays one slot of 50, and 80 fuel pays one speed-up of 71. Gems and coal are not in
    // stock, so their later amounts come from the line alone.
    Player player{{Stock({{"money", 60}, {"train_fuel", 80}}),
                   InitialDataEndpoints::Block("era", Json{{"DefinitionId", "1930"}}),
                   InitialDataEndpoints::Block("locomotive", Json{{"Locomotives", Json::array({locomotive})}}),
                   InitialDataEndpoints::Block("cargo_automation_line", Json{{"CargoAutomationLines", Json::array()}})}};
    // The parameters are taken by value, so the line's id can be added to them without touching
    // the caller's object.
    const auto apply = [&](const char* command, Json parameters, Clock::time_point now = Now) {
        parameters["CargoAutomationLineDefinitionId"] = "cargo_line_1";
        return SupplyDepotPlay::Apply(command, player, parameters, Definitions(), now);
    };
    // It reads the first line of the player's list, so it is called only after Unlock has put one
    // there.
    const auto line = [&] { return (*player.Block("cargo_automation_line"))["CargoAutomationLines"][0]; };
    const auto claim = [](int amount) {
        return Json{{"MaterialAmounts", {{"Items", Json::array({Json{{"DefinitionId", "coal"}, {"Amount", amount}}})}}}};
    };
    // The configuration describes the whole line and not a change to it: a slot it leaves out is
    // emptied, as the last step shows with an empty list.
    const auto slots = [](Json entries) { return Json{{"SlotsConfiguration", std::move(entries)}}; };

    // The line comes with its two unpriced slots, running its first cycle of 3600 seconds.
    EXPECT_EQ(apply("CargoAutomationLine:Unlock", Json::object()), std::nullopt);
    EXPECT_EQ(line()["Slots"], (Json::array({Json{{"Definition", "cl1_s1"}}, Json{{"Definition", "cl1_s2"}}})));
    // The first cycle counts from the unlock, although no locomotive stands in a slot yet.
    EXPECT_EQ(line()["NextCollectAvailableAt"], At(Now + seconds(3600)));
    EXPECT_EQ(apply("CargoAutomationLine:Unlock", Json::object()), "cargo line cargo_line_1 is unlocked already");
    // A slot has to belong to the line the command names; cl2_s1 is refused before any money
    // moves.
    EXPECT_EQ(apply("CargoAutomationLine:UnlockSlot", {{"CargoAutomationLineSlotDefinitionId", "cl2_s1"}}),
              "no slot cl2_s1 of cargo line cargo_line_1");
    EXPECT_EQ(apply("CargoAutomationLine:UnlockSlot", {{"CargoAutomationLineSlotDefinitionId", "cl1_s3"}}), std::nullopt);
    // 60 money less the 50 of the third slot.
    EXPECT_EQ(player.Amount("money"), 10);
    // 10 money would not pay another 50, yet the answer is that the slot is bought, so ownership
    // is checked ahead of the price.
    EXPECT_EQ(apply("CargoAutomationLine:UnlockSlot", {{"CargoAutomationLineSlotDefinitionId", "cl1_s3"}}),
              "slot cl1_s3 is bought already");

    // The first fill: 60 power reaches the later of the two milestones at 50 (100 coal a cycle),
    // which waits at once with the line standing; the first-time reward pays 5 gems.
    EXPECT_EQ(apply("CargoAutomationLine:SyncLocomotiveToSlots",
                    slots(Json::array({Json{{"SlotId", 1}, {"LocomotiveReference", "stranger"}}}))),
              "no locomotive stranger");
    EXPECT_EQ(apply("CargoAutomationLine:SyncLocomotiveToSlots",
                    slots(Json::array({Json{{"SlotId", 1}, {"LocomotiveReference", "loco"}}}))),
              std::nullopt);
    // Two milestones ask for 50 power. With 60 both are reached, and the later one in the table
    // has to win over the first match.
    EXPECT_EQ(line()["CurrentMilestoneDefinitionId"], "cl1_m3");
    // Slot id 1 is the first element of the list. The slot keeps the power the locomotive had when
    // placed and the moment it was placed. The outer parentheses keep the macro from splitting the
    // braces at their commas.
    EXPECT_EQ(line()["Slots"][0]["Locomotive"], (Json{{"Reference", "loco"}, {"Power", 60}, {"AssignedFrom", At(Now)}}));
    EXPECT_EQ(line()["UncollectedIncome"]["Items"], (Json::array({Json{{"DefinitionId", "coal"}, {"Amount", 100}}})));
    // The end moves from Now + 3600 back to Now: the first cycle is cut short and its income
    // waits, with no new cycle running until a collect.
    EXPECT_EQ(line()["NextCollectAvailableAt"], At(Now));
    // No gems were in stock, so the 5 are the milestone's first-time reward.
    EXPECT_EQ(player.Amount("gem"), 5);
    // The assignment is held on both sides, in the slot and on the locomotive, and the two have to
    // change together.
    EXPECT_EQ((*player.Locomotive("loco"))["CargoAutomationLineDefinitionId"], "cargo_line_1");

    // More than waits is refused as the client words it; a share restarts the standing line.
    EXPECT_EQ(apply("CargoAutomationLine:CollectIncome", claim(120)),
              "You cant claim more amount in CargoAutomation than you have! You want claim: 120, you have: 100");
    EXPECT_EQ(apply("CargoAutomationLine:CollectIncome", claim(30)), std::nullopt);
    EXPECT_EQ(player.Amount("coal"), 30);
    // 100 - 30 = 70 stay to be collected while the next cycle already runs from the moment of this
    // collect.
    EXPECT_EQ(line()["UncollectedIncome"]["Items"][0]["Amount"], 70);
    EXPECT_EQ(line()["NextCollectAvailableAt"], At(Now + seconds(3600)));

    // Half the cycle left: sqrt(0.5) x 100 fuel = 71, and one full cycle waits again.
    EXPECT_EQ(apply("CargoAutomationLine:SpeedUp", Json::object(), Now + seconds(1800)), std::nullopt);
    // 80 fuel less 71.
    EXPECT_EQ(player.Amount("train_fuel"), 9);
    // The full cycle's 100 replace the 70 that were left. They do not add up to 170.
    EXPECT_EQ(line()["UncollectedIncome"]["Items"], (Json::array({Json{{"DefinitionId", "coal"}, {"Amount", 100}}})));
    // The speed-up ended the cycle and the line stands until a collect, so there is nothing to pay
    // for.
    EXPECT_EQ(apply("CargoAutomationLine:SpeedUp", Json::object(), Now + seconds(1800)),
              "cargo line cargo_line_1 runs no cycle");
    // A cycle that ended before a collect has its income waiting in place of what was left.
    EXPECT_EQ(apply("CargoAutomationLine:CollectIncome", claim(100), Now + seconds(1800)), std::nullopt);
    // The collect before this restarted the line at 1800, so its cycle ends at 1800 + 3600 = 5400
    // seconds, this very moment. The end itself counts as ended.
    EXPECT_EQ(apply("CargoAutomationLine:CollectIncome", claim(100), Now + seconds(1800 + 3600)), std::nullopt);
    // 30 from the share, then two full cycles: 30 + 100 + 100 = 230.
    EXPECT_EQ(player.Amount("coal"), 230);

    // The video's half of a cycle, then the locomotive taken out: it loses its durability and the
    // line falls back to the milestone of no power.
    EXPECT_EQ(apply("CargoAutomationLine:ClaimAdBonus", Json::object()), std::nullopt);
    // Half of the milestone's 100 coal goes straight into the stock: 230 + 50 = 280.
    EXPECT_EQ(player.Amount("coal"), 280);
    // An empty configuration takes the locomotive out of its slot.
    EXPECT_EQ(apply("CargoAutomationLine:SyncLocomotiveToSlots", slots(Json::array())), std::nullopt);
    EXPECT_EQ(line()["Slots"][0]["Locomotive"], nullptr);
    EXPECT_EQ(line()["CurrentMilestoneDefinitionId"], "cl1_m1");
    // Its durability goes from 8 to 0 at once, whatever time it spent in the slot.
    EXPECT_EQ((*player.Locomotive("loco"))["Durability"], 0);
    EXPECT_EQ((*player.Locomotive("loco"))["CargoAutomationLineDefinitionId"], nullptr);
    // Falling back to the first milestone pays nothing, so the gems stay at the 5 of the first
    // fill.
    EXPECT_EQ(player.Amount("gem"), 5);
}

// The refusals come first, while nothing is claimed, so that each shows one rule by itself; the
// claim that succeeds follows, then its repetition.
TEST(EventPlayTest, AMilestoneIsClaimedOnceInItsRowsOrderWhenReachedAndItsRowIsBought) {
    // Both rows start unbought and without a last claimed milestone. The progress belongs to the
    // pass and is shared by its rows.
    const auto pass = [](int progress) {
        return InitialDataEndpoints::Block(
            "event_pass", Json{{"EventPasses", Json::array({Json{{"DefinitionId", "pass_spring"}, {"Progress", progress},
                                                                 {"Rows", Json::array({Json{{"DefinitionId", "spring_free"}, {"Purchased", false}},
                                                                                       Json{{"DefinitionId", "spring_premium"}, {"Purchased", false}}})}}})}});
    };
    // The pass id is fixed, so a claim fails on the pass only when the player has none.
    const auto claim = [](const char* milestone, const char* row, bool doubled = false) {
        return Json{{"DefinitionId", milestone},
                    {"EventPassRowData", {{"DefinitionId", row}}},
                    {"IsRewardDoubled", doubled},
                    {"EventPassId", "pass_spring"}};
    };
    const auto rows = [](Player& player) { return (*player.Block("event_pass"))["EventPasses"][0]["Rows"]; };

    Player player{{Stock({{"gem", 0}}), pass(150)}};
    // The video is a separate argument and not part of the parameters: the claim's own mark and a
    // watched video are two ways to the same doubling.
    const auto apply = [&](const Json& parameters, bool withVideo = false) {
        return TestBackend::EventPlay::ClaimMilestone(player, parameters, Definitions(), withVideo);
    };
    // spring_free_100 is still unclaimed, so this milestone is not the next either. The progress
    // is what gets reported, so it is checked before the order.
    EXPECT_EQ(apply(claim("spring_free_300", "spring_free")), "progress 150 of the milestone's 300");
    // The progress of 150 does not help a row that must be bought.
    EXPECT_EQ(apply(claim("spring_premium_100", "spring_premium")), "row spring_premium is not bought");
    // The milestone exists, but under the premium row. Naming the free row with it must not get
    // round the purchase.
    EXPECT_EQ(apply(claim("spring_premium_100", "spring_free")), "no milestone spring_premium_100 of row spring_free");
    EXPECT_EQ(apply(claim("spring_free_100", "spring_free")), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 5);
    // The row remembers just its last claimed milestone, and the next claim is measured against
    // that.
    EXPECT_EQ(rows(player)[0]["LastClaimedMilestone"], "spring_free_100");
    // No separate mark of a claimed milestone is needed: once it is the last claimed, it is no
    // longer the next.
    EXPECT_EQ(apply(claim("spring_free_100", "spring_free")), "milestone spring_free_100 is not the next of row spring_free");

    // Doubled, by the claim's mark or by a video, its doubleable gems come twice.
    for (const bool withVideo : {false, true}) {
        // A milestone can be claimed once, so each pass needs a new player. Progress 100 reaches
        // the milestone exactly.
        Player doubled{{Stock({{"gem", 0}}), pass(100)}};
        EXPECT_EQ(TestBackend::EventPlay::ClaimMilestone(doubled, claim("spring_free_100", "spring_free", !withVideo),
                                                         Definitions(), withVideo),
                  std::nullopt);
        // 2 x 5 gems.
        EXPECT_EQ(doubled.Amount("gem"), 10);
    }
    Player stranger{{Stock({{"gem", 0}})}};
    EXPECT_EQ(TestBackend::EventPlay::ClaimMilestone(stranger, claim("spring_free_100", "spring_free"), Definitions(), false),
              "no event pass pass_spring");
}

// The unlock is tried one point short, then at the exact price, then with no released era left.
TEST(EraPlayTest, TheNextReleasedEraIsEnteredWithItsMapPointsSpentItsRewardsAndItsPass) {
    // 39 map points are one short of the 40 the era costs. The year stands ahead of the era's own,
    // so its reset to the new era shows.
    Player player{{Stock({{"map_point", 39}}),
                   InitialDataEndpoints::Block("era", Json{{"DefinitionId", "1930"}, {"YearDefinitionId", "1940"},
                                                           {"UnlockedAt", "2026-01-01T00:00:00Z"}}),
                   InitialDataEndpoints::Block("era_pass", Json{{"EraPasses", Json::array()}})}};
    const auto unlock = [&] { return TestBackend::EraPlay::UnlockNext(player, Definitions(), Now); };
    // The refusal spends nothing: the one point added next completes the 40.
    EXPECT_EQ(unlock(), "39 of the era's 40 map points");
    player.Add("map_point", 1);
    EXPECT_EQ(unlock(), std::nullopt);
    // The whole block is compared, as the era, its year and the moment of the unlock all have to
    // move together.
    EXPECT_EQ(*player.Block("era"), (Json{{"DefinitionId", "1950"}, {"YearDefinitionId", "1950"}, {"UnlockedAt", At(Now)}}));
    EXPECT_EQ(player.Amount("map_point"), 0);
    // The stock held no planks, so the 10 are the era's reward.
    EXPECT_EQ(player.Amount("plank"), 10);
    // The era's pass is added with it, at progress 0 and with neither row bought.
    EXPECT_EQ((*player.Block("era_pass"))["EraPasses"],
              (Json::array({Json{{"DefinitionId", "pass_1950"}, {"Progress", 0},
                                 {"Rows", Json::array({Json{{"DefinitionId", "pass_1950_free"}, {"Purchased", false}},
                                                       Json{{"DefinitionId", "pass_1950_premium"}, {"Purchased", false}}})}}})));
    // 1970 is not released yet.
    player.Add("map_point", 60);
    // The 60 new points are in hand, so the refusal is about the release and not the price.
    EXPECT_EQ(unlock(), "no released era after 1950");
    EXPECT_EQ((*player.Block("era"))["DefinitionId"], "1950");
}

// The three parts share one gem balance: 1 at the start, 16 after the survey, 26 after the gift.
TEST(CompanyAndGiftPlayTest, ALogoOfSixNumbersIsKeptTheSurveyAnsweredOnceAndAGiftClaimedOnceAtItsVersion) {
    Player player{{Stock({{"gem", 1}}), InitialDataEndpoints::Block("player", Json{{"HeadquartersLogo", "1;2;3;4;5;6"}, {"DemographicSurveyAnsweredAt", nullptr}}),
                   InitialDataEndpoints::Block(
                       "gifts", Json{{"Gifts", Json::array({Json{{"Reference", "g1"}, {"Version", 2},
                                                                 {"Rewards", {{"Items", Json::array({Json{
                                                                     {"Id", "material"}, {"Value", "gem"}, {"Amount", 10}}})}}}}})}})}};
    // Five numbers, seven numbers, an empty place, a letter, and no text at all. The words of the
    // refusal are left open, just that there is one.
    for (const char* bad : {"1;2;3;4;5", "1;2;3;4;5;6;7", "1;2;;4;5;6", "1;2;x;4;5;6", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(TestBackend::CompanyPlay::ChangeLogo(player, {{"Logo", bad}}), std::nullopt);
    }
    // A number in place of the text is answered with a refusal and not an exception.
    EXPECT_NE(TestBackend::CompanyPlay::ChangeLogo(player, {{"Logo", 7}}), std::nullopt);
    // None of the six refused changes touched the stored logo.
    EXPECT_EQ((*player.Block("player"))["HeadquartersLogo"], "1;2;3;4;5;6");
    // Zero and numbers of two digits are valid parts.
    EXPECT_EQ(TestBackend::CompanyPlay::ChangeLogo(player, {{"Logo", "0;7;12;3;0;6"}}), std::nullopt);
    EXPECT_EQ((*player.Block("player"))["HeadquartersLogo"], "0;7;12;3;0;6");

    // The survey's answer is stamped once and pays the settings' 15 gems.
    const auto answer = [&](const char* age) {
        return TestBackend::CompanyPlay::AnswerSurvey(player, {{"Answers", {{"Age", age}, {"Gender", "Other"}}}},
                                                      Definitions(), Now);
    };
    // A refused answer must not stamp the survey, or the valid one after it would come too late.
    EXPECT_EQ(answer(""), "the survey needs an age and a gender");
    EXPECT_EQ(answer("18 - 24"), std::nullopt);
    EXPECT_EQ((*player.Block("player"))["DemographicSurveyAnsweredAt"], At(Now));
    // 1 + 15 = 16 gems; the second answer leaves them there.
    EXPECT_EQ(player.Amount("gem"), 16);
    EXPECT_EQ(answer("18 - 24"), "the survey is answered already");
    EXPECT_EQ(player.Amount("gem"), 16);

    // The claim has to name the version the gift stands at. A refusal for the version keeps the
    // gift, so the next claim still finds it.
    EXPECT_EQ(TestBackend::GiftPlay::Claim(player, {{"Reference", "g1"}, {"Version", 1}}), "gift g1 is at version 2");
    EXPECT_EQ(TestBackend::GiftPlay::Claim(player, {{"Reference", "g1"}, {"Version", 2}}), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 26);
    // A claimed gift leaves the list, so a repetition reads like a gift that never was.
    EXPECT_EQ(TestBackend::GiftPlay::Claim(player, {{"Reference", "g1"}, {"Version", 2}}), "no gift g1");
}

// Adding and removing can be repeated without harm, so a command sent twice ends in the same state
// as one sent once.
TEST(TutorialPlayTest, GroupsAreKeptOnceAndANewPlayersFirstSessionEndsOnceServed) {
    using TestBackend::TutorialPlay;
    Player player{{InitialDataEndpoints::Block("tutorial", Json{{"EnabledGroups", Json::array()}, {"IsAlreadyUsed", false}})}};
    const auto groups = [&] { return (*player.Block("tutorial"))["EnabledGroups"]; };
    EXPECT_EQ(TutorialPlay::AddGroup(player, {{"Group", "intro"}}), std::nullopt);
    // The second add is accepted without a second entry, as the list below shows.
    EXPECT_EQ(TutorialPlay::AddGroup(player, {{"Group", "intro"}}), std::nullopt);
    EXPECT_EQ(TutorialPlay::AddGroup(player, {{"Group", "station"}}), std::nullopt);
    EXPECT_EQ(groups(), Json::array({"intro", "station"}));
    EXPECT_EQ(TutorialPlay::RemoveGroup(player, {{"Group", "intro"}}), std::nullopt);
    // Removing a group that is gone already succeeds too.
    EXPECT_EQ(TutorialPlay::RemoveGroup(player, {{"Group", "intro"}}), std::nullopt);
    EXPECT_EQ(groups(), Json::array({"station"}));
    EXPECT_EQ(TutorialPlay::AddGroup(player, {{"Group", ""}}), "the command names no group");
    // A missing group and an empty one get the same refusal.
    EXPECT_EQ(TutorialPlay::RemoveGroup(player, Json::object()), "the command names no group");
    EXPECT_EQ(groups(), Json::array({"station"}));

    // The group commands leave the first-session flag alone; FirstSessionServed sets it.
    EXPECT_EQ((*player.Block("tutorial"))["IsAlreadyUsed"], false);
    TutorialPlay::FirstSessionServed(player);
    EXPECT_EQ((*player.Block("tutorial"))["IsAlreadyUsed"], true);
    EXPECT_EQ(groups(), Json::array({"station"}));

    Player without{{Stock({{"gem", 1}})}};
    EXPECT_EQ(TutorialPlay::AddGroup(without, {{"Group", "intro"}}), "the player has no tutorial");
    // Without the block this does nothing, and above all it does not create one.
    TutorialPlay::FirstSessionServed(without);
    EXPECT_EQ(without.Block("tutorial"), nullptr);
}

// Each call raises one level, even when the points would pay for more.
TEST(LevelUpPlayTest, EachLevelTakesItsPointsAndPaysItsMaterialRewardsUpToTheLastRow) {
    using TestBackend::LevelUpPlay;
    // 180 points are 50 for level 2, 120 for level 3 and 10 over.
    Player player{{Stock({{"level_point", 180}, {"gem", 1}, {"money", 0}}), InitialDataEndpoints::Block("player", Json{{"Level", 1}})}};
    const auto level = [&] { return (*player.Block("player"))["Level"]; };
    // Level 2 costs 50 points and pays 5 gems; level 3 costs 120 and pays 1000 money.
    EXPECT_EQ(LevelUpPlay::LevelUp(player, Definitions()), std::nullopt);
    EXPECT_EQ(level(), 2);
    // 180 - 50 = 130. The points are spent, not just compared with a threshold.
    EXPECT_EQ(player.Amount("level_point"), 130);
    EXPECT_EQ(player.Amount("gem"), 6);
    EXPECT_EQ(LevelUpPlay::LevelUp(player, Definitions()), std::nullopt);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(player.Amount("level_point"), 10);
    EXPECT_EQ(player.Amount("money"), 1000);
    // The definitions end at level 3, so the missing row is the reason here and not the 10 points
    // left.
    EXPECT_EQ(LevelUpPlay::LevelUp(player, Definitions()), "no level 4");
    EXPECT_EQ(level(), 3);

    // 49 points are one short, and the refusal leaves both the level and the points.
    Player poor{{Stock({{"level_point", 49}}), InitialDataEndpoints::Block("player", Json{{"Level", 1}})}};
    EXPECT_EQ(LevelUpPlay::LevelUp(poor, Definitions()), "49 of level 2's 50 level points");
    EXPECT_EQ((*poor.Block("player"))["Level"], 1);
    EXPECT_EQ(poor.Amount("level_point"), 49);
    // Level 999 meets a top level of its own, with its own words. The many points rule out the
    // price as the reason.
    Player top{{Stock({{"level_point", 999999}}), InitialDataEndpoints::Block("player", Json{{"Level", 999}})}};
    EXPECT_EQ(LevelUpPlay::LevelUp(top, Definitions()), "the player is at the top level");
}

TEST(ClientStoragePlayTest, AnEntryIsSetByItsKeyOrAddedAndAnEntryWithoutKeyOrTextIsRefused) {
    using TestBackend::ClientStoragePlay;
    Player player{{InitialDataEndpoints::Block("client_storage_data",
                                               Json{{"ClientData", Json::array({Json{{"Key", "setting_music"}, {"Data", "1"}}})}})}};
    // A known key has its text replaced in place, so the entry stays first in the list.
    EXPECT_EQ(ClientStoragePlay::Store(player, {{"Key", "setting_music"}, {"Data", "0"}}), std::nullopt);
    EXPECT_EQ(ClientStoragePlay::Store(player, {{"Key", "shit_device_data"}, {"Data", "639000000000000000"}}), std::nullopt);
    EXPECT_EQ(ClientStoragePlay::Store(player, {{"Key", ""}, {"Data", "1"}}), "the entry has no key");
    // Data has to be text: the number 1 is refused and not turned into "1".
    EXPECT_EQ(ClientStoragePlay::Store(player, {{"Key", "setting_music"}, {"Data", 1}}), "entry setting_music has no text");
    // Two entries in the order they came, and the music setting still at "0" after the refusals.
    EXPECT_EQ((*player.Block("client_storage_data"))["ClientData"],
              Json::array({Json{{"Key", "setting_music"}, {"Data", "0"}},
                           Json{{"Key", "shit_device_data"}, {"Data", "639000000000000000"}}}));
}

// Collected levels feed the challenge, the challenge's reward feeds the company value, and the
// value raises the company's level, so the order of the steps matters.
TEST(HeadquartersPlayTest, GoalLevelsAreCollectedInTurnTheChallengeMeasuredFromThemAndTheLevelRaisedByValue) {
    using TestBackend::HeadquartersPlay;
    // Progress 55 reaches the city's first two levels and not the third at 100. The yard has 1 of
    // the 3 it needs.
    Player player{{Stock({{"gem", 1}}),
                   InitialDataEndpoints::Block("era_goal", Json{{"EraGoals", Json::array({
                       Json{{"DefinitionId", "goal_city"}, {"LastCollectedLevelDefinitionId", nullptr}, {"Progress", 55}},
                       Json{{"DefinitionId", "goal_yard"}, {"LastCollectedLevelDefinitionId", nullptr}, {"Progress", 1}}})}}),
                   InitialDataEndpoints::Block("company", Json{{"Level", 1}, {"BonusCompanyValue", 0}, {"EraCompanyValue", 0},
                                                               {"TotalCompanyValue", 0}})}};
    const auto collect = [&](const char* level) {
        return HeadquartersPlay::CollectLevel(player, {{"EraGoalLevelDefinitionId", level}}, Definitions());
    };
    // The city goal is found by its place, so new goals have to be added behind it.
    const auto city = [&] { return (*player.Block("era_goal"))["EraGoals"][0]; };
    // Levels go one after the other, each once its progress reaches it.
    EXPECT_EQ(collect("goal_city_2"), "goal_city collects goal_city_1 next, not goal_city_2");
    EXPECT_EQ(collect("goal_yard_1"), "1 of goal_yard_1's 3");
    // The level is defined, but the player has no entry for its goal. An undefined level, as in
    // the next line, is refused in other words.
    EXPECT_EQ(collect("goal_fleet_2"), "the player has no progress on goal_fleet");
    EXPECT_EQ(collect("goal_nowhere"), "no era goal level goal_nowhere");
    EXPECT_EQ(collect("goal_city_1"), std::nullopt);
    // 1 + 10 gems; the second level then adds 20, which makes 31.
    EXPECT_EQ(player.Amount("gem"), 11);
    EXPECT_EQ(city()["LastCollectedLevelDefinitionId"], "goal_city_1");
    EXPECT_EQ(collect("goal_city_1"), "goal_city collects goal_city_2 next, not goal_city_1");
    EXPECT_EQ(collect("goal_city_2"), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 31);
    EXPECT_EQ(collect("goal_city_3"), "55 of goal_city_3's 100");

    // The challenge counts the two city levels; booked, it is measured unchanged.
    std::vector<Json> measured = HeadquartersPlay::MeasureGoals(player, Definitions());
    // An assertion that stops the test, because the first element is used below. The goals whose
    // progress has not changed are left out of the result.
    ASSERT_EQ(measured, (std::vector<Json>{Json{{"DefinitionId", "goal_challenge"}, {"Progress", 2}}}));
    // Booking also writes the moment into the entry passed in, so the caller's copy matches the
    // stored one.
    HeadquartersPlay::BookProgress(player, measured[0], At(Now));
    EXPECT_EQ(measured[0]["LastUpdatedAt"], At(Now));
    // The player had no entry for the challenge, so booking creates one at the end, with nothing
    // collected and its moment of creation.
    EXPECT_EQ((*player.Block("era_goal"))["EraGoals"][2],
              (Json{{"DefinitionId", "goal_challenge"}, {"LastCollectedLevelDefinitionId", nullptr}, {"CreatedAt", At(Now)},
                    {"Progress", 2}, {"LastUpdatedAt", At(Now)}}));
    // The stored progress now equals the measured 2, so nothing is left to report.
    EXPECT_TRUE(HeadquartersPlay::MeasureGoals(player, Definitions()).empty());

    // Below the next level's 1000 the company stays; the challenge's company value points raise it.
    EXPECT_EQ(HeadquartersPlay::LevelUp(player, Definitions()), "a company value of 0 of the next level's 1000");
    EXPECT_EQ(collect("goal_challenge_1"), std::nullopt);
    // The reward is booked as a material and also raises the company's total, from 0 to 1000.
    EXPECT_EQ(player.Amount("bonus_company_value_point"), 1000);
    EXPECT_EQ((*player.Block("company"))["TotalCompanyValue"], 1000);
    // 1000 reaches the threshold exactly.
    EXPECT_EQ(HeadquartersPlay::LevelUp(player, Definitions()), std::nullopt);
    EXPECT_EQ((*player.Block("company"))["Level"], 2);
    // The value is not spent by the rise: the same 1000 now counts toward 5000.
    EXPECT_EQ(HeadquartersPlay::LevelUp(player, Definitions()), "a company value of 1000 of the next level's 5000");
    (*player.Block("company"))["Level"] = 3;
    // The level is set by hand to the last one, where the refusal no longer speaks of a value.
    EXPECT_EQ(HeadquartersPlay::LevelUp(player, Definitions()), "level 3 is the top company level");
}

} // namespace
