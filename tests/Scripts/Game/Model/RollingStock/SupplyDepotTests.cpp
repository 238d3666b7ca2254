// The supply depot over the fixture's level table: the unlock, the timed upgrade on the server
// clock, the gem speed-up and the claim, and the refusals past the last level.
#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotCommands.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace SupplyDepot;
using System::TimeSpan;

// Puts one stored supply depot into the cargo road's world and records the four events that its
// upgrade raises. Tests drive the model through command inputs or direct calls, then check the
// stock, the stored end time, the sent commands and the order of names in `events`.
class SupplyDepotTest : public SecondHalfTest {
protected:
    // The block is loaded before the recorders register, so `events` holds only what is raised
    // after the load. Recorders belong to the current application, so this has to run again after
    // SetUpFresh, which drops them.
    void LoadWith(const std::string& block) {
        LoadAll({{"supply_depot", block}});
        Record<SupplyDepotEvents::SupplyDepotChangedEvent>("changed");
        Record<SupplyDepotEvents::SupplyDepotUpgradeEndEvent>("end");
        Record<SupplyDepotEvents::SupplyDepotUpgradedEvent>("upgraded");
        Record<Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>("started");
    }
    // Builds the stored block of supply_depot_1. The default end time is tick 0, which the model
    // reads as no upgrade, so a test passes `finishedAt` only when it needs a running or ended
    // one.
    static std::string AtLevel(const std::string& level, const std::string& finishedAt = "0001-01-01T00:00:00Z") {
        return R"({"Definition": "supply_depot_1", "LevelDefinitionId": ")" + level + R"(", "UpgradeFinishedAt": ")" +
               finishedAt + R"("})";
    }
};

TEST_F(SupplyDepotTest, UnlockTakesTheLowestLevelOfTheWholeTable) {
    // A block with neither a definition nor a level is a locked depot, not an error.
    LoadWith(R"({"UpgradeFinishedAt": "0001-01-01T00:00:00Z"})");
    EXPECT_EQ(SupplyDepots().LevelDefinition(), nullptr) << "locked";
    EXPECT_FALSE(SupplyDepots().CanUpgrade());
    // The input names no depot and the sent command carries no data, so the model itself must pick
    // both the depot and its starting level.
    context->CommandProcessor().Process(SupplyDepotUnlockInput{});
    // The first row of the table is another depot's level 5, and this depot's level 1 comes before
    // its level 0.
    EXPECT_EQ(SupplyDepots().GetData().Definition, SupplyDepotId("supply_depot_1"));
    EXPECT_EQ(SupplyDepots().GetData().LevelDefinitionId, SupplyDepotLevelId("sd1_l0"));
    // Asserted rather than expected because the next line dereferences the pointer.
    ASSERT_NE(SupplyDepots().NextLevelDefinition(), nullptr);
    EXPECT_EQ(SupplyDepots().NextLevelDefinition()->IdRaw, "sd1_l1");
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
    ASSERT_EQ(network.Lines(), std::vector<std::string>{"SupplyDepot:Unlock {}"});
}

TEST_F(SupplyDepotTest, AnUpgradeRunsOnItsTimerAndIsClaimedLevelByLevel) {
    LoadWith(AtLevel("sd1_l0"));
    Economy().stock["coal"] = 50;
    EXPECT_TRUE(SupplyDepots().CanUpgrade());
    context->CommandProcessor().Process(SupplyDepotUpgradeInput{});
    // The upgrade to level 1 costs 40 coal, taken when it starts: 50 - 40 = 10.
    EXPECT_EQ(Economy().Amount("coal"), 10);
    EXPECT_EQ(SupplyDepots().UpgradeFinishedAt(), Start().AddSeconds(600));
    EXPECT_TRUE(SupplyDepots().IsUpgrading());
    EXPECT_FALSE(SupplyDepots().CanFinishUpgrade());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "changed"}));

    events.clear();
    // The timer lasts 600 s, so 599 s and then 1 s test both sides of the boundary. At exactly 600
    // s the depot stops upgrading and becomes claimable.
    Advance(TimeSpan::FromSeconds(599));
    EXPECT_TRUE(events.empty());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(events, std::vector<std::string>{"end"}) << "the end timer fires once, at the end";
    EXPECT_FALSE(SupplyDepots().IsUpgrading()) << "the end equals the server time";
    EXPECT_TRUE(SupplyDepots().CanFinishUpgrade());

    events.clear();
    // The level changes only here. Until the claim, an ended upgrade keeps its end time; claiming
    // moves the depot to level 1 and resets that time to tick 0.
    SupplyDepots().FinishUpgrade();
    EXPECT_EQ(SupplyDepots().LevelDefinition()->IdRaw, "sd1_l1");
    EXPECT_EQ(SupplyDepots().GetData().LevelDefinitionId, SupplyDepotLevelId("sd1_l1"));
    EXPECT_EQ(SupplyDepots().UpgradeFinishedAt().Ticks(), 0);
    EXPECT_EQ(SupplyDepots().NextLevelDefinition()->IdRaw, "sd1_l2");
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "upgraded"}));
    // Level 2 asks for a year the player has not visited.
    Economy().stock["coal"] = 100;
    EXPECT_FALSE(SupplyDepots().CanUpgrade());
}

