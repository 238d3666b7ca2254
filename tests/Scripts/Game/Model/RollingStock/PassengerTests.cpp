// The passenger road: passenger trains with their regeneration, stats and commands, the passenger
// station's supply, rails and upgrade, and the passenger dispatch through the command pipeline.
#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace PassengerStation;
using namespace PassengerTrain;
using Json = Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// Shared set-up for the passenger trains and their station. A test describes its trains and
// station as session blocks, loads them through LoadPassengers and then drives the models by
// commands, by direct calls or by moving the clock. Times in the blocks are written relative to
// Start, so the expected gains can be worked out by hand.
class PassengerTest : public SecondHalfTest {
protected:
    // durability is the current value and maxDurability the stat that caps it, and clock is the
    // time from which regeneration is counted. The train starts without a JobDefinitionId, so
    // tests that need it on a job set that themselves.
    static Json Train(const char* reference, int durability, int maxDurability, const std::string& clock,
                      int speed = 30) {
        return {{"Reference", reference},
                {"DefinitionId", "pt_steam_1"},
                {"Level", 1},
                {"Stats",
                 {{"PassengerCapacity", {{"Capacity", 50}, {"Level", 1}}},
                  {"Durability", {{"Durability", maxDurability}, {"Level", 1}}},
                  {"Speed", {{"Speed", speed}, {"Level", 1}}},
                  {"FuelEfficiency", {{"FuelEfficiency", 1}, {"Level", 1}}}}},
                {"PassengersAmount", 0},
                {"Durability", durability},
                {"DurabilityRegeneratedAt", clock},
                {"EraDefinitionId", "era_1"},
                {"WasSpedUp", false},
                {"StatDefinitionId", "pt_stat_era_1_1"}};
    }
    // The station has one platform, free since before Start. clock is the time from which the
    // passenger supply is counted, and the default finishedAt is the minimum date, meaning that no
    // upgrade is running.
    static Json StationBlock(int level, const std::string& clock,
                             const std::string& finishedAt = "0001-01-01T00:00:00Z") {
        return {{"LevelDefinitionId", level},
                {"Capacity", 0},
                {"PassengersRegeneratedAt", clock},
                {"UpgradeFinishedAt", finishedAt},
                {"Rails", {{{"Id", "platform_1"}, {"AvailableFrom", "2026-03-01T00:00:00Z"}}}}};
    }
    // The locomotive depot regenerates perHour points an hour from the first pass on.
    void LoadPassengers(Json trains, const Json& station, const std::string& routes = "", int perHour = 30) {
        // The block is kept as a value because it is used twice: as text for LoadAll and again
        // below to put the trains back as they were described.
        const Json block{{"PassengerTrains", std::move(trains)}, {"UnassignedPassengerTrains", Json::array()}};
        std::map<std::string, std::string> blocks{{"passenger_train", block.dump()},
                                                  {"passenger_station", station.dump()}};
        // Without routes the block is left out altogether, so the trains count as being off any
        // trip.
        if (!routes.empty()) blocks["train_route"] = routes;
        LoadAll(blocks);
        // The stand-in exists once the models are built: the load's pass runs again at its rate.
        Economy().perHour = perHour;
        // The pass during the load may already have changed durabilities and clocks at another
        // rate. Restoring the data first makes the second pass start from the values the test
        // gave. Without this line the gain could be counted from a clock that had already moved.
        PassengerTrains().Data() = block.get<PassengerTrainSessionData>();
        PassengerTrains().RegenerateDurability();
        // Registered last, so neither of the two loading passes leaves a label in events.
        Record<PassengerTrainModelEvents::PassengerTrainStatChangedEvent>("stat");
        Record<PassengerStationEvents::PassengerChangedEvent>("passengers");
    }
    // Counts back from Start and not from the current time, so the result stays the same after the
    // clock has been advanced.
    std::string Ago(double seconds) const { return Iso(Start() - TimeSpan::FromSeconds(seconds)); }
    // Returns a reference into the model's data, so writing through it changes the train that the
    // commands and queries see.
    PassengerTrainData& Pt(const char* reference = "pt_ref_1") {
        return PassengerTrains().RequirePassengerTrain(PassengerTrainReferenceId(reference));
    }
};

