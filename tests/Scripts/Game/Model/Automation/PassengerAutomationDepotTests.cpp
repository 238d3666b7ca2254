/*
 * Exercises the passenger automation depot from outside: a test loads a saved depot and, where
 * needed, trains, moves the clock with Advance, sends commands or calls the depot directly, then
 * reads the depot's data, the economy stock, the recorded events and the sent requests. The lines
 * share one income cycle. While it runs, active lines build up CurrentIncome; when it closes, that
 * moves to UncollectedIncome, where it waits for a collect. Whether a line is active depends on
 * its passenger need against the city's perHour, and its milestone follows from the capacity of
 * the trains in its slots.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutomationFixture.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "System/Exception.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace PassengerAutomation;
using ::Definitions::PassengerAutomationLineMilestoneDefinitionExtension;
using Slots = std::vector<PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput::SlotsConfigurationData>;

// passenger_line_1 pays 60 money using 60 passengers an hour (120 using 80 from capacity 40);
// passenger_line_2 pays 40 using 50; passenger_line_3 pays 20 using 30. The cycle is 3600 s.
class PassengerAutomationDepotTest : public AutomationTest {
protected:
    // An empty trains string leaves the train block out altogether. Recording is switched on only
    // after the load, so the event lists the tests compare start from the loaded state.
    void LoadDepot(const std::string& depot, const std::string& trains = "") {
        std::vector<std::pair<std::string, std::string>> blocks{{"passenger_automation_depot", depot}};
        if (!trains.empty()) blocks.emplace_back("passenger_train", trains);
        LoadAutomation(blocks);
        RecordPassengerEvents();
    }
    // Three free trains of capacity 10, 20 and 40.
    void LoadFleet() {
        // No line is unlocked and both times lie at the start, so no cycle is running until a test
        // unlocks its first line.
        LoadDepot(Depot({}, 0, 0), PassengerTrainBlock({PassengerTrain("pt_a", 10), PassengerTrain("pt_b", 20),
                                                        PassengerTrain("pt_c", 40)}));
    }
    void Unlock(const std::string& line) {
        context->CommandProcessor().Process(PassengerAutomationDepotUnlockInput{PassengerAutomationLineId(line)});
    }
    // The setup is the wanted state of the whole line, not a change to it: a filled slot that is
    // left out of the list is emptied by the command. Slot numbers count from 1, while the Slots
    // vector read back in the checks counts from 0.
    void Sync(const std::string& line, const std::vector<std::pair<int, std::string>>& setup) {
        Slots slots;
        for (const auto& [slot, train] : setup) slots.push_back({slot, PassengerTrainReferenceId(train)});
        context->CommandProcessor().Process(
            PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput{PassengerAutomationLineId(line), slots});
    }
    void Collect(std::vector<ValueObjects::Material> claims) {
        context->CommandProcessor().Process(
            PassengerAutomationDepotCollectIncomeInput{ValueObjects::MaterialItems(std::move(claims))});
    }
    const PassengerTrain::PassengerTrainData& Train(const std::string& reference) {
        return PassengerTrains().RequirePassengerTrain(PassengerTrainReferenceId(reference));
    }
    const PassengerAutomationDepotSessionData& DepotData() { return PassengerDepot().GetData(); }
};

TEST_F(PassengerAutomationDepotTest, TheMilestoneOfACapacityIsTheHighestReachedRow) {
    // No lines are needed here, as both lookups work from the definitions and a plain number.
    LoadDepot(Depot({}));
    auto& definitions = context->RequireDefinitions();
    const PassengerAutomationLineId line("passenger_line_1");
    const struct {
        int capacity;
        const char* milestone;
        const char* next;
    } cases[] = {{9, "", "pl1_m1"}, {10, "pl1_m1", "pl1_m2"}, {39, "pl1_m1", "pl1_m2"}, {40, "pl1_m2", ""}};
    // The thresholds are 10 and 40, each inclusive: 39 still gives pl1_m1 with pl1_m2 to come, and
    // 40 gives pl1_m2 with nothing above it. Below 10 there is no current milestone, yet there is
    // a next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        const auto milestone =
            PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestioneByCapacity(
                definitions, line, c.capacity);
        const auto next =
            PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineNextMilestioneByCapacity(
                definitions, line, c.capacity);
        // A lookup without a result gives null, which is compared here as an empty string.
        EXPECT_EQ(milestone ? milestone->IdRaw : "", c.milestone);
        EXPECT_EQ(next ? next->IdRaw : "", c.next);
    }
    // Row 0 stands for no row found. The upper bound of a range belongs to the next one: 99 is in
    // row 1 and 100 in row 2, while 500 lies past the last row and -1 before the first.
    const struct {
        int population;
        int row;
    } rates[] = {{0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 0}, {-1, 0}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.population);
        const auto row =
            ::Definitions::CarSpawnRateDefinitionExtension::GetCarSpawnRateForPopulation(definitions, rate.population);
        EXPECT_EQ(row ? row->Id : 0, rate.row);
    }
}

TEST_F(PassengerAutomationDepotTest, TheActiveLinesFillOnePotWhenTheSharedCycleCloses) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", true, {{"pl1_s1", ""}}},
                     {"passenger_line_2", "pl2_m1", true, {{"pl2_s1", ""}}},
                     {"passenger_line_3", "pl3_m1", false, {{"pl3_s1", ""}}}}));
    EXPECT_TRUE(log.Contains("Automation Passenger, next recalculation in (sec): 3600"));
    Advance(System::TimeSpan::FromSeconds(1800));
    // 1800 of 3600 seconds have passed, so an active line stands at 50 percent.
    EXPECT_EQ(PassengerDepot().GetTotalIncomeProgressByLineInPercent(PassengerAutomationLineId("passenger_line_1")),
              50);
    // An inactive line makes no progress, but its amount for a cycle can still be asked for.
    EXPECT_EQ(PassengerDepot().GetTotalIncomeProgressByLineInPercent(PassengerAutomationLineId("passenger_line_3")), 0);
    EXPECT_EQ(PassengerDepot().GetCurrentIncomeAmountByLine(PassengerAutomationLineId("passenger_line_3")), 20);
    EXPECT_EQ(PassengerDepot().GetMilestoneProgressInPercent(PassengerAutomationLineId("passenger_line_1")), 50);
    // The third line is counted too although its Active flag is false, so this number can't be
    // used as a count of the lines that earn.
    EXPECT_EQ(PassengerDepot().GetActiveLinesCount(), 3);
    Advance(System::TimeSpan::FromSeconds(1800));
    EXPECT_EQ(Text(DepotData().UncollectedIncome), "money 100");
    EXPECT_EQ(Text(DepotData().CurrentIncome), "");
    EXPECT_EQ(DepotData().LastRecalculatedAt, now);
    // The closed cycle isn't followed by another. The end time stays at the moment of closing, and
    // the depot stands still until something restarts it.
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now);
    EXPECT_EQ(events, std::vector<std::string>{"depot income"});
}

TEST_F(PassengerAutomationDepotTest, ABetterCapacityStatBooksTheIncomeSoFarThenMovesTheMilestone) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", true, {{"pl1_s1", "pt_a"}}}}),
              PassengerTrainBlock({PassengerTrain("pt_a", 30, "passenger_line_1")}));
    City().perHour = 100;
    Economy().stock["money"] = 1000;
    Advance(System::TimeSpan::FromSeconds(1800));
    context->CommandProcessor().Process(
        PassengerTrain::PassengerTrainUpgradeCapacityStatInput{PassengerTrainReferenceId("pt_a")});
    ASSERT_EQ(Train("pt_a").Stats.PassengerCapacity.Capacity, 40);
    const auto& line = PassengerLineData("passenger_line_1");
    EXPECT_EQ(line.CurrentMilestoneDefinitionId, PassengerAutomationLineMilestoneId("pl1_m2"));
    EXPECT_TRUE(line.Active);
    EXPECT_EQ(DepotData().UsedPassengersAmount, 80);
    // The elapsed half must be booked before the milestone moves. In the other order it would be
    // paid at the new rate, 60 instead of 30.
    EXPECT_EQ(Text(DepotData().CurrentIncome), "money 30"); // half a cycle at 60
    Advance(System::TimeSpan::FromSeconds(1800));
    EXPECT_EQ(Text(DepotData().UncollectedIncome), "money 90"); // and half at 120
}

TEST_F(PassengerAutomationDepotTest, APopulationChangeGivesTheStationsPassengersToTheHeaviestLinesFirst) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", false, {}},
                     {"passenger_line_2", "pl2_m1", false, {}},
                     {"passenger_line_3", "pl3_m1", false, {}}}));
    City().perHour = 100;
    PassengerDepot().RecalculateLinesActivation();
    EXPECT_TRUE(PassengerLineData("passenger_line_1").Active);  // 60
    EXPECT_FALSE(PassengerLineData("passenger_line_2").Active); // 50 > the 40 left
    EXPECT_TRUE(PassengerLineData("passenger_line_3").Active);  // 30
    EXPECT_EQ(DepotData().UsedPassengersAmount, 90);
    EXPECT_EQ(PassengerDepot().UsedPassengersAmount(), 90);
}

TEST_F(PassengerAutomationDepotTest, ANewSetupDecidesItsLineAloneAgainstTheWholeRegeneration) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m2", false, {}},
                     {"passenger_line_2", "pl2_m1", true, {}},
                     {"passenger_line_3", "pl3_m1", true, {}}},
                    0, 3600, Income(), Income(), 80));
    City().perHour = 100;
    // Only the given line is decided, and its 80 is compared with the full 100, not with what the
    // other lines leave over. The used amount may therefore exceed the regeneration: 50 + 30 + 80
    // = 160.
    PassengerDepot().RecalculateLineActivationFromNewSetup(PassengerLineData("passenger_line_1"));
    EXPECT_TRUE(PassengerLineData("passenger_line_1").Active); // 80 of 100, though 80 are used already
    EXPECT_EQ(DepotData().UsedPassengersAmount, 160);
    PassengerDepot().RecalculateLinesActivation();
    EXPECT_TRUE(PassengerLineData("passenger_line_1").Active);
    EXPECT_FALSE(PassengerLineData("passenger_line_2").Active);
    EXPECT_FALSE(PassengerLineData("passenger_line_3").Active);
    EXPECT_EQ(DepotData().UsedPassengersAmount, 80);
}

TEST_F(PassengerAutomationDepotTest, APopulationChangeRestartsAnEmptyStandingDepotFromItsOldStop) {
    // Stood still since 600 s before the start, 30 money still waiting.
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", true, {}}}, -600, -600, Income(), Income("money", 30)));
    City().perHour = 100;
    PassengerDepot().RecalculateLinesActivation();
    // The new end is measured from now, while the income is counted from the old stop, so this
    // cycle pays for 4200 seconds in all.
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Text(DepotData().CurrentIncome), "money 10"); // 600 s of 3600 at 60
    // The new cycle closes at its end on its own, the waiting 30 replaced by the cycle's income.
    Advance(System::TimeSpan::FromSeconds(3600));
    // 10 for the 600 seconds before the restart plus 60 for the full cycle. The 30 that waited is
    // not added, or this would be 100.
    EXPECT_EQ(Text(DepotData().UncollectedIncome), "money 70");
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now);
}

// Collecting what waited after the restarted cycle ended finds that cycle's income booked: the
// collect's own restart of the accrual time must not cut it away.
TEST_F(PassengerAutomationDepotTest, ACycleStartedByAPopulationChangeIsBookedBeforeALateCollect) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", true, {}}}, -600, -600, Income(), Income("money", 30)));
    City().perHour = 100;
    PassengerDepot().RecalculateLinesActivation();
    // 100 seconds past the end of the restarted cycle, so the collect arrives when the depot is
    // standing again.
    Advance(System::TimeSpan::FromSeconds(3700));
    const int before = Economy().Amount("money");
    // The claim is itself a check: claiming more than waits throws, so 70 goes through only if the
    // whole cycle has been booked over the earlier 30.
    Collect({ValueObjects::Material(MaterialId("money"), 70)});
    EXPECT_EQ(Economy().Amount("money"), before + 70);
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
}

TEST_F(PassengerAutomationDepotTest, UnlockingTheFirstLineStartsTheSharedCycleAndLaterOnesLeaveIt) {
    LoadFleet();
    Unlock("passenger_line_1");
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(DepotData().LastRecalculatedAt, now);
    EXPECT_EQ(DepotData().CreatedAt, now);
    Advance(System::TimeSpan::FromSeconds(600));
    Unlock("passenger_line_2");
    // The end set by the first unlock is kept: 3600 less the 600 seconds that have passed.
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3000));
    ASSERT_EQ(DepotData().Lines.size(), 2u);
    // A newly unlocked line goes to the front of the list, so an index doesn't stay with its line;
    // look lines up by id.
    EXPECT_EQ(DepotData().Lines[0].DefinitionId.Id(), "passenger_line_2");
    const auto& line = PassengerLineData("passenger_line_1");
    ASSERT_EQ(line.Slots.size(), 2u); // the third slot has a price
    // Without trains the line has no capacity, hence no milestone and nothing to earn.
    EXPECT_FALSE(line.Active);
    EXPECT_FALSE(line.CurrentMilestoneDefinitionId);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"PassengerAutomationDepot:UnlockLine", "PassengerAutomationDepot:UnlockLine"}));

    Economy().stock["money"] = 45;
    events.clear();
    context->CommandProcessor().Process(
        PassengerAutomationDepotUnlockLineSlotInput{PassengerAutomationLineSlotId("pl1_s3")});
    EXPECT_EQ(PassengerLineData("passenger_line_1").Slots.back().Definition.Id(), "pl1_s3");
    // The slot costs 30 of the 45 in stock.
    EXPECT_EQ(Economy().Amount("money"), 15);
    EXPECT_EQ(events, std::vector<std::string>{"changed passenger_line_1 pl1_s3"});
    EXPECT_EQ(network.sent.back().Parameters.dump(), R"({"PassengerAutomationLineSlotDefinitionId":"pl1_s3"})");
}

TEST_F(PassengerAutomationDepotTest, AFirstFillRestartsTheCycleAndAppliesTheFirstTimeReward) {
    LoadFleet();
    City().perHour = 100;
    Unlock("passenger_line_1");
    Advance(System::TimeSpan::FromSeconds(1200));
    // 10 + 20 = 30 reaches the threshold of 10 but not that of 40, so the line gets its first
    // milestone and needs 60 of the 100 passengers. Filling empty slots also restarts the cycle,
    // 1200 seconds into the old one.
    Sync("passenger_line_1", {{1, "pt_a"}, {2, "pt_b"}}); // capacity 30
    const auto& line = PassengerLineData("passenger_line_1");
    EXPECT_EQ(line.CurrentMilestoneDefinitionId, PassengerAutomationLineMilestoneId("pl1_m1"));
    EXPECT_TRUE(line.Active);
    EXPECT_EQ(DepotData().UsedPassengersAmount, 60);
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Economy().Amount("gem"), 3);
    EXPECT_EQ(line.Slots[1].Train->Capacity, 20);
    EXPECT_EQ(Train("pt_a").PassengerAutomationLineDefinitionId, PassengerAutomationLineId("passenger_line_1"));

    // Changing a filled slot is no first fill.
    Advance(System::TimeSpan::FromSeconds(600));
    // Capacity becomes 40 + 20 = 60, which reaches pl1_m2. The reward stays at 3 gems and the
    // cycle keeps its end, as slot 1 was already filled.
    Sync("passenger_line_1", {{1, "pt_c"}, {2, "pt_b"}});
    EXPECT_EQ(Economy().Amount("gem"), 3);
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3000));
    EXPECT_EQ(PassengerLineData("passenger_line_1").CurrentMilestoneDefinitionId,
              PassengerAutomationLineMilestoneId("pl1_m2"));
    EXPECT_EQ(Text(DepotData().CurrentIncome), "money 10"); // 600 s at 60 before the change

    // Emptying the filled slots and filling an empty one counts as a first fill again.
    context->CommandProcessor().Process(
        PassengerAutomationDepotUnlockLineSlotInput{PassengerAutomationLineSlotId("pl1_s3")});
    // pt_a is free again, since pt_c took its place in slot 1. Slots 1 and 2 are left out and so
    // emptied, while slot 3 goes from empty to filled, which brings the second 3 gems.
    Sync("passenger_line_1", {{3, "pt_a"}});
    EXPECT_EQ(Economy().Amount("gem"), 6);
    EXPECT_FALSE(PassengerLineData("passenger_line_1").Slots[0].Train);
    EXPECT_EQ(PassengerLineData("passenger_line_1").Slots[2].Train->Reference, PassengerTrainReferenceId("pt_a"));
}

TEST_F(PassengerAutomationDepotTest, AReplacedTrainRegeneratesFromNowAndAnOmittedOneKeepsItsStart) {
    LoadFleet();
    Unlock("passenger_line_1");
    Sync("passenger_line_1", {{1, "pt_a"}, {2, "pt_b"}});
    Advance(System::TimeSpan::FromSeconds(300));
    // Two ways off a line in one command: pt_a is replaced in slot 1, and pt_b goes because slot 2
    // is left out. Both end without a line and at durability 0; only their regeneration clocks
    // differ.
    Sync("passenger_line_1", {{1, "pt_c"}});
    EXPECT_EQ(Train("pt_a").Durability, 0);
    EXPECT_FALSE(Train("pt_a").PassengerAutomationLineDefinitionId);
    EXPECT_EQ(Train("pt_b").Durability, 0);
    EXPECT_FALSE(Train("pt_b").PassengerAutomationLineDefinitionId);
    EXPECT_FALSE(PassengerLineData("passenger_line_1").Slots[1].Train);
    // The regeneration pass that follows moves both clocks on by whole points only; the replaced
    // train's starts from the sync, the omitted one's from before it.
    EXPECT_GE(*Train("pt_a").DurabilityRegeneratedAt, now);
    EXPECT_LT(*Train("pt_b").DurabilityRegeneratedAt, now);
}

TEST_F(PassengerAutomationDepotTest, ACollectPaysMoneyThroughTheReductionAndRestartsAStandingDepot) {
    LoadDepot(Depot({{"passenger_line_1", "pl1_m1", true, {}}}, 0, 0, Income(), Income("money", 700)));
    Economy().moneyReduction = 0.2f;
    events.clear();
    Collect({ValueObjects::Material(MaterialId("money"), 500)});
    // The reduction of 0.2 cuts what the player receives, 500 to 400, but not what leaves the
    // depot: the full 500 comes off the 700.
    EXPECT_EQ(Economy().Amount("money"), 400);
    EXPECT_EQ(Text(DepotData().UncollectedIncome), "money 200");
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(DepotData().LastRecalculatedAt, now);
    EXPECT_EQ(events, std::vector<std::string>{"depot income"});
    EXPECT_EQ(network.sent.back().Name, "PassengerAutomationDepot:CollectIncome");

    // A running depot keeps its cycle end.
    Advance(System::TimeSpan::FromSeconds(600));
    // The accrual time moves to now with each of these collects, but the end of the cycle is set
    // anew only when the depot was standing.
    Collect({ValueObjects::Material(MaterialId("money"), 200)});
    EXPECT_EQ(DepotData().NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3000));
    EXPECT_EQ(DepotData().LastRecalculatedAt, now);
}

TEST_F(PassengerAutomationDepotTest, CollectingMoreThanWaitsFailsAndKeepsWhatWasRemovedBefore) {
    LoadDepot(Depot({}, 0, 0, Income(),
                    R"({"Items": [{"DefinitionId": "gem", "Amount": 5},)"
                    R"( {"DefinitionId": "money", "Amount": 100}]})"));
    network.sent.clear();
    try {
        // Claims are taken off in order. The 5 gems are removed first and leave an entry of amount
        // 0, then 101 money against 100 throws.
        Collect({ValueObjects::Material(MaterialId("gem"), 5), ValueObjects::Material(MaterialId("money"), 101)});
        ADD_FAILURE() << "no failure";
    } catch (const System::Exception& failure) {
        EXPECT_EQ(failure.Message(), "ItemCollectionVO, YOU CANT HAVE AMOUNT LESS THAN 0!");
    }
    EXPECT_EQ(Text(DepotData().UncollectedIncome), "gem 0, money 100");
    // The payout and the request come after the removal of all claims, so the failure leaves the
    // player without the gems and nothing is sent.
    EXPECT_EQ(Economy().Amount("gem"), 0);
    EXPECT_TRUE(network.sent.empty());
}

} // namespace
} // namespace Game::Model::Testing
