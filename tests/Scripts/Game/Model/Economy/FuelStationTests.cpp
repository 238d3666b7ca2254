/*
 * Checks how the fuel station refills over time, hands fuel to the warehouse, pays fuel out,
 * reacts to boosts and goes through an upgrade. LoadStation writes the station and warehouse
 * blocks, starts from them and subscribes an event log. The tests then drive the model with Tick,
 * Advance, direct calls or commands. Results are read from the live station block, the warehouse
 * stock, the event lines and the names of the commands sent to the network. Much of the arithmetic
 * rests on NextRefuelAt, which moves on in whole intervals while there is room and stands still
 * while the station is full.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/FuelStation/FuelStationCommands.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"

namespace Game::Model::Testing {
namespace {

using FuelStation::FuelStationEvents;
using FuelStation::FuelStationModel;
using Identifiers::MaterialId;
using System::DateTime;
using System::TimeSpan;

// Level 1 holds 100, refills 10 an interval and lets 200 into the warehouse; level 2 holds 150 and
// refills 25 an interval of the same length.
constexpr int Interval = 3600;
// Takes fractions so that a test can stand in the middle of a cycle: 0.5 gives 1800 s.
TimeSpan Intervals(double count) { return TimeSpan::FromSeconds(count * Interval); }

// Keeps the event log next to the loaded context. The handlers hold a pointer to log_, which in
// turn points to events, so clearing the vector between steps is fine but both members must stay
// where they are.
class FuelStationTest : public EconomyTest {
protected:

    // A negative nextRefuelIn puts the refuel time in the past, as after an absence. The default
    // upgrade time is the zero date, which means no upgrade is running. Money and gems are fixed
    // at 5000 and 200, the base for the price checks below.
    void LoadStation(int level, int capacity, int overflow, TimeSpan nextRefuelIn, int storedFuel = 0,
                     const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z") {
        LoadWith({{"fuel_station", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Capacity": )" +
                                       std::to_string(capacity) + R"(, "CapacityOverflow": )" +
                                       std::to_string(overflow) + R"(, "NextRefuelAt": ")" + Iso(now + nextRefuelIn) +
                                       R"(", "UpgradeFinishedAt": ")" + upgradeFinishedAt + R"("})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000},
                                   {"DefinitionId": "gem", "Amount": 200},
                                   {"DefinitionId": "train_fuel", "Amount": )" +
                                    std::to_string(storedFuel) + "}]}"}});
        // The handlers are registered after LoadWith has returned, so the log does not show what
        // happened during loading.
        auto* bus = context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        bus->Register<FuelStationEvents::FuelCapacityChangedEvent>(MakeHandler<&EventLog::OnCapacity>(&log_));
        bus->Register<FuelStationEvents::FuelStationRefuelEvent>(MakeHandler<&EventLog::OnRefuel>(&log_));
        bus->Register<FuelStationEvents::FuelStationUpgradeEndEvent>(MakeHandler<&EventLog::OnEnd>(&log_));
        bus->Register<FuelStationEvents::FuelStationUpgradedEvent>(MakeHandler<&EventLog::OnUpgraded>(&log_));
        bus->Register<Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>(
            MakeHandler<&EventLog::OnStarted>(&log_));
    }
    FuelStationModel& Station() { return *context->Get<FuelStationModel>(); }
    // Returns a reference to the live block, not a snapshot. A test that compares before and after
    // has to copy the value first, as done with stood and capacityBefore.
    const FuelStation::FuelStationSessionData& Block() { return Station().GetData(); }
    Warehouse::WarehouseModel& Stock() { return *context->Get<Warehouse::WarehouseModel>(); }
    int StoredFuel() { return Stock().GetAmount(Warehouse::MaterialIds::Fuel); }
    // Lists command names in sending order, so a comparison covers both which commands went out
    // and their sequence.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    // Turns each event into one short line, so that a whole sequence can be compared as a vector
    // of strings.
    struct EventLog {
        std::vector<std::string>* lines;
        void OnCapacity(const FuelStationEvents::FuelCapacityChangedEvent& e) {
            lines->push_back("capacity " + std::to_string(e.CurrentCapacity));
        }
        void OnRefuel(const FuelStationEvents::FuelStationRefuelEvent&) { lines->push_back("refuel"); }
        void OnEnd(const FuelStationEvents::FuelStationUpgradeEndEvent& e) {
            // Records whether the event carried a level at all, since its pointer may be null.
            lines->push_back(std::string("end ") + (e.LevelDefinition ? "with level" : "empty"));
        }
        void OnUpgraded(const FuelStationEvents::FuelStationUpgradedEvent& e) {
            // Here the level is read without a check: this event must carry one.
            lines->push_back("upgraded " + std::to_string(e.LevelDefinition->Level));
        }
        void OnStarted(const Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& e) {
            lines->push_back("started " + e.BuildingId.Id());
        }
    };
    std::vector<std::string> events;
    EventLog log_{&events};
};

TEST_F(FuelStationTest, CyclesMissedWhileAwayAreCountedByTheFirstTick) {
    // 3.5 intervals in the past: 4 cycles, the next half an interval ahead.
    LoadStation(1, 20, 0, Intervals(-3.5));
    Tick();
    // Refills fell due 3.5, 2.5, 1.5 and 0.5 intervals ago, so 20 grows by 4 * 10. The one that
    // was due at the stored time counts as well.
    EXPECT_EQ(Block().Capacity, 60);
    EXPECT_EQ(Block().NextRefuelAt, now + Intervals(0.5));
    EXPECT_EQ(events.back(), "refuel");
    // The rhythm of the cycle survives the catch-up: the next refill comes after half an interval,
    // and only then is the following one a whole interval away.
    Advance(Intervals(0.5));
    EXPECT_EQ(Block().Capacity, 70);
    EXPECT_EQ(Block().NextRefuelAt, now + Intervals(1));
}

TEST_F(FuelStationTest, RefillingStopsAtTheCapacityAndAFullStationCountsNoCycles) {
    LoadStation(1, 95, 0, Intervals(1));
    Advance(Intervals(1));
    // 95 + 10 would be 105; the refill is cut at the capacity of 100.
    EXPECT_EQ(Block().Capacity, 100);
    EXPECT_TRUE(Station().StationCapacityIsFull());
    const DateTime stood = Block().NextRefuelAt;
    // Ten intervals pass without moving the refuel time, so a full station collects no credit for
    // later.
    Advance(Intervals(10));
    EXPECT_EQ(Block().NextRefuelAt, stood);
    EXPECT_EQ(Block().Capacity, 100);
}

TEST_F(FuelStationTest, ACapacityBoostLetsTheCyclesFillFurther) {
    LoadStation(1, 95, 0, Intervals(1));
    // The boost adds half of 100, and fullness is then measured against 150. The same refill that
    // was cut at 100 in the test above now reaches 105.
    Boosts().Add(Identifiers::BoostId("fuel_capacity_50"), 10 * Interval);
    Tick();
    EXPECT_EQ(Station().StationTotalCapacity(), 150);
    Advance(Intervals(1));
    EXPECT_EQ(Block().Capacity, 105);
    EXPECT_FALSE(Station().StationCapacityIsFull());
}

TEST_F(FuelStationTest, WhenABoostEndsTheFuelAboveTheCapacityStaysUntilCollected) {
    // 140 is above the plain capacity and fits only under the boost, which lasts 30 s.
    LoadStation(1, 140, 0, Intervals(1));
    Boosts().Add(Identifiers::BoostId("fuel_capacity_50"), 30);
    Tick();
    EXPECT_EQ(Station().StationTotalCapacity(), 150);
    Advance(TimeSpan::FromSeconds(30));
    Tick();
    EXPECT_EQ(Station().StationTotalCapacity(), 100);
    // Losing the boost lowers the limit but takes no fuel away. Fullness therefore has to mean at
    // or above the capacity; a test for equality would report 140 of 100 as not full.
    EXPECT_EQ(Block().Capacity, 140);
    EXPECT_TRUE(Station().StationCapacityIsFull());
}

// A full station has no refuel tick pending; a capacity boost that starts then must start its
// cycle again, or the station would refill nothing more until the next start of the client.
TEST_F(FuelStationTest, ACapacityBoostOnAFullStationStartsItsCycleAgain) {
    // The refuel time lies five intervals back. Counting them once the boost makes room would add
    // 50 at once.
    LoadStation(1, 100, 0, Intervals(-5));
    Tick();
    ASSERT_TRUE(Station().StationCapacityIsFull());
    Boosts().Add(Identifiers::BoostId("fuel_capacity_50"), 100 * Interval);
    Tick();
    ASSERT_EQ(Station().StationTotalCapacity(), 150);
    // The time the station stood full earns nothing: the next cycle is one interval away.
    EXPECT_EQ(Block().Capacity, 100);
    // The cycle is counted from the moment the boost makes room, not from the old refuel time.
    EXPECT_EQ(Block().NextRefuelAt, now + Intervals(1));
    Advance(Intervals(1));
    EXPECT_EQ(Block().Capacity, 110);
    // 110 plus four refills of 10 lands exactly on the boosted capacity.
    Advance(Intervals(4));
    EXPECT_EQ(Block().Capacity, 150);
    // Full again at the boosted capacity: the cycle stands still.
    const DateTime stood = Block().NextRefuelAt;
    Advance(Intervals(10));
    EXPECT_EQ(Block().Capacity, 150);
    EXPECT_EQ(Block().NextRefuelAt, stood);
}

// The claim fills the station to the level's own capacity; under a capacity boost that is below
// the boosted one, so a station that stood full refills from one interval after the claim.
TEST_F(FuelStationTest, AnUpgradeClaimedUnderACapacityBoostKeepsRefilling) {
    // Holds 150, the boosted capacity of level 1, and has an upgrade that ended 10 s ago and waits
    // to be claimed.
    LoadStation(1, 150, 0, Intervals(-5), 0, Iso(now + TimeSpan::FromSeconds(-10)));
    Boosts().Add(Identifiers::BoostId("fuel_capacity_50"), 10 * Interval);
    Tick();
    ASSERT_TRUE(Station().StationCapacityIsFull());
    Station().FinishUpgrade();
    ASSERT_EQ(Station().Level(), 2);
    EXPECT_EQ(Block().Capacity, 150);
    // The boost applies to the new level too: 150 * 1.5 = 225, which leaves room for 75 after the
    // claim.
    EXPECT_EQ(Station().StationTotalCapacity(), 225);
    EXPECT_EQ(Block().NextRefuelAt, now + Intervals(1));
    // The first refill after the claim already uses the level 2 amount of 25.
    Advance(Intervals(1));
    EXPECT_EQ(Block().Capacity, 175);
}

TEST_F(FuelStationTest, CollectTakesTheOverflowFirstUpToTheWarehouseLimit) {
    // Room for 40 below the limit of 200.
    LoadStation(1, 50, 30, Intervals(1), 160);
    events.clear();
    context->CommandProcessor().Process(FuelStation::FuelStationCollectInput{});
    // The overflow gives its 30 first and the station adds the missing 10, so 50 drops to 40 and
    // the warehouse goes from 160 to 200.
    EXPECT_EQ(Block().CapacityOverflow, 0);
    EXPECT_EQ(Block().Capacity, 40);
    EXPECT_EQ(StoredFuel(), 200);
    // Drawing from both stores raises a single event, sent after both have been reduced.
    EXPECT_EQ(events, std::vector<std::string>{"capacity 40"});
    EXPECT_EQ(Sent(), std::vector<std::string>{"FuelStation:Collect"});
}

TEST_F(FuelStationTest, CollectingFromAFullStationRestartsTheCycle) {
    // The warehouse has room for 50, so half of the fuel stays behind and the station is no longer
    // full.
    LoadStation(1, 100, 0, Intervals(-5), 150);
    Station().SetTrainLeftFuelStation();
    Advance(TimeSpan::FromSeconds(5));
    Station().CollectFuel();
    EXPECT_EQ(Block().Capacity, 50);
    EXPECT_EQ(StoredFuel(), 200);
    // The stored refuel time is five intervals old. Collecting restarts the cycle from now, or the
    // next tick would refill the station for the time it stood full.
    EXPECT_EQ(Block().NextRefuelAt, now + Intervals(1));
    // The train-left flag is cleared: the fuel train leaves at the new refuel time.
    now = Block().NextRefuelAt;
    // The clock was set directly, without a tick, so no refill has moved the refuel time on.
    EXPECT_TRUE(Station().TrainShouldLeaveFuelStation());
}

// With room in the warehouse but nothing to give, the event is still raised. Compare the next
// test, where a full warehouse ends the call before any event.
TEST_F(FuelStationTest, CollectingAnEmptyStationStillAnnouncesIt) {
    LoadStation(1, 0, 0, Intervals(1));
    events.clear();
    Station().CollectFuel();
    EXPECT_EQ(StoredFuel(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"capacity 0"});
}

// Both stores keep their fuel when the warehouse has no room. Nothing is lost, and the log stays
// empty.
TEST_F(FuelStationTest, CollectAtTheWarehouseLimitChangesNothing) {
    LoadStation(1, 50, 10, Intervals(1), 200);
    events.clear();
    Station().CollectFuel();
    EXPECT_EQ(Block().Capacity, 50);
    EXPECT_EQ(Block().CapacityOverflow, 10);
    EXPECT_EQ(StoredFuel(), 200);
    EXPECT_TRUE(events.empty());
}

TEST_F(FuelStationTest, AWarehouseLimitBoostLetsMoreIn) {
    LoadStation(1, 80, 0, Intervals(1), 200);
    // The warehouse limit rises from 200 to 300, so all 80 fit on top of the 200 in stock. Without
    // the boost there would be no room at all.
    Boosts().Add(Identifiers::BoostId("fuel_limit_plus_100"), 10 * Interval);
    Tick();
    EXPECT_EQ(Station().WarehouseTotalCapacity(), 300);
    Station().CollectFuel();
    EXPECT_EQ(StoredFuel(), 280);
    EXPECT_EQ(Block().Capacity, 0);
}

TEST_F(FuelStationTest, PayingTakesFuelFromTheWarehouseOnlyWhenItIsThere) {
    LoadStation(1, 30, 5, Intervals(1), 50);
    events.clear();
    Station().PayFuel(20);
    EXPECT_EQ(StoredFuel(), 30);
    // Payment comes out of the warehouse and leaves the station alone, yet the capacity event is
    // raised. It carries 30 plus the overflow of 5.
    EXPECT_EQ(events, std::vector<std::string>{"capacity 35"});
    // One more than the 30 in stock is refused as a whole: no partial payment, just a log line
    // with both numbers.
    Station().PayFuel(31);
    EXPECT_EQ(StoredFuel(), 30);
    EXPECT_TRUE(
        log.Contains("FuelStationModel.PayFuel: Not enough fuel in warehouse. Amount requested: 31, "
                     "WarehouseStoredFuel: 30"));
}

TEST_F(FuelStationTest, TheFuelTrainsQueries) {
    LoadStation(1, 21, 4, TimeSpan::FromSeconds(0));
    EXPECT_EQ(Station().GetWagonCount(), 3);
    // The available fuel counts the overflow too: 21 + 4.
    EXPECT_EQ(Station().StationAvailableCapacity(), 25);
    EXPECT_FLOAT_EQ(Station().GetRefuelIntervalDuration(), static_cast<float>(Interval));
    // At the refuel time, to the second, the train leaves once.
    EXPECT_TRUE(Station().TrainShouldLeaveFuelStation());
    // The flag blocks a second departure at the same refuel time. Collecting from a full station
    // clears it, as an earlier test shows.
    Station().SetTrainLeftFuelStation();
    EXPECT_FALSE(Station().TrainShouldLeaveFuelStation());
}

// Fuel held, seconds until the next refill, and the expected seconds until the station is full.
struct FullRefuelCase {
    int capacity;
    int nextRefuelIn;
    float seconds;
};
// Prints a readable case in failure messages; a passed refuel time is put in words instead of as a
// negative number.
void PrintTo(const FullRefuelCase& c, std::ostream* os) {
    *os << "held_" << c.capacity
        << (c.nextRefuelIn < 0 ? std::string("_refuel_passed") : "_refuel_in_" + std::to_string(c.nextRefuelIn));
}
class FuelStationFullTest : public FuelStationTest, public ::testing::WithParamInterface<FullRefuelCase> {};

// The coming cycle is counted; each further one the unboosted capacity needs adds an interval.
TEST_P(FuelStationFullTest, SecondsToAFullStation) {
    LoadStation(1, GetParam().capacity, 0, TimeSpan::FromSeconds(GetParam().nextRefuelIn));
    // Holding 90, the coming refill is enough: 20 s. Holding 70, three refills are needed, the
    // coming one and two more: 20 + 2 * 3600 s. A full station still answers with the time to its
    // next refill, and a refuel time one second past gives -1 with no intervals added, although 50
    // is missing.
    EXPECT_FLOAT_EQ(Station().GetSecondsToFullRefuel(), GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(Cases, FuelStationFullTest,
                         ::testing::Values(FullRefuelCase{90, 20, 20.0f}, FullRefuelCase{70, 20, 20.0f + 2 * Interval},
                                           FullRefuelCase{100, 5, 5.0f}, FullRefuelCase{50, -1, -1.0f}));

TEST_F(FuelStationTest, TheFullRefuelTimeIsLogged) {
    LoadStation(1, 70, 0, TimeSpan::FromSeconds(20));
    // Called for its log line alone; the result is dropped. The multiplier of 2 is the number of
    // refills after the coming one.
    Station().GetSecondsToFullRefuel();
    EXPECT_TRUE(
        log.Contains("[REFUEL] FuelStationModel.GetTimeToFullRefuel: TimeLeftToNextRefuel: 20 + "
                     "intervalMultiplier: 2 * 3600"));
}

TEST_F(FuelStationTest, TheUpgradeRoadFillsTheStationAndKeepsTheOldFuelAsOverflow) {
    LoadStation(1, 25, 0, TimeSpan::FromSeconds(30));
    // The upgrade costs 800 money and takes 900 s. It goes through the command processor, as it
    // would from the game.
    context->CommandProcessor().Process(FuelStation::FuelStationUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 4200);
    EXPECT_EQ(Station().UpgradeFinishedAt(), now + TimeSpan::FromSeconds(900));
    EXPECT_EQ(events.back(), "started fueling_station");
    context->CommandProcessor().Process(FuelStation::FuelStationSpeedUpUpgradeInput{});
    // Speeding up ends the waiting time but does not raise the level, so the end event carries
    // none. The claim below does that.
    EXPECT_EQ(events.back(), "end empty");
    EXPECT_TRUE(Station().CanFinishUpgrade());
    // Copied now because the claim overwrites the capacity with the new level's 150 and moves the
    // old fuel to the overflow.
    const int capacityBefore = Block().Capacity;
    events.clear();
    Station().FinishUpgrade();
    EXPECT_EQ(Station().Level(), 2);
    EXPECT_EQ(Block().CapacityOverflow, capacityBefore);
    EXPECT_EQ(Block().Capacity, 150);
    EXPECT_EQ(Station().StationAvailableCapacity(), 150 + capacityBefore);
    // Without a boost the claimed station is full, so the refuel time is simply the moment of the
    // claim. Under a capacity boost it would be one interval later.
    EXPECT_EQ(Block().NextRefuelAt, now);
    EXPECT_EQ(Block().UpgradeFinishedAt, DateTime());
    EXPECT_EQ(Station().WarehouseTotalCapacity(), 300);
    // Order matters to listeners: the capacity event comes before the level event, and it reports
    // the station's own 150 without the overflow.
    EXPECT_EQ(events, (std::vector<std::string>{"capacity 150", "upgraded 2"}));
    // FinishUpgrade was called directly and its command still went out, so sending does not depend
    // on the command processor.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"FuelStation:Upgrade", "FuelStation:SpeedUpUpgrade",
                                                "FuelStation:FinishUpgrade"}));
}

TEST_F(FuelStationTest, GemsBuyTheUpgradeAndTheTimerAnnouncesItsEnd) {
    LoadStation(1, 25, 0, TimeSpan::FromSeconds(30));
    EXPECT_TRUE(Station().CanUpgrade());
    context->CommandProcessor().Process(FuelStation::FuelStationUpgradeForGemsInput{});
    // 200 - 40 gems; the money stays out of it.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 160);
    EXPECT_TRUE(Station().IsUpgrading());
    Advance(TimeSpan::FromSeconds(900));
    EXPECT_EQ(events.back(), "end empty");
    EXPECT_TRUE(Station().CanFinishUpgrade());
    // The timer announces the end but leaves the level at 1 until the claim.
    EXPECT_EQ(Station().Level(), 1);
}

TEST_F(FuelStationTest, AtTheLastLevelNothingIsPaidOrApplied) {
    LoadStation(3, 25, 0, TimeSpan::FromSeconds(30));
    EXPECT_FALSE(Station().HasAnotherLevel());
    EXPECT_FALSE(Station().CanUpgrade());
    // Both commands are turned down before payment and before sending, so the server hears nothing
    // of them.
    context->CommandProcessor().Process(FuelStation::FuelStationUpgradeInput{});
    context->CommandProcessor().Process(FuelStation::FuelStationFinishUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 5000);
    EXPECT_TRUE(Sent().empty());
    // A direct call skips the checks of the command path, so the model guards itself and logs the
    // missing next level.
    Station().BeginUpgrade();
    EXPECT_TRUE(log.Contains("FuelStationModel.BeginUpgrade: NextLevelDefinition is null"));
}

// Level 0 matches no level row. The capacity then counts as 0, so even a refuel time 30 s in the
// past adds nothing and the missing row causes no failure.
TEST_F(FuelStationTest, AStationWithoutALevelRowHoldsNothing) {
    LoadStation(0, 0, 0, TimeSpan::FromSeconds(-30));
    Tick();
    EXPECT_EQ(Station().Level(), 0);
    EXPECT_EQ(Station().StationTotalCapacity(), 0);
    EXPECT_EQ(Station().GetWagonCount(), 0);
    EXPECT_EQ(Block().Capacity, 0);
}

TEST_F(FuelStationTest, ALevelWithCyclesOfNoLengthRefillsNothingAndNeverHangs) {
    // The interval of this level is not positive, so stepping the refuel time forward by it would
    // never get past now. The model logs this and leaves the fuel at 20.
    LoadStation(9, 20, 0, TimeSpan::FromSeconds(-30));
    Tick();
    EXPECT_EQ(Block().Capacity, 20);
    EXPECT_TRUE(log.Contains("FuelStationModel.Refuel: the level's refuel interval is not positive"));
    EXPECT_EQ(Station().GetWagonCount(), 0);
    // Sets the clock 5 s before the refuel time without running a tick.
    now = Block().NextRefuelAt + TimeSpan::FromSeconds(-5);
    // Only the time to the coming refill is returned, as an interval without length adds nothing
    // to it.
    EXPECT_FLOAT_EQ(Station().GetSecondsToFullRefuel(), 5.0f);
}

} // namespace
} // namespace Game::Model::Testing
