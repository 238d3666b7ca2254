/*
 * Checks how the factory model regenerates workers, runs production slots, reports finish times,
 * carries out upgrades and scales event factories. Every test first puts factory records in place
 * with LoadFactories, then moves the clock with Advance or calls the model through Factories(),
 * and compares the answers. State is read back with Record, and raised events show up as text
 * lines in events, in the order they were raised. Times are given relative to now, so the expected
 * values do not depend on where the clock starts. The scaling rules run as one parameterized test
 * over a small table of cases.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Economy/FactoryFixture.h"

namespace Game::Model::Testing {
namespace {

using Identifiers::FactoryId;
using Identifiers::FactorySlotId;
using Identifiers::MaterialId;
using System::DateTime;
using System::TimeSpan;

// Model queries take these typed ids, while Record and the event lines use the same ids as plain
// text, so both spellings have to agree.
const FactoryId Mill("mill");
const FactoryId Plant("factory_1");

// The first mill level makes a worker every 375 / 5 = 75 s, up to 5.
TEST_F(FactoryTest, WorkersComeOnlyOnceTheTimePerWorkerIsExceeded) {
    // The mill starts with 3 workers and 74 s already counted towards the next one.
    LoadFactories({Record("mill", 3, "1_mill", 74)});
    Advance(TimeSpan::FromSeconds(1));
    // Exactly 75 s have now passed. The comparison is strict, so reaching the time per worker is
    // not enough.
    EXPECT_EQ(Record("mill").Workers, 3);
    EXPECT_TRUE(events.empty());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Record("mill").Workers, 4);
    // After 76 s one worker has used up 75 s, and the second left over stays credited to the next
    // worker. Resetting the stamp to now would lose that second.
    EXPECT_EQ(Record("mill").WorkersRegeneratedAt, now - TimeSpan::FromSeconds(1));
    EXPECT_EQ(events, std::vector<std::string>{"workers mill"});
    // Derived from the stamp, not from the current tick: 1 s of the 75 s is already served, which
    // leaves 74 s.
    EXPECT_EQ(Factories().GetNearestTimeToRegenerateWorker(Mill), now + TimeSpan::FromSeconds(74));
}

TEST_F(FactoryTest, ALongAbsenceFillsTheFactoryToItsMaximumOnly) {
    LoadFactories({Record("mill", 3, "1_mill", 999)});
    Advance(TimeSpan::FromSeconds(1));
    // Of the 13 workers earned, only 2 fit between 3 and the maximum of 5; the others are dropped.
    EXPECT_EQ(Record("mill").Workers, 5);
    EXPECT_TRUE(Factories().HasMaxWorkers(Mill));
    // 1000 s is 13 workers and 25 s over.
    EXPECT_EQ(Record("mill").WorkersRegeneratedAt, now - TimeSpan::FromSeconds(25));
    // The factory is now full, so the next tick moves the stamp up to now and discards the 25 s. A
    // worker who leaves later is therefore replaced after a full interval, not a shortened one.
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Record("mill").WorkersRegeneratedAt, now);
}

// A count above the maximum must not be cut down to it. The 500 s already credited would be worth
// 6 workers, yet none is added, no event is raised, and the stamp follows the clock on every tick.
TEST_F(FactoryTest, WorkersAboveTheMaximumStayAndBuildUpNoTime) {
    LoadFactories({Record("mill", 12, "1_mill", 500)});
    for (int second = 0; second < 3; ++second) {
        Advance(TimeSpan::FromSeconds(1));
        EXPECT_EQ(Record("mill").Workers, 12);
        EXPECT_EQ(Record("mill").WorkersRegeneratedAt, now);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(FactoryTest, AFactoryWorkersBoostRaisesTheMaximumOnlyDuringItsEvent) {
    LoadFactories({Record("mill", 5, "1_mill", 0)});
    Boosts().Add(Identifiers::BoostId("harvest_workers"), 3600);
    // The boost is already held, but without a running event the maximum stays at 5, so 5 workers
    // still count as full.
    EXPECT_TRUE(Factories().HasMaxWorkers(Mill));
    // 150 % of 5 workers.
    Eras().activeRuns = {"event_run_2"};
    // 5 * 1.5 = 7.5 comes out as 8, since workers are whole.
    EXPECT_EQ(Factories().GetMaxWorkers(Record("mill")), 8);
    EXPECT_FALSE(Factories().HasMaxWorkers(Mill));
}

TEST_F(FactoryTest, ASlotIsFlaggedOnceWhenItsTimeIsUp) {
    // The two slots run out 1 s and 5 s from now, so each Advance below crosses at most one finish
    // time.
    LoadFactories({Record(
        "mill", 5, "1_mill", 0, 2,
        "[" + Slot("0", "recipe_coal_slow", 1, "coal", 4) + "," + Slot("1", "recipe_coal_slow", 5, "coal", 4) + "]")});
    EXPECT_TRUE(Factories().IsInProduction(Mill));
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Record("mill").Slots[0].IsProductionCompleted);
    EXPECT_FALSE(Record("mill").Slots[1].IsProductionCompleted);
    EXPECT_EQ(events, std::vector<std::string>{"completed mill coal"});
    // The first slot is still finished and uncollected on this tick. Its completed flag keeps the
    // event from being raised a second time.
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(events.size(), 1u);
    Advance(TimeSpan::FromSeconds(3));
    EXPECT_EQ(events.size(), 2u);
    // Production has ended once no slot is still running, but the finished goods stay in their
    // slots. The two queries therefore differ until the goods are collected.
    EXPECT_FALSE(Factories().IsInProduction(Mill));
    EXPECT_TRUE(Factories().AnyProductInFactory(Mill));
}

// Markers count slots, not amounts, and group them by product, not by recipe. The two diesel slots
// come from different recipes and hold 1 and 2 units, yet give 2. Coal gives 1, because its second
// slot still has 50 s to run. Diesel leads since it appears first in the slot list.
TEST_F(FactoryTest, MarkersCountFinishedSlotsPerProductInOrderOfAppearance) {
    LoadFactories({Record("mill", 5, "3_mill", 0, 4,
                          "[" + Slot("0", "recipe_diesel_a", -5, "diesel", 1, true) + "," +
                              Slot("1", "recipe_coal_slow", -5, "coal", 4, true) + "," +
                              Slot("2", "recipe_diesel_b", -5, "diesel", 2, true) + "," +
                              Slot("3", "recipe_coal_slow", 50, "coal", 4) + "]")});
    using Marker = std::pair<MaterialId, std::int32_t>;
    EXPECT_EQ(Factories().GetFactoryMarkerData(Mill),
              (std::vector<Marker>{{MaterialId("diesel"), 2}, {MaterialId("coal"), 1}}));
}

TEST_F(FactoryTest, FreeSlotIdsFillTheGaps) {
    // Ids 0 and 2 are taken, which leaves a gap at 1. Taking the number of slots as the next id
    // would give 2 and clash with the existing slot.
    LoadFactories({Record("mill", 5, "1_mill", 0, 3,
                          "[" + Slot("0", "recipe_coal_slow", 5, "coal", 4) + "," +
                              Slot("2", "recipe_coal_slow", 5, "coal", 4) + "]"),
                   Record("factory_1", 4, "1_factory_1")});
    EXPECT_EQ(Factories().GetFreeSlotId(Mill), FactorySlotId("1"));
    EXPECT_EQ(Factories().GetFreeSlotId(Plant), FactorySlotId("0"));
    // GetSlot looks up by id and GetSlotByIndex by position. With a gap in the ids the two
    // diverge: position 1 holds the slot with id 2, while id 1 finds nothing.
    EXPECT_EQ(Factories().GetSlot(Mill, FactorySlotId("2"))->Id, FactorySlotId("2"));
    EXPECT_EQ(Factories().GetSlot(Mill, FactorySlotId("1")), nullptr);
    EXPECT_EQ(Factories().GetSlotByIndex(Mill, 1)->Id, FactorySlotId("2"));
    EXPECT_EQ(Factories().GetSlotByIndex(Mill, 2), nullptr);
    // An unknown factory gives a null slot instead of an exception, so callers have to test the
    // pointer before using it.
    EXPECT_EQ(Factories().GetSlotByIndex(FactoryId("nowhere"), 0), nullptr);
    EXPECT_FALSE(Factories().HasMaxSlots(Mill));
    EXPECT_FALSE(Factories().HasMaxSlots(FactoryId("nowhere")));
}

TEST_F(FactoryTest, FinishTimesOverSlotsAndFactories) {
    LoadFactories({Record("mill", 5, "1_mill", 0, 3,
                          "[" + Slot("0", "recipe_coal_slow", 30, "coal", 4) + "," +
                              Slot("1", "recipe_coal_slow", 10, "coal", 4) + "," +
                              Slot("2", "recipe_coal_slow", -10, "coal", 4) + "]"),
                   Record("factory_1", 4, "1_factory_1", 0, 2, "[" + Slot("0", "recipe_plain", 20, "fuel", 1) + "]")});
    // The slot that ended 10 s ago is passed over, although its finish time is the smallest of the
    // three. Only times later than the given moment compete.
    EXPECT_EQ(Factories().GetEarliestFinishTimeSlot(Mill, now)->Id, FactorySlotId("1"));
    EXPECT_EQ(Factories().GetLastFinishTimeSlot(Mill, now)->Id, FactorySlotId("0"));
    // The greatest of the factories' earliest finishes: the mill's 10 s against the plant's 20 s.
    EXPECT_EQ(Factories().GetEarliestFinishTime(now), now + TimeSpan::FromSeconds(20));
    EXPECT_EQ(Factories().GetLastFinishTime(now), now + TimeSpan::FromSeconds(30));
    // A minute later all four slots are done, and the minimum date stands for no finish time left.
    EXPECT_EQ(Factories().GetEarliestFinishTime(now + TimeSpan::FromSeconds(60)), DateTime::MinValue);
    EXPECT_EQ(Factories().GetLastFinishTimeSlot(FactoryId("nowhere"), now), nullptr);
}

// The records are loaded with the plant first, but the mill comes out at index 0. Unlocking
// appends without sorting again: the list grows from 2 to 3 and the new record sits at index 2,
// behind the plant record that was loaded.
TEST_F(FactoryTest, TheListIsSortedAtStartAndAnUnlockedFactoryGoesLast) {
    LoadFactories({Record("factory_1", 4, "1_factory_1"), Record("mill", 5, "1_mill")});
    ASSERT_EQ(Factories().GetFactories().size(), 2u);
    EXPECT_EQ(Factories().GetFactories()[0].DefinitionId, Mill);
    Factories().UnlockFactory(Plant);
    const auto factories = Factories().GetFactories();
    ASSERT_EQ(factories.size(), 3u);
    EXPECT_EQ(factories[2].DefinitionId, Plant);
    // A freshly unlocked factory starts on its first level with 4 workers and 2 slots, and its
    // worker clock starts at the moment of unlocking.
    EXPECT_EQ(factories[2].Workers, 4);
    EXPECT_EQ(factories[2].SlotsCount, 2);
    EXPECT_EQ(factories[2].LevelDefinitionId, Identifiers::FactoryLevelId("1_factory_1"));
    EXPECT_EQ(factories[2].WorkersRegeneratedAt, now);
    EXPECT_EQ(Factories().GetFactoriesFromLevelOne().size(), 3u);
}

TEST_F(FactoryTest, ThePlayersFactoriesAnswerNoneForOthers) {
    LoadFactories({Record("mill", 5, "1_mill")});
    EXPECT_FALSE(Factories().GetFactory(Plant).has_value());
    EXPECT_FALSE(Factories().HasMaxWorkers(Plant));
    EXPECT_EQ(Factories().GetSlotGemPriceAmount(Plant), 0);
    // Unlike the queries above, which answer empty, false or 0, this one throws for a factory the
    // player does not have. Callers must check GetFactory first.
    EXPECT_THROW(Factories().IsInProduction(Plant), System::NullReferenceException);
}

// A passed finish time makes the upgrade claimable but does not apply it, so the mill still reads
// level 1. The plant carries the Unix epoch, which means no upgrade; taken as an ordinary past
// date it would look ready to claim.
TEST_F(FactoryTest, TheUpgradeTimeOnlyAnnouncesTheEnd) {
    LoadFactories({Record("mill", 5, "1_mill", 0, 2, "[]", Iso(now - TimeSpan::FromSeconds(5))),
                   Record("factory_1", 4, "1_factory_1", 0, 2, "[]", "1970-01-01T00:00:00Z")});
    EXPECT_TRUE(Factories().CanFinishUpgrade(Record("mill")));
    EXPECT_TRUE(Factories().CanFactoryFinishUpgrade(Mill));
    EXPECT_FALSE(Factories().IsUpgrading(Record("mill")));
    EXPECT_EQ(Factories().LevelDefinition(Record("mill")).Level, 1);
    EXPECT_FALSE(Factories().CanFinishUpgrade(Record("factory_1")));
    EXPECT_FALSE(Factories().IsUpgrading(Record("factory_1")));
}

TEST_F(FactoryTest, TheTimerFiresForTheEarlierUpgradeThenArmsForTheLater) {
    // The later upgrade is listed first, so a timer armed for the first record instead of the
    // nearest finish time would miss the plant at 30 s.
    LoadFactories({Record("mill", 5, "1_mill", 0, 2, "[]", Iso(now + TimeSpan::FromSeconds(60))),
                   Record("factory_1", 4, "1_factory_1", 0, 2, "[]", Iso(now + TimeSpan::FromSeconds(30)))});
    Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(events, std::vector<std::string>{"upgrade end factory_1"});
    Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade end factory_1", "upgrade end mill"}));
    // Unclaimed upgrades are not announced again: the count stays at 2.
    Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(events.size(), 2u);
}

// The mill goes from 2 workers to 5, a gain of 3 for the growth of the maximum, so workers missing
// before the level-up are still missing after it.
TEST_F(FactoryTest, ALevelUpCarriesTheWorkersOverByTheGrowthOfTheMaximum) {
    LoadFactories({Record("mill", 2, "1_mill")});
    Factories().LevelUpFactory(Mill);
    EXPECT_EQ(Record("mill").Workers, 5);
    EXPECT_EQ(Record("mill").LevelDefinitionId, Identifiers::FactoryLevelId("2_mill"));
    // The finish time goes back to the zero date; a stale one would make the next level look
    // claimable.
    EXPECT_EQ(Record("mill").UpgradeFinishedAt, DateTime());
    EXPECT_EQ(events, std::vector<std::string>{"upgraded mill 2_mill"});
}

TEST_F(FactoryTest, AtTheLastLevelThereIsNothingToStart) {
    LoadFactories({Record("mill", 10, "4_mill")});
    EXPECT_FALSE(Factories().HasAnotherLevel(Record("mill")));
    EXPECT_FALSE(Factories().NextLevelDefinition(Record("mill")).has_value());
    EXPECT_FALSE(Factories().CanUpgrade(Record("mill")));
    // Starting is refused with a log line instead of an exception, and neither the finish time nor
    // the event list changes.
    Factories().StartUpgradeFactory(Mill);
    EXPECT_TRUE(log.Contains("Cant upgrade factory to next level 4_mill"));
    EXPECT_EQ(Record("mill").UpgradeFinishedAt, DateTime());
    EXPECT_TRUE(events.empty());
}

TEST_F(FactoryTest, CanUpgradeAsksPriceAndEraYearAndTheGemFormOnlyGems) {
    // 2_mill: 300 money, 1932; 30 gems, 1931.
    LoadFactories({Record("mill", 5, "1_mill")}, R"([{"DefinitionId": "money", "Amount": 299},
                                                    {"DefinitionId": "gem", "Amount": 30}])");
    // One money short blocks the material upgrade, while the gem upgrade does not look at money at
    // all.
    EXPECT_FALSE(Factories().CanUpgrade(Record("mill")));
    EXPECT_TRUE(Factories().CanGemUpgrade(Record("mill")));
    Stock().Add(MaterialId("money"), 1);
    EXPECT_TRUE(Factories().CanUpgrade(Record("mill")));
    // With 1932 still ahead, the material upgrade is closed although it can be paid. The gem
    // upgrade asks for 1931 and stays open.
    Eras().aheadYears = {"1932"};
    EXPECT_FALSE(Factories().CanUpgrade(Record("mill")));
    EXPECT_TRUE(Factories().CanGemUpgrade(Record("mill")));
    Stock().Remove(MaterialId("gem"), 1);
    EXPECT_FALSE(Factories().CanGemUpgrade(Record("mill")));
}

// One row of the scaling table: the running events and era year that select the coefficient, then
// a produced amount and a price amount, each with its expected result.
struct ScalingCase {
    const char* name;
    std::vector<std::string> runs;
    std::string eraYear;
    int amount;
    int expectedAmount;
    int priceAmount;
    int expectedPrice;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }
// Joins the factory fixture with the parameter interface, so a test can use both LoadFactories and
// GetParam.
class FactoryScalingTest : public FactoryTest, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(FactoryScalingTest, EventFactoriesRoundUpToMultiplesOfFive) {
    LoadFactories({Record("mill", 5, "1_mill")});
    const ScalingCase& c = GetParam();
    Eras().activeRuns = c.runs;
    Eras().eraYear = c.eraYear;
    std::int32_t amount = c.amount;
    std::vector<ValueObjects::Item> price{ValueObjects::Item(MaterialId("coal"), c.priceAmount, true, 3)};
    // Both the amount and the price list are changed in place, hence the local copies of the
    // constant case values.
    Factories().ApplyEventFactoryScalingCoef(Mill, amount, price);
    EXPECT_EQ(amount, c.expectedAmount);
    EXPECT_EQ(price[0].Amount, c.expectedPrice);
    // Scaling replaces the price amount alone; material, doubling flag and weight have to survive
    // it.
    EXPECT_EQ(price[0].Value, "coal");
    EXPECT_TRUE(price[0].IsDoubleable);
    EXPECT_EQ(price[0].Weight, 3);
}
// With 1.3, 12 becomes 15.6 and rounds up to 20, and 10 becomes 13 and rounds up to 15. With 1, 12
// still goes up to 15 while 10 is already a multiple of five. Without an event that includes the
// mill, even the rounding is skipped, so 12 stays 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, FactoryScalingTest,
    ::testing::Values(ScalingCase{"coefficient 1.3", {"event_run_2"}, "1931", 12, 20, 10, 15},
                      ScalingCase{"coefficient 1 still rounds up", {"event_run_2"}, "1932", 12, 15, 10, 10},
                      ScalingCase{"a run without the factory", {"event_run_1"}, "1931", 12, 12, 10, 10},
                      ScalingCase{"no running event", {}, "1931", 12, 12, 10, 10}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "coefficient 1.3" becomes
        // "coefficient_1_3". Two case names that differ only in punctuation would collide.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
} // namespace Game::Model::Testing
