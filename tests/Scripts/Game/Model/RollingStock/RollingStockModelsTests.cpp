// The rolling-stock, route and job models and their commands against the fixture definitions, with
// the blocks the test backend serves and the commands the pipeline hands on recorded.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/Job/JobCommands.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Location/LocationCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteCommands.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using Json = Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// The text in fields goes in raw behind a comma, so it must hold at least one JSON member and
// neither start nor end with a comma. Further members are appended by the caller with their own
// leading comma.
std::string LocomotiveBlock(const std::string& fields) {
    return R"({"Locomotives": [{"DefinitionId": "loco_steam_1", "Reference": "loco_ref_1", "Level": 1,
        "StatDefinitionId": "stat_era_1_1", "EraDefinitionId": "era_1", )" +
           fields + "}]}";
}

// Yields one "Stats" member without a comma on either side, with the four stats at level 1. The
// durability here is the locomotive's maximum; its current durability is a separate field next to
// "Stats".
std::string Stats(int power, int durability, int speed, int fuel) {
    return R"("Stats": {"Power": {"Power": )" + std::to_string(power) +
           R"(, "Level": 1}, "Durability": {"Durability": )" + std::to_string(durability) +
           R"(, "Level": 1}, "Speed": {"Speed": )" + std::to_string(speed) +
           R"(, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": )" + std::to_string(fuel) + R"(, "Level": 1}})";
}

// Builds a block with a single route for loco_ref_1. Both times are expected in the form Iso
// gives, and the block replaces the backend's routes as a whole.
std::string Route(const std::string& job, const std::string& departure, const std::string& arrival) {
    return R"({"TrainRoutes": [{"TrainReference": {"Reference": "loco_ref_1", "TrainTypeEnum": 0}, "JobDefinitionId": ")" +
           job + R"(", "Schedule": {"DepartureAt": ")" + departure + R"(", "ArrivalAt": ")" + arrival + R"("}}]})";
}

TEST_F(RollingStockTest, TheBlocksOfTheTestBackendLoadIntoTheModels) {
    LoadRoad();
    const auto& loco = Loco();
    EXPECT_EQ(loco.Stats.Speed.Speed, 75);
    EXPECT_FALSE(Locomotives().IsTrain(loco));
    ASSERT_NE(Jobs().GetJobData(JobId("job_coal_1")), nullptr);
    EXPECT_EQ(Depot().GetLevel(), 1);
    // The stock is kept largest wagon first.
    EXPECT_EQ(Depot().GetData().Wagons.front().DefinitionId, WagonId("hopper_large"));
    // This is the capacity that goes with hopper_level_1; the depot upgrade test sees it rise to
    // 12 with hopper_level_2.
    EXPECT_EQ(Depot().GetDefaultWagonCapacity(WagonCategoryId("hopper")), 10);
    ASSERT_NE(Locations().GetLocation(LocationId("location_start")), nullptr);
    // A location that is defined but not unlocked has no record, so callers get null and not a
    // disabled entry.
    EXPECT_EQ(Locations().GetLocation(LocationId("location_a")), nullptr);
}

// A locomotive's stat row by its definition: the owned locomotive's own row; for one not owned
// the era search from the current era with the given category.
TEST_F(RollingStockTest, TheStatRowOfALocomotiveByItsDefinition) {
    LoadRoad();
    const auto owned = Locomotives().GetLocomotiveStatDefinition(LocomotiveId("loco_steam_1"), 5);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->IdRaw, "stat_era_1_1") << "the owned one's row, whatever the category";
    const auto notOwned = Locomotives().GetLocomotiveStatDefinition(LocomotiveId("loco_event_1"), 1);
    ASSERT_NE(notOwned, nullptr);
    EXPECT_EQ(notOwned->IdRaw,
              Locomotives().GetLocomotiveStatDefinition(context->Require<RollingStock::IRollingStockEraModel>().GetCurrentEra(), 1)->IdRaw);
    EXPECT_EQ(Locomotives().GetLocomotiveStatDefinition(LocomotiveId("loco_event_1"), 9), nullptr) << "no row of that category";
}

TEST_F(RollingStockTest, SpeedUpPrices) {
    struct Case {
        const char* Name;
        double ElapsedSeconds; // since the departure; negative: asked before it
        double DurationSeconds;
        const char* Job;
        std::int32_t Price;
    };
    // The job's speed-up fuel cost is 100; the fixture's minimum coefficient is 2.5.
    const Case cases[] = {
        {"a quarter left", 750, 1000, "job_coal_1", 50},
        {"nearly done: the minimum price", 990, 1000, "job_coal_1", 3},
        {"before the departure: the full price", -50, 1000, "job_coal_1", 100},
        {"arrived: the minimum price", 1200, 1000, "job_coal_1", 3},
        {"departure equals arrival: the minimum price", 0, 0, "job_coal_1", 3},
        {"the job is no longer open", 500, 1000, "job_story_1", 1000},
    };
    // Every case loads its own route block into a fresh application, so no route or job carries
    // over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // An elapsed time of 750 with a duration of 1000 puts the departure 750 seconds before the
        // start and the arrival 250 seconds after it. An elapsed time of -50 puts the departure 50
        // seconds ahead.
        const System::DateTime departure = Start() - TimeSpan::FromSeconds(c.ElapsedSeconds);
        LoadRoad(
            {{"train_route", Route(c.Job, Iso(departure), Iso(departure + TimeSpan::FromSeconds(c.DurationSeconds)))}});
        // The route alone does not settle the price: its job must still be open to supply the
        // cost. For job_story_1, which has no open record here, the result is 1000.
        const auto price = Routes().CalculateTrainSpeedUpCost(LocomotiveReferenceId("loco_ref_1"), now);
        EXPECT_EQ(price.DefinitionId, MaterialId("train_fuel"));
        EXPECT_EQ(price.Amount, c.Price);
        // Assigning a new application would build it before the old one is destroyed, so the old
        // one is disposed of first. The context pointer led into the old application, and the time
        // source, definitions and network have to be attached to the new one again.
        app->Dispose();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->CommandProcessor().InjectNetworkProcessor(&network);
    }
    // The default blocks hold no route for this locomotive, which gives the same 1000 as a job
    // that is no longer open.
    LoadRoad();
    EXPECT_EQ(Routes().CalculateTrainSpeedUpCost(LocomotiveReferenceId("loco_ref_1"), now).Amount, 1000) << "no route";
}