TEST_F(SupplyDepotTest, ASpeedUpPaysGemsForTheWholeSecondsLeft) {
    LoadWith(AtLevel("sd1_l0"));
    Economy().stock["gem"] = 100;
    context->CommandProcessor().Process(SupplyDepotUpgradeForGemsInput{});
    // Paying 12 gems (100 - 12) replaces the coal but not the wait: the timer still runs, which is
    // why a speed-up can follow.
    EXPECT_EQ(Economy().Amount("gem"), 88) << "the gem price of the next level";
    // 524.9 s left price as 524 s (17 gems), not as 525 s (18).
    now = SupplyDepots().UpgradeFinishedAt() - TimeSpan::FromSeconds(524.9);
    events.clear();
    context->CommandProcessor().Process(SupplyDepotSpeedUpUpgradeInput{});
    const std::int32_t price =
        ::Definitions::DefinitionExtensions::GetGemSpeedUpCost(context->RequireDefinitions(), 524);
    // Keeps the check meaningful: if 524 s and 525 s cost the same, rounding up would pass
    // unnoticed. With 17 gems for 524 s, the stock ends at 88 - 17 = 71.
    EXPECT_NE(price, ::Definitions::DefinitionExtensions::GetGemSpeedUpCost(context->RequireDefinitions(), 525));
    EXPECT_EQ(Economy().Amount("gem"), 88 - price);
    // A speed-up pulls the end time to the present rather than clearing it, so the level still has
    // to be claimed.
    EXPECT_EQ(SupplyDepots().UpgradeFinishedAt(), now);
    EXPECT_TRUE(SupplyDepots().CanFinishUpgrade());
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_EQ(network.sent.back().Name, "SupplyDepot:SpeedUpUpgrade");
}

TEST_F(SupplyDepotTest, PastTheLastLevelNothingIsChargedNorSent) {
    LoadWith(AtLevel("sd1_l2"));
    Economy().stock["coal"] = 500;
    Economy().stock["gem"] = 500;
    EXPECT_EQ(SupplyDepots().NextLevelDefinition(), nullptr);
    EXPECT_FALSE(SupplyDepots().CanUpgrade());
    // Drops anything sent so far, so the empty check below covers just the three refused commands.
    network.sent.clear();
    context->CommandProcessor().Process(SupplyDepotUpgradeInput{});
    context->CommandProcessor().Process(SupplyDepotUpgradeForGemsInput{});
    context->CommandProcessor().Process(SupplyDepotFinishUpgradeInput{});
    EXPECT_EQ(Economy().Amount("coal"), 500);
    EXPECT_EQ(Economy().Amount("gem"), 500);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(SupplyDepots().LevelDefinition()->IdRaw, "sd1_l2");
    // Calls the model directly, past the command inputs, to show that it also refuses by itself:
    // it logs the current level's id and leaves the end time at tick 0.
    SupplyDepots().BeginUpgrade();
    EXPECT_TRUE(log.Contains("Cant upgrade supply depot to next level sd1_l2"));
    EXPECT_EQ(SupplyDepots().UpgradeFinishedAt().Ticks(), 0);
}

TEST_F(SupplyDepotTest, StoredEndTimes) {
    // The two flags are never both true. Both are false when no upgrade is stored, so an end time
    // in the past is not enough to allow a claim: the epoch is past too.
    struct Case {
        const char* Name;
        const char* FinishedAt;
        bool Upgrading;
        bool CanFinish;
    };
    const Case cases[] = {
        {"the epoch is no upgrade", "1970-01-01T00:00:00Z", false, false},
        {"tick 0 is no upgrade", "0001-01-01T00:00:00Z", false, false},
        {"ended while the game was closed", "2026-03-10T09:00:00Z", false, true},
        {"ends now", "2026-03-10T10:00:00Z", false, true},
        {"still running", "2026-03-10T10:05:00Z", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadWith(AtLevel("sd1_l0", c.FinishedAt));
        EXPECT_EQ(SupplyDepots().IsUpgrading(), c.Upgrading);
        EXPECT_EQ(SupplyDepots().CanFinishUpgrade(), c.CanFinish);
        // One second is enough to expose a late end event for the cases already over, yet far
        // short of the 300 s left in the running case.
        Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(events.empty()) << "an end already past at start raises no end event";
        // Each case loads into its own application. The reset comes last because the first case
        // uses the one the fixture set up.
        SetUpFresh();
    }
}

} // namespace
} // namespace Game::Model::Testing