TEST_F(PassengerTest, SupplyPasses) {
    struct Case {
        const char* Name;
        std::int32_t Current;
        std::int32_t PerHour;
        double ClockSecondsAgo;
        std::int32_t Step;
        std::int32_t Added;
        std::optional<double> ClockSecondsAgoAfter; // none: the clock stays
    };
    // The step is 3600 divided by the hourly supply, rounded to whole seconds. 60 an hour gives 60
    // s, so 150 s add 2 passengers and the clock keeps the 30 s left over. The step rounds up from
    // 0.49, not from a half: 3600 / 7346 is 0.49006 and gives 1, 3600 / 7347 is 0.48999 and gives
    // 0. With room for one passenger, 600 s add 1 but use up all 10 steps. The step of -60 counts
    // -2 steps, which still move the clock by 120 s.
    const Case cases[] = {
        {"60 an hour, 150 s", 40, 60, 150, 60, 2, 30},
        {"a full station follows the server time", 100, 60, 150, 60, 0, 0},
        {"1000 an hour: a step of 4 s", 40, 1000, 10, 4, 2, 2},
        {"no supply", 40, 0, 150, 0, 0, std::nullopt},
        {"7346 an hour: a step of 1 s", 40, 7346, 3, 1, 3, 0},
        {"7347 an hour: the step rounds to 0 and nothing is added", 40, 7347, 150, 0, 0, std::nullopt},
        {"far beyond", 40, 2000000000, 150, 0, 0, std::nullopt},
        {"not a whole step yet", 40, 60, 59, 60, 0, std::nullopt},
        {"a negative supply moves the clock and adds nothing", 40, -60, 150, -60, 0, 30},
        {"at most up to the capacity", 99, 60, 600, 60, 1, 0},
    };
    const System::DateTime now = Start();
    for (const Case& c : cases) {
        // The second argument is the capacity, 100 in each row. The function is static and takes
        // both times as arguments, so no models are loaded here.
        SCOPED_TRACE(c.Name);
        const PassengerSupplyStep step = PassengerStationModel::ComputeSupply(
            c.Current, 100, c.PerHour, now - TimeSpan::FromSeconds(c.ClockSecondsAgo), now);
        EXPECT_EQ(step.StepSeconds, c.Step);
        EXPECT_EQ(step.Added, c.Added);
        // An assertion and not an expectation, because the optional is read just below. An empty
        // value tells the caller to leave its clock alone, which differs from a clock set to the
        // same time.
        ASSERT_EQ(step.RegeneratedAt.has_value(), c.ClockSecondsAgoAfter.has_value());
        if (c.ClockSecondsAgoAfter) {
            EXPECT_EQ(*step.RegeneratedAt, now - TimeSpan::FromSeconds(*c.ClockSecondsAgoAfter));
        }
    }
}

TEST_F(PassengerTest, TheStationGainsPassengersEverySecond) {
    LoadPassengers(Json::array(), StationBlock(1, Ago(149)));
    City().perHour = 60;
    Economy().stock["passenger"] = 40;
    // The time until the next passenger is the step less the time already passed, and it is not
    // held at zero: 149 s into a step of 60 s it reads -89.
    EXPECT_EQ(Station().GetTimeUntilNextPassengerRegeneration(), 60 - 149);
    // The station holds 100 and has 40, so 60 passengers are missing at 60 s each, less the 149 s
    // already passed.
    EXPECT_EQ(Station().GetTimeUntilMaxPassengerRegeneration(), 60 * 60 - 149);
    network.sent.clear();
    Advance(TimeSpan::FromSeconds(1));
    // The one second brings the clock to 150 s, which is two whole steps. The remaining 30 s stay
    // on the clock and count towards the next passenger.
    EXPECT_EQ(Economy().Amount("passenger"), 42);
    EXPECT_EQ(Station().GetData().PassengersRegeneratedAt, now - TimeSpan::FromSeconds(30));
    EXPECT_EQ(events, std::vector<std::string>{"passengers"});
    EXPECT_TRUE(network.sent.empty()) << "the supply is local";

    // The automation lines take all the city gives: nothing more, the clock stays, no times shown.
    City().usedByLines = 60;
    const System::DateTime clock = Station().GetData().PassengersRegeneratedAt;
    Advance(TimeSpan::FromSeconds(120));
    EXPECT_EQ(Economy().Amount("passenger"), 42);
    EXPECT_EQ(Station().GetData().PassengersRegeneratedAt, clock);
    EXPECT_EQ(Station().GetTimeUntilNextPassengerRegeneration(), 0);
    EXPECT_EQ(Station().GetTimeUntilMaxPassengerRegeneration(), 0);
    // 1000 an hour shows 3 s per passenger (whole-number division) where the step is 4 s.
    City().usedByLines = 0;
    City().perHour = 1000;
    // The clock stands at Start less 29 s and now is Start plus 121 s, so 150 s have passed and
    // the expected value is 3 - 150 = -147.
    EXPECT_EQ(Station().GetTimeUntilNextPassengerRegeneration(),
              3 - static_cast<std::int32_t>((now - Station().GetData().PassengersRegeneratedAt).TotalSeconds()));
    // A supply that rounds its step to 0 runs every second without adding or failing.
    City().perHour = 9000;
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Economy().Amount("passenger"), 42);
}