// The trip is 990 of 1000 seconds along, where the minimum decides. At the job's cost of 100 a
// coefficient of 33 gives 33, while the fixture's 2.5 gives 3 for the same trip.
TEST_F(RollingStockTest, TheMinimumSpeedUpPriceFollowsItsSetting) {
    UseSetting("train_route", "min_speed_up_price_coefficient", "33");
    const System::DateTime departure = Start() - TimeSpan::FromSeconds(990);
    LoadRoad({{"train_route", Route("job_coal_1", Iso(departure), Iso(departure + TimeSpan::FromSeconds(1000)))}});
    EXPECT_EQ(Routes().CalculateTrainSpeedUpCost(LocomotiveReferenceId("loco_ref_1"), now).Amount, 33);
}

// A first addition creates the entry with both amounts set to 3. With both flags false, a second
// one raises the available amount to 5 and leaves the total at 3, so the available amount may
// exceed the total.
TEST_F(RollingStockTest, WagonStockAdditionsAndRemovals) {
    LoadRoad(
        {{"wagon_depot",
          R"({"Level": 1, "Wagons": [{"DefinitionId": "hopper_large", "AvailableAmount": 3, "TotalAmount": 3}]})"}});
    auto& depot = Depot();
    depot.AddWagonsToDepot({{WagonId("boxcar_basic_1"), 3}}, false, false);
    // Returns a copy, or a default entry if the depot lacks the wagon, so it has to be called
    // again after each change to see new amounts.
    auto find = [&](const char* id) {
        for (const auto& wagon : depot.GetData().Wagons) {
            if (wagon.DefinitionId.Id() == id) return wagon;
        }
        return WagonDepot::WagonDepotWagonData{};
    };
    EXPECT_EQ(find("boxcar_basic_1").AvailableAmount, 3);
    EXPECT_EQ(find("boxcar_basic_1").TotalAmount, 3);
    depot.AddWagonsToDepot({{WagonId("boxcar_basic_1"), 2}}, false, false);
    EXPECT_EQ(find("boxcar_basic_1").AvailableAmount, 5);
    EXPECT_EQ(find("boxcar_basic_1").TotalAmount, 3);
    // Eight wagons are available at this point, yet none of them counts as filled capacity.
    EXPECT_EQ(depot.GetFilledCapacity(), 0);

    // One call mixes three outcomes: 4 wanted of 3 in stock, a wagon the depot does not hold, and
    // one that can be taken. They are handled one by one, so a failure neither undoes nor stops
    // the others, and the boxcars go from 5 to 4.
    depot.RemoveWagonsToDepot(
        {{WagonId("hopper_large"), 4}, {WagonId("hopper_basic_2"), 1}, {WagonId("boxcar_basic_1"), 1}});
    EXPECT_EQ(find("hopper_large").AvailableAmount, 3) << "a shortage leaves the entry";
    EXPECT_EQ(find("boxcar_basic_1").AvailableAmount, 4) << "the other wagons are still removed";
    // The text has to match letter for letter, spelling included. Both numbers are the 4 asked
    // for, not the 3 in stock.
    EXPECT_TRUE(log.Contains(
        "You cant remove wagonId:hopper_large Amount: 4, AmountToRemote:4, you dont have enought amount!"));
    EXPECT_TRUE(log.Contains("You cant remove wagons to non existing wagon in depo!"));
}

