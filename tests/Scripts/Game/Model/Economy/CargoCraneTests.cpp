/*
 * Exercises the cargo crane: its level table, the reservation and release of rails, the time to
 * handle a train, the wagons that fit on the platform, and the upgrade from payment to the new
 * level. LoadCrane fills the crane, locomotive and warehouse blocks and registers the event log,
 * so it has to run before the other helpers are used. Tests then act through the command processor
 * or straight on the model, and compare model state, stock, recorded network commands and event
 * lines. Time moves only through the fixture's clock, which drives both the rail holds and the
 * upgrade timer.
 */
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"

namespace Game::Model::Testing {
namespace {

using CargoCrane::CargoCraneModel;
using CargoCrane::CargoCraneModelEvent;
using Identifiers::LocomotiveReferenceId;
using Identifiers::MaterialId;
using Identifiers::RailId;
using System::DateTime;
using System::TimeSpan;

// A reserved rail has this far-off AvailableFrom, so that a comparison with the clock keeps it
// taken until a release writes a real time.
const DateTime Held(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc);
// LoadedAt and UnloadedAt carry this value right after a reservation, before the train was
// handled. As an upgrade end it means that no upgrade exists.
const DateTime Epoch(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);

class CargoCraneTest : public EconomyTest {
protected:
    // The defaults give a crane with no rails, no pending upgrade and no locomotives. The stock is
    // fixed at 5000 money and 200 gems, and the price checks below count from these amounts.
    void LoadCrane(int level, const std::string& rails = "[]",
                   const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z",
                   const std::string& locomotives = "[]") {
        LoadWith({{"cargo_crane", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Rails": )" + rails +
                                      R"(, "UpgradeFinishedAt": ")" + upgradeFinishedAt + R"("})"},
                  {"locomotive", R"({"Locomotives": )" + locomotives + "}"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000},
                                   {"DefinitionId": "gem", "Amount": 200}]})"}});
        auto* bus = context->EventAggregator();
        bus->Register<CargoCraneModelEvent::CargoCraneUpgradeEndEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnEnd>(&log_));
        bus->Register<CargoCraneModelEvent::CargoCraneUpgradedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnUpgraded>(&log_));
        bus->Register<Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>(
            Quarrowe::Common::MakeHandler<&EventLog::OnStarted>(&log_));
    }
    CargoCraneModel& Crane() { return *context->Get<CargoCraneModel>(); }
    Warehouse::WarehouseModel& Stock() { return *context->Get<Warehouse::WarehouseModel>(); }
    // Goes through the command processor rather than the model, so a reservation also shows up in
    // network.sent. The point is passed on as a pointer and must outlive the call.
    void Reserve(const std::string& rail, const std::string& locomotive, const std::string& job = "",
                 Trainyard::RailPoint* point = nullptr) {
        CargoCrane::CargoCraneReserveRailInput input;
        input.RailId = RailId(rail);
        input.LocomotiveReference = LocomotiveReferenceId(locomotive);
        // Without a job id JobData stays unset, which is how a reservation without a job is made.
        if (!job.empty()) {
            input.JobData.emplace();
            input.JobData->DefinitionId = Identifiers::JobId(job);
        }
        input.RailPoint = Locomotive::RailPointReference(point);
        context->CommandProcessor().Process(input);
    }
    // Lists commands in the order they were recorded, whether or not they were marked for
    // immediate sending.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    struct EventLog {
        std::vector<std::string>* lines;
        // The level in the end event may be null, so it is tested before the line is written. The
        // upgraded event below is read without such a test and must carry its level.
        void OnEnd(const CargoCraneModelEvent::CargoCraneUpgradeEndEvent& e) {
            lines->push_back(std::string("end ") + (e.Level ? "with level" : "empty"));
        }
        void OnUpgraded(const CargoCraneModelEvent::CargoCraneUpgradedEvent& e) {
            lines->push_back("upgraded " + std::to_string(e.Level->Level));
        }
        void OnStarted(const Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& e) {
            lines->push_back("started " + e.BuildingId.Id());
        }
    };
    // One list for the three event types, so tests can check the last line or the whole sequence.
    std::vector<std::string> events;
    EventLog log_{&events};
};