TEST_F(PassengerTest, UnloadingTimeHalvesToEven) {
    LoadPassengers(Json::array(), StationBlock(1, Ago(0)));
    EXPECT_EQ(Station().GetTotalManipulationTimeWithTrain(150), 250);
    // Starts from a fresh fixture, so that the station of level 2 is not loaded on top of the one
    // from the first half.
    SetUpFresh();
    LoadPassengers(Json::array(), StationBlock(2, Ago(0)));
    EXPECT_EQ(Station().GetTotalManipulationTimeWithTrain(1), 12) << "12.5 to the even 12";
}

TEST_F(PassengerTest, RegenerationIsAOneShotPassThatStopsWithoutARate) {
    // 30 points an hour: 120 s a point.
    LoadPassengers(Json{Train("pt_ref_1", 10, 20, Ago(300))}, StationBlock(1, Ago(0)));
    EXPECT_EQ(Pt().Durability, 12);
    EXPECT_EQ(*Pt().DurabilityRegeneratedAt, Start() - TimeSpan::FromSeconds(60));
    ASSERT_TRUE(PassengerTrains().ClosestDurabilityRegenerationTime().has_value());
    EXPECT_EQ(*PassengerTrains().ClosestDurabilityRegenerationTime(), Start() + TimeSpan::FromSeconds(60));
    Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Pt().Durability, 13) << "the scheduled pass ran";
    // The clock has just moved to the present, so both times are whole multiples of 120 s: two
    // points from 13 to 15, and seven from 13 to the maximum of 20.
    EXPECT_EQ(PassengerTrains().GetTimeToRegenerateToDurability(PassengerTrainReferenceId("pt_ref_1"), 15), 240);
    EXPECT_EQ(PassengerTrains().GetTimeToFullyRegenerateDurability(PassengerTrainReferenceId("pt_ref_1")), 7 * 120);

    // At a rate of 0 a pass changes nothing and schedules nothing, not even a re-check.
    Economy().perHour = 0;
    PassengerTrains().RegenerateDurability();
    EXPECT_FALSE(PassengerTrains().ClosestDurabilityRegenerationTime().has_value());
    // The entry still pending runs once, at the rate of 0, and schedules nothing again.
    Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(Pt().Durability, 13);
    Economy().perHour = 30;
    Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(Pt().Durability, 13) << "no pass came back on its own";
}

TEST_F(PassengerTest, ATrainOnATripGainsNothingAndAFullOneFollowsTheClock) {
    // The trip began 600 s before Start and ends 600 s after it, so the train is on its way while
    // the loading pass runs. The route alone holds regeneration back, since the train's own block
    // names no job.
    const std::string routes =
        R"({"TrainRoutes": [{"TrainReference": {"Reference": "pt_ref_1", "TrainTypeEnum": 1}, "JobDefinitionId": "job_passengers",
        "Schedule": {"DepartureAt": ")" +
        Ago(600) + R"(", "ArrivalAt": ")" + Iso(Start() + TimeSpan::FromSeconds(600)) + R"("}}]})";
    LoadPassengers(Json{Train("pt_ref_1", 10, 20, Ago(1500)), Train("pt_ref_2", 20, 20, Ago(1500))},
                   StationBlock(1, Ago(0)), routes);
    EXPECT_EQ(Pt().Durability, 10);
    // The clock of a train on a trip is left where it was, while a full train's clock is moved to
    // now. Otherwise a full train would save up time and regain points at once after its next
    // wear.
    EXPECT_EQ(*Pt().DurabilityRegeneratedAt, Start() - TimeSpan::FromSeconds(1500));
    EXPECT_EQ(*Pt("pt_ref_2").DurabilityRegeneratedAt, Start());
    // One train is away and the other is full, so there is no next point to schedule.
    EXPECT_FALSE(PassengerTrains().ClosestDurabilityRegenerationTime().has_value());
    // 25 minutes after its clock, off the trip, it gains 12 points capped at 20.
    SetUpFresh();
    LoadPassengers(Json{Train("pt_ref_1", 10, 20, Ago(1500))}, StationBlock(1, Ago(0)));
    // 1500 s at 120 s a point are 12 whole points, and 10 + 12 = 22 is cut to the maximum of 20.
    EXPECT_EQ(Pt().Durability, 20);
}

