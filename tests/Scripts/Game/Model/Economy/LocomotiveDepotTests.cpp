/*
 * Checks the locomotive depot: what its level rows grant, when an upgrade may start, and how it is
 * paid, timed, sped up and claimed. LoadDepot writes the depot and warehouse blocks and subscribes
 * an event log; the tests then use commands or direct calls and move the clock. An upgrade takes
 * two steps, since the end of the waiting time is announced first and the level changes only when
 * FinishUpgrade claims it. The tests follow both steps through the stock, the event lines and the
 * commands sent.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotCommands.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"

namespace Game::Model::Testing {
namespace {

using Identifiers::MaterialId;
using LocomotiveDepot::LocomotiveDepotEvents;
using LocomotiveDepot::LocomotiveDepotModel;
using System::TimeSpan;

// Owns the event lines and the log that writes them. The registered handlers keep a pointer to
// log_, so both live as long as the fixture.
class LocomotiveDepotTest : public EconomyTest {
protected:
    // The defaults describe a depot with no upgrade running and enough money and gems for the
    // first one. A test that is about the price passes its own amounts.
    void LoadDepot(int level, const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z", int money = 5000,
                   int gems = 100) {
        LoadWith({{"locomotive_depot", R"({"Level": )" + std::to_string(level) + R"(, "UpgradeFinishedAt": ")" +
                                           upgradeFinishedAt + R"("})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                                    std::to_string(money) + R"(}, {"DefinitionId": "gem", "Amount": )" +
                                    std::to_string(gems) + "}]}"}});
        // Subscribed once loading is over, so the log starts with what the test itself causes.
        auto* bus = context->EventAggregator();
        bus->Register<LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnEnd>(&log_));
        bus->Register<LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnUpgraded>(&log_));
        bus->Register<Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnStarted>(&log_));
    }
    LocomotiveDepotModel& Depot() { return *context->Get<LocomotiveDepotModel>(); }
    Warehouse::WarehouseModel& Stock() { return *context->Get<Warehouse::WarehouseModel>(); }

    // Writes each event as one line of text, which lets a test compare contents and order in one
    // step.
    struct EventLog {
        std::vector<std::string>* lines;
        void OnEnd(const LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent& e) {
            // The level pointer is null when the timer or a speed-up ends the wait, hence the two
            // wordings.
            lines->push_back(std::string("end ") + (e.Level ? "with level" : "empty"));
        }
        void OnUpgraded(const LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent& e) {
            // Read without a check, since an upgraded event must carry the level that was reached.
            lines->push_back("upgraded " + std::to_string(e.Level->Level));
        }
        void OnStarted(const Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& e) {
            lines->push_back("started " + e.BuildingId.Id());
        }
    };
    std::vector<std::string> events;
    EventLog log_{&events};
};

TEST_F(LocomotiveDepotTest, TheLevelRowsDecideRailsAndRegeneration) {
    LoadDepot(2);
    EXPECT_EQ(Depot().GetLevel(), 2);
    EXPECT_EQ(Depot().GetMaxAvailableRails(), 3);
    EXPECT_EQ(Depot().RegeneratedDurabilityPerHour(), 60);
    // 3600 s divided by 60 points an hour gives one point a minute.
    EXPECT_FLOAT_EQ(Depot().GetSecondsToGenerateOneDurability(), 60.0f);
    EXPECT_EQ(Depot().NextLevelDefinition()->Level, 3);
    EXPECT_TRUE(Depot().HasAnotherLevel());
}

// With 0 points an hour the time per point is infinite, not 0. A caller that compares or divides
// by it then sees no progress, whereas 0 would mean instant repair.
TEST_F(LocomotiveDepotTest, ALevelWithoutRegenerationTakesForeverPerPoint) {
    LoadDepot(1);
    EXPECT_TRUE(std::isinf(Depot().GetSecondsToGenerateOneDurability()));
}

TEST_F(LocomotiveDepotTest, AtTheLastLevelThereIsNothingToUpgrade) {
    LoadDepot(3);
    // Two ways to ask for the next level: this one answers null at the end of the table, while
    // GetNextLevelDefinition throws. Use the second only after HasAnotherLevel has said yes.
    EXPECT_EQ(Depot().NextLevelDefinition(), nullptr);
    EXPECT_FALSE(Depot().HasAnotherLevel());
    EXPECT_FALSE(Depot().CanUpgrade());
    EXPECT_THROW(Depot().GetNextLevelDefinition(), ::Definitions::DefinitionNotFoundException);
    // Called directly, it logs the missing level and returns without raising the started event.
    Depot().BeginUpgrade();
    EXPECT_TRUE(log.Contains("LocomotiveDepotModel.BeginUpgrade: NextLevelDefinition is null"));
    EXPECT_TRUE(events.empty());
}

// Level 9 has no row. The row pointer is null, and the derived values fall back to 0 rails, 0
// regeneration and an infinite time per point, so callers of those need no check of their own.
TEST_F(LocomotiveDepotTest, ALevelMissingFromTheTableLeavesNoRailsAndNoRegeneration) {
    LoadDepot(9);
    EXPECT_EQ(Depot().LevelDefinition(), nullptr);
    EXPECT_EQ(Depot().GetMaxAvailableRails(), 0);
    EXPECT_EQ(Depot().RegeneratedDurabilityPerHour(), 0);
    EXPECT_TRUE(std::isinf(Depot().GetSecondsToGenerateOneDurability()));
    EXPECT_FALSE(Depot().HasAnotherLevel());
}

TEST_F(LocomotiveDepotTest, CanUpgradeAsksThePriceAndTheEraYear) {
    // One short of the price of 500.
    LoadDepot(1, "0001-01-01T00:00:00Z", 499);
    EXPECT_FALSE(Depot().CanUpgrade());
    Stock().Add(MaterialId("money"), 1);
    EXPECT_TRUE(Depot().CanUpgrade());
    // The price is covered now, so the refusal below comes from the era year alone.
    Eras().aheadYears = {"1931"};
    EXPECT_FALSE(Depot().CanUpgrade());
}

TEST_F(LocomotiveDepotTest, TheUpgradeRoadWithMaterials) {
    LoadDepot(1);
    context->CommandProcessor().Process(LocomotiveDepot::LocomotiveDepotUpgradeInput{});
    // The price of 500 is taken at the start, not at the claim.
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 4500);
    EXPECT_EQ(Depot().UpgradeFinishedAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_TRUE(Depot().IsUpgrading());
    EXPECT_EQ(events, std::vector<std::string>{"started locomotive_depot"});
    // Moves the clock exactly to the finish time, which is enough for the timer to fire.
    Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(events, (std::vector<std::string>{"started locomotive_depot", "end empty"}));
    EXPECT_TRUE(Depot().CanFinishUpgrade());
    // The wait is over, but the depot keeps its old level and its rails until the claim.
    EXPECT_EQ(Depot().GetLevel(), 1);
    Depot().FinishUpgrade();
    EXPECT_EQ(Depot().GetLevel(), 2);
    // The claim resets the finish time to the zero date, so the same upgrade cannot be claimed
    // twice.
    EXPECT_EQ(Depot().UpgradeFinishedAt(), System::DateTime());
    EXPECT_EQ(Depot().LevelDefinition()->RailsCount, 3);
    EXPECT_EQ(events.back(), "upgraded 2");
    std::vector<std::string> sent;
    for (const auto& command : network.sent) sent.push_back(command.Name);
    // Start and claim are sent. The end of the timer in between is a local event and sends
    // nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{"LocomotiveDepot:Upgrade", "LocomotiveDepot:FinishUpgrade"}));
}

TEST_F(LocomotiveDepotTest, ASpeedUpPaysTheWholeSecondsLeftAndWaitsForTheClaim) {
    LoadDepot(1);
    context->CommandProcessor().Process(LocomotiveDepot::LocomotiveDepotUpgradeForGemsInput{});
    // The gem upgrade costs 25 of the 100 gems; the wait stays the same 600 s.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 75);
    // 584.9 s left: 584 whole seconds cost 19 gems (585 would cost 20).
    Advance(TimeSpan::FromMilliseconds(15100));
    context->CommandProcessor().Process(LocomotiveDepot::LocomotiveDepotSpeedUpUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 56);
    // The speed-up moves the depot straight to the claimable state, announced just like a timer
    // that has run out.
    EXPECT_FALSE(Depot().IsUpgrading());
    EXPECT_TRUE(Depot().CanFinishUpgrade());
    EXPECT_EQ(Depot().GetLevel(), 1);
    EXPECT_EQ(events.back(), "end empty");
    // Nothing is left on the scheduler.
    events.clear();
    // 700 s go past the original finish time. A timer left armed by the start would announce the
    // end a second time.
    Advance(TimeSpan::FromSeconds(700));
    EXPECT_TRUE(events.empty());
}

TEST_F(LocomotiveDepotTest, StartUpRearmsAPendingTimerAndNotAPassedOne) {
    // The upgrade comes from the saved block, not from a command, so start-up itself has to arm
    // the timer.
    LoadDepot(1, Iso(now + TimeSpan::FromSeconds(30)));
    EXPECT_TRUE(Depot().IsUpgrading());
    Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(events, std::vector<std::string>{"end empty"});
}

// Readiness follows from comparing the finish time with the clock and needs no event. Since the
// time passed before the start, no timer is armed and no end is announced.
TEST_F(LocomotiveDepotTest, AFinishTimeThatPassedWhileClosedIsReadyAtOnce) {
    LoadDepot(1, Iso(now - TimeSpan::FromSeconds(30)));
    EXPECT_TRUE(Depot().CanFinishUpgrade());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(events.empty());
}

// Read as an ordinary past date, the epoch would make an upgrade claimable that was never started.
TEST_F(LocomotiveDepotTest, TheUnixEpochIsNoUpgradeLikeTheZeroDate) {
    LoadDepot(1, "1970-01-01T00:00:00Z");
    EXPECT_FALSE(Depot().CanFinishUpgrade());
    EXPECT_FALSE(Depot().IsUpgrading());
}

TEST_F(LocomotiveDepotTest, TheBuildingViewReadsTheModelAnew) {
    LoadDepot(1);
    // The view is kept by reference across the upgrade below, and its later answers show the new
    // state. It reads the model on each call and stores no copy.
    const Trainyard::IUpgradableBuildingModel& view = Depot().BuildingView();
    EXPECT_EQ(view.LevelDefinition().Level, 1);
    const auto next = view.NextLevelDefinition();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->UpgradeDuration, 600);
    // The price lists answer by material, so the money price and the gem price are read the same
    // way.
    EXPECT_EQ(next->UpgradePrice.GetMaterialAmount(MaterialId("money")), 500);
    EXPECT_EQ(next->GemPrice.GetMaterialAmount(MaterialId("gem")), 25);
    context->CommandProcessor().Process(LocomotiveDepot::LocomotiveDepotUpgradeInput{});
    EXPECT_TRUE(view.IsUpgrading());
    EXPECT_EQ(view.UpgradeFinishedAt(), Depot().UpgradeFinishedAt());
    // The warehouse offers a building view as well, so code written for one building can serve
    // both.
    EXPECT_EQ(Stock().BuildingView().LevelDefinition().LevelId, 1);
}

} // namespace
} // namespace Game::Model::Testing