// A locomotive record that pulls two hoppers of length 12.5 and one of 14 behind basic hoppers.
constexpr const char* TrainLocomotive = R"([{"DefinitionId": "loco_1", "Reference": "loco_a", "WasSpedUp": true,
    "BasicWagonLevelDefinitionId": "hopper_level_1",
    "Wagons": [{"DefinitionId": "hopper_basic_1", "Amount": 2}, {"DefinitionId": "hopper_large", "Amount": 1}]},
    {"DefinitionId": "loco_1", "Reference": "loco_b", "WasSpedUp": true}])";

// The figures are those of level 2, and the next level comes from the same table, so changing its
// rows changes these expectations.
TEST_F(CargoCraneTest, TheLevelRowDecidesRailsSpeedAndPlatform) {
    LoadCrane(2);
    EXPECT_EQ(Crane().Level(), 2);
    EXPECT_EQ(Crane().GetCurrentCraneLevelId(), Identifiers::CargoCraneLevelId(2));
    EXPECT_EQ(Crane().GetMaxAvailableCraneRails(), 3);
    EXPECT_EQ(Crane().GetMaxAvailableMainRails(), 2);
    EXPECT_FLOAT_EQ(Crane().GetPeronLenght(), 50.0f);
    EXPECT_EQ(Crane().NextLevelDefinition()->Level, 3);
    EXPECT_TRUE(Crane().HasAnotherLevel());
}

// A stored level without a row gives a null definition. The queries then answer 0 or false instead
// of failing.
TEST_F(CargoCraneTest, ALevelMissingFromTheTableLeavesNoRails) {
    LoadCrane(9);
    EXPECT_EQ(Crane().LevelDefinition(), nullptr);
    EXPECT_EQ(Crane().GetMaxAvailableCraneRails(), 0);
    EXPECT_EQ(Crane().GetTotalManipulationTimeWithTrain(4), 0);
    EXPECT_FALSE(Crane().HasAnotherLevel());
}

TEST_F(CargoCraneTest, CreatingARailTwiceKeepsTheFirst) {
    LoadCrane(1);
    EXPECT_TRUE(Crane().CreateCraneRail("1"));
    EXPECT_TRUE(Crane().CreateCraneRail("2"));
    // The repeated id is refused with false and adds no entry, so the count stays at 2. A new rail
    // has no train and the default time, which makes it free from the start.
    EXPECT_FALSE(Crane().CreateCraneRail("1"));
    ASSERT_EQ(Crane().GetCraneRailCount(), 2);
    EXPECT_EQ(Crane().GetCraneRails()[0]->Id, RailId("1"));
    EXPECT_EQ(Crane().GetCraneRails()[0]->AvailableFrom, DateTime());
    EXPECT_FALSE(Crane().GetCraneRails()[0]->Train.has_value());
    EXPECT_EQ(Crane().GetCraneRail("2"), RailId("2"));
    EXPECT_EQ(Crane().GetCraneRail("3"), std::nullopt);
}

TEST_F(CargoCraneTest, AReservationHoldsTheRailUntilItsRelease) {
    // The rail was released a minute ago by another train: a reservation holds it at once.
    LoadCrane(1, R"([{"Id": "1", "Train": null, "AvailableFrom": ")" + Iso(now - TimeSpan::FromSeconds(60)) +
                     R"("}, {"Id": "2", "Train": null, "AvailableFrom": "0001-01-01T00:00:00Z"}])");
    // Taken before the reservation on purpose: the later checks read the changes through this
    // pointer, which shows that the model hands out the live rail and not a copy.
    const auto shared = Crane().GetCraneRailData(RailId("1"));
    Reserve("1", "loco_a");
    EXPECT_EQ(Crane().GetCargoRailIdByReferenceId(LocomotiveReferenceId("loco_a")), RailId("1"));
    EXPECT_TRUE(Crane().IsLocomotiveOnUnloadPoint(LocomotiveReferenceId("loco_a")));
    ASSERT_TRUE(shared->Train.has_value());
    EXPECT_EQ(shared->Train->LocomotiveReference, LocomotiveReferenceId("loco_a"));
    EXPECT_EQ(shared->Train->LoadedAt, Epoch);
    EXPECT_EQ(shared->Train->UnloadedAt, Epoch);
    EXPECT_EQ(shared->AvailableFrom, Held);
    EXPECT_EQ(Crane().GetCargoRailDataByReferenceId(LocomotiveReferenceId("loco_a")), shared);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CargoCrane:ReserveRail"});

    Advance(TimeSpan::FromSeconds(5));
    // Release clears the train and writes the current time, 5 s after the reservation, in place of
    // the far-off hold.
    Crane().ReleaseRail(RailId("1"));
    EXPECT_FALSE(Crane().IsLocomotiveOnUnloadPoint(LocomotiveReferenceId("loco_a")));
    EXPECT_FALSE(shared->Train.has_value());
    EXPECT_EQ(shared->AvailableFrom, now);
}

