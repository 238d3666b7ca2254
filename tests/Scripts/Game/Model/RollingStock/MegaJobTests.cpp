// Mega jobs: the backend's unlock, the dispatch with its wear and fuel, the speed-up price, the
// collection, and the queries the locomotive lists and the region map use.
#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace MegaJob;
using Json = Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// A test calls LoadMegaJobs first, since that loads the session blocks and registers the event
// recorders. It then sends a client command through the command processor or a backend one through
// ServerCommand, and reads the result back through Held, Economy and Loco. The labels in events
// and the entries in network.sent show what was raised and what went out on the wire.
class MegaJobTest : public SecondHalfTest {
protected:
    void LoadMegaJobs(const std::string& block = R"({"LocomotiveMegaJobs": []})",
                      const std::map<std::string, std::string>& more = {}) {
        // Blocks passed in more are loaded along with the mega-job block. An entry under the key
        // locomotive_mega_job in more would be overwritten by block.
        std::map<std::string, std::string> blocks = more;
        blocks["locomotive_mega_job"] = block;
        LoadAll(blocks);
        // The recorders are registered after LoadAll, so events starts empty and holds only what
        // the test itself causes. The short labels are what the tests compare against events,
        // while Recorded returns the event objects in the order they were raised.
        Record<LocomotiveMegaJobEvents::MegaJobAddedEvent>("added");
        Record<LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent>("route");
        Record<LocomotiveMegaJobEvents::FinishMegaJobEvent>("finish");
    }
    LocomotiveMegaJobModel& MegaJobs() { return *context->Get<LocomotiveMegaJobModel>(); }
    // Returns a null pointer once the mega job is no longer held, which the collection test relies
    // on. The default id suits the tests that load a single mega job.
    std::shared_ptr<LocomotiveMegaJobData> Held(const char* id = "mega_job_1") {
        return MegaJobs().GetMegaJobData(MegaJobId(id));
    }
    // Builds a record in the backend's wire form that is unlocked but not dispatched: no slots, no
    // travel time and a finish time that parses to DateTime::MinValue. minPower has no default
    // because a value of 0 changes how the unlock command treats the record.
    static Json Entry(const char* id, int minPower, int speedUpPerSlot = 20) {
        return {{"DefinitionId", id},
                {"UnlockedAt", "2026-03-01T00:00:00Z"},
                {"Slots", Json::array()},
                {"FinishedAt", "0001-01-01T00:00:00Z"},
                {"TravelTime", 0},
                {"FuelCostPerSlot", 5},
                {"SpeedUpFuelCostPerSlot", speedUpPerSlot},
                {"DurabilityCost", 3},
                {"MinPower", minPower},
                {"IsSpedUp", false}};
    }
    // Fills the slots from slot_A onwards, one per reference, so references may hold at most three
    // entries, the length of the slots array. Two calls in one test both begin at slot_A, which is
    // why a repeated dispatch shows that id twice.
    LocomotiveMegaJobDispatchInput Dispatch(std::vector<std::string> references, int travelTime = 600) {
        LocomotiveMegaJobDispatchInput input;
        input.LocomotiveMegaJobDefinitionId = MegaJobId("mega_job_1");
        const char* slots[] = {"slot_A", "slot_b", "slot_c"};
        for (std::size_t i = 0; i < references.size(); ++i) {
            input.Slots.push_back({MegaJobIdentifiers::LocomotiveMegaJobSlotId(slots[i]), references[i]});
        }
        input.TravelTime = travelTime;
        // The fuel is a single charge for the whole dispatch, however many slots are filled, while
        // the durability cost is taken from the locomotive once per slot. The 12 deliberately has
        // no link to the record's 5 per slot: the command charges the figure in its input.
        input.FuelCost = 12;
        input.DurabilityCost = 3;
        return input;
    }
};