// The block lists a medium wagon ahead of the large one, so the expected order can only come from
// sorting by size.
TEST_F(RollingStockTest, AdvancedWagonsAreTakenLargestFirstUpToTheCount) {
    LoadRoad(
        {{"wagon_depot",
          R"({"Level": 1, "BasicWagonCategoryLevels": [{"CategoryDefinition": "hopper", "LevelDefinition": "hopper_level_1"}],
        "Wagons": [{"DefinitionId": "hopper_medium_a", "AvailableAmount": 1, "TotalAmount": 1},
                   {"DefinitionId": "hopper_large", "AvailableAmount": 2, "TotalAmount": 2},
                   {"DefinitionId": "hopper_medium_b", "AvailableAmount": 5, "TotalAmount": 5}]})"}});
    using Wagons = std::vector<WagonDepot::WagonData>;
    const WagonCategoryId hopper("hopper");
    // Four wagons are filled up in order: both large ones, the one hopper_medium_a, then 1 of the
    // 5 hopper_medium_b.
    EXPECT_EQ(Depot().GetAdvancedWagons(4, hopper, true),
              (Wagons{{WagonId("hopper_large"), 2}, {WagonId("hopper_medium_a"), 1}, {WagonId("hopper_medium_b"), 1}}));
    // The large wagons already cover the count of 2, but the next kind is still listed with an
    // amount of 0 before the search stops. Callers must accept entries with a zero amount.
    EXPECT_EQ(Depot().GetAdvancedWagons(2, hopper, true),
              (Wagons{{WagonId("hopper_large"), 2}, {WagonId("hopper_medium_a"), 0}}));
    // Two large wagons carry 2 x 30 = 60, and the remaining 3 of the 5 places are basic wagons at
    // 10 each, so 60 + 30 = 90.
    EXPECT_EQ(Depot().GetWagonCapacityForLocomotive(5, {{WagonId("hopper_large"), 2}}, hopper), 90);
}

// Five basic wagons carry 50, and swapping one for the large wagon gives 4 x 10 + 30 = 70. A load
// of 40 fits without it, 60 needs it, and 100 takes the one there is although 70 still falls
// short. The raw job takes the large wagon even for a load of 10.
TEST_F(RollingStockTest, OptimalAdvancedWagons) {
    struct Case {
        const char* Job;
        std::int32_t ToCarry;
        std::int32_t Expected;
    };
    // Basic capacity 10, power 5, one advanced wagon of 30.
    const Case cases[] = {{"job_coal_1", 60, 1}, {"job_coal_1", 100, 1}, {"job_coal_1", 40, 0}, {"job_ore_raw", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + std::to_string(c.ToCarry));
        LoadRoad(
            {{"wagon_depot",
              R"({"Level": 1, "BasicWagonCategoryLevels": [{"CategoryDefinition": "hopper", "LevelDefinition": "hopper_level_1"}],
            "Wagons": [{"DefinitionId": "hopper_large", "AvailableAmount": 1, "TotalAmount": 1}]})"}});
        // Far more coal than any case carries, so the warehouse stock does not limit the load.
        Economy().stock["coal"] = 1000;
        // The job is made by hand and passed in directly; it does not have to be one of the open
        // jobs in the job model.
        Job::JobData job;
        job.DefinitionId = JobId(c.Job);
        job.MaterialProgress = ValueObjects::MaterialProgress(MaterialId("coal"), c.ToCarry, c.ToCarry);
        EXPECT_EQ(Depot().GetOptimalAdvancedWagonsAmountByCategory(WagonCategoryId("hopper"), job, 5), c.Expected);
        // The network is not attached again as in the other loops, because this test processes no
        // command. A command added here would need it.
        app->Dispose();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    }
}

// Runs the upgrade through its whole cycle of paying, speeding up and claiming, then repeats the
// claim at the last level. The steps build on each other: the amounts and levels checked later
// depend on the commands before them.
TEST_F(RollingStockTest, TheDepotUpgradesOnItsTimerAndFailsPastItsLastLevel) {
    LoadRoad();
    Economy().stock["money"] = 100;
    Economy().stock["gem"] = 50;
    context->CommandProcessor().Process(WagonDepot::WagonDepotUpgradeInput{});
    EXPECT_EQ(Economy().Amount("money"), 0);
    EXPECT_TRUE(Depot().IsUpgrading());
    // The upgrade takes 600 seconds and no time has passed, so it is running but cannot be claimed
    // yet.
    EXPECT_FALSE(Depot().CanFinishUpgrade());
    // 59.9 s left prices 59 s: 2 x 59 / 60 = 1.97 → 2, raised to the minimum of 5.
    now = Start() + TimeSpan::FromSeconds(600 - 59.9);
    // Only the server time was set, not the scheduler's clock, so the command has to work out the
    // remaining time from the server time itself.
    context->CommandProcessor().Process(WagonDepot::WagonDepotSpeedUpUpgradeInput{});
    EXPECT_EQ(Economy().Amount("gem"), 45);
    EXPECT_TRUE(Depot().CanFinishUpgrade());
    // Cleared beforehand so that the flag found set after the claim must come from the claim.
    // Larger basic wagons make it worthwhile to put trains together again.
    Locomotives().RequireLocomotive(LocomotiveReferenceId("loco_ref_1")).ReassembleAvailable = false;
    context->CommandProcessor().Process(WagonDepot::WagonDepotFinishUpgradeInput{});
    EXPECT_EQ(Depot().GetLevel(), 2);
    // Claiming the depot level also moves the basic hopper category up one level, which is what
    // raises the capacity from 10 to 12.
    EXPECT_EQ(Depot().GetData().BasicWagonCategoryLevels[0].LevelDefinition, WagonDefaultLevelId("hopper_level_2"));
    EXPECT_EQ(Depot().GetDefaultWagonCapacity(WagonCategoryId("hopper")), 12);
    EXPECT_TRUE(Loco().ReassembleAvailable);

    // Level 3 is the last: claiming past it fails, changes nothing and sends nothing.
    Depot().BeginUpgrade();
    // This upgrade was begun on the model and not by its command; the money in stock is already
    // down to 0 by now.
    context->CommandProcessor().Process(WagonDepot::WagonDepotFinishUpgradeInput{});
    ASSERT_EQ(Depot().GetLevel(), 3);
    // Drops what the earlier commands sent, so the check below speaks for the failed claim alone.
    network.sent.clear();
    context->CommandProcessor().Process(WagonDepot::WagonDepotFinishUpgradeInput{});
    EXPECT_EQ(Depot().GetLevel(), 3);
    EXPECT_TRUE(log.Contains("There is no more wagon depot level!"));
    EXPECT_TRUE(network.sent.empty());
    EXPECT_FALSE(Depot().CanFinishUpgrade()) << "a zero end time is no finished upgrade";
}

// The fuel efficiency is taken off the job's cost, and the result is raised to 1 if it is lower: 9
// - 2 = 7 and 3 - 2 = 1, while 2 - 2 = 0 becomes 1.
TEST_F(RollingStockTest, ADispatchPaysAtLeastOneFuel) {
    struct Case {
        std::int32_t JobFuelCost; // the locomotive's fuel efficiency is 2
        std::int32_t Paid;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 1}, Case{9, 7}}) {
        SCOPED_TRACE(c.JobFuelCost);
        LoadRoad(
            {{"job",
              R"({"Jobs": [{"DefinitionId": "job_coal_1", "FuelCost": )" + std::to_string(c.JobFuelCost) +
                  R"(, "MaterialProgress": {"DefinitionId": "coal", "TotalAmount": 100, "CurrentAmount": 100}}]})"}});
        Economy().stock["train_fuel"] = 20;
        // The wagon list is empty, so the train is made of basic wagons of the named level.
        context->CommandProcessor().Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{
            JobId("job_coal_1"),
            LocomotiveReferenceId("loco_ref_1"),
            ValueObjects::Material(MaterialId("coal"), 0),
            {},
            WagonDefaultLevelId("hopper_level_1")});
        // Comparing the whole log also shows that the dispatch pays exactly once and releases no
        // rail. The log starts empty in each case because the economy object belongs to the new
        // application.
        EXPECT_EQ(Economy().calls, std::vector<std::string>{"PayFuel " + std::to_string(c.Paid)});
        EXPECT_EQ(Economy().Amount("train_fuel"), 20 - c.Paid);
        app->Dispose();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->CommandProcessor().InjectNetworkProcessor(&network);
    }
}