TEST_F(PassengerTest, TravelTimeAndTheLastTrainOfAJob) {
    LoadPassengers(Json{Train("pt_ref_1", 20, 20, Ago(0), 45), Train("pt_ref_2", 20, 20, Ago(0))},
                   StationBlock(1, Ago(0)),
                   R"({"TrainRoutes": [
        {"TrainReference": {"Reference": "pt_ref_1", "TrainTypeEnum": 1}, "JobDefinitionId": "job_passengers",
         "Schedule": {"DepartureAt": "2026-03-10T09:00:00Z", "ArrivalAt": "2026-03-10T10:00:00Z"}},
        {"TrainReference": {"Reference": "pt_ref_2", "TrainTypeEnum": 1}, "JobDefinitionId": "job_passengers",
         "Schedule": {"DepartureAt": "2026-03-10T09:00:00Z", "ArrivalAt": "2026-03-10T10:05:00Z"}}]})");
    // The distance counts both ways: 45 km/h is 12.5 m/s, and 2 x 1500 m at that speed take 240 s.
    EXPECT_FLOAT_EQ(PassengerTrains().GetTravelTimeInSeconds(1500, PassengerTrainReferenceId("pt_ref_1")), 240.0f);
    Pt("pt_ref_1").JobDefinitionId = JobId("job_passengers");
    Pt("pt_ref_2").JobDefinitionId = JobId("job_passengers");
    // Both trains serve the same job, and only the one that arrives last completes it: 10:05
    // against 10:00. The job ids are set on the trains first because the loaded blocks do not
    // carry them.
    EXPECT_FALSE(PassengerTrains().DidTrainCompleteJob(PassengerTrainReferenceId("pt_ref_1"), JobId("job_passengers")));
    EXPECT_TRUE(PassengerTrains().DidTrainCompleteJob(PassengerTrainReferenceId("pt_ref_2"), JobId("job_passengers")));
}