TEST_F(MegaJobTest, TheBackendUnlockTakesTheRecordUnlessItsMinimumPowerIsZero) {
    LoadMegaJobs();
    Json fresh = Entry("mega_job_1", 0);
    // A value that must not survive: with a minimum power of 0 the sent figures are dropped, so
    // the travel time below is 0 and not 999. The same goes for the speed-up price of 20 and the
    // durability cost of 3 that Entry puts in.
    fresh["TravelTime"] = 999;
    ServerCommand("LocomotiveMegaJob:Unlock", "u-1", {{"Data", fresh}});
    ServerCommand("LocomotiveMegaJob:Unlock", "u-2", {{"Data", Entry("mega_job_2", 40)}});
    ASSERT_EQ(MegaJobs().GetMegaJobs().size(), 2u);
    const auto first = Held("mega_job_1");
    EXPECT_EQ(first->UnlockedAt, Start()) << "a fresh record, made now";
    EXPECT_EQ(first->FinishedAt, System::DateTime::MinValue);
    EXPECT_EQ(first->TravelTime, 0);
    EXPECT_EQ(first->SpeedUpFuelCostPerSlot, 0);
    EXPECT_EQ(first->DurabilityCost, 0);
    EXPECT_FALSE(LocomotiveMegaJobDataExtension::JobHasBegun(*first));
    const auto second = Held("mega_job_2");
    EXPECT_EQ(second->MinPower, 40);
    EXPECT_EQ(second->FuelCostPerSlot, 5) << "taken as sent";
    EXPECT_EQ(events, (std::vector<std::string>{"added", "added"}));
    // Both sides are the shared record, so the event has to carry the very object the model holds
    // and not a copy with equal fields.
    EXPECT_EQ(Recorded<LocomotiveMegaJobEvents::MegaJobAddedEvent>()[1].MegaJobData, second);
    // The same wire name as a client command, which changes nothing and is sent.
    context->CommandProcessor().Process(LocomotiveMegaJobUnlockInput{MegaJobId("mega_job_3")});
    EXPECT_EQ(MegaJobs().GetMegaJobs().size(), 2u);
    EXPECT_EQ(network.Lines(),
              std::vector<std::string>{R"(LocomotiveMegaJob:Unlock {"LocomotiveMegaJobDefinitionId":"mega_job_3"})"});
}

TEST_F(MegaJobTest, SpeedUpPrices) {
    struct Case {
        const char* Name;
        int Slots;
        int PerSlot;
        int TravelTime;
        double SecondsLeft;
        std::int32_t Price;
    };
    // The coefficient's default, 33, with the setting left empty.
    const Case cases[] = {
        {"3 x 20, a quarter left", 3, 20, 1000, 250, 30},
        {"3 x 20, a hundredth left: the floor", 3, 20, 1000, 10, 20},
        {"4 x 25, half left", 4, 25, 1000, 500, 71},
        {"3 x 20, arrived", 3, 20, 1000, -30, 20},
        {"no filled slot", 0, 20, 1000, 500, 0},
        {"a whole trip left", 3, 20, 1000, 1000, 60},
        {"a trip of no length ending now", 3, 20, 0, 0, 20},
        {"a trip of no length still to come", 3, 20, 0, 5, 60},
    };
    LoadMegaJobs();
    // The setting has to be emptied here because the price floor depends on it. The speed-up test
    // further down runs with the fixture's own value, 2.5, where the same 20 fuel has a floor of
    // only 1.
    UseSetting("train_route", "min_speed_up_price_coefficient", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LocomotiveMegaJobData data;
        // Default slots are enough, since the price depends on how many there are and not on which
        // locomotives they hold.
        data.Slots.resize(c.Slots);
        data.SpeedUpFuelCostPerSlot = c.PerSlot;
        data.TravelTime = c.TravelTime;
        // A negative SecondsLeft puts the finish time before now, which is how the arrived case is
        // made. Its price stays at the floor instead of going to zero or below.
        data.FinishedAt = now + TimeSpan::FromSeconds(c.SecondsLeft);
        const ValueObjects::Material price = MegaJobs().CalculateTrainSpeedUpCost(data, now);
        EXPECT_EQ(price.DefinitionId, MaterialId("train_fuel"));
        EXPECT_EQ(price.Amount, c.Price);
    }
}