// A dispatch naming a default wagon level that is not defined is refused before it pays, takes
// materials or wagons, or wears the locomotive.
TEST_F(RollingStockTest, ADispatchWithAnUndefinedDefaultWagonLevelChangesNothing) {
    LoadRoad({{"job", R"({"Jobs": [{"DefinitionId": "job_coal_1", "FuelCost": 9, "MaterialProgress": {
                 "DefinitionId": "coal", "TotalAmount": 100, "CurrentAmount": 100}}]})"}});
    Economy().stock["train_fuel"] = 20;
    // A reference to the model's own record, so the checks at the end read its current state. The
    // durability and the job are copied before the dispatch to compare against.
    const auto& locomotive =
        *context->Get<Locomotive::LocomotiveModel>()->GetLocomotiveData(LocomotiveReferenceId("loco_ref_1"));
    const auto durability = locomotive.Durability;
    const auto job = locomotive.JobDefinitionId;
    // The test accepts an exception but does not demand one, so the way a dispatch is refused may
    // change as long as the state stays the same.
    try {
        context->CommandProcessor().Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{
            JobId("job_coal_1"), LocomotiveReferenceId("loco_ref_1"), ValueObjects::Material(MaterialId("coal"), 0), {},
            WagonDefaultLevelId("no_such_level")});
    } catch (const std::exception&) {
        // Refused: what counts is that nothing changed.
    }
    // PayFuel logs even a payment the stock cannot cover, so an empty log means that payment was
    // not asked for at all.
    EXPECT_TRUE(Economy().calls.empty()) << "no fuel paid";
    EXPECT_EQ(Economy().Amount("train_fuel"), 20);
    EXPECT_EQ(locomotive.Durability, durability);
    EXPECT_EQ(locomotive.JobDefinitionId, job);
    const auto* routes = context->Get<TrainRoute::TrainRouteModel>();
    EXPECT_EQ(routes->GetTrainRouteByTrainReference(LocomotiveReferenceId("loco_ref_1")), nullptr);
}