TEST_F(CargoCraneTest, ASecondReservationReplacesTheFirstAndAnUnknownRailChangesNothing) {
    LoadCrane(1, R"([{"Id": "1", "AvailableFrom": "0001-01-01T00:00:00Z"}])");
    Reserve("1", "loco_a");
    // Reserving a taken rail is no error: loco_b takes over and loco_a loses its place without a
    // release.
    Reserve("1", "loco_b");
    EXPECT_FALSE(Crane().IsLocomotiveOnUnloadPoint(LocomotiveReferenceId("loco_a")));
    EXPECT_EQ(Crane().GetCargoRailIdByReferenceId(LocomotiveReferenceId("loco_b")), RailId("1"));
    // No rail 7 exists. Reserving or releasing it neither creates a rail nor touches rail 1, which
    // stays held for loco_b.
    Reserve("7", "loco_a");
    Crane().ReleaseRail(RailId("7"));
    EXPECT_EQ(Crane().GetCraneRailCount(), 1);
    EXPECT_EQ(Crane().GetCraneRails()[0]->AvailableFrom, Held);
}

TEST_F(CargoCraneTest, ARailHeldUntilATimePassedIsNoLongerTheLocomotives) {
    LoadCrane(1, R"([{"Id": "1", "Train": {"LocomotiveReference": "loco_a", "LoadedAt": "1970-01-01T00:00:00Z",
                      "UnloadedAt": "1970-01-01T00:00:00Z"}, "AvailableFrom": ")" +
                     Iso(now + TimeSpan::FromSeconds(10)) + R"("}])");
    EXPECT_EQ(Crane().GetCargoRailIdByReferenceId(LocomotiveReferenceId("loco_a")), RailId("1"));
    // The train is still stored on the rail, but the lookup also compares AvailableFrom with the
    // clock. At exactly that time the rail no longer counts as the locomotive's.
    Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Crane().GetCargoRailIdByReferenceId(LocomotiveReferenceId("loco_a")), std::nullopt);
}

// Pairs the reserved job with the WasSpedUp value expected afterwards.
struct SpedUpCase {
    const char* job;
    bool spedUpAfter;
};
// gtest finds this by argument-dependent lookup and prints the job id in its messages instead of
// the raw bytes of the struct.
void PrintTo(const SpedUpCase& c, std::ostream* os) { *os << (*c.job != '\0' ? c.job : "no_job"); }
class CargoCraneJobTest : public CargoCraneTest, public ::testing::WithParamInterface<SpedUpCase> {};

// loco_a is loaded with WasSpedUp set to true, so only the cases that expect false show a change.
// Exchange and raw ore jobs, an unknown job and no job at all leave the flag alone.
TEST_P(CargoCraneJobTest, OnlyACargoJobClearsTheSpedUpFlag) {
    LoadCrane(1, R"([{"Id": "1"}])", "0001-01-01T00:00:00Z", TrainLocomotive);
    Reserve("1", "loco_a", GetParam().job);
    EXPECT_EQ(
        context->Get<Locomotive::LocomotiveModel>()->GetLocomotiveData(LocomotiveReferenceId("loco_a"))->WasSpedUp,
        GetParam().spedUpAfter);
}
INSTANTIATE_TEST_SUITE_P(Jobs, CargoCraneJobTest,
                         ::testing::Values(SpedUpCase{"job_story_1", false}, SpedUpCase{"job_coal_1", false},
                                           SpedUpCase{"job_exchange_1", true}, SpedUpCase{"job_ore_raw", true},
                                           SpedUpCase{"no_such_job", true}, SpedUpCase{"", true}));

// The locomotive list is empty, so there is no record whose flag could be cleared. The missing
// record must not stop the rail from being held.
TEST_F(CargoCraneTest, AReservationForALocomotiveNobodyOwnsStillHoldsTheRail) {
    LoadCrane(1, R"([{"Id": "1"}])");
    Reserve("1", "stranger", "job_story_1");
    EXPECT_EQ(Crane().GetCargoRailIdByReferenceId(LocomotiveReferenceId("stranger")), RailId("1"));
}

