// The test backend books the factories' production, the passenger automation depot and the claim
// of a bonus-coin transaction in the player's state as the client sends them, over loopback with
// every play installed on the fixture data: what a client started again reads holds each change;
// a command it cannot book is refused whole and changes nothing.
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "TestBackend/FactoryPlay.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PassengerAutomationPlay.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestBackendLoopback.h"
#include "TestBackendRuleData.h"

namespace System::Net::Http {
namespace {

using Player = TestBackend::PlayerState::Player;
using Clock = std::chrono::system_clock;

// Takes the real clock because the loopback server works on its own time, not on the fixed Now of
// the rule tests. A negative count lies ahead: Ago(1) is a second past, Ago(-600) ten minutes from
// now.
std::string Ago(int seconds) { return TestBackend::TrainyardPlay::Iso(Clock::now() - std::chrono::seconds(seconds)); }

// The item list in the shape that both commands and kept blocks use, holding exactly one material.
// Tests compare it whole, so an extra row or a changed amount in the served data fails the
// comparison.
Json Items(const char* material, int amount) {
    return Json{{"Items", Json::array({Json{{"DefinitionId", material}, {"Amount", amount}}})}};
}

// The rules at a fixed moment, over the fixture definitions.
const Clock::time_point Now = Clock::from_time_t(1798761600);

using TestBackendRuleData::Definitions;
using TestBackendRuleData::Stock;


// Calls the rule directly with a fixed Now, so no server runs and each time can be compared
// exactly. The numbers are chosen so that the recipe is possible only after regeneration: 2
// workers are kept, 130 seconds have passed and the recipe takes 3.
TEST(FactoryPlayTest, ATagPriceTakesTheLatestAvailableMaterialWithTheTagAfterTheWorkersHaveRegenerated) {
    // The mill at level 3 regenerates a worker every 500 / 8 = 62 seconds (half to even).
    Player player{
        {Stock({{"coal", 10}, {"diesel", 4}}),
         TestBackend::InitialDataEndpoints::Block("material_availability",
                                                  Json{{"Materials", Json::array({"diesel", "coal"})}}),
         TestBackend::InitialDataEndpoints::Block(
             "factory",
             Json{{"Factories", Json::array({Json{{"DefinitionId", "mill"},
                                                  {"Workers", 2},
                                                  {"LevelDefinitionId", "3_mill"},
                                                  {"WorkersRegeneratedAt",
                                                   TestBackend::TrainyardPlay::Iso(Now - std::chrono::seconds(130))},
                                                  {"SlotsCount", 1},
                                                  {"Slots", Json::array()}}})}})}};
    // Names only factory, recipe and slot. The recipe's price is a tag, so which material pays is
    // settled by the rule from the player's material_availability block and not by the client.
    const Json diesel = {
        {"FactoryDefinitionId", "mill"}, {"FactoryRecipeDefinitionId", "recipe_diesel_a"}, {"FactorySlotId", "0"}};
    // Apply changes the player in place and returns nullopt when the command is booked, otherwise
    // the reason of the refusal as text. Comparing with nullopt therefore prints that reason when
    // the test fails.
    EXPECT_EQ(TestBackend::FactoryPlay::Apply("Factory:ScheduleProductProduction", player, diesel, Definitions(), Now),
              std::nullopt);
    // 3 of the latest "raw" material, diesel, not coal; two workers came back before the recipe took 3.
    EXPECT_EQ(player.Amount("diesel"), 1);
    // Coal stands last in the availability list and there is more than enough of it, so a choice
    // by the end of the list or by the larger stock would take coal and fail here.
    EXPECT_EQ(player.Amount("coal"), 10);
    const Json mill = (*player.Block("factory"))["Factories"][0];
    // 130 seconds hold two whole intervals of 62, so 2 + 2 workers are there and 3 leave for the
    // recipe: 1 stays.
    EXPECT_EQ(mill["Workers"], 1);
    // The mark moves on by whole intervals only: 130 - 2 * 62 = 6 seconds stay counted towards the
    // next worker. Setting it to Now would lose that part each time a recipe is started.
    EXPECT_EQ(mill["WorkersRegeneratedAt"], TestBackend::TrainyardPlay::Iso(Now - std::chrono::seconds(130 % 62)));
    EXPECT_EQ(mill["Slots"][0]["FinishAt"], TestBackend::TrainyardPlay::Iso(Now + std::chrono::seconds(300)));
    // The mill has one slot, now taken by "0", so a different slot id gives no second one. Only 1
    // diesel and 1 worker are left, fewer than the recipe's 3 of each, yet the answer is about the
    // slot: that check speaks first.
    EXPECT_EQ(
        TestBackend::FactoryPlay::Apply(
            "Factory:ScheduleProductProduction", player,
            {{"FactoryDefinitionId", "mill"}, {"FactoryRecipeDefinitionId", "recipe_diesel_a"}, {"FactorySlotId", "1"}},
            Definitions(), Now),
        "every slot is busy");
}

// Pins the edge of the reduction with one coin of difference: 99,999 held pays in full, 100,000
// already pays less.
TEST(PassengerAutomationPlayTest, CollectedMoneyIsReducedByTheErasReductionOfTheMoneyHeld) {
    // In 1930, 100,000 money or more pays three quarters of a collect.
    const auto collect = [](int held) {
        // Each call builds a new player, so one collect cannot alter the money or the cycle of the
        // next. The cycle's start and end both lie at Now and CurrentIncome is empty, so the 100
        // waiting are the whole income and nothing is earned on top.
        Player player{{Stock({{"money", held}}),
                       TestBackend::InitialDataEndpoints::Block("era", Json{{"DefinitionId", "1930"}}),
                       TestBackend::InitialDataEndpoints::Block(
                           "passenger_automation_depot",
                           Json{{"Lines", Json::array()},
                                {"CurrentIncome", {{"Items", Json::array()}}},
                                {"UncollectedIncome", Items("money", 100)},
                                {"LastRecalculatedAt", TestBackend::TrainyardPlay::Iso(Now)},
                                {"NextCollectAvailableAt", TestBackend::TrainyardPlay::Iso(Now)}})}};
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not
        // compile in a lambda that returns one.
        EXPECT_EQ(
            TestBackend::PassengerAutomationPlay::Apply("PassengerAutomationDepot:CollectIncome", player,
                                                        {{"MaterialAmounts", Items("money", 100)}}, Definitions(), Now),
            std::nullopt);
        // The standing depot runs a new cycle of an hour.
        EXPECT_EQ((*player.Block("passenger_automation_depot"))["NextCollectAvailableAt"],
                  TestBackend::TrainyardPlay::Iso(Now + std::chrono::seconds(3600)));
        // What the collect really paid, which may be less than the 100 the command names.
        return player.Amount("money") - held;
    };
    // The money held before the collect decides: 99,999 + 100 passes the threshold, yet the whole
    // 100 is paid. With 100,000 held the threshold itself counts, and 100 * 3 / 4 = 75.
    EXPECT_EQ(collect(99999), 100);
    EXPECT_EQ(collect(100000), 75);
}

// Adds a way round the commands: Lay edits the kept blocks directly, for time that has passed or
// things no command of these tests can create. GoogleTest builds a new fixture for each test, so
// neither the player's state nor the collection counter carries over.
class TestBackendProductionTest : public TestBackendLoopbackTest {
protected:
    // Changes the player's kept blocks as the backend's own clock or another road would.
    void Lay(const std::function<void(Player&)>& change) { _players.Change(_server, PlayerId, change); }
    // Sends the command in a collection of its own and keeps only whether it was booked. The
    // refusal's code and context are dropped, so tests that need them go through Send.
    bool Sent(const Json& command) { return Send({command})["Success"] == true; }
};

// The steps build on each other: the slot must be filled before it can be collected, and each
// amount is checked against the total left by the step before. ASSERT on the commands stops the
// test at the first one refused.
TEST_F(TestBackendProductionTest, AFactoryIsBuiltProducesIsCollectedInPartsAndBuysASlot) {
    const Json before = Served();
    // The later sums rest on this figure, so a change of the fixture data shows here first. After
    // the unlock and the recipe 4995 are left, just the recipe's 5 less: building the workshop
    // takes no money.
    ASSERT_EQ(Amount(before, "money"), 5000);
    ASSERT_TRUE(Sent(Command("Factory:Unlock", {{"FactoryDefinitionId", "workshop"}})));
    const Json built = Find(BlockOf(Served(), "factory")["Factories"], "DefinitionId", "workshop");
    EXPECT_EQ(built["LevelDefinitionId"], "1_workshop");
    EXPECT_EQ(built["Workers"], 4);
    EXPECT_EQ(built["SlotsCount"], 2);
    EXPECT_EQ(built["Slots"], Json::array());

    // 30 coal for 5 money and 2 workers, in 120 seconds.
    ASSERT_TRUE(
        Sent(Command("Factory:ScheduleProductProduction", {{"FactoryDefinitionId", "workshop"},
                                                           {"FactoryRecipeDefinitionId", "recipe_workshop_coal"},
                                                           {"FactorySlotId", "0"}})));
    // One snapshot for the checks below, so money, workers and slot come from the same answer. The
    // 4 workers of the new workshop are down to 2.
    Json producing = Served();
    const Json factory = Find(BlockOf(producing, "factory")["Factories"], "DefinitionId", "workshop");
    EXPECT_EQ(Amount(producing, "money"), 4995);
    EXPECT_EQ(factory["Workers"], 2);
    // Has to be fatal: factory is a const Json, and reading index 0 of an empty const array is
    // undefined.
    ASSERT_EQ(factory["Slots"].size(), 1u);
    EXPECT_EQ(factory["Slots"][0]["RecipeDefinitionId"], "recipe_workshop_coal");
    EXPECT_EQ(factory["Slots"][0]["MaterialAmounts"], Items("coal", 30));

    // Two minutes on, the product is collected in two parts; the second frees the slot.
    Lay([](Player& player) { (*player.Block("factory"))["Factories"][0]["Slots"][0]["FinishAt"] = Ago(1); });
    // The client says how much it takes, and the slot keeps the rest. The workshop is the only
    // factory unlocked here and stands at index 0, which is what the direct indexing relies on.
    const auto collect = [](int amount) {
        return Command(
            "Factory:CollectProduct",
            {{"FactoryDefinitionId", "workshop"}, {"FactorySlotId", "0"}, {"MaterialAmounts", Items("coal", amount)}});
    };
    // The first part: the 20 coal held at the start become 30, and the slot goes from 30 to 20.
    // The slot stays in the list, as product is still waiting in it.
    ASSERT_TRUE(Sent(collect(10)));
    EXPECT_EQ(Amount(Served(), "coal"), 30);
    EXPECT_EQ(BlockOf(Served(), "factory")["Factories"][0]["Slots"][0]["MaterialAmounts"], Items("coal", 20));
    ASSERT_TRUE(Sent(collect(20)));
    EXPECT_EQ(Amount(Served(), "coal"), 50);
    // The emptied slot leaves the list altogether instead of staying with an amount of 0. That is
    // why an unfilled slot appears nowhere in Slots and only SlotsCount tells how many there are.
    EXPECT_EQ(BlockOf(Served(), "factory")["Factories"][0]["Slots"], Json::array());

    // The workshop's one slot for sale costs 40 gems.
    ASSERT_TRUE(Sent(Command("Factory:PurchaseSlot", {{"FactoryDefinitionId", "workshop"}})));
    // 100 gems less 40, and the count goes from the level's 2 slots to 3.
    EXPECT_EQ(Amount(Served(), "gem"), 60);
    EXPECT_EQ(BlockOf(Served(), "factory")["Factories"][0]["SlotsCount"], 3);
}

// Follows one train through the depot and checks the two blocks that must agree about it: the slot
// in passenger_automation_depot holds the train, and the train's row in passenger_train names the
// line.
TEST_F(TestBackendProductionTest, APassengerLineIsUnlockedFilledItsIncomeCollectedAndItsTrainTakenOut) {
    // The train is laid in as idle: its line is null, and its durability of 10 gives the last step
    // something to lose.
    Lay([](Player& player) {
        (*player.Block("passenger_train"))["PassengerTrains"].push_back(
            Json{{"Reference", "ptrain"},
                 {"Durability", 10},
                 {"Stats", {{"PassengerCapacity", {{"Capacity", 40}, {"Level", 1}}}}},
                 {"PassengerAutomationLineDefinitionId", nullptr}});
    });
    // The line comes with its two unpriced slots; the depot's first line starts its cycle.
    ASSERT_TRUE(Sent(
        Command("PassengerAutomationDepot:UnlockLine", {{"PassengerAutomationLineDefinitionId", "passenger_line_1"}})));
    Json depot = BlockOf(Served(), "passenger_automation_depot");
    ASSERT_EQ(depot["Lines"].size(), 1u);
    EXPECT_EQ(depot["Lines"][0]["Slots"], (Json::array({Json{{"Definition", "pl1_s1"}, {"Train", nullptr}},
                                                        Json{{"Definition", "pl1_s2"}, {"Train", nullptr}}})));
    // Equal times mean no cycle is running. Only their difference is tested, because they come
    // from the server's clock and the exact values are not known here.
    EXPECT_NE(depot["LastRecalculatedAt"], depot["NextCollectAvailableAt"]);
    ASSERT_TRUE(Sent(
        Command("PassengerAutomationDepot:UnlockLineSlot", {{"PassengerAutomationLineSlotDefinitionId", "pl1_s3"}})));
    // The third slot costs 30: 5000 - 30 = 4970. The line itself took no money, or less would be
    // left.
    EXPECT_EQ(Amount(Served(), "money"), 4970);

    // The first fill: 40 seats reach the second milestone, and the line's first-time reward pays 3 gems.
    const auto sync = [](Json slots) {
        // The command carries the line's whole arrangement, not a change to it. A train missing
        // from the list is taken out, so a caller must name each train that is to stay.
        return Command(
            "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots",
            {{"PassengerAutomationLineDefinitionId", "passenger_line_1"}, {"SlotsConfiguration", std::move(slots)}});
    };
    // SlotId counts from 1 while the Slots array counts from 0, so the train is expected at index
    // 0 below.
    ASSERT_TRUE(Sent(sync(Json::array({Json{{"SlotId", 1}, {"PassengerTrainReference", "ptrain"}}}))));
    Json filled = Served();
    depot = BlockOf(filled, "passenger_automation_depot");
    EXPECT_EQ(depot["Lines"][0]["CurrentMilestoneDefinitionId"], "pl1_m2");
    EXPECT_EQ(depot["Lines"][0]["Slots"][0]["Train"]["Reference"], "ptrain");
    EXPECT_EQ(depot["Lines"][0]["Slots"][0]["Train"]["Capacity"], 40);
    EXPECT_EQ(depot["UsedPassengersAmount"], 80);
    // 100 gems at the start and the 3 of the reward for the line's first fill.
    EXPECT_EQ(Amount(filled, "gem"), 103);
    EXPECT_EQ(Find(BlockOf(filled, "passenger_train")["PassengerTrains"], "Reference",
                   "ptrain")["PassengerAutomationLineDefinitionId"],
              "passenger_line_1");

    // A whole cycle on, its 120 money wait; 100 of them are collected, and the standing depot runs again.
    Lay([](Player& player) {
        // Must be a reference: with a copy the two times set below would never reach the kept
        // block.
        Json& kept = *player.Block("passenger_automation_depot");
        // The two times stay exactly 3600 seconds apart, one whole cycle, which ended a second
        // ago. That makes the collect due and the income that of a full cycle, 120.
        kept["LastRecalculatedAt"] = Ago(3601);
        kept["NextCollectAvailableAt"] = Ago(1);
    });
    ASSERT_TRUE(Sent(Command("PassengerAutomationDepot:CollectIncome", {{"MaterialAmounts", Items("money", 100)}})));
    const Json collected = Served();
    depot = BlockOf(collected, "passenger_automation_depot");
    // 4970 + 100. The 20 not named in the command stay in UncollectedIncome for a later collect.
    EXPECT_EQ(Amount(collected, "money"), 5070);
    EXPECT_EQ(depot["UncollectedIncome"], Items("money", 20));
    EXPECT_NE(depot["LastRecalculatedAt"], depot["NextCollectAvailableAt"]);

    // Taken out by omission: the train loses its durability and its line.
    ASSERT_TRUE(Sent(sync(Json::array())));
    // The slot stays unlocked with a null train, and without seats the line has no milestone. On
    // the train's side durability falls from 10 to 0 and the line is null again, so both blocks
    // let go together.
    const Json emptied = Served();
    const Json train = Find(BlockOf(emptied, "passenger_train")["PassengerTrains"], "Reference", "ptrain");
    EXPECT_EQ(train["Durability"], 0);
    EXPECT_EQ(train["PassengerAutomationLineDefinitionId"], nullptr);
    EXPECT_EQ(BlockOf(emptied, "passenger_automation_depot")["Lines"][0]["Slots"][0]["Train"], nullptr);
    EXPECT_EQ(BlockOf(emptied, "passenger_automation_depot")["Lines"][0]["CurrentMilestoneDefinitionId"], nullptr);
}

TEST_F(TestBackendProductionTest, AConsumableCoinTransactionIsClaimedOnceForItsMarketOffersRewards) {
    // The transaction holds no rewards itself. Its payload points to a market and a slot there,
    // and the rewards come from the offer found that way.
    Lay([](Player& player) {
        (*player.Block("bonus_coins"))["Transactions"].push_back(
            Json{{"TransactionId", "coins-1"},
                 {"IsConsumable", true},
                 {"Payload", {{"Category", "market"}, {"Data", {{"Reference", "market_ref_daily"}, {"Slot", 1}}}}}});
    });
    ASSERT_TRUE(Sent(Command("BonusCoins:Consume", {{"TransactionId", "coins-1"}})));
    const Json claimed = Served();
    EXPECT_EQ(Amount(claimed, "gem"), 103);
    // Slot 1 of the payload is the offer at index 0. The claim counts as a purchase of that offer
    // besides paying its 3 gems.
    EXPECT_EQ(BlockOf(claimed, "market")["Markets"][0]["Offers"][0]["PurchasedCount"], 1);
    // The booked transaction is removed, which is what refuses the second claim below: its id is
    // no longer known.
    EXPECT_EQ(BlockOf(claimed, "bonus_coins")["Transactions"], Json::array());
    EXPECT_FALSE(Sent(Command("BonusCoins:Consume", {{"TransactionId", "coins-1"}}))) << "claimed once";
}

// What the backend cannot book of the three: an unknown row or transaction, a slot or a level not
// the player's, a price the player lacks, a product not ended, more than waits.
TEST_F(TestBackendProductionTest, ACommandTheBackendCannotBookIsRefusedWholeAndChangesNothing) {
    // One state in which every case below fails for its own reason. The slot's product ends ten
    // minutes ahead, SlotsCount 3 already includes the one slot for sale, 4 money are left of the
    // 5 the coal recipe costs, and the transaction is not consumable.
    Lay([](Player& player) {
        (*player.Block("factory"))["Factories"] =
            Json::array({Json{{"DefinitionId", "workshop"},
                              {"Workers", 1},
                              {"LevelDefinitionId", "1_workshop"},
                              {"WorkersRegeneratedAt", Ago(0)},
                              {"SlotsCount", 3},
                              {"Slots", Json::array({Json{{"Id", "0"},
                                                          {"RecipeDefinitionId", "recipe_workshop_coal"},
                                                          {"FinishAt", Ago(-600)},
                                                          {"MaterialAmounts", Items("coal", 30)}}})},
                              {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}}});
        (*player.Block("bonus_coins"))["Transactions"].push_back(
            Json{{"TransactionId", "coins-open"}, {"IsConsumable", false}});
        // Short of the 5 money of the workshop's coal.
        player.Take("money", player.Amount("money") - 4);
    });
    // Slot "1" is free in the state laid above, so a recipe sent there is refused for the recipe
    // or its price and not for the slot. Only the busy-slot case uses "0".
    const auto schedule = [](const char* recipe, const char* slot) {
        return Command(
            "Factory:ScheduleProductProduction",
            {{"FactoryDefinitionId", "workshop"}, {"FactoryRecipeDefinitionId", recipe}, {"FactorySlotId", slot}});
    };
    // Each sent after a command the backend could book: the whole request is refused.
    ExpectEachRefusedWhole(
        Command("PassengerAutomationDepot:UnlockLine", {{"PassengerAutomationLineDefinitionId", "passenger_line_2"}}),
        {
        {"an unknown factory", Command("Factory:Unlock", {{"FactoryDefinitionId", "factory_none"}})},
        {"a factory built twice", Command("Factory:Unlock", {{"FactoryDefinitionId", "workshop"}})},
        {"a recipe of another level", schedule("recipe_workshop_plank", "1")},
        {"a busy slot", schedule("recipe_workshop_fuel", "0")},
        {"an unknown recipe", schedule("recipe_none", "1")},
        {"a price the player lacks", schedule("recipe_workshop_coal", "1")},
        {"a product not ended", Command("Factory:CollectProduct", {{"FactoryDefinitionId", "workshop"},
                                                                   {"FactorySlotId", "0"},
                                                                   {"MaterialAmounts", Items("coal", 30)}})},
        {"a slot beyond the row's prices", Command("Factory:PurchaseSlot", {{"FactoryDefinitionId", "workshop"}})},
        {"an unknown passenger line",
         Command("PassengerAutomationDepot:UnlockLine", {{"PassengerAutomationLineDefinitionId", "line_none"}})},
        {"a slot of a line not unlocked",
         Command("PassengerAutomationDepot:UnlockLineSlot", {{"PassengerAutomationLineSlotDefinitionId", "pl1_s3"}})},
        {"more income than waits",
         Command("PassengerAutomationDepot:CollectIncome", {{"MaterialAmounts", Items("money", 1)}})},
        {"an unknown transaction", Command("BonusCoins:Consume", {{"TransactionId", "coins-none"}})},
        {"a transaction not consumable", Command("BonusCoins:Consume", {{"TransactionId", "coins-open"}})},
        });
}

} // namespace
} // namespace System::Net::Http