// Follows the remainder of a partly earned point. Loading runs a first pass, which gives whole
// points and moves the clock by just the time those points took, so the seconds left over count
// towards the next one.
TEST_F(RollingStockTest, DurabilityRegeneratesByWholePointsOnTheServerClock) {
    // 10 points per hour: 360 s a point; 1000 s have passed since the clock.
    LoadRoad(
        {{"locomotive", LocomotiveBlock(Stats(4, 10, 40, 2) + R"(, "Durability": 5, "DurabilityRegeneratedAt": ")" +
                                        Iso(Start() - TimeSpan::FromSeconds(1000)) + R"(")")}});
    // 1000 / 360 is 2.78, which gives 2 whole points: 5 + 2 = 7.
    EXPECT_EQ(Loco().Durability, 7);
    // The clock moves on by 2 x 360 = 720 seconds and not to the current time. Setting it to now
    // would lose the 280 seconds already earned.
    EXPECT_EQ(*Loco().DurabilityRegeneratedAt, Start() - TimeSpan::FromSeconds(1000) + TimeSpan::FromSeconds(720));
    ASSERT_TRUE(Locomotives().ClosestDurabilityRegenerationTime().has_value());
    // Of the 360 seconds for the next point 280 have passed, so 80 are left.
    EXPECT_EQ(*Locomotives().ClosestDurabilityRegenerationTime(), Start() + TimeSpan::FromSeconds(80));
    // Three points are missing up to the maximum of 10: the first comes after 80 seconds and the
    // other two take 360 each, 800 in all.
    EXPECT_EQ(Locomotives().GetTimeToFullyRegenerateDurability(LocomotiveReferenceId("loco_ref_1")), 360 * 2 + 80);
    EXPECT_EQ(Locomotives().GetMaxDurabilityRegeneration(), TimeSpan::FromSeconds(360 * 2 + 80));

    // The scheduler entry runs the next pass 80 s later.
    Advance(TimeSpan::FromSeconds(79));
    // One second short of the next point. The following step brings the total to 80.5 seconds,
    // just past it.
    EXPECT_EQ(Loco().Durability, 7);
    Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(Loco().Durability, 8);
}

// Loading still works at 10 per hour: 5000 / 360 is 13.9, so 13 points are added before the rate
// drops to 0. The maximum of 100 is high enough not to cut the gain short.
TEST_F(RollingStockTest, ADepotThatRegeneratesNothingRetriesAndChangesNothing) {
    LoadRoad(
        {{"locomotive", LocomotiveBlock(Stats(4, 100, 40, 2) + R"(, "Durability": 5, "DurabilityRegeneratedAt": ")" +
                                        Iso(Start() - TimeSpan::FromSeconds(5000)) + R"(")")}});
    Economy().perHour = 0;
    // Runs a pass directly at the zero rate, where the time for one point is infinite and no next
    // time can be worked out.
    Locomotives().RegenerateDurability();
    // Another 5000 seconds go by, enough for more than a dozen points at the old rate, so a pass
    // that still gave points would show.
    for (int i = 0; i < 5; ++i) Advance(TimeSpan::FromSeconds(1000));
    EXPECT_EQ(Loco().Durability, 5 + 13) << "only the pass at load time, at 10 per hour";
    EXPECT_FALSE(Locomotives().ClosestDurabilityRegenerationTime().has_value());
}

// The stored speed of 79 plus the addend of 5 would reach 84 and meet a condition of 80. The empty
// list shows that the addend is left out of the comparison.
TEST_F(RollingStockTest, ATrainConditionComparesTheStoredStatNotTheBoostedOne) {
    LoadRoad({{"locomotive", LocomotiveBlock(Stats(4, 10, 79, 2) + R"(, "Durability": 10)")}});
    Economy().boostAddends["locomotive_speed"] = 5;
    const std::vector<::Definitions::TrainCondition> speed80{
        {::Definitions::TrainConditionTypeEnum::stat, std::nullopt, std::nullopt, "Speed", 80}};
    EXPECT_EQ(Locomotives().GetLocomotivePower(LocomotiveReferenceId("loco_ref_1")), 4);
    EXPECT_TRUE(Locomotives().GetLocomotivesToDispatch(&speed80).empty());
    // A null pointer means that there are no conditions, so the locomotive is offered.
    EXPECT_EQ(Locomotives().GetLocomotivesToDispatch(nullptr).size(), 1u);
    // The fixture job wants speed 40 and a steam engine.
    const auto job = context->RequireDefinitions().Get<::Definitions::JobDefinition>("job_coal_1");
    EXPECT_EQ(Locomotives().GetLocomotivesToDispatch(&job->TrainConditions()).size(), 1u);
}

// Needs no application or models, since the check reads nothing but its arguments. A condition is
// met when both sides name the same event and that name is not empty.
TEST(TrainConditionTest, AnEventTrainConditionWantsTheTrainsOwnEvent) {
    struct Case {
        std::optional<std::string> conditionEvent;
        std::optional<std::string> trainEvent;
        bool met;
    };
    const Case cases[] = {
        {"event_spring", "event_spring", true},
        {"event_spring", "event_harvest", false},
        {"event_spring", std::nullopt, false},
        {std::nullopt, "", false}, // an empty event id is no event
        {"", "", false},
    };
    // Left at its defaults because an event condition is decided by the train's EventId and not by
    // its definition.
    const ::Definitions::LocomotiveDefinition definition;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditionEvent.value_or("(none)") + " / " + c.trainEvent.value_or("(none)"));
        Locomotive::LocomotiveData train;
        if (c.trainEvent) train.EventId = EventId(*c.trainEvent);
        // An event condition carries its value in the second field, whereas a stat condition uses
        // the last two for the stat name and its minimum.
        const std::vector<::Definitions::TrainCondition> conditions{
            {::Definitions::TrainConditionTypeEnum::event_train, c.conditionEvent, std::nullopt, std::nullopt, 0}};
        EXPECT_EQ(Job::TrainConditionExtensions::IsTrainConditionValid(conditions, train, definition), c.met);
    }
}

// Walks one locomotive from refusal to upgrade. Speed is at its cap, and Power has to wait for the
// last basic stat; once fuel efficiency catches up, the same Power command succeeds.
TEST_F(RollingStockTest, AStatUpgradeAtItsCapOrUnpaidChangesNothingAndSendsNothing) {
    // upgrades_basic 3, upgrades_advanced 2: basic stats stop at level 4.
    LoadRoad(
        {{"locomotive",
          LocomotiveBlock(R"("Stats": {"Power": {"Power": 7, "Level": 4}, "Durability": {"Durability": 25, "Level": 4},
                   "Speed": {"Speed": 70, "Level": 4}, "FuelEfficiency": {"FuelEfficiency": 4, "Level": 3}}, "Durability": 25)")}});
    // Enough for the upgrades below, so the first two refusals come from the levels and not from
    // the price.
    Economy().stock["money"] = 10000;
    Economy().stock["coal"] = 10;
    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradeSpeedStatInput{LocomotiveReferenceId("loco_ref_1")});
    // Power is not advanced until fuel efficiency reaches level 4 too.
    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradePowerStatInput{LocomotiveReferenceId("loco_ref_1")});
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(Loco().Stats.Speed.Level, 4);
    EXPECT_EQ(Loco().Stats.Power.Level, 4);

    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradeFuelEfficiencyStatInput{LocomotiveReferenceId("loco_ref_1")});
    // The step of fuel efficiency from level 3 to 4 costs 310 money and brings the last basic stat
    // to its cap, which opens the advanced upgrades.
    EXPECT_EQ(Economy().Amount("money"), 10000 - 310);
    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradePowerStatInput{LocomotiveReferenceId("loco_ref_1")});
    // Row 104's advanced price: 400 money and 5 coal.
    EXPECT_EQ(Loco().Stats.Power.Level, 5);
    EXPECT_EQ(Loco().Stats.Power.Power, 8);
    // The number of wagons follows the power, which has just gone from 7 to 8.
    EXPECT_EQ(Loco().WagonsCount, 8);
    EXPECT_TRUE(Loco().ReassembleAvailable);
    EXPECT_EQ(Economy().Amount("coal"), 5);
    // Two lines for four commands: a refused upgrade must not reach the network, or the other side
    // would apply what was refused here.
    ASSERT_EQ(network.Lines(),
              (std::vector<std::string>{R"(Locomotive:UpgradeFuelEfficiencyStat {"Reference":"loco_ref_1"})",
                                        R"(Locomotive:UpgradePowerStat {"Reference":"loco_ref_1"})"}));
    // Power is at level 5 and may still rise, as two advanced upgrades are allowed and one is
    // used. The missing money is thus what stops this command.
    Economy().stock["money"] = 0;
    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradePowerStatInput{LocomotiveReferenceId("loco_ref_1")});
    EXPECT_EQ(network.sent.size(), 2u) << "an upgrade the warehouse cannot pay is not sent";
}