TEST_F(MegaJobTest, ADispatchWearsTheLocomotivesPaysTheFuelAndStartsTheTrip) {
    LoadMegaJobs(Json{{"LocomotiveMegaJobs", {Entry("mega_job_1", 4)}}}.dump());
    Economy().stock["train_fuel"] = 50;
    // A copy and not a reference, so the later durability checks compare against the value from
    // before the first dispatch.
    const auto before = Loco();
    ASSERT_TRUE(before.DurabilityRegeneratedAt.has_value());
    context->CommandProcessor().Process(Dispatch({"loco_ref_1"}));
    const auto megaJob = Held();
    ASSERT_EQ(megaJob->Slots.size(), 1u);
    EXPECT_EQ(megaJob->Slots[0].DefinitionId, MegaJobIdentifiers::LocomotiveMegaJobSlotId("slot_A"));
    EXPECT_EQ(megaJob->Slots[0].Locomotive.LocomotiveReference, "loco_ref_1");
    // The finish time is the clock plus the travel time from the input. The model does not work
    // the travel time out again from the locomotive's speed.
    EXPECT_EQ(megaJob->FinishedAt, Start().AddSeconds(600));
    EXPECT_EQ(megaJob->TravelTime, 600);
    // 50 in stock less the 12 of the input.
    EXPECT_EQ(Economy().Amount("train_fuel"), 38);
    EXPECT_EQ(Loco().Durability, before.Durability - 3);
    EXPECT_EQ(*Loco().DurabilityRegeneratedAt, Start().AddSeconds(600)) << "regeneration waits for the trip";
    EXPECT_EQ(events, std::vector<std::string>{"route"});
    EXPECT_FALSE(Recorded<LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent>()[0].WasSpedUp);
    // One command leads to one entry on the wire. The slots are sent with the reference only,
    // without the locomotive's stats, and the order of the keys is part of the comparison.
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Parameters.dump(),
              R"({"LocomotiveMegaJobDefinitionId":"mega_job_1","Slots":[{"DefinitionId":"slot_A",)"
              R"("LocomotiveReference":"loco_ref_1"}],"TravelTime":600,"FuelCost":12,"DurabilityCost":3})");

    // The locomotive is out of ordinary dispatch while it sits in the slot.
    EXPECT_TRUE(MegaJobs().IsLocomotiveInMegaJob(LocomotiveReferenceId("loco_ref_1")));
    EXPECT_TRUE(MegaJobs().FilterTrainInMegaJobs(Locomotives().GetLocomotives()).empty());
    EXPECT_TRUE(Locomotives().GetLocomotivesToDispatch(nullptr).empty());
    EXPECT_EQ(MegaJobs().GetMegaJobLocomotives(MegaJobId("mega_job_1")).size(), 1u);

    // A second dispatch, on the trip already, appends its slots after the first set, wears and
    // charges again and is sent; the speed-up price counts every slot.
    events.clear();
    network.sent.clear();
    context->CommandProcessor().Process(Dispatch({"loco_ref_1", "loco_ref_1"}, 1000));
    ASSERT_EQ(Held()->Slots.size(), 3u);
    EXPECT_EQ(Held()->Slots[0].DefinitionId, MegaJobIdentifiers::LocomotiveMegaJobSlotId("slot_A"));
    EXPECT_EQ(Held()->Slots[1].DefinitionId, MegaJobIdentifiers::LocomotiveMegaJobSlotId("slot_A"));
    EXPECT_EQ(Held()->Slots[2].DefinitionId, MegaJobIdentifiers::LocomotiveMegaJobSlotId("slot_b"));
    // The second trip replaces the finish time and the travel time instead of adding to them. The
    // clock has not moved, so the new end is still counted from Start.
    EXPECT_EQ(Held()->FinishedAt, Start().AddSeconds(1000));
    EXPECT_EQ(Held()->TravelTime, 1000);
    EXPECT_EQ(Economy().Amount("train_fuel"), 26);
    // The locomotive fills two slots of the second dispatch and is worn for both: 3 from the first
    // trip and 2 x 3 from the second make 9. The fuel drops only by another 12, from 38 to 26.
    EXPECT_EQ(Loco().Durability, before.Durability - 9);
    EXPECT_EQ(events, std::vector<std::string>{"route"});
    EXPECT_EQ(network.sent.size(), 1u);
    EXPECT_FALSE(log.Contains("already")) << "nothing is refused";
    // A whole trip left: 3 slots at 20 fuel each.
    EXPECT_EQ(MegaJobs().CalculateTrainSpeedUpCost(*Held(), Start()).Amount, 60);
}