TEST_F(PassengerTest, ATrainIsInUseOnlyOnAJobWithARouteAheadAndLoadsWhileItHoldsAPlatform) {
    // Writes one route entry that left 600 s before Start. arrivalFromNow may be negative for a
    // trip that is over, or 0 for one arriving at this very second.
    const auto route = [this](const char* reference, double arrivalFromNow) {
        return R"({"TrainReference": {"Reference": ")" + std::string(reference) +
               R"(", "TrainTypeEnum": 1}, "JobDefinitionId": "job_passengers", "Schedule": {"DepartureAt": ")" +
               Ago(600) + R"(", "ArrivalAt": ")" + Iso(Start() + TimeSpan::FromSeconds(arrivalFromNow)) + R"("}})";
    };
    LoadPassengers(Json{Train("pt_ref_1", 20, 20, Ago(0)), Train("pt_ref_2", 20, 20, Ago(0)),
                        Train("pt_ref_3", 20, 20, Ago(0)), Train("pt_ref_4", 20, 20, Ago(0))},
                   StationBlock(1, Ago(0)),
                   R"({"TrainRoutes": [)" + route("pt_ref_1", 600) + "," + route("pt_ref_2", -1) + "," +
                       route("pt_ref_4", 0) + "]}");
    Pt("pt_ref_4").JobDefinitionId = JobId("job_passengers");
    struct Case {
        const char* Reference;
        bool OnJob;
        bool AtTheStation;
        bool InUse;
    };
    // A train is in use when it is on a job and its route has not arrived yet. The two answers are
    // exact opposites in these rows, and the comparison with the arrival is strict, so a train
    // arriving now still counts as away.
    const Case cases[] = {
        {"pt_ref_1", false, true, false}, // a route ahead, but not a train
        {"pt_ref_1", true, false, true},  // a train whose route is ahead
        {"pt_ref_2", true, true, false},  // its route arrived a second ago
        {"pt_ref_3", true, true, false},  // a train with no route
        {"pt_ref_4", true, false, true},  // arriving now is not arrived yet
        {"pt_unknown", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Reference) + (c.OnJob ? " on a job" : ""));
        // The lookup returns null for a reference that is not held, so the unknown train skips the
        // assignment and is still put to both queries. The assignment is made in both directions
        // because pt_ref_1 appears first without a job and then with one.
        if (auto* train = PassengerTrains().FindPassengerTrain(PassengerTrainReferenceId(c.Reference))) {
            train->JobDefinitionId = c.OnJob ? JobId("job_passengers") : JobId();
        }
        EXPECT_EQ(Routes().TrainIsAtTheStation(PassengerTrainReferenceId(c.Reference)), c.AtTheStation);
        EXPECT_EQ(Routes().TrainIsInUse(PassengerTrainReferenceId(c.Reference)), c.InUse);
    }

    const PassengerTrainReferenceId ref("pt_ref_1");
    EXPECT_FALSE(Routes().TrainIsLoading(ref)) << "no platform holds it";
    Station().SetPassengerTrainToRail(ref, RailId("platform_1"));
    EXPECT_FALSE(Routes().TrainIsLoading(ref)) << "a reserved platform has no loading end yet";
    // Sets the loading end directly on the platform's record. Loading needs both a platform that
    // holds the train and an end time still ahead of the clock.
    Station().GetPassengerRailDataByReferenceId(ref)->Train->LoadedAt = Start() + TimeSpan::FromSeconds(60);
    EXPECT_TRUE(Routes().TrainIsLoading(ref));
    EXPECT_FALSE(Routes().TrainIsLoading(PassengerTrainReferenceId("pt_ref_2")));
    now = Start() + TimeSpan::FromSeconds(60);
    EXPECT_FALSE(Routes().TrainIsLoading(ref)) << "loading ends at its end time";
    Station().ReleaseRail(RailId("platform_1"));
    EXPECT_FALSE(Routes().TrainIsLoading(ref)) << "a released platform holds no train";
}

