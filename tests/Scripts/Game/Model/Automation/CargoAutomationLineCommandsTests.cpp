/*
 * Sends cargo line commands through the command processor and checks their effect on the line's
 * data, the warehouse stock, the recorded events and what was handed on to the network. Tests
 * start either from a fleet of free locomotives, unlocking and filling lines by command, or from a
 * block with a line already in mid-cycle. A line with a milestone accrues income during its cycle,
 * stands still once the cycle is over, and runs again after a collect. Expected times are written
 * relative to now, which moves when a test calls Advance.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutomationFixture.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "System/Exception.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace CargoAutomation;
using Slots = std::vector<CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput::SlotsConfigurationData>;

class CargoAutomationLineCommandsTest : public AutomationTest {
protected:
    // Three free locomotives of 30, 40 and 60 power, no line unlocked.
    void LoadFleet(const std::string& lines = R"({"CargoAutomationLines": []})") {
        // None of the locomotives names a line, and by default the line list is present but empty,
        // so a test has to call Unlock before it can Sync.
        LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 30), Locomotive("loco_b", 40),
                                                        Locomotive("loco_c", 60)})},
                        {"cargo_automation_line", lines}});
    }
    void Unlock(const std::string& line) {
        context->CommandProcessor().Process(CargoAutomationLineUnlockInput{CargoAutomationLineId(line)});
    }
    // The setup is the complete wanted state of the line: a filled slot that isn't named loses its
    // locomotive. Slots are given by position, counted from 1, and not by row id, so {1, "loco_a"}
    // ends up in cl1_s1.
    void Sync(const std::string& line, const std::vector<std::pair<int, std::string>>& setup) {
        Slots slots;
        for (const auto& [slot, locomotive] : setup) slots.push_back({slot, LocomotiveReferenceId(locomotive)});
        context->CommandProcessor().Process(
            CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput{CargoAutomationLineId(line), slots});
    }
    // The amount is in coal, the income material of the line these tests collect from.
    void Collect(const std::string& line, int amount) {
        context->CommandProcessor().Process(CargoAutomationLineCollectIncomeInput{
            CargoAutomationLineId(line),
            ValueObjects::MaterialItems(ValueObjects::Material(MaterialId("coal"), amount))});
    }
    const Locomotive::LocomotiveData& Loco(const std::string& reference) {
        return Locomotives().RequireLocomotive(LocomotiveReferenceId(reference));
    }
};

TEST_F(CargoAutomationLineCommandsTest, AnUnlockedLineRunsFromNowWithItsFreeSlotsInSortOrder) {
    LoadFleet();
    Unlock("cargo_line_1");
    Unlock("cargo_line_2");
    const auto& lines = Lines().GetData().CargoAutomationLines;
    ASSERT_EQ(lines.size(), 2u);
    // cargo_line_2 was unlocked second and still stands first, so the list follows the sort order
    // of the definitions and not the order of unlocking.
    EXPECT_EQ(lines[0].DefinitionId.Id(), "cargo_line_2");
    const auto& line = Line("cargo_line_1");
    ASSERT_EQ(line.Slots.size(), 2u); // the third slot has a price
    EXPECT_EQ(line.Slots[0].Definition.Id(), "cl1_s1");
    EXPECT_EQ(line.Slots[1].Definition.Id(), "cl1_s2");
    // The first row of this line needs no power, yet a fresh line has no milestone: unlocking
    // doesn't look one up.
    EXPECT_FALSE(line.CurrentMilestoneDefinitionId);
    EXPECT_EQ(line.UnlockedAt, now);
    EXPECT_EQ(line.LastRecalculatedAt, now);
    EXPECT_EQ(line.NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(events, (std::vector<std::string>{"changed cargo_line_1", "changed cargo_line_2"}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CargoAutomationLine:Unlock", "CargoAutomationLine:Unlock"}));
    // The command carries the line id alone; the free slots and the times that the client filled
    // in are not part of it.
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"CargoAutomationLineDefinitionId":"cargo_line_1"})");
}

TEST_F(CargoAutomationLineCommandsTest, BuyingASlotAppendsItAndPaysItsPrice) {
    LoadFleet();
    // The slot costs 50, so 80 leaves 30.
    Economy().stock["money"] = 80;
    Unlock("cargo_line_1");
    // Drops the event of the unlock, so that the purchase has to account for the single event
    // checked below.
    events.clear();
    context->CommandProcessor().Process(
        CargoAutomationLineUnlockSlotInput{CargoAutomationLineId("cargo_line_1"), CargoAutomationLineSlotId("cl1_s3")});
    EXPECT_EQ(Line("cargo_line_1").Slots.back().Definition.Id(), "cl1_s3");
    EXPECT_EQ(Economy().Amount("money"), 30);
    EXPECT_EQ(events, std::vector<std::string>{"changed cargo_line_1 cl1_s3"});
    EXPECT_EQ(network.sent.back().Name, "CargoAutomationLine:UnlockSlot");
}

TEST_F(CargoAutomationLineCommandsTest, TheFirstFillLeavesOneCycleReadyAndACollectRestartsTheCycle) {
    LoadFleet();
    Unlock("cargo_line_1");
    // Lets just 100 of the 3600 s go by. The full 100 coal found after the sync can then not be
    // accrued income; it is the ready cycle granted by the first fill.
    Advance(System::TimeSpan::FromSeconds(100));
    events.clear();
    Sync("cargo_line_1", {{1, "loco_a"}, {2, "loco_b"}}); // 70 power: 100 coal a cycle
    const auto& line = Line("cargo_line_1");
    // 30 + 40 = 70 reaches the two rows that need 50 but not the one that needs 120, and the later
    // of the two counts.
    EXPECT_EQ(line.CurrentMilestoneDefinitionId, CargoAutomationLineMilestoneId("cl1_m3"));
    EXPECT_EQ(Text(line.UncollectedIncome), "coal 100");
    EXPECT_EQ(line.LastRecalculatedAt, now);
    // Due right now, so the income can be collected at once, and the line stands still until that
    // happens.
    EXPECT_EQ(line.NextCollectAvailableAt, now);
    EXPECT_EQ(Economy().Amount("gem"), 5); // the first-time reward
    EXPECT_EQ(line.Slots[1].Locomotive->Reference, LocomotiveReferenceId("loco_b"));
    EXPECT_EQ(line.Slots[1].Locomotive->Power, 40);
    EXPECT_EQ(line.Slots[1].Locomotive->AssignedFrom, now);
    EXPECT_EQ(Loco("loco_a").CargoAutomationLineDefinitionId, CargoAutomationLineId("cargo_line_1"));
    // The order is part of the check: income first, then the line, then the locomotives in slot
    // order, and the line once more at the end when its slots are filled.
    EXPECT_EQ(events, (std::vector<std::string>{"income cargo_line_1", "changed cargo_line_1", "used loco_a",
                                                "used loco_b", "changed cargo_line_1"}));

    // Taking the whole amount starts a new cycle, counted from the moment of the collect.
    Collect("cargo_line_1", 100);
    EXPECT_EQ(Economy().Amount("coal"), 100);
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "");
    EXPECT_EQ(Line("cargo_line_1").NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Line("cargo_line_1").LastRecalculatedAt, now);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"CargoAutomationLine:Unlock", "CargoAutomationLine:SyncLocomotiveToSlots",
                                        "CargoAutomationLine:CollectIncome"}));
    EXPECT_EQ(network.sent[1].Parameters.dump(),
              R"({"CargoAutomationLineDefinitionId":"cargo_line_1","SlotsConfiguration":[{"SlotId":1,)"
              R"("LocomotiveReference":"loco_a"},{"SlotId":2,"LocomotiveReference":"loco_b"}]})");
}

TEST_F(CargoAutomationLineCommandsTest, ASecondSyncThatFillsAnEmptySlotPaysNothingAtOnce) {
    LoadFleet();
    Unlock("cargo_line_1");
    Sync("cargo_line_1", {{1, "loco_c"}}); // 60 power
    // Empties the line and starts its cycle, so that whatever is found after the second sync stems
    // from the 1800 s in between.
    Collect("cargo_line_1", 100);
    Advance(System::TimeSpan::FromSeconds(1800));
    Sync("cargo_line_1", {{1, "loco_c"}, {2, "loco_a"}}); // 90 power, the same milestone
    const auto& line = Line("cargo_line_1");
    EXPECT_EQ(Text(line.UncollectedIncome), "");
    EXPECT_EQ(Text(line.CurrentIncome), "coal 50"); // accrued up to the sync
    // The sync books income but doesn't restart the cycle: half of the 3600 s is still to go.
    EXPECT_EQ(line.NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(1800));
    // Still 5 gems, so the first-time reward was not paid again by the second sync.
    EXPECT_EQ(Economy().Amount("gem"), 5);
    // Sent again for the slot it holds: recorded afresh, neither used nor made available.
    EXPECT_EQ(line.Slots[0].Locomotive->AssignedFrom, now);
    // events hasn't been cleared since loading, so the count covers both syncs.
    EXPECT_EQ(std::count(events.begin(), events.end(), "used loco_c"), 1);
}

TEST_F(CargoAutomationLineCommandsTest, ALineThatReachesItsMilestoneMidCycleEarnsFromThenOn) {
    // Running from the start for its cycle of 2 hours with a locomotive too weak for any milestone.
    CargoLine line{"cargo_line_2", "", {{"cl2_s1", "loco_a"}}};
    // Set by hand because the default of 3600 would end this line's cycle of 7200 s halfway.
    line.NextCollect = 7200;
    LoadAutomation(
        {{"locomotive", LocomotiveBlock({Locomotive("loco_a", 5, "cargo_line_2"), Locomotive("loco_b", 40)})},
         {"cargo_automation_line", CargoLines({line})}});
    Advance(System::TimeSpan::FromSeconds(3600));
    Sync("cargo_line_2", {{1, "loco_b"}}); // 90 a cycle from now
    // This time stamp keeps the idle hour from being paid. From here 3600 of 7200 s remain, so 90
    // a cycle gives 45; counted from the start of the cycle it would be 90.
    EXPECT_EQ(Line("cargo_line_2").LastRecalculatedAt, now);
    Advance(System::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Text(Line("cargo_line_2").UncollectedIncome), "coal 45");
}

TEST_F(CargoAutomationLineCommandsTest, APartCollectRestartsTheLineAndTheNextCycleReplacesTheRest) {
    LoadFleet();
    Unlock("cargo_line_1");
    Sync("cargo_line_1", {{1, "loco_c"}});
    // Takes 30 of the 100 that the first fill left ready. The new cycle starts even though 70 stay
    // behind.
    Collect("cargo_line_1", 30);
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 70");
    EXPECT_EQ(Line("cargo_line_1").NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(3600));
    Advance(System::TimeSpan::FromSeconds(3600));
    // The finished cycle sets the amount to 100 and doesn't add to the 70, so what was left is
    // lost and not carried over to 170.
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
    EXPECT_EQ(Economy().Amount("coal"), 30);
}

TEST_F(CargoAutomationLineCommandsTest, CollectingMoreThanWaitsFailsWithItsMessageAndChangesNothing) {
    LoadFleet();
    Unlock("cargo_line_1");
    Sync("cargo_line_1", {{1, "loco_c"}});
    // Cleared after the setup, so that the empty list at the end shows that the failed collect was
    // not handed on.
    network.sent.clear();
    // The processor hands the failure on to whoever sent the command.
    try {
        Collect("cargo_line_1", 120);
        // Reached just when the collect didn't throw; without it the test would pass without
        // having checked anything.
        ADD_FAILURE() << "no failure";
    } catch (const System::Exception& failure) {
        EXPECT_EQ(failure.Message(),
                  "You cant claim more amount in CargoAutomation than you have! You want claim: 120, you have: 100");
    }
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
    EXPECT_EQ(Economy().Amount("coal"), 0);
    EXPECT_EQ(Line("cargo_line_1").NextCollectAvailableAt, now);
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(CargoAutomationLineCommandsTest, ASyncReleasesOmittedAndReplacedLocomotivesAfterNamingTheNewOnes) {
    LoadFleet();
    Unlock("cargo_line_1");
    Sync("cargo_line_1", {{1, "loco_a"}, {2, "loco_b"}});
    events.clear();
    // The power falls from 70 to 60, which is still within the range of cl1_m3, so the milestone
    // checked below stays the same.
    Sync("cargo_line_1", {{1, "loco_c"}}); // A replaced by C, B omitted
    const auto& line = Line("cargo_line_1");
    EXPECT_EQ(line.Slots[0].Locomotive->Reference, LocomotiveReferenceId("loco_c"));
    EXPECT_FALSE(line.Slots[1].Locomotive);
    for (const char* released : {"loco_a", "loco_b"}) {
        SCOPED_TRACE(released);
        // The locomotives were loaded with durability 10; being released from a line leaves them
        // with none.
        EXPECT_EQ(Loco(released).Durability, 0);
        EXPECT_FALSE(Loco(released).CargoAutomationLineDefinitionId);
    }
    EXPECT_EQ(line.CurrentMilestoneDefinitionId, CargoAutomationLineMilestoneId("cl1_m3"));
    // The replacement is announced before the two released locomotives, and these follow in the
    // order of the slots they held.
    EXPECT_EQ(events, (std::vector<std::string>{"income cargo_line_1", "changed cargo_line_1", "used loco_c",
                                                "available loco_a", "available loco_b", "changed cargo_line_1"}));
}

TEST_F(CargoAutomationLineCommandsTest, ASpeedUpPaysFuelAndLeavesExactlyOneCycleUncollected) {
    // Starts with 40 booked and 25 waiting, so that a speed-up which added to either amount would
    // show in the result.
    CargoLine line{"cargo_line_1", "cl1_m3", {{"cl1_s1", "loco_c"}}, Income("coal", 40), Income("coal", 25), 0, 3600};
    LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_c", 60, "cargo_line_1")})},
                    {"cargo_automation_line", CargoLines({line})}});
    Economy().stock["train_fuel"] = 200;
    Advance(System::TimeSpan::FromSeconds(2700));
    events.clear();
    context->CommandProcessor().Process(CargoAutomationLineSpeedUpInput{CargoAutomationLineId("cargo_line_1")});
    EXPECT_EQ(Economy().Amount("train_fuel"), 150); // 900 s of 3600 left: the root of a quarter of 100
    // Exactly one cycle at this milestone: the 25 waiting, the 40 booked and the income of the
    // 2700 s gone by are not added on top.
    EXPECT_EQ(Text(Line("cargo_line_1").UncollectedIncome), "coal 100");
    EXPECT_EQ(Text(Line("cargo_line_1").CurrentIncome), "");
    EXPECT_EQ(Line("cargo_line_1").LastRecalculatedAt, now);
    // The rest of the cycle is skipped, so the line is due now and stands still until it is
    // collected.
    EXPECT_EQ(Line("cargo_line_1").NextCollectAvailableAt, now);
    EXPECT_EQ(events, std::vector<std::string>{"income cargo_line_1"});
    EXPECT_EQ(network.sent.back().Name, "CargoAutomationLine:SpeedUp");
}

TEST_F(CargoAutomationLineCommandsTest, TheAdBonusPaysTheWarehouseAndLeavesTheLineAlone) {
    CargoLine line{"cargo_line_3", "cl3_m1", {{"cl3_s1", "loco_a"}}, Income("coal", 7), Income(), 0, 1200};
    LoadAutomation({{"locomotive", LocomotiveBlock({Locomotive("loco_a", 5, "cargo_line_3")})},
                    {"cargo_automation_line", CargoLines({line})}});
    const CargoAutomationLineClaimAdBonusInput claim{CargoAutomationLineId("cargo_line_3")};
    context->CommandProcessor().Process(claim);
    // The milestone yields 30 coal and 2 gems, and half of the 32 is 16. It goes straight to the
    // warehouse, in coal; the line's booked 7 and its due time stay as they were.
    EXPECT_EQ(Economy().Amount("coal"), 16);
    EXPECT_EQ(Text(Line("cargo_line_3").CurrentIncome), "coal 7");
    EXPECT_EQ(Line("cargo_line_3").NextCollectAvailableAt, now + System::TimeSpan::FromSeconds(1200));
    EXPECT_EQ(events, std::vector<std::string>{"income cargo_line_3"});

    // A coefficient that isn't a number makes the command fail before anything is paid or sent:
    // the stock stays at 16 from the first claim.
    UseSetting("cargo_automation_line", "reward_coefficient_for_ad", "many");
    network.sent.clear();
    EXPECT_THROW(context->CommandProcessor().Process(claim), System::FormatException);
    EXPECT_EQ(Economy().Amount("coal"), 16);
    EXPECT_TRUE(network.sent.empty());
}

} // namespace
} // namespace Game::Model::Testing