TEST_F(CargoCraneTest, TheReservationMarksTheRailPoint) {
    LoadCrane(1, R"([{"Id": "1"}])");
    Trainyard::RailPoint point;
    point.RailId = "1";
    // The command works on this very object, so the mark can be read from the local afterwards.
    Reserve("1", "loco_a", "job_story_1", &point);
    EXPECT_TRUE(point.IsReserved());
    // Queued, not sent at once; the rail point travels as its rail id only.
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_FALSE(network.sent[0].SendImmediately);
    const auto& parameters = network.sent[0].Parameters;
    EXPECT_EQ(parameters["RailId"], "1");
    EXPECT_EQ(parameters["LocomotiveReference"], "loco_a");
    EXPECT_EQ(parameters["JobData"]["DefinitionId"], "job_story_1");
    // The pointer itself cannot be sent, so the parameter holds the value of point.RailId.
    EXPECT_EQ(parameters["RailPoint"], "1");
}

TEST_F(CargoCraneTest, ManipulationTimeFollowsTheRateAndItsBoost) {
    struct Case {
        int level;
        int wagons;
        int seconds;
        float exact;
    };
    LoadCrane(1);
    auto& definitions = context->RequireDefinitions();
    // The exact times follow from the seconds per wagon of each level: 7 * 5 = 35, 3 * 2.5 = 7.5
    // and 1 * 1.25 = 1.25. No wagons take no time.
    for (const Case& c : {Case{1, 7, 35, 35.0f}, Case{2, 3, 8, 7.5f}, Case{1, 0, 0, 0.0f}, Case{3, 1, 1, 1.25f}}) {
        SCOPED_TRACE(c.wagons);
        const auto row = definitions.Get<::Definitions::CargoCraneLevelDefinition>(c.level);
        // This overload takes its rate from the given row and keeps fractions, so other levels can
        // be checked while the crane stays at level 1.
        EXPECT_FLOAT_EQ(Crane().GetTotalManipulationTimeWithTrain(*row, c.wagons), c.exact);
    }
    EXPECT_EQ(Crane().GetTotalManipulationTimeWithTrain(7), 35);
    // 200 % of the rate halves the time.
    Boosts().Add(Identifiers::BoostId("crane_double"), 60);
    // 35 s at double rate are 17.5 s, and the overload for the current level returns whole
    // seconds, rounded up to 18 here.
    EXPECT_EQ(Crane().GetTotalManipulationTimeWithTrain(7), 18);
    EXPECT_EQ(Crane().GetTotalManipulationTimeWithTrain(0), 0);
}

class CargoCraneDetachTest : public CargoCraneTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(CargoCraneDetachTest, AutomaticDetachHoldsBelowTheTutorialLevel) {
    LoadCrane(GetParam().first);
    EXPECT_EQ(Crane().IsAutoDetachEnabled(), GetParam().second);
}
// Level 1 still detaches by itself, and from level 2 on the automatic detach is off.
INSTANTIATE_TEST_SUITE_P(Levels, CargoCraneDetachTest,
                         ::testing::Values(std::pair{1, true}, std::pair{2, false}, std::pair{3, false}));

// Level 1 detaches with the usual setting, so the false here comes from the changed setting and
// not from the level.
TEST_F(CargoCraneTest, WithoutTheDetachSettingNoLevelDetachesByItself) {
    UseSetting("tutorial", "auto_detach_to_cargo_crane_level", "");
    LoadCrane(1);
    EXPECT_FALSE(Crane().IsAutoDetachEnabled());
}