TEST_F(PassengerTest, StatUpgradesAndTheirCaps) {
    LoadPassengers(Json{Train("pt_ref_1", 12, 12, Ago(0))}, StationBlock(1, Ago(0)));
    Economy().stock["money"] = 100000;
    auto& commands = context->CommandProcessor();
    const PassengerTrainReferenceId ref("pt_ref_1");
    // upgrades_basic 2: capacity goes to level 3 on capacity_price (rows 301, 302).
    commands.Process(PassengerTrainUpgradeCapacityStatInput{ref});
    commands.Process(PassengerTrainUpgradeCapacityStatInput{ref});
    // The first two capacity steps cost 10 and 20 and take the stat from level 1 to level 3, the
    // last basic level.
    EXPECT_EQ(Economy().Amount("money"), 100000 - 10 - 20);
    // Emptied before a command that is expected to be refused, so that an empty list afterwards
    // speaks for that command alone.
    network.sent.clear();
    commands.Process(PassengerTrainUpgradeCapacityStatInput{ref});
    EXPECT_TRUE(network.sent.empty()) << "the advanced steps wait for every basic upgrade";
    // Raises the other three stats by two levels each. That completes the basic upgrades and opens
    // the advanced capacity step refused above.
    for (int i = 0; i < 2; ++i) {
        commands.Process(PassengerTrainUpgradeSpeedStatInput{ref});
        commands.Process(PassengerTrainUpgradeFuelEfficiencyStatInput{ref});
        commands.Process(PassengerTrainUpgradeDurabilityStatInput{ref});
    }
    // Two upgrades at 4 points each. Maximum and current value rise together, so the train is
    // still at full durability afterwards.
    EXPECT_EQ(Pt().Stats.Durability.Durability, 12 + 2 * 4);
    EXPECT_EQ(Pt().Durability, 12 + 2 * 4) << "the current durability grows too";
    // Read here because the six upgrades in the loop have cost money too, and the next check is
    // about one price only.
    const std::int32_t before = Economy().Amount("money");
    commands.Process(PassengerTrainUpgradeCapacityStatInput{ref});
    EXPECT_EQ(Economy().Amount("money"), before - 300) << "row 303's advanced capacity price";
    EXPECT_EQ(Pt().Stats.PassengerCapacity.Level, 4);
    network.sent.clear();
    commands.Process(PassengerTrainUpgradeSpeedStatInput{ref});
    EXPECT_TRUE(network.sent.empty()) << "speed stays at upgrades_basic + 1";
    // The train's own level counts its upgrades: it starts at 1, then come 2 basic capacity steps,
    // 6 from the loop and 1 advanced capacity step, which makes 10. The refused commands add
    // nothing.
    EXPECT_EQ(Pt().Level, 1 + 2 + 6 + 1);
    // With no money left the command gets as far as the price, logs the shortage and is not sent.
    Economy().stock["money"] = 0;
    commands.Process(PassengerTrainUpgradeCapacityStatInput{ref});
    EXPECT_TRUE(log.Contains("not enough materials to buy"));
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(PassengerTest, ARewardedTrainWaitsForItsReference) {
    LoadPassengers(Json::array(), StationBlock(1, Ago(0)));
    Record<PassengerTrainModelEvents::PassengerTrainAssignIdEvent>("assigned");
    // Two trains of the same definition are gained, so the backend's assignment has more than one
    // candidate. They stay in the unassigned list until a reference arrives.
    PassengerTrains().CreatePassengerTrainFromReward(PassengerTrainId("pt_steam_1"), 1);
    PassengerTrains().CreatePassengerTrainFromReward(PassengerTrainId("pt_steam_1"), 1);
    ASSERT_EQ(PassengerTrains().Data().UnassignedPassengerTrains.size(), 2u);
    PassengerTrains().Data().UnassignedPassengerTrains[0].PassengersAmount = 7; // marks the one gained first
    ServerCommand("PassengerTrain:AssignReference", "a-1",
                  {{"PassengerTrainDefinitionId", "pt_steam_1"},
                   {"PassengerTrainReference", "pt_new"},
                   {"PassengerTrainStatDefinitionId", "pt_stat_era_1_1"},
                   {"EventId", "event_x"}});
    // The mark shows that the train gained first receives the reference and leaves the list, while
    // the second one stays there. Its regeneration clock starts at the assignment.
    EXPECT_EQ(Pt("pt_new").PassengersAmount, 7);
    EXPECT_EQ(*Pt("pt_new").DurabilityRegeneratedAt, Start());
    EXPECT_EQ(Pt("pt_new").Stats.PassengerCapacity.Capacity, 50);
    EXPECT_EQ(PassengerTrains().Data().UnassignedPassengerTrains.size(), 1u);
    ServerCommand("PassengerTrain:AssignReference", "a-2",
                  {{"PassengerTrainDefinitionId", "pt_diesel_1"}, {"PassengerTrainReference", "pt_other"}});
    EXPECT_TRUE(
        log.Contains("You have no unassigned passenger train to assign! "
                     "passengerTrainDefinitionId:pt_diesel_1, passengerTrainReferenceId:pt_other"));
    // Only the assignment that found a train raised the event. The second command has a definition
    // with no unassigned train, so it ends with the log entry.
    EXPECT_EQ(events, (std::vector<std::string>{"assigned"}));
}

TEST_F(PassengerTest, ThePassengerRoadReserveDispatchSpeedUpAndPark) {
    LoadPassengers(Json{Train("pt_ref_1", 12, 12, Ago(0))}, StationBlock(1, Ago(0)));
    // The job needs 30 passengers, and the last three numbers are its fuel cost, speed-up fuel
    // cost and durability cost, as the wire text at the end of the test shows.
    Jobs().AddJob(Job::JobData{JobId("job_passengers"), ValueObjects::MaterialProgress(MaterialId("passenger"), 30, 30),
                               ValueObjects::ItemCollectionVO(std::vector<ValueObjects::Item>{}), Start(), 3, 100, 2});
    Economy().stock = {{"passenger", 45}, {"train_fuel", 10}};
    auto& commands = context->CommandProcessor();
    const PassengerTrainReferenceId ref("pt_ref_1");
    // The commands take this point by pointer, so it has to live until the parking command has
    // freed it.
    Trainyard::RailPoint point;
    point.RailId = "platform_1";

    commands.Process(PassengerJobDispatchingWizardSetupJobDefinitionInput{JobId("job_passengers")});
    commands.Process(PassengerJobDispatchingWizardSetupRailInput{RailId("platform_1")});
    // Set beforehand so that the check after the reservation can tell a flag that was cleared from
    // one that was never set.
    Pt().WasSpedUp = true;
    commands.Process(PassengerStationReserveRailInput{RailId("platform_1"), ref,
                                                      *Jobs().GetJobData(JobId("job_passengers")),
                                                      Locomotive::RailPointReference(&point)});
    const auto rail = Station().GetPassengerRailDataById(RailId("platform_1"));
    ASSERT_TRUE(rail->Train.has_value());
    // A reserved platform gets a far future date as the time it is free again, and 1970 as the
    // loading end. The first keeps it taken until parking sets a real time, and the second means
    // that the train does not count as loading.
    EXPECT_EQ(rail->AvailableFrom, System::DateTime(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc));
    EXPECT_EQ(rail->Train->LoadedAt, System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc));
    EXPECT_FALSE(Pt().WasSpedUp) << "a passenger job clears the flag";
    EXPECT_TRUE(point.IsReserved());
    EXPECT_EQ(Station().GetPassengerRailIdByReference(ref), RailId("platform_1"));

    commands.Process(PassengerJobDispatchingWizardSetupTrainInput{ref});
    commands.Process(PassengerJobDispatchingWizardCompleteInput{JobId("job_passengers"), ref,
                                                                ValueObjects::Material(MaterialId("passenger"), 30)});
    EXPECT_EQ(Economy().Amount("passenger"), 15);
    EXPECT_EQ(Economy().Amount("train_fuel"), 8) << "the job's 3 less the train's fuel efficiency of 1";
    // The job's current amount counts down what is still to be carried, so 30 less 30 passengers
    // leaves 0.
    EXPECT_EQ(Jobs().GetJobData(JobId("job_passengers"))->MaterialProgress.CurrentAmount, 0);
    EXPECT_EQ(Pt().JobDefinitionId, JobId("job_passengers"));
    EXPECT_EQ(Pt().PassengersAmount, 30);
    EXPECT_EQ(Pt().Durability, 10);
    // Worked out by the model's own function over a distance of 80, so the arrival and the
    // regeneration clock are checked against the same value. At 30 km/h it is 160 m at 8.33 m/s,
    // about 19 seconds.
    const float trip = PassengerTrains().GetTravelTimeInSeconds(80, ref);
    const auto* route = Routes().GetTrainRouteByTrainReference(ref);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->TrainReference.TrainTypeEnum(), TrainTypeEnum::Passenger);
    EXPECT_EQ(route->Schedule.DepartureAt, Start());
    EXPECT_EQ(route->Schedule.ArrivalAt, Start() + *Locomotive::SecondsToTimeSpan(trip));
    EXPECT_EQ(*Pt().DurabilityRegeneratedAt, Start() + *Locomotive::SecondsToTimeSpan(trip))
        << "regeneration waits for the trip";

    // Only 8 fuel is left after the dispatch, so the stock is refilled to keep the speed-up from
    // failing for lack of it.
    Economy().stock["train_fuel"] = 1000;
    commands.Process(PassengerTrainSpeedUpInput{ref});
    EXPECT_TRUE(Pt().WasSpedUp);
    // The route is looked up again by reference after the command. The clock has not moved, so
    // ending the trip now makes the arrival equal to the departure.
    EXPECT_EQ(Routes().GetTrainRouteByTrainReference(ref)->Schedule.ArrivalAt, Start());

    // The clock moves on so that the platform's free time can be told apart from Start, the time
    // of the commands before.
    now = now + TimeSpan::FromSeconds(30);
    commands.Process(PassengerTrainParkToDepotInput{ref, RailId("platform_1"), Locomotive::RailPointReference(&point)});
    EXPECT_FALSE(Station().GetPassengerRailDataById(RailId("platform_1"))->Train.has_value());
    EXPECT_EQ(Station().GetPassengerRailDataById(RailId("platform_1"))->AvailableFrom, now);
    EXPECT_FALSE(Pt().JobDefinitionId.HasValue());
    EXPECT_FALSE(Pt().WasSpedUp);
    EXPECT_EQ(Routes().GetTrainRouteByTrainReference(ref), nullptr);
    EXPECT_FALSE(point.IsReserved());

    std::vector<std::string> lines = network.Lines();
    // All seven commands reach the network, the wizard's set-up steps among them. The indexes
    // below follow the order of sending: 2 is the reservation, 4 the completed dispatch and 6 the
    // parking.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(
        lines[2],
        R"(PassengerStation:ReserveRail {"RailId":"platform_1","PassengerTrainReference":"pt_ref_1","TrainJobData":)"
        R"({"DefinitionId":"job_passengers","MaterialProgress":{"DefinitionId":"passenger","TotalAmount":30,)"
        R"("CurrentAmount":30},"Rewards":{"Items":[]},"CreatedAt":"2026-03-10T10:00:00Z","FuelCost":3,)"
        R"("SpeedUpFuelCost":100,"DurabilityCost":2},"RailPoint":"platform_1"})");
    EXPECT_EQ(lines[4], R"(PassengerJobDispatchingWizard:Complete {"JobDefinitionId":"job_passengers",)"
                        R"("PassengerTrainReference":"pt_ref_1","Material":{"DefinitionId":"passenger","Amount":30}})");
    EXPECT_EQ(
        lines[6],
        R"(PassengerTrain:ParkToDepot {"PassengerTrainReference":"pt_ref_1","RailId":"platform_1","RailPoint":"platform_1"})");
}

