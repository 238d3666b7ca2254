/*
 * Runs factory commands through the command processor and checks what they leave in the factory
 * records, the warehouse stock, the event log and the list of sent commands. Each test loads its
 * own session, so balances count from the default stock of LoadFactories: 5000 money, 500 gem, 20
 * coal and 30 fuel. Where production or an upgrade has to run out, Advance moves the server time
 * and the scheduler together. A refused command is recognised by what stays the same: the stock,
 * the record and an empty list of sent commands.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Economy/FactoryFixture.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "System/Exception.h"

namespace Game::Model::Testing {
namespace {

using Identifiers::FactoryId;
using Identifiers::FactoryRecipeId;
using Identifiers::FactorySlotId;
using Identifiers::MaterialId;
using System::DateTime;
using System::TimeSpan;

// The same ids appear as plain text in the loaded records and in the expected event lines, so a
// changed id has to be changed there too.
const FactoryId Mill("mill");
const FactoryId Plant("factory_1");

class FactoryCommandsTest : public FactoryTest {
protected:
    // The parameter is auto, so each input reaches the processor with its own type rather than as
    // a common base.
    void Process(const auto& input) { context->CommandProcessor().Process(input); }
    void Schedule(const FactoryId& factory, const std::string& recipe, const std::string& slot) {
        Process(Factory::FactoryScheduleProductProductionInput{factory, FactoryRecipeId(recipe), FactorySlotId(slot)});
    }
    // The amount is what the player takes, which may be less than the slot holds.
    void Collect(const FactoryId& factory, const std::string& slot, const std::string& material, int amount) {
        Process(Factory::FactoryCollectProductInput{
            factory, FactorySlotId(slot),
            ValueObjects::MaterialItems(ValueObjects::Material(MaterialId(material), amount))});
    }
};

TEST_F(FactoryCommandsTest, UnlockBuildsTheFactoryAtItsFirstLevel) {
    LoadFactories({});
    Process(Factory::FactoryUnlockInput{Plant});
    // Record dereferences the result of FindFactory, so the test has to stop here if the factory
    // was not created.
    ASSERT_NE(Factories().FindFactory(Plant), nullptr);
    EXPECT_EQ(Record("factory_1").Workers, 4);
    EXPECT_EQ(Record("factory_1").SlotsCount, 2);
    EXPECT_EQ(events, std::vector<std::string>{"build factory_1"});
    EXPECT_EQ(Sent(), std::vector<std::string>{"Factory:Unlock"});
}

TEST_F(FactoryCommandsTest, TheDevelopersFactoryIsUnlockedLocallyAndAFactoryHeldAlreadyGetsASecondRecord) {
    LoadFactories({});
    Process(Factory::DEBUG_CreateFactoryDataInput{Plant});
    ASSERT_NE(Factories().FindFactory(Plant), nullptr);
    EXPECT_EQ(Record("factory_1").Workers, 4);
    EXPECT_TRUE(Sent().empty()) << "executed on the model alone";
    EXPECT_TRUE(events.empty());
    // Nothing guards against a factory that is already held: the same id is appended again, and
    // the count goes from 1 to 2.
    Process(Factory::DEBUG_CreateFactoryDataInput{Plant});
    EXPECT_EQ(Factories().GetFactories().size(), 2u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FactoryCommandsTest, SchedulingTakesPriceAndWorkersAndFillsTheSlot) {
    // recipe_coal_slow: 2 workers, 2 fuel, 4 coal in 120 s.
    LoadFactories({Record("mill", 5, "1_mill")});
    Schedule(Mill, "recipe_coal_slow", "0");
    const Factory::FactoryData& mill = Record("mill");
    // The mill was loaded with an empty slot list, so the entry appears only when production is
    // scheduled; SlotsCount is the limit, not the size of this list.
    ASSERT_EQ(mill.Slots.size(), 1u);
    EXPECT_EQ(mill.Slots[0].Id, FactorySlotId("0"));
    EXPECT_EQ(mill.Slots[0].StartedAt, now);
    EXPECT_EQ(mill.Slots[0].FinishAt, now + TimeSpan::FromSeconds(120));
    EXPECT_EQ(mill.Slots[0].MaterialAmounts.GetMaterialAmount(MaterialId("coal")), 4);
    EXPECT_FALSE(mill.Slots[0].IsProductionCompleted);
    // The 2 workers of the recipe leave the 5 loaded ones, and its 2 fuel leave the 30 in stock.
    EXPECT_EQ(mill.Workers, 3);
    EXPECT_EQ(Stock().GetAmount(MaterialId("fuel")), 28);
    // The whole list is compared, so the order counts too: workers first, then the slot, the
    // production and the general change.
    EXPECT_EQ(events,
              (std::vector<std::string>{"workers mill", "slot 0 mill", "production mill coal", "changed mill"}));
    EXPECT_EQ(Sent(), std::vector<std::string>{"Factory:ScheduleProductProduction"});
    // The clock lands exactly on FinishAt, so production must count as complete at that very
    // moment and not only after it.
    Advance(TimeSpan::FromSeconds(120));
    EXPECT_TRUE(Record("mill").Slots[0].IsProductionCompleted);
}

TEST_F(FactoryCommandsTest, SchedulingIntoBusySlotsIsRefusedAndChangesNothing) {
    LoadFactories({Record("mill", 5, "1_mill", 0, 2,
                          "[" + Slot("0", "recipe_coal_slow", 30, "coal", 4) + "," +
                              Slot("1", "recipe_coal_slow", 30, "coal", 4) + "]")});
    // Slot id 2 is not in use, but the mill has two slots and both are still producing for 30 s,
    // so the refusal comes from the count and not from a clash of ids.
    Schedule(Mill, "recipe_coal_slow", "2");
    EXPECT_EQ(Record("mill").Slots.size(), 2u);
    EXPECT_EQ(Record("mill").Workers, 5);
    EXPECT_EQ(Stock().GetAmount(MaterialId("fuel")), 30);
    EXPECT_TRUE(events.empty());
    // The refusal happens before anything is sent, so the server never hears of the attempt.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FactoryCommandsTest, AnEventFactoryProducesAndPaysInMultiplesOfFive) {
    LoadFactories({Record("mill", 5, "1_mill")});
    // Set after loading, so the active runs have to be read when production is scheduled rather
    // than once at load.
    Eras().activeRuns = {"event_run_2"};
    Schedule(Mill, "recipe_coal_slow", "0");
    // 4 coal and 2 fuel times 1.3 round up to 10 and 5.
    EXPECT_EQ(Record("mill").Slots[0].MaterialAmounts.GetMaterialAmount(MaterialId("coal")), 10);
    EXPECT_EQ(Stock().GetAmount(MaterialId("fuel")), 25);
}

TEST_F(FactoryCommandsTest, APriceByTagIsPaidInTheLatestMaterialOfTheTag) {
    // recipe_diesel_a costs 3 of the latest "raw" material: coal is the only one unlocked.
    LoadFactories({Record("mill", 5, "3_mill")});
    Schedule(Mill, "recipe_diesel_a", "0");
    // The session lists coal as its only available material, so the tag resolves to coal and 20 -
    // 3 leaves 17.
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 17);
    EXPECT_EQ(Record("mill").Workers, 2);
}

TEST_F(FactoryCommandsTest, CollectingPartOfASlotLeavesTheRestUntilTheLast) {
    // The slot finished a second ago and is marked completed, so it can be collected without
    // advancing the clock.
    LoadFactories({Record("mill", 5, "1_mill", 0, 2, "[" + Slot("0", "recipe_coal_slow", -1, "coal", 10, true) + "]")});
    Collect(Mill, "0", "coal", 7);
    ASSERT_EQ(Record("mill").Slots.size(), 1u);
    EXPECT_EQ(Record("mill").Slots[0].MaterialAmounts.GetMaterialAmount(MaterialId("coal")), 3);
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 27);
    // Taking the last 3 empties the slot, and an emptied slot is removed from the record instead
    // of staying with a zero amount.
    Collect(Mill, "0", "coal", 3);
    EXPECT_TRUE(Record("mill").Slots.empty());
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 30);
    EXPECT_EQ(events, (std::vector<std::string>{"slot 0 mill", "changed mill", "slot 0 mill", "changed mill"}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Factory:CollectProduct", "Factory:CollectProduct"}));
}

TEST_F(FactoryCommandsTest, SlotsAreBoughtAtTheirListedGemPrices) {
    LoadFactories({Record("factory_1", 4, "1_factory_1", 0, 2)});
    // The price follows the number of slots already held: with 2 the next one costs 50, with 3 it
    // costs 100, which takes the gems from 500 to 450 and then 350.
    EXPECT_EQ(Factories().GetSlotGemPriceAmount(Plant), 50);
    Process(Factory::FactoryPurchaseSlotInput{Plant});
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 450);
    EXPECT_EQ(Record("factory_1").SlotsCount, 3);
    EXPECT_EQ(Factories().GetSlotGemPriceAmount(Plant), 100);
    Process(Factory::FactoryPurchaseSlotInput{Plant});
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 350);
    // A purchase names no slot, so the log writes a dash in place of the slot id.
    EXPECT_EQ(events, (std::vector<std::string>{"slot - factory_1", "changed factory_1", "slot - factory_1",
                                                "changed factory_1"}));
}

TEST_F(FactoryCommandsTest, AFactoryWithoutAPriceForAnotherSlotRefusesToPriceIt) {
    // Two default slots and three purchased ones: the price list has no fourth entry.
    LoadFactories({Record("factory_1", 4, "1_factory_1", 0, 5)});
    EXPECT_THROW(Factories().GetSlotGemPriceAmount(Plant), System::ArgumentOutOfRangeException);
    // The exception passes out through the processor, and it comes before any payment: the slots,
    // the gems and the sent list are as they were loaded.
    EXPECT_THROW(Process(Factory::FactoryPurchaseSlotInput{Plant}), System::ArgumentOutOfRangeException);
    EXPECT_EQ(Record("factory_1").SlotsCount, 5);
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 500);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FactoryCommandsTest, AWorkerConsumableGoesAboveTheMaximum) {
    LoadFactories({Record("mill", 5, "1_mill")});
    Process(Factory::FactoryUseWorkerConsumableInput{Mill, Identifiers::FactoryWorkerConsumableId("worker_coffee")});
    // The mill is already full at 5 for its first level, and the consumable adds 3 on top for the
    // price of 1 coal.
    EXPECT_EQ(Record("mill").Workers, 8);
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 19);
    EXPECT_EQ(events, std::vector<std::string>{"workers mill"});
}

TEST_F(FactoryCommandsTest, TheUpgradeRoad) {
    // 2_mill: 300 money, 600 s, 8 workers.
    LoadFactories({Record("mill", 4, "1_mill")});
    Process(Factory::FactoryUpgradeInput{Mill});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 4700);
    EXPECT_EQ(Record("mill").UpgradeFinishedAt, now + TimeSpan::FromSeconds(600));
    EXPECT_TRUE(Factories().IsUpgrading(Record("mill")));
    EXPECT_EQ(events, (std::vector<std::string>{"changed mill", "changed mill", "upgrade started mill"}));
    // Cleared so that the last line checked below can only come from the time that passes next.
    events.clear();
    Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(events.back(), "upgrade end mill");
    // Running out of time only makes the upgrade ready to finish; the new level is applied by
    // FinishUpgrade.
    EXPECT_TRUE(Factories().CanFinishUpgrade(Record("mill")));
    // Called on the model directly, yet it still sends its command, as the last check of the sent
    // list shows.
    Factories().FinishUpgrade(Mill);
    EXPECT_EQ(Record("mill").LevelDefinitionId, Identifiers::FactoryLevelId("2_mill"));
    // The 600 s filled the mill to 5; the new level adds 3 to the maximum.
    EXPECT_EQ(Record("mill").Workers, 8);
    // The default time stands for no upgrade in progress, the same value the fixture writes into
    // new records.
    EXPECT_EQ(Record("mill").UpgradeFinishedAt, DateTime());
    EXPECT_EQ(events.back(), "upgraded mill 2_mill");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Factory:Upgrade", "Factory:FinishUpgrade"}));
}

TEST_F(FactoryCommandsTest, GemsBuyTheUpgradeAndASpeedUpPaysTheWholeSecondsLeft) {
    LoadFactories({Record("mill", 5, "1_mill")});
    Process(Factory::FactoryUpgradeForGemsInput{Mill});
    // Paying 30 gems replaces the money price only; the upgrade still takes its 600 s.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 470);
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 5000);
    // 90.9 s left prices 90 s.
    Advance(TimeSpan::FromMilliseconds(509100));
    // The expected cost is asked from the same definitions the model uses, so the test fixes the
    // seconds and not the price formula.
    const int gems = ::Definitions::DefinitionExtensions::GetGemSpeedUpCost(context->RequireDefinitions(), 90);
    Process(Factory::FactorySpeedUpUpgradeInput{Mill});
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 470 - gems);
    EXPECT_FALSE(Factories().IsUpgrading(Record("mill")));
    EXPECT_TRUE(Factories().CanFinishUpgrade(Record("mill")));
    EXPECT_EQ(events.back(), "upgrade end mill");
    events.clear();
    // This passes the original finish time, 90.9 s away, where a scheduled entry left over from
    // before the speed-up would announce the end a second time.
    Advance(TimeSpan::FromSeconds(120));
    for (const auto& line : events) EXPECT_NE(line, "upgrade end mill");
    EXPECT_EQ(Record("mill").LevelDefinitionId, Identifiers::FactoryLevelId("1_mill"));
}

TEST_F(FactoryCommandsTest, AtTheLastLevelNothingIsPaidOrApplied) {
    LoadFactories({Record("mill", 10, "4_mill")});
    Process(Factory::FactoryUpgradeInput{Mill});
    // No upgrade is running, so finishing has nothing to apply and is dropped without being sent,
    // just like the upgrade before it.
    Process(Factory::FactoryFinishUpgradeInput{Mill});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 5000);
    EXPECT_EQ(Record("mill").LevelDefinitionId, Identifiers::FactoryLevelId("4_mill"));
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace Game::Model::Testing