// The upgrade raises the maximum from 100 to 105 and the current durability by the same 5, from 90
// to 95. The repair kit then adds 5 more for one coal, which still stays below the new maximum.
TEST_F(RollingStockTest, ADurabilityUpgradeAndAConsumableRaiseTheDurability) {
    LoadRoad({{"locomotive", LocomotiveBlock(Stats(4, 100, 40, 2) + R"(, "Durability": 90)")}});
    Economy().stock["money"] = 1000;
    Economy().stock["coal"] = 1;
    context->CommandProcessor().Process(
        Locomotive::LocomotiveUpgradeDurabilityStatInput{LocomotiveReferenceId("loco_ref_1")});
    EXPECT_EQ(Loco().Stats.Durability.Durability, 105);
    EXPECT_EQ(Loco().Durability, 95);
    context->CommandProcessor().Process(Locomotive::LocomotiveUseDurabilityConsumableInput{
        LocomotiveReferenceId("loco_ref_1"), LocomotiveDurabilityConsumableId("repair_kit")});
    EXPECT_EQ(Loco().Durability, 100);
    EXPECT_EQ(Economy().Amount("coal"), 0);
}

// Taking a train apart returns its wagons to the depot, removes its route, releases its rail and
// frees the rail point. The route in the block departs and arrives at the start time, so the train
// has already arrived.
TEST_F(RollingStockTest, DisassemblySendsTheRailPointAsItsIdOrLeavesItOut) {
    LoadRoad({{"locomotive", LocomotiveBlock(Stats(4, 10, 40, 2) +
                                             R"(, "Durability": 10, "BasicWagonLevelDefinitionId": "hopper_level_1",
                   "Wagons": [{"DefinitionId": "hopper_large", "Amount": 2}], "WagonCapacity": 80)")},
              {"train_route", Route("job_coal_1", Iso(Start()), Iso(Start()))}});
    Trainyard::RailPoint point;
    point.RailId = "3";
    // Reserved beforehand so that the command's release can be seen.
    point.SetIsReserved(true);
    // The command is given the address of a local object, which therefore has to live until the
    // command has been processed.
    context->CommandProcessor().Process(Locomotive::LocomotiveDisassembleTrainInput{
        LocomotiveReferenceId("loco_ref_1"), RailId("3"), Locomotive::RailPointReference(&point)});
    EXPECT_FALSE(point.IsReserved());
    EXPECT_FALSE(Locomotives().IsTrain(Loco()));
    EXPECT_EQ(Loco().WagonCapacity, 0);
    EXPECT_EQ(Routes().GetTrainRouteByTrainReference(LocomotiveReferenceId("loco_ref_1")), nullptr);
    // The first entry is the largest wagon, hopper_large, and its amount includes the two the
    // train gave back.
    EXPECT_EQ(Depot().GetData().Wagons.front().AvailableAmount, 4);
    EXPECT_EQ(Economy().calls, std::vector<std::string>{"ReleaseRail 3"});

    // The locomotive is already without wagons, yet the command is still sent. With no rail point
    // given, the key is missing from the line altogether and is not written as null.
    context->CommandProcessor().Process(
        Locomotive::LocomotiveDisassembleTrainInput{LocomotiveReferenceId("loco_ref_1"), RailId("3"), {}});
    ASSERT_EQ(network.Lines(),
              (std::vector<std::string>{
                  R"(Locomotive:DisassembleTrain {"Reference":"loco_ref_1","RailId":"3","RailPoint":"3"})",
                  R"(Locomotive:DisassembleTrain {"Reference":"loco_ref_1","RailId":"3"})"}));
}

// At speed 0 the travel time has no finite value, and converting an infinite floating-point number
// to an integer is undefined in C++. The arrival is therefore pinned to the largest DateTime.
TEST_F(RollingStockTest, AZeroSpeedTripNeverArrivesAndNeverReachesAnUndefinedConversion) {
    LoadRoad(
        {{"locomotive", LocomotiveBlock(Stats(4, 10, 0, 2) + R"(, "Durability": 10, "DurabilityRegeneratedAt": ")" +
                                        Iso(Start()) + R"(")")}});
    Economy().stock["train_fuel"] = 20;
    context->CommandProcessor().Process(
        CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{JobId("job_coal_1"),
                                                                          LocomotiveReferenceId("loco_ref_1"),
                                                                          ValueObjects::Material(MaterialId("coal"), 0),
                                                                          {},
                                                                          WagonDefaultLevelId("hopper_level_1")});
    const auto* route = Routes().GetTrainRouteByTrainReference(LocomotiveReferenceId("loco_ref_1"));
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->Schedule.ArrivalAt.Ticks(), System::DateTime::MaxValue.Ticks());
    // A dispatched locomotive starts to regenerate from its arrival, so its clock takes the same
    // largest value.
    EXPECT_EQ(Loco().DurabilityRegeneratedAt->Ticks(), System::DateTime::MaxValue.Ticks());
    EXPECT_TRUE(Routes().TrainIsInUse(LocomotiveReferenceId("loco_ref_1")));
    // Measured against an endless trip no progress has been made, so the full price of 100
    // applies.
    EXPECT_EQ(Routes().CalculateTrainSpeedUpCost(LocomotiveReferenceId("loco_ref_1"), now).Amount, 100);
}

TEST_F(RollingStockTest, ForcedCompletionIsADevelopmentBuildCommand) {
    LoadRoad();
    // The flag is static and shared by the whole test program. It is set explicitly here and
    // turned off again after the command, so that later tests do not run as a development build.
    Engine::Application::SetIsDevelopmentBuild(false);
    context->CommandProcessor().Process(Job::JobForceCompleteInput{JobId("job_coal_1"), now});
    EXPECT_NE(Jobs().GetJobData(JobId("job_coal_1")), nullptr);
    // Outside a development build the command is dropped before it changes the model or reaches
    // the network.
    EXPECT_TRUE(network.sent.empty());
    Engine::Application::SetIsDevelopmentBuild(true);
    context->CommandProcessor().Process(Job::JobForceCompleteInput{JobId("job_coal_1"), now});
    Engine::Application::SetIsDevelopmentBuild(false);
    EXPECT_EQ(Jobs().GetJobData(JobId("job_coal_1")), nullptr);
    // The stock started without money, so the 500 is the job's reward, paid in full because no
    // money reduction is set.
    EXPECT_EQ(Economy().Amount("money"), 500);
    ASSERT_EQ(network.Lines(),
              std::vector<std::string>{
                  R"(Job:ForceComplete {"JobDefinitionId":"job_coal_1","CompleteAt":"2026-03-10T10:00:00Z"})"});
}

TEST_F(RollingStockTest, CompletingAStoryJobCountsItIntoItsRegion) {
    // The story job is listed twice with another job between, so the test can tell whether
    // completing it removes one record or both.
    LoadRoad(
        {{"job",
          R"({"Jobs": [{"DefinitionId": "job_story_1"}, {"DefinitionId": "job_coal_1"}, {"DefinitionId": "job_story_1"}]})"}});
    auto& regions = *context->Get<Region::RegionModel>();
    context->CommandProcessor().Process(Job::JobCompleteInput{JobId("job_coal_1"), now});
    // job_coal_1 is not a story job, so completing it leaves the count at 0.
    EXPECT_EQ(regions.GetRegionData(RegionId("region_1"))->CompletedStoryJobCount, 0);
    context->CommandProcessor().Process(Job::JobCompleteInput{JobId("job_story_1"), now});
    EXPECT_EQ(regions.GetRegionData(RegionId("region_1"))->CompletedStoryJobCount, 1);
    // The second record of the same job is still open.
    EXPECT_NE(Jobs().GetJobData(JobId("job_story_1")), nullptr);
}

// The block order differs from the expected one. By id alone job_ore_raw would come before
// job_story_1, so their reversed places show that the type is compared first. job_passengers does
// not appear in the list for this region.
TEST_F(RollingStockTest, JobsSortByTypeThenId) {
    LoadRoad({{"job", R"({"Jobs": [{"DefinitionId": "job_ore_raw"}, {"DefinitionId": "job_story_1"},
                                   {"DefinitionId": "job_coal_1"}, {"DefinitionId": "job_passengers"}]})"}});
    std::vector<std::string> ids;
    for (const auto& job : Jobs().GetJobsInRegion(RegionId("region_1"))) ids.push_back(job.DefinitionId.Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"job_coal_1", "job_story_1", "job_ore_raw"}));
    const auto* raw = Jobs().GetRawMaterialJobData(MaterialId("ore"));
    EXPECT_EQ(raw, nullptr) << "the block's raw job has no material progress";
    // Adding 5 ore to a raw job is ignored, so the current amount stays 0 where another job might
    // count it.
    Jobs().AddMaterialsToJob(JobId("job_ore_raw"), ValueObjects::Material(MaterialId("ore"), 5));
    EXPECT_EQ(Jobs().GetJobData(JobId("job_ore_raw"))->MaterialProgress.CurrentAmount, 0)
        << "raw jobs are left unchanged";
}