TEST_F(PassengerTest, TheStationUpgradesOnItsTimerAndRefusesPastItsLastLevel) {
    LoadPassengers(Json::array(), StationBlock(1, Ago(0)));
    Record<PassengerStationEvents::PassengerStationUpgradeEndEvent>("end");
    Record<PassengerStationEvents::PassengerStationUpgradedEvent>("upgraded");
    Economy().stock["money"] = 60;
    EXPECT_EQ(Station().GetMaxAvailablePassengerRails(), 2);
    EXPECT_TRUE(Station().CanUpgrade());
    context->CommandProcessor().Process(PassengerStationUpgradeInput{});
    // The upgrade costs 50 and is paid when it starts, not when it finishes.
    EXPECT_EQ(Economy().Amount("money"), 10);
    EXPECT_TRUE(Station().IsUpgrading());
    Advance(TimeSpan::FromSeconds(300));
    // The timer only announces that the upgrade can be finished. The level and the number of
    // platforms change in FinishUpgrade, which has to be called separately, and the upgraded event
    // comes from there.
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_TRUE(Station().CanFinishUpgrade());
    Station().FinishUpgrade();
    EXPECT_EQ(Station().GetMaxAvailablePassengerRails(), 3);
    EXPECT_EQ(Station().GetData().LevelDefinitionId, PassengerStationLevelId(2));
    ASSERT_EQ(Recorded<PassengerStationEvents::PassengerStationUpgradedEvent>().size(), 1u);
    EXPECT_EQ(Recorded<PassengerStationEvents::PassengerStationUpgradedEvent>()[0].Level, 2);

    // Money and gems are plentiful, so the three commands below are refused for the missing next
    // level and not for the price.
    Economy().stock["money"] = 1000;
    Economy().stock["gem"] = 1000;
    network.sent.clear();
    context->CommandProcessor().Process(PassengerStationUpgradeInput{});
    context->CommandProcessor().Process(PassengerStationUpgradeForGemsInput{});
    context->CommandProcessor().Process(PassengerStationFinishUpgradeInput{});
    EXPECT_EQ(Economy().Amount("money"), 1000);
    EXPECT_EQ(Economy().Amount("gem"), 1000);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(Station().GetMaxAvailablePassengerRails(), 3);
    // A platform id can exist only once, so platform_1 from the loaded block is refused.
    // platform_2 is new and fits within the 3 platforms that level 2 allows.
    EXPECT_FALSE(Station().CreatePassengerRail("platform_1"));
    EXPECT_TRUE(Station().CreatePassengerRail("platform_2"));
    EXPECT_EQ(Station().GetPassengerRailCount(), 2);
}

} // namespace
} // namespace Game::Model::Testing