// The figures the mega-job screen shows and sends, from the locomotives assigned so far.
TEST_F(MegaJobTest, TheDispatchEstimateSumsTheAssignedLocomotives) {
    LoadMegaJobs();
    const auto& stats = Loco().Stats;
    // The expected figures in the table are worked out from these three stats. If the fixture's
    // locomotive changes, the test stops here instead of failing row by row with numbers that are
    // hard to place.
    ASSERT_EQ(stats.Power.Power, 4);
    ASSERT_EQ(stats.Speed.Speed, 75);
    ASSERT_EQ(stats.FuelEfficiency.FuelEfficiency, 2);
    struct Case {
        const char* Name;
        int FuelPerSlot, MinPower;
        std::vector<std::string> Assigned;
        LocomotiveMegaJobDispatchEstimate Expected;
    };
    // The expected values are fuel cost, travel time in seconds, power, average speed and whether
    // the dispatch is allowed. Fuel is the slot price times the assigned count less the summed
    // fuel efficiency, so one locomotive gives 5 - 2 = 3. The dispatch is allowed when the power
    // reaches the minimum: 4 meets 4 but not 5, and with nothing assigned 0 meets only 0.
    const Case cases[] = {
        {"no locomotive", 5, 4, {}, {0, 0, 0, 0, false}},
        {"no locomotive and no minimum", 5, 0, {}, {0, 0, 0, 0, true}},
        // 2 x 1500 / (75 x 1000 / 3600) = 144 seconds.
        {"one locomotive", 5, 4, {"loco_ref_1"}, {3, 144, 4, 75, true}},
        {"short of the minimum power", 5, 5, {"loco_ref_1"}, {3, 144, 4, 75, false}},
        {"the fuel never below 1", 1, 4, {"loco_ref_1"}, {1, 144, 4, 75, true}},
        // Two slots of 5 less 2; the speed 75 / 2 rounds to 38: 3000 / (38 / 3.6) = 284.2 seconds.
        {"a reference not held fills a slot without stats", 5, 4, {"loco_ref_1", "gone"}, {8, 284, 4, 38, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LocomotiveMegaJobData data;
        data.DefinitionId = MegaJobId("mega_job_1");
        data.FuelCostPerSlot = c.FuelPerSlot;
        data.MinPower = c.MinPower;
        std::vector<LocomotiveReferenceId> assigned;
        for (const auto& reference : c.Assigned) assigned.emplace_back(reference);
        // 1500 is the one-way distance in metres, which the estimate doubles for the trip there
        // and back. The function is static and works only on its arguments, so the record need not
        // be held by the model.
        const auto estimate = LocomotiveMegaJobModel::CalculateDispatch(data, 1500, assigned, Locomotives());
        EXPECT_EQ(estimate.FuelCost, c.Expected.FuelCost);
        EXPECT_EQ(estimate.TravelTime, c.Expected.TravelTime);
        EXPECT_EQ(estimate.Power, c.Expected.Power);
        EXPECT_EQ(estimate.AverageSpeed, c.Expected.AverageSpeed);
        EXPECT_EQ(estimate.CanDispatch, c.Expected.CanDispatch);
    }
}

TEST_F(MegaJobTest, ADispatchOfAMegaJobNotHeldIsNotSent) {
    // The default block holds no mega jobs, so the lookup of mega_job_1 fails. The command logs
    // the miss and stops before it charges fuel or reaches the network.
    LoadMegaJobs();
    context->CommandProcessor().Process(Dispatch({"loco_ref_1"}));
    EXPECT_TRUE(log.Contains("Mega job mega_job_1 not found"));
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(Economy().Amount("train_fuel"), 0);
}

TEST_F(MegaJobTest, ASpeedUpEndsTheTripNowAndRegenerationStartsAgain) {
    LoadMegaJobs(Json{{"LocomotiveMegaJobs", {Entry("mega_job_1", 4)}}}.dump());
    Economy().stock["train_fuel"] = 100;
    context->CommandProcessor().Process(Dispatch({"loco_ref_1"}, 1000));
    // 750 of the 1000 seconds pass, which leaves a quarter of the trip. The square root of 0.25
    // halves the full price of 20.
    now = now + TimeSpan::FromSeconds(750);
    // One slot at 20 with a quarter left: 10, above the floor of ceil(2.5 x 20 / 100).
    context->CommandProcessor().Process(LocomotiveMegaJobSpeedUpCommandInput{MegaJobId("mega_job_1")});
    EXPECT_EQ(Economy().Amount("train_fuel"), 100 - 12 - 10);
    EXPECT_EQ(Held()->FinishedAt, now);
    EXPECT_TRUE(Held()->IsSpedUp);
    // The dispatch had moved the regeneration clock to the planned arrival, Start plus 1000
    // seconds. The speed-up has to pull it back to now, or the locomotive would go on waiting for
    // a trip that is over.
    EXPECT_EQ(*Loco().DurabilityRegeneratedAt, now);
    // The dispatch and the speed-up raise the same event type, so the second entry belongs to the
    // speed-up, and WasSpedUp is what tells the two apart.
    ASSERT_EQ(Recorded<LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent>().size(), 2u);
    EXPECT_TRUE(Recorded<LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent>()[1].WasSpedUp);
    EXPECT_FALSE(LocomotiveMegaJobDataExtension::JobHasArrived(*Held(), now)) << "not at the very second";
    EXPECT_TRUE(LocomotiveMegaJobDataExtension::JobHasArrived(*Held(), now + TimeSpan::FromSeconds(1)));
}

TEST_F(MegaJobTest, CollectingPaysTheRewardAndCountsTheRegionsMegaJob) {
    LoadMegaJobs(Json{{"LocomotiveMegaJobs", {Entry("mega_job_1", 4), Entry("mega_job_2", 4)}}}.dump());
    // The input pays 70, while the definition's own reward is 300. The different amounts show
    // which source a collection used.
    LocomotiveMegaJobCollectCommandInput collect{
        MegaJobId("mega_job_1"), ValueObjects::ItemCollectionVO(std::vector{
                                     ValueObjects::Item(::Definitions::ItemCategoryEnum::material, "money", 70)})};
    context->CommandProcessor().Process(collect);
    EXPECT_EQ(Held("mega_job_1"), nullptr);
    EXPECT_EQ(Economy().Amount("money"), 70) << "the input's rewards";
    EXPECT_EQ(context->Get<Region::RegionModel>()->GetRegionData(RegionId("region_1"))->CompletedLocomotiveMegaJobCount,
              1);
    ASSERT_EQ(Recorded<LocomotiveMegaJobEvents::FinishMegaJobEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LocomotiveMegaJobEvents::FinishMegaJobEvent>()[0].MegaJobLocomotiveDefinition,
              MegaJobId("mega_job_1"));

    // The forced collection pays the definition's reward, in development builds only.
    Engine::Application::SetIsDevelopmentBuild(false);
    context->CommandProcessor().Process(LocomotiveMegaJobForceCollectInput{MegaJobId("mega_job_1")});
    EXPECT_EQ(Economy().Amount("money"), 70);
    Engine::Application::SetIsDevelopmentBuild(true);
    context->CommandProcessor().Process(LocomotiveMegaJobForceCollectInput{MegaJobId("mega_job_1")});
    Engine::Application::SetIsDevelopmentBuild(false);
    // The 70 from the first collection plus the definition's 300. The forced command sent outside
    // a development build added nothing.
    EXPECT_EQ(Economy().Amount("money"), 370) << "a mega job no longer held still pays and counts";
    EXPECT_EQ(context->Get<Region::RegionModel>()->GetRegionData(RegionId("region_1"))->CompletedLocomotiveMegaJobCount,
              2);
    EXPECT_NE(Held("mega_job_2"), nullptr);
}

TEST_F(MegaJobTest, QueriesBySlotLocationAndRegion) {
    LoadMegaJobs(
        Json{{"LocomotiveMegaJobs", {Entry("mega_job_1", 4), Entry("mega_job_2", 4), Entry("mega_job_3", 4)}}}.dump(),
        {{"location",
          R"({"Locations": [{"DefinitionId": "location_start", "UnlockedAt": "2026-01-01T00:00:00Z", "Enabled": true},
                       {"DefinitionId": "location_a", "UnlockedAt": "2026-01-01T00:00:00Z", "Enabled": false}]})"}});
    // Works for slot rows and mega-job rows alike, as it needs only pointers to something with an
    // IdRaw. It keeps the order of the rows, so the comparisons below check order as well as
    // content.
    const auto ids = [](const auto& rows) {
        std::vector<std::string> texts;
        for (const auto& row : rows) texts.push_back(row->IdRaw);
        return texts;
    };
    EXPECT_EQ(ids(MegaJobs().GetLocomotiveSlotsForJob(MegaJobId("mega_job_1"), false)),
              (std::vector<std::string>{"slot_b", "slot_A", "slot_c"}));
    // With the flag set the slots come out in id order, so index 2 below is slot_c. Without it
    // they come as slot_b, slot_A, slot_c, and code that picks a slot by index must know which
    // order it asked for.
    EXPECT_EQ(ids(MegaJobs().GetLocomotiveSlotsForJob(MegaJobId("mega_job_1"), true)),
              (std::vector<std::string>{"slot_A", "slot_b", "slot_c"}));
    const auto slot = MegaJobs().GetLocomotiveSlotsForJob(MegaJobId("mega_job_1"), true)[2];
    ASSERT_EQ(slot->TrainConditions().size(), 1u);

    // mega_job_3 lies at a disabled location of region_1: the region leaves it out, its location keeps it.
    const auto inRegion = MegaJobs().GetAvailableMegaJobsInRegion(RegionId("region_1"));
    // Three mega jobs are held, but mega_job_2 lies outside region_1 and mega_job_3 is left out
    // for its disabled location, so one remains.
    ASSERT_EQ(inRegion.size(), 1u);
    EXPECT_EQ(inRegion[0]->DefinitionId, MegaJobId("mega_job_1"));
    EXPECT_EQ(MegaJobs().GetAvailableMegaJobsInLocation(LocationId("location_a")).size(), 1u);
    // This lookup reads the definitions alone and ignores whether a location is enabled, so
    // mega_job_3 is back in the list while the region query above leaves it out.
    EXPECT_EQ(ids(::Definitions::MegaJobLocomotiveExtension::GetMegaJobLocomotiveDefinitionsByRegionId(
                  context->RequireDefinitions(), RegionId("region_1"))),
              (std::vector<std::string>{"mega_job_1", "mega_job_3"}));
    const auto row = context->RequireDefinitions().Get<::Definitions::LocomotiveMegaJobDefinition>("mega_job_1");
    EXPECT_EQ(row->WagonIds().size(), 3u) << "empty entries kept";
    EXPECT_EQ(row->Rewards().Items()->at(0).Amount, 300);
    EXPECT_FALSE(context->RequireDefinitions()
                     .Get<::Definitions::LocomotiveMegaJobDefinition>("mega_job_2")
                     ->SpeechGroupId()
                     .HasValue());
}

TEST_F(MegaJobTest, TheInertCommandsChangeNothingAndAreSent) {
    LoadMegaJobs(Json{{"LocomotiveMegaJobs", {Entry("mega_job_1", 4)}}}.dump());
    auto& commands = context->CommandProcessor();
    commands.Process(LocomotiveMegaJobSpeedUpWithVideoAdCommandInput{MegaJobId("mega_job_1")});
    commands.Process(WagonMegaJobCollectCommandInput{MegaJobIdentifiers::WagonMegaJobId("wagon_job_1"),
                                                     {ValueObjects::Material(MaterialId("money"), 5)}});
    commands.Process(WagonMegaJobDispatchCommandInput{
        MegaJobIdentifiers::WagonMegaJobId("wagon_job_1"),
        {{MegaJobIdentifiers::WagonMegaJobId("wagon_job_1"), {{WagonId("hopper_large"), 2}}}}});
    commands.Process(WagonMegaJobSpeedUpCommandInput{MegaJobIdentifiers::WagonMegaJobId("wagon_job_1")});
    commands.Process(WagonMegaJobUnlockCommandInput{MegaJobIdentifiers::WagonMegaJobId("wagon_job_1")});
    // The names are compared as literal wire strings and in sending order. Collect and SpeedUp
    // carry the prefix MegaJobWagon, Dispatch and Unlock the prefix WagonMegaJob, so a name cannot
    // be derived from its neighbour.
    std::vector<std::string> wire;
    for (const auto& sent : network.sent) wire.push_back(sent.Name);
    EXPECT_EQ(wire, (std::vector<std::string>{"LocomotiveMegaJob:SpeedUpWithVideoAd", "MegaJobWagon:Collect",
                                              "WagonMegaJob:Dispatch", "MegaJobWagon:SpeedUp", "WagonMegaJob:Unlock"}));
    EXPECT_EQ(network.sent[2].Parameters.dump(),
              R"({"WagonMegaJobDefinitionId":"wagon_job_1","Slots":[{"DefinitionId":"wagon_job_1",)"
              R"("WagonAmounts":[{"DefinitionId":"hopper_large","Amount":2}]}]})");
    // The loaded finish time is untouched, so the video-ad command did not end or shorten the trip
    // on the client.
    EXPECT_EQ(Held()->FinishedAt, System::DateTime::MinValue);
    EXPECT_TRUE(
        context->Get<WagonMegaJobModel>()->GetAvailableMegaJobsInLocation(LocationId("location_start")).empty());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Game::Model::Testing