TEST_F(RollingStockTest, LocationsUnlockDisableAndCollectUpgrades) {
    LoadRoad(
        {{"location",
          R"({"Locations": [{"DefinitionId": "location_start", "UnlockedAt": "2026-01-01T00:00:00Z", "Enabled": true}]})"}});
    EXPECT_EQ(Locations().GetLocation(LocationId("location_start"))->VisualIndex, 1)
        << "a record without a visual index";
    // Unlocking the same location a second time must be accepted without an error.
    context->CommandProcessor().Process(Location::LocationUnlockInput{LocationId("location_a")});
    context->CommandProcessor().Process(Location::LocationUnlockInput{LocationId("location_a")});
    context->CommandProcessor().Process(Location::LocationLockInput{LocationId("location_start")});
    // Locking turns a location off but keeps its record: location_start still counts among the 3
    // and is missing from the 2 enabled ones. Passing true limits the list to enabled locations.
    EXPECT_EQ(Locations().GetLocationsInRegion(RegionId("region_1"), false).size(), 3u);
    EXPECT_EQ(Locations().GetLocationsInRegion(RegionId("region_1"), true).size(), 2u);
    EXPECT_FALSE(Locations().GetLocation(LocationId("location_start"))->Enabled);
    context->CommandProcessor().Process(Location::LocationIncrementVisualIndexInput{LocationId("location_a")});
    EXPECT_EQ(Locations().GetLocation(LocationId("location_a"))->VisualIndex, 2);
    // location_c has not been unlocked, so there is no record to raise; the command logs this and
    // creates none.
    context->CommandProcessor().Process(Location::LocationIncrementVisualIndexInput{LocationId("location_c")});
    EXPECT_TRUE(log.Contains("You cant increment visual upgrade! Location not found! LocationId:location_c"));
    const auto location = context->RequireDefinitions().Get<::Definitions::LocationDefinition>("location_start");
    // These values come from the definition, so locking the location has no bearing on them.
    EXPECT_EQ(location->Distance, 100);
    EXPECT_EQ(location->RailMaxVisualIndex, 3);
}