TEST_F(CargoCraneTest, WagonsOnThePlatform) {
    ::Definitions::WagonDefinition eight, none;
    // Only the length matters for the count, so the two default wagons are built by hand instead
    // of read from the table.
    eight.Length = 8;
    none.Length = 0;
    using W = std::vector<WagonDepot::WagonData>;
    struct Case {
        const char* name;
        float peron;
        W advanced;
        const ::Definitions::WagonDefinition* fallback;
        int count;
    };
    const Identifiers::WagonId basic("hopper_basic_1"), large("hopper_large");
    LoadCrane(1);
    auto& definitions = context->RequireDefinitions();
    // Advanced wagons are placed first and defaults of 8 fill the rest. Two of 12.5 leave 15 of
    // 40, room for one default: 3. One of 14 leaves 26, so two of the five basics fit: 3. On 20,
    // one basic leaves 7.5, too little for the large one or a default: 1. Five defaults fill 40
    // exactly, so an exact fit counts. Length 0 is taken as 9, giving 4 on 40, and without that
    // rule the division or loop would have no end.
    for (const Case& c : {
             Case{"two advanced then defaults", 40, W{{basic, 2}}, &eight, 3},
             Case{"a later entry takes what is left", 40, W{{large, 1}, {basic, 5}}, &eight, 3},
             Case{"an entry longer than what is left is skipped", 20, W{{basic, 1}, {large, 1}}, &eight, 1},
             Case{"an entry of no wagons places none", 40, W{{basic, 0}}, &eight, 5},
             Case{"a default wagon of length 0 counts as 9", 40, W{}, &none, 4},
             Case{"a platform shorter than the first advanced wagon", 10, W{{basic, 1}}, &eight, 1},
             Case{"nothing fits", 5, W{{basic, 1}}, &eight, 0},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CargoCrane::CargoCraneLevelDefinitionExtension::CalculateWagonCountOnPeron(definitions, &c.advanced,
                                                                                             *c.fallback, c.peron),
                  c.count);
    }
    // The advanced list may be null, and then only default wagons count: two of 8 fit into 16.5.
    EXPECT_EQ(
        CargoCrane::CargoCraneLevelDefinitionExtension::CalculateWagonCountOnPeron(definitions, nullptr, eight, 16.5f),
        2);
    // An unknown wagon id is an error rather than a wagon that is skipped, even though the
    // platform has room for defaults.
    const W unknown{{Identifiers::WagonId("no_such_wagon"), 1}};
    EXPECT_THROW(
        CargoCrane::CargoCraneLevelDefinitionExtension::CalculateWagonCountOnPeron(definitions, &unknown, eight, 40),
        ::Definitions::DefinitionNotFoundException);
}

TEST_F(CargoCraneTest, ATrainOnThePlatformCountsItsWagonsThenItsBasicOnes) {
    LoadCrane(2, "[]", "0001-01-01T00:00:00Z", TrainLocomotive);
    // Platform 50: two hoppers of 12.5 and the large one of 14 leave 11, one basic hopper of 12.5 fits no more.
    EXPECT_EQ(Crane().GetMaxWagonCountOnPeron(LocomotiveReferenceId("loco_a")), 3);
    // An unknown locomotive simply has 0 wagons. loco_b is known, but its record names no basic
    // wagon level, and that raises an exception.
    EXPECT_EQ(Crane().GetMaxWagonCountOnPeron(LocomotiveReferenceId("nobody")), 0);
    EXPECT_THROW(Crane().GetMaxWagonCountOnPeron(LocomotiveReferenceId("loco_b")), System::Exception);
}

TEST_F(CargoCraneTest, TheUpgradeRoad) {
    LoadCrane(1);
    EXPECT_TRUE(Crane().CanUpgrade());
    // Starting pays at once, 5000 - 1000 = 4000 money, and sets the end 600 s ahead.
    context->CommandProcessor().Process(CargoCrane::CargoCraneUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 4000);
    EXPECT_TRUE(Crane().IsUpgrading());
    EXPECT_EQ(Crane().UpgradeFinishedAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_EQ(events, std::vector<std::string>{"started cargo_crane"});
    Advance(TimeSpan::FromSeconds(599));
    EXPECT_FALSE(Crane().CanFinishUpgrade());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(events.back(), "end empty");
    EXPECT_TRUE(Crane().CanFinishUpgrade());
    // Reaching the end time only raises the event. The level stays at 1 until FinishUpgrade is
    // called.
    EXPECT_EQ(Crane().Level(), 1);
    // Called on the model, yet "CargoCrane:FinishUpgrade" is among the sent commands below. It
    // also sets the end time back to the default, so the next upgrade starts clean.
    Crane().FinishUpgrade();
    EXPECT_EQ(Crane().Level(), 2);
    EXPECT_EQ(Crane().GetMaxAvailableCraneRails(), 3);
    EXPECT_EQ(Crane().UpgradeFinishedAt(), DateTime());
    EXPECT_EQ(Crane().NextLevelDefinition()->Level, 3);
    EXPECT_EQ(events.back(), "upgraded 2");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CargoCrane:Upgrade", "CargoCrane:FinishUpgrade"}));
}

TEST_F(CargoCraneTest, GemsBuyTheUpgradeAndItsSpeedUp) {
    LoadCrane(1);
    context->CommandProcessor().Process(CargoCrane::CargoCraneUpgradeForGemsInput{});
    // The gem price replaces the money price: 200 - 50 = 150 gems, and the money stays as it was.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 150);
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 5000);
    // 584.9 s left: 584 whole seconds cost 19 gems.
    Advance(TimeSpan::FromMilliseconds(15100));
    context->CommandProcessor().Process(CargoCrane::CargoCraneSpeedUpUpgradeInput{});
    // The fraction of a second is dropped before the price is worked out, so 150 - 19 = 131 gems
    // remain.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 131);
    EXPECT_FALSE(Crane().IsUpgrading());
    EXPECT_TRUE(Crane().CanFinishUpgrade());
    EXPECT_EQ(events.back(), "end empty");
    events.clear();
    // Runs past the original end. The speed-up already raised its event, so the old timer must not
    // raise another.
    Advance(TimeSpan::FromSeconds(700));
    EXPECT_TRUE(events.empty());
}

