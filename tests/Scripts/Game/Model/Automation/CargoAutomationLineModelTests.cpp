/*
 * Checks how a cargo line finds its milestone and slot rows, accrues income over time, closes its
 * cycles, and answers price and income queries. Tests load lines at a chosen point of their cycle,
 * move time with Advance and read the line back; the end of a cycle is handled as the clock moves,
 * without a call from the test. Income accrues from LastRecalculatedAt at the current milestone's
 * rate, so a change of milestone has to be preceded by booking the income so far. When a cycle
 * ends, its income becomes the uncollected income and the line stands still, with its collect time
 * at that moment.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutomationFixture.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "System/Exception.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using ::Definitions::CargoAutomationLineMilestoneDefinitionExtension;
using ::Definitions::CargoAutomationLineSlotDefinitionExtension;

class CargoAutomationLineModelTest : public AutomationTest {
protected:
    // The first line on its third milestone (100 coal a cycle of 3600 s), cycle running from the start.
    void LoadRunningLine(const std::string& uncollected = Income()) {
        // The two locomotives give 30 + 40 = 70 power, which agrees with the milestone written
        // here: cl1_m3 covers 50 up to 119. Were the two at odds, a recalculation would move the
        // line to another milestone and the amounts expected by the tests would no longer hold.
        CargoLine line{"cargo_line_1", "cl1_m3", {{"cl1_s1", "loco_a"}, {"cl1_s2", "loco_b"}}};
        line.Uncollected = uncollected;
        LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 30, "cargo_line_1"),
                                                        Locomotive("loco_b", 40, "cargo_line_1")})},
                        {"cargo_automation_line", CargoLines({line})}});
    }
};

TEST_F(CargoAutomationLineModelTest, TheMilestoneOfAPowerIsTheHighestReachedRowTheLaterOnATie) {
    // No blocks of its own are needed, because this test reads the definitions and not the line
    // data.
    LoadAutomation({});
    auto& definitions = context->RequireDefinitions();
    // An empty string stands for no row: in milestone it means that the power is below the first
    // row, in next that the last row has been reached.
    struct Case {
        const char* line;
        int power;
        const char* milestone;
        const char* next;
    };
    // cargo_line_1 needs 0, 50, 50 and 120; cargo_line_2 needs 10 and 30.
    const Case cases[] = {{"cargo_line_1", 0, "cl1_m1", "cl1_m2"},  {"cargo_line_1", 49, "cl1_m1", "cl1_m2"},
                          {"cargo_line_1", 50, "cl1_m3", "cl1_m4"}, {"cargo_line_1", 80, "cl1_m3", "cl1_m4"},
                          {"cargo_line_1", 120, "cl1_m4", ""},      {"cargo_line_1", 900, "cl1_m4", ""},
                          {"cargo_line_2", 0, "", "cl2_m1"},        {"cargo_line_2", 10, "cl2_m1", "cl2_m2"},
                          {"cargo_line_2", 29, "cl2_m1", "cl2_m2"}, {"cargo_line_2", 30, "cl2_m2", ""}};
    // The tie shows in both columns. At 49 the next row is cl1_m2, the first of the two that need
    // 50; at 50 both are reached, so the milestone is cl1_m3 and the next row is cl1_m4.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.power));
        const auto milestone = CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestoneByPower(
            definitions, CargoAutomationLineId(c.line), c.power);
        const auto next =
            CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineNextMilestioneFromPower(
                definitions, CargoAutomationLineId(c.line), c.power);
        EXPECT_EQ(milestone ? milestone->IdRaw : "", c.milestone);
        EXPECT_EQ(next ? next->IdRaw : "", c.next);
    }
    EXPECT_EQ(CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestionesCountByLine(
                  definitions, CargoAutomationLineId("cargo_line_1")),
              4);
}

TEST_F(CargoAutomationLineModelTest, SlotRowsAreFoundByIdAndByPositionInTheirLine) {
    LoadAutomation({});
    auto& definitions = context->RequireDefinitions();
    const CargoAutomationLineId line("cargo_line_1");
    const auto slots = CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotsByLine(definitions, line);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->IdRaw, "cl1_s1");
    EXPECT_TRUE(slots[0]->UnlockPrice().IsEmpty());
    EXPECT_TRUE(slots[1]->UnlockPrice().IsEmpty()); // a NULL price is free too
    EXPECT_EQ(slots[2]->UnlockPrice().GetMaterialAmount(MaterialId("money")), 50);
    ASSERT_EQ(slots[1]->TrainConditions().size(), 1u);
    EXPECT_EQ(slots[1]->TrainConditions()[0].amount, 3);
    EXPECT_EQ(slots[2]->RequiredEraYear(), EraYearId("1940"));
    // Positions count from 1, so 2 finds the second slot of the line.
    EXPECT_EQ(
        CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotOrderId(definitions, line, 2)
            ->IdRaw,
        "cl1_s2");
    // The slot row exists but belongs to another line, so the lookup gives null and doesn't return
    // a row of the wrong line.
    EXPECT_EQ(CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotId(
                  definitions, CargoAutomationLineId("cargo_line_2"), CargoAutomationLineSlotId("cl1_s1")),
              nullptr);
    const auto row = definitions.Get<::Definitions::CargoAutomationLineDefinition>("cargo_line_1");
    EXPECT_EQ(row->IncomeMaterial(), MaterialId("coal"));
    EXPECT_EQ(row->FirstTimeReward().GetMaterialAmount(MaterialId("gem")), 5);
    // This line has no reward list at all, which callers have to allow for before they read the
    // entries.
    EXPECT_FALSE(
        definitions.Get<::Definitions::CargoAutomationLineDefinition>("cargo_line_2")->FirstTimeReward().Items());
}

TEST_F(CargoAutomationLineModelTest, ACycleClosedWithoutChangesAccruesItsWholeIncomeAndTheLineStandsStill) {
    LoadRunningLine();
    EXPECT_EQ(Lines().GetTotalIncomeProgressByLineInPercent(CargoAutomationLineId("cargo_line_1")), 0);
    Advance(System::TimeSpan::FromSeconds(1800));
    // Progress is worked out from the time gone by, 1800 of 3600 s. The uncollected income stays
    // empty until the cycle ends.
    EXPECT_EQ(Lines().GetTotalIncomeProgressByLineInPercent(CargoAutomationLineId("cargo_line_1")), 50);
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "");

    Advance(System::TimeSpan::FromSeconds(1800));
    const auto& line = Line("cargo_line_1");
    EXPECT_EQ(Text(line.UncollectedIncome), "coal 100");
    // The booked income moved over to the uncollected income, so the same coal can't be counted a
    // second time.
    EXPECT_EQ(Text(line.CurrentIncome), "");
    EXPECT_EQ(line.LastRecalculatedAt, now);
    // The due time stays at the end of the cycle and isn't pushed on; this is the state in which
    // the line waits for a collect.
    EXPECT_EQ(line.NextCollectAvailableAt, now);
    EXPECT_EQ(events, std::vector<std::string>{"income cargo_line_1"});
    EXPECT_TRUE(log.Contains("Automation Cargo, next recalculation in (sec): 3600"));

    // Standing still: full progress, nothing more accrues and nothing is scheduled.
    Advance(System::TimeSpan::FromSeconds(7200));
    // Called by hand to show that a further recalculation adds nothing either. The 7200 s since
    // the end would have been worth another 200 coal if the line had kept running.
    Lines().ScheduleIncomeAndRecalculate();
    EXPECT_EQ(Lines().GetTotalIncomeProgressByLineInPercent(CargoAutomationLineId("cargo_line_1")), 100);
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
}

TEST_F(CargoAutomationLineModelTest, AMilestoneChangeMidCycleAccruesTheOldIncomeUpToTheChange) {
    LoadRunningLine();
    Advance(System::TimeSpan::FromSeconds(900));
    const CargoAutomationLineId id("cargo_line_1");
    // Has to come before the power changes hands to a new milestone: it books 900 of 3600 s at 100
    // a cycle, which is 25, and moves the starting point of the accrual to now. Otherwise this
    // quarter would later be counted at the new rate of 200.
    Lines().RecalculateCurrentIncome(id, now);
    EXPECT_EQ(Text(Line("cargo_line_1").CurrentIncome), "coal 25");
    // Written straight into the locomotive, past the commands, so nothing recalculates by itself
    // and the test makes both calls.
    Locomotives().RequireLocomotive(LocomotiveReferenceId("loco_b")).Stats.Power.Power = 90; // 30 + 90 = 120
    Lines().RecalculateCurrentMilestone(id);
    EXPECT_EQ(Line("cargo_line_1").CurrentMilestoneDefinitionId, CargoAutomationLineMilestoneId("cl1_m4"));

    Advance(System::TimeSpan::FromSeconds(2700));
    // 25 at the old milestone, then 200 x 0.75.
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 175");
    // One income event for the booking, one change for the new milestone, and one more income
    // event when the cycle closes.
    EXPECT_EQ(events, (std::vector<std::string>{"income cargo_line_1", "changed cargo_line_1", "income cargo_line_1"}));
}

TEST_F(CargoAutomationLineModelTest, ABetterPowerStatBooksTheIncomeSoFarThenMovesTheMilestone) {
    // 49 is one short of the rows that need 50, so a single upgrade is enough to move the line
    // from cl1_m1 to cl1_m3.
    CargoLine line{"cargo_line_1", "cl1_m1", {{"cl1_s1", "loco_a"}}};
    LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 49, "cargo_line_1")})},
                    {"cargo_automation_line", CargoLines({line})}});
    // Stock to pay for the upgrade.
    Economy().stock["money"] = 10000;
    Economy().stock["coal"] = 10;
    Advance(System::TimeSpan::FromSeconds(900));
    // Here the booking and the milestone follow from the command, in the order that the previous
    // test carries out by hand.
    context->CommandProcessor().Process(Locomotive::LocomotiveUpgradePowerStatInput{LocomotiveReferenceId("loco_a")});
    ASSERT_EQ(Locomotives().RequireLocomotive(LocomotiveReferenceId("loco_a")).Stats.Power.Power, 50);
    EXPECT_EQ(Line("cargo_line_1").CurrentMilestoneDefinitionId, CargoAutomationLineMilestoneId("cl1_m3"));
    EXPECT_EQ(Text(Line("cargo_line_1").CurrentIncome), "coal 10"); // a quarter of 40
    // Read after the upgrade and compared at the end, so the check is independent of what the
    // upgrade itself did to the coal.
    const std::int32_t coal = Economy().Amount("coal");
    Advance(System::TimeSpan::FromSeconds(2700));
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 85"); // 10 + three quarters of 100
    EXPECT_EQ(Economy().Amount("coal"), coal) << "the income waits in the line";
}

TEST_F(CargoAutomationLineModelTest, TheEndOfACycleReplacesWhatWasStillUncollected) {
    // Starts with 40 still waiting. The expected 100 shows that the finished cycle overwrites that
    // amount; added up it would be 140.
    LoadRunningLine(Income("coal", 40));
    Advance(System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
}

TEST_F(CargoAutomationLineModelTest, CyclesThatEndedWhileTheGameWasClosedCloseAtStartInSortOrder) {
    CargoLine ended{"cargo_line_1", "cl1_m3", {{"cl1_s1", "loco_a"}}};
    // The cycle ran from two hours to one hour before the start. It pays one full cycle of 100 and
    // nothing for the hour after its end, and loading moves the due time to now.
    ended.LastRecalculated = -7200;
    ended.NextCollect = -3600;
    // Standing still with nothing uncollected: what accrued moves to the uncollected income.
    CargoLine standing{"cargo_line_3", "cl3_m1", {{"cl3_s1", "loco_b"}}, Income("coal", 12), Income(), -60, -60};
    // No milestone and an empty slot, with 600 s left. It is the one line still running after the
    // load, so its end is what the next recalculation is scheduled for.
    CargoLine running{"cargo_line_2", "", {{"cl2_s1", ""}}};
    running.NextCollect = 600;
    LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 60, "cargo_line_1"),
                                                    Locomotive("loco_b", 5, "cargo_line_3")})},
                    {"cargo_automation_line", CargoLines({ended, standing, running})}});
    const auto& lines = Lines().GetData().CargoAutomationLines;
    ASSERT_EQ(lines.size(), 3u);
    // Loaded as 1, 3, 2 and kept as 2, 1, 3: the model sorts the lines itself and doesn't rely on
    // the order in the block.
    EXPECT_EQ(lines[0].DefinitionId.Id(), "cargo_line_2");
    EXPECT_EQ(lines[1].DefinitionId.Id(), "cargo_line_1");
    EXPECT_EQ(lines[2].DefinitionId.Id(), "cargo_line_3");
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
    EXPECT_EQ(Line("cargo_line_1").NextCollectAvailableAt, now);
    EXPECT_EQ(Text(Line("cargo_line_3").UncollectedIncome), "coal 12");
    EXPECT_EQ(Text(Line("cargo_line_3").CurrentIncome), "");
    EXPECT_TRUE(log.Contains("Automation Cargo, next recalculation in (sec): 600"));

    // The inactive line's cycle ends without income and it stands still.
    Advance(System::TimeSpan::FromSeconds(600));
    // A cycle without a milestone is closed like the others: its times move to now, and there is
    // just no income to hand over.
    EXPECT_EQ(Line("cargo_line_2").NextCollectAvailableAt, now);
    EXPECT_EQ(Line("cargo_line_2").LastRecalculatedAt, now);
    EXPECT_EQ(Text(Line("cargo_line_2").UncollectedIncome), "");
}

TEST_F(CargoAutomationLineModelTest, TheSpeedUpPriceFollowsTheSquareRootOfTheTimeLeftAboveAFloor) {
    // The price is base times the root of the share of time left, but at least the floor. With 36
    // s left the share is 0.01 and its root 0.1, which gives 10 and is raised to 33. Time already
    // over counts as none left, so -50 costs the floor as well. A setting that can't be read as a
    // number means no floor, hence the 10 for "abc".
    struct Case {
        double secondsLeft;
        const char* coefficientSetting;
        int price;
    };
    // Base 100 fuel, 3600 s a cycle: 900 s left is a quarter, its root a half.
    const Case cases[] = {{900, "33", 50}, {36, "33", 33}, {3600, "33", 100}, {0, "33", 33},
                          {-50, "33", 33}, {0, "", 0},     {900, "", 50},     {36, "abc", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsLeft) + " s left, setting '" + c.coefficientSetting + "'");
        // Each case gets an application of its own, so the setting and the loaded line of the
        // previous one have no part in the price.
        SetUpFresh();
        UseSetting("cargo_automation_line", "min_speed_up_price_coefficient", c.coefficientSetting);
        LoadRunningLine();
        // A copy on purpose: the changed due time affects just the price calculation and leaves
        // the model's own line and its schedule alone.
        CargoAutomation::CargoAutomationLineData line = Line("cargo_line_1");
        line.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(c.secondsLeft);
        EXPECT_EQ(Lines().CalculateLineSpeedUpCost(line, now), c.price);
    }
}

TEST_F(CargoAutomationLineModelTest, TheAdBonusSumsTheMilestoneItemsTimesTheCoefficientInTheIncomeMaterial) {
    CargoLine line{"cargo_line_3", "cl3_m1", {{"cl3_s1", "loco_a"}}};
    LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 5, "cargo_line_3")})},
                    {"cargo_automation_line", CargoLines({line})}});
    // 30 coal and 2 gems at 0.5: 15 + 1.
    const ValueObjects::Item bonus = Lines().GetAdRewardItem(CargoAutomationLineId("cargo_line_3"));
    EXPECT_EQ(bonus.Id, ::Definitions::ItemCategoryEnum::material);
    // The amounts of different materials are added as plain numbers and paid in the line's income
    // material, so the 2 gems also come out as coal.
    EXPECT_EQ(bonus.Value, "coal");
    EXPECT_EQ(bonus.Amount, 16);

    UseSetting("cargo_automation_line", "reward_coefficient_for_ad", "");
    // Unlike the floor of the speed-up price, a coefficient that can't be read as a number is an
    // error here and is not taken as zero.
    EXPECT_THROW(Lines().GetAdRewardItem(CargoAutomationLineId("cargo_line_3")), System::FormatException);
}

TEST_F(CargoAutomationLineModelTest, AnAmountIsTakenFromTheLinesUncollectedIncomeInListOrder) {
    // The two outer lines are due already and hold 100 and 80; the middle one is still running and
    // holds nothing. This mix lets the queries below tell waiting lines from running ones.
    CargoLine first{"cargo_line_2", "cl2_m1", {{"cl2_s1", "loco_a"}}, Income(), Income("coal", 100), 0, 0};
    CargoLine second{"cargo_line_1", "cl1_m1", {{"cl1_s1", "loco_b"}}, Income(), Income(), 0, 3600};
    CargoLine third{"cargo_line_3", "cl3_m1", {{"cl3_s1", "loco_c"}}, Income(), Income("coal", 80), 0, 0};
    LoadAutomation({{"locomotive",
                     LocomotiveBlock({Locomotive("loco_a", 10, "cargo_line_2"), Locomotive("loco_b", 5, "cargo_line_1"),
                                      Locomotive("loco_c", 5, "cargo_line_3")})},
                    {"cargo_automation_line", CargoLines({first, second, third})}});
    const MaterialId coal("coal");
    using Pair = CargoAutomation::CargoAutomationLineIncomePair;
    // The first line is emptied and the third gives the remaining 50. The middle line has nothing
    // to give and gets no pair with an amount of 0.
    EXPECT_EQ(Lines().GetCollectingIncomePairsFromLinesByAmount(coal, 150),
              (std::vector<Pair>{{CargoAutomationLineId("cargo_line_2"), coal, 100},
                                 {CargoAutomationLineId("cargo_line_3"), coal, 50}}));
    // The first line covers the amount alone, so the search ends there and the pair holds the 60
    // asked for, not the 100 available.
    EXPECT_EQ(Lines().GetCollectingIncomePairsFromLinesByAmount(coal, 60),
              (std::vector<Pair>{{CargoAutomationLineId("cargo_line_2"), coal, 60}}));
    EXPECT_TRUE(Lines().GetCollectingIncomePairsFromLinesByAmount(coal, 0).empty());
    // No line earns this material, so the result is an empty list and not an error.
    EXPECT_TRUE(Lines().GetCollectingIncomePairsFromLinesByAmount(MaterialId("money"), 10).empty());

    EXPECT_EQ(Lines().GetMaximumMaterialAmountInLines(coal), 180);
    const auto all = Lines().GetLinesDataByMaterialIncome(coal);
    EXPECT_TRUE(Lines().HasAnyUncollectedIncome(all));
    // 100 of 60 and 80 of 30 are full; the middle line has nothing waiting.
    EXPECT_TRUE(Lines().HasAllLinesInFullUncollectedIncome(all));
    ASSERT_NE(Lines().GetClosestLineToFinishWithZeroUncollectedIncome(coal), nullptr);
    EXPECT_EQ(Lines().GetClosestLineToFinishWithZeroUncollectedIncome(coal)->DefinitionId.Id(), "cargo_line_1");
    // The lines that stand still are due now but have no income on its way, so the answer is the
    // end of the running line's cycle.
    EXPECT_EQ(Lines().GetClosestTimeToNextIncomeInLinesByMaterial(coal), now + System::TimeSpan::FromSeconds(3600));
    // Compares what the milestones yield in a cycle, 60 against 40 and 30, and not what is waiting
    // to be collected.
    EXPECT_EQ(Lines().GetLineWithHeighestIncome(coal)->DefinitionId.Id(), "cargo_line_2");
    EXPECT_EQ(Lines().GetActiveLinesCount(), 3);
}

TEST_F(CargoAutomationLineModelTest, QueriesOfALineReadItsMilestoneAndItsLocomotives) {
    CargoLine idle{"cargo_line_2", "", {{"cl2_s1", ""}}};
    LoadRunningLine();
    const CargoAutomationLineId id("cargo_line_1");
    EXPECT_EQ(Lines().GetTotalPowerOfLocomotivesInLine(id), 70);
    // The power that the reached milestone needs, not the 70 that the locomotives supply; the
    // other 20 have no effect on the income.
    EXPECT_EQ(Lines().GetPowerUsedInLine(id), 50);
    EXPECT_EQ(Lines().GetCurrentIncomeAmountByLine(id), 100);
    EXPECT_EQ(Lines().GetMilestoneProgressInPercent(id), 75); // level 3 of 4 rows
    ASSERT_NE(Lines().GetSlotData(id, 2), nullptr);
    EXPECT_EQ(Lines().GetSlotData(id, 2)->Locomotive->Reference, LocomotiveReferenceId("loco_b"));
    EXPECT_EQ(Lines().GetSlotData(id, 3), nullptr); // a slot not bought
    EXPECT_EQ(Lines().GetSlotData(id, 9), nullptr); // no such row
    // A line that isn't unlocked gives null or 0 in these queries and doesn't throw, so callers
    // can ask about lines the player doesn't have yet.
    EXPECT_EQ(Lines().GetSlotData(CargoAutomationLineId("cargo_line_2"), 1), nullptr);
    EXPECT_EQ(Lines().GetLineData(CargoAutomationLineId("cargo_line_2")), nullptr);
    EXPECT_EQ(Lines().GetTotalIncomeProgressByLineInPercent(CargoAutomationLineId("cargo_line_2")), 0);
    EXPECT_EQ(Lines().GetActiveLinesDataByMaterialIncome(MaterialId("coal")).size(), 1u);
    EXPECT_TRUE(Lines().IsAnyLineActive());
}

TEST_F(CargoAutomationLineModelTest, ALineWhoseRowsAllNeedPowerStaysInactiveWithoutLocomotives) {
    // The block claims a milestone although the slot is empty, so that the recalculation has
    // something to take away.
    CargoLine line{"cargo_line_2", "cl2_m1", {{"cl2_s1", ""}}};
    LoadAutomation({{"cargo_automation_line", CargoLines({line})}});
    const CargoAutomationLineId id("cargo_line_2");
    Lines().RecalculateCurrentMilestone(id);
    // The rows of this line need 10 and 30, and a power of 0 reaches neither. On cargo_line_1 the
    // same power would still give cl1_m1, whose row needs 0.
    EXPECT_FALSE(Line("cargo_line_2").CurrentMilestoneDefinitionId);
    // Without a milestone the amount and the progress are 0, and the line no longer counts as
    // active even though it is unlocked.
    EXPECT_EQ(Lines().GetCurrentIncomeAmountByLine(id), 0);
    EXPECT_EQ(Lines().GetMilestoneProgressInPercent(id), 0);
    EXPECT_FALSE(Lines().IsAnyLineActive());
    EXPECT_TRUE(Lines().GetActiveLinesDataByMaterialIncome(MaterialId("coal")).empty());
}

} // namespace
} // namespace Game::Model::Testing