// A rewarded locomotive has no reference at first. It sits in a separate list and joins the owned
// ones once a reference is assigned to its definition.
TEST_F(RollingStockTest, ARewardedLocomotiveWaitsForItsReference) {
    LoadRoad();
    Locomotives().CreateLocomotiveFromReward(LocomotiveId("loco_diesel_1"), 1);
    ASSERT_EQ(Locomotives().Data().UnassignedLocomotives.size(), 1u);
    // A reference into the list of waiting locomotives. It must not be used after the assignment
    // below, which takes the entry out.
    const auto& waiting = Locomotives().Data().UnassignedLocomotives[0];
    EXPECT_EQ(waiting.StatDefinitionId, LocomotiveStatId("stat_era_1_1"));
    EXPECT_EQ(waiting.Durability, 10);
    // The regeneration clock stays unset while the locomotive waits and starts at the current
    // server time on assignment.
    EXPECT_FALSE(waiting.DurabilityRegeneratedAt.has_value());
    // The waiting locomotive is found by its definition. None of loco_steam_1 is waiting, so the
    // call logs a message and leaves loco_diesel_1 in the list for the next one.
    Locomotives().AssignLocomotiveReference(LocomotiveId("loco_steam_1"), LocomotiveReferenceId("x"),
                                            LocomotiveStatId("s"), EventId());
    EXPECT_TRUE(log.Contains(
        "You have no unassigned locomotive to assign! locomotiveDefinitionId:loco_steam_1, locomotiveReference:x"));
    Locomotives().AssignLocomotiveReference(LocomotiveId("loco_diesel_1"), LocomotiveReferenceId("loco_ref_2"),
                                            LocomotiveStatId("stat_era_1_1"), EventId("event_1"));
    EXPECT_TRUE(Locomotives().Data().UnassignedLocomotives.empty());
    EXPECT_EQ(Loco("loco_ref_2").DurabilityRegeneratedAt, now);
    EXPECT_EQ(Loco("loco_ref_2").EventId, EventId("event_1"));
}

} // namespace
} // namespace Game::Model::Testing