TEST_F(CargoCraneTest, CanUpgradeAsksThePriceAndTheEraYear) {
    LoadCrane(2);
    // Level 3 costs 2000 money and 1933, which is still ahead.
    EXPECT_FALSE(Crane().CanUpgrade());
    // The 5000 money cover the price from the start, so the year alone was blocking the upgrade.
    Eras().aheadYears.clear();
    EXPECT_TRUE(Crane().CanUpgrade());
    // 5000 - 3001 leaves 1999, one short of the price of 2000.
    Stock().Remove(MaterialId("money"), 3001);
    EXPECT_FALSE(Crane().CanUpgrade());
}

TEST_F(CargoCraneTest, AtTheLastLevelNothingIsPaidOrApplied) {
    LoadCrane(3);
    EXPECT_FALSE(Crane().HasAnotherLevel());
    EXPECT_FALSE(Crane().CanUpgrade());
    // Both commands are refused before they take effect: no money is taken, the level stays at 3
    // and nothing is sent.
    context->CommandProcessor().Process(CargoCrane::CargoCraneUpgradeInput{});
    context->CommandProcessor().Process(CargoCrane::CargoCraneFinishUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 5000);
    EXPECT_EQ(Crane().Level(), 3);
    EXPECT_TRUE(Sent().empty());
    // Called directly, past the checks of the command. The missing next level is logged instead of
    // thrown, and no start event goes out.
    Crane().BeginUpgrade();
    EXPECT_TRUE(log.Contains("CargoCraneModel.BeginUpgrade: NextLevelDefinition is null"));
    EXPECT_TRUE(events.empty());
}

TEST_F(CargoCraneTest, StartUpRearmsAPendingTimer) {
    // Only the stored end time is given and no upgrade command runs, so the timer must be armed
    // from the loaded block.
    LoadCrane(1, "[]", Iso(now + TimeSpan::FromSeconds(30)));
    EXPECT_TRUE(Crane().IsUpgrading());
    Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(events, std::vector<std::string>{"end empty"});
}

TEST_F(CargoCraneTest, TheUnixEpochIsNoUpgrade) {
    LoadCrane(1, "[]", "1970-01-01T00:00:00Z");
    // The epoch lies in the past, so a plain comparison with the clock would call this upgrade
    // ready to finish. It has to be treated as no upgrade.
    EXPECT_FALSE(Crane().CanFinishUpgrade());
    EXPECT_FALSE(Crane().IsUpgrading());
}

TEST_F(CargoCraneTest, TheRailsCrossTheWireWithTheirTrains) {
    LoadCrane(1, R"([{"Id": "1", "Train": {"LocomotiveReference": "loco_a", "LoadedAt": "2026-01-01T00:00:00Z",
                      "UnloadedAt": "1970-01-01T00:00:00Z"}, "AvailableFrom": "2999-12-31T00:00:00Z"},
                     {"Id": "2", "Train": null, "AvailableFrom": "0001-01-01T00:00:00Z"}])");
    // The rails are written out by content, and a rail without a train keeps its "Train" key with
    // a null value.
    Quarrowe::Common::Backend::Json json = Crane().GetData();
    EXPECT_EQ(json["Rails"].size(), 2u);
    EXPECT_EQ(json["Rails"][0]["Train"]["LocomotiveReference"], "loco_a");
    EXPECT_TRUE(json["Rails"][1]["Train"].is_null());
    EXPECT_EQ(json["LevelDefinitionId"], 1);
}

} // namespace
} // namespace Game::Model::Testing
