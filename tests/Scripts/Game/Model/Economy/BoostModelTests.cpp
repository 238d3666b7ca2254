/*
 * Exercises timed boosts: how running boosts change a base value, which queries they match, and
 * how they start, restart and expire on the server clock. A test loads a "boost" block through the
 * fixture, then either asks the model for a value at a chosen time or moves the clock and compares
 * the event lines it collected. Boost events are queued, so a test has to tick before it reads
 * them. Tests that watch events load first and call Listen afterwards, since it registers on the
 * context's event bus.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/BoostDefinition.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModelEvents.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"

namespace Game::Model::Testing {
namespace {

using Boost::BoostAffectionFactory;
using Boost::BoostModelEvents;
using Identifiers::BoostId;
using Identifiers::LocomotiveId;
using Identifiers::MaterialId;
using System::TimeSpan;

// The three event types write into the one events list through log_, so a comparison checks their
// order across types as well as their content.
class BoostModelTest : public EconomyTest {
protected:
    // A "boost" block with each boost running from a minute ago for the given seconds from now.
    void LoadBoosts(const std::vector<std::pair<std::string, int>>& boosts) {
        std::string list;
        // Times are relative to the fixture's now: {"speed_20", 60} runs from 60 s ago to 60 s
        // ahead, and a negative number such as -30 gives a boost that expired 30 s ago.
        for (const auto& [id, seconds] : boosts) {
            // The comma goes in front of each entry but the first, so no boosts at all still gives
            // the valid block {"Boosts": []}.
            if (!list.empty()) list += ",";
            list += R"({"DefinitionId": ")" + id + R"(", "ActivatedAt": ")" + Iso(now - TimeSpan::FromMinutes(1)) +
                    R"(", "ExpireAt": ")" + Iso(now + TimeSpan::FromSeconds(seconds)) + R"("})";
        }
        LoadWith({{"boost", R"({"Boosts": [)" + list + "]}"}});
    }
    // Asks at the current now. The model writes its flag into a local first, so callers that need
    // only the value can leave the pointer out.
    int Boosted(std::string_view category, const Boost::BoostAffected& affected, float value, bool* boosted = nullptr) {
        bool isBoosted = false;
        const int result = Boosts().GetBoostedValue(category, affected, now, value, isBoosted);
        if (boosted) *boosted = isBoosted;
        return result;
    }

    // The handlers hold the address of log_, a fixture member, so the target lives as long as the
    // test body. Events delivered before this call are not recorded.
    void Listen() {
        auto* bus = context->EventAggregator();
        bus->Register<BoostModelEvents::OnBoostStarted>(Quarrowe::Common::MakeHandler<&EventLog::OnStarted>(&log_));
        bus->Register<BoostModelEvents::OnBoostExpired>(Quarrowe::Common::MakeHandler<&EventLog::OnExpired>(&log_));
        bus->Register<BoostModelEvents::OnBoostCategoryChanged>(
            Quarrowe::Common::MakeHandler<&EventLog::OnCategory>(&log_));
    }

    struct EventLog {
        std::vector<std::string>* lines;
        void OnStarted(const BoostModelEvents::OnBoostStarted& e) {
            // The duration is cut to whole seconds, so a 60 s boost gives the line "started
            // speed_20 60".
            lines->push_back("started " + e.DefinitionId.Id() + " " +
                             std::to_string(static_cast<int>(e.Duration.TotalSeconds())));
        }
        void OnExpired(const BoostModelEvents::OnBoostExpired& e) {
            lines->push_back("expired " + e.DefinitionId.Id());
        }
        void OnCategory(const BoostModelEvents::OnBoostCategoryChanged& e) {
            lines->push_back("category " + e.Category);
        }
    };

    std::vector<std::string> events;
    EventLog log_{&events};
    const Boost::BoostAffected empty = BoostAffectionFactory::CreateAffectedEmpty();
};

TEST_F(BoostModelTest, BoostedValuesFollowTheCategoryRules) {
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, int>> Boosts;
        const char* Category;
        float Base;
        int Expected;
        bool IsBoosted;
    };
    // 2.4 goes down to 2 but 2.49 already goes up to 3, so the tipping point lies below 2.5. Base
    // 100 with 20 % and 30 % gives 150, where compounding would give 156. Cost boosts multiply:
    // 100 * 0.8 * 0.5 = 40. With an addition, (10 + 5) * 1.5 = 22.5 ends as 23, while taking the
    // percentage first would give 10 * 1.5 + 5 = 20.
    const std::vector<Case> cases{
        {"no boost, 2.4", {}, "locomotive_speed", 2.4f, 2, false},
        {"no boost, 2.49", {}, "locomotive_speed", 2.49f, 3, false},
        {"no boost, 2.5", {}, "locomotive_speed", 2.5f, 3, false},
        {"ordinary percentages add", {{"speed_20", 60}, {"speed_30", 60}}, "locomotive_speed", 100, 150, true},
        {"cost percentages compound", {{"fuel_80", 60}, {"fuel_50", 60}}, "job_fuel_cost", 100, 40, true},
        {"additions before the percentage",
         {{"income_plus_5", 60}, {"income_times_50", 60}},
         "material_income",
         10,
         23,
         true},
        {"another category is not boosted", {{"speed_20", 60}}, "job_fuel_cost", 100, 100, false},
    };
    LoadBoosts({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // This is a reference to the model's own list, so each case swaps the running boosts in
        // place without a new load. Without the clear, boosts of the previous case would still
        // count.
        auto& boosts = Boosts().Data().Boosts;
        boosts.clear();
        for (const auto& [id, seconds] : c.Boosts)
            boosts.push_back({BoostId(id), now - TimeSpan::FromMinutes(1), now + TimeSpan::FromSeconds(seconds)});
        bool isBoosted = false;
        EXPECT_EQ(Boosted(c.Category, BoostAffectionFactory::CreateAffectedJob("cargo"), c.Base, &isBoosted),
                  c.Expected);
        EXPECT_EQ(isBoosted, c.IsBoosted);
    }
}

TEST_F(BoostModelTest, FiltersMatchByTypeAndTheQuerysFirstTarget) {
    LoadBoosts({{"income_coal", 60}, {"income_any_material", 60}, {"income_two_targets", 60}});
    // coal: its own boost (7) and the boost of any material (11); the two-target boost matches nothing.
    EXPECT_EQ(Boosted("material_income", BoostAffectionFactory::CreateAffectedMaterial(MaterialId("coal")), 10), 28);
    // Fuel has no boost of its own here, so only the any-material boost applies: 10 + 11 = 21.
    EXPECT_EQ(Boosted("material_income", BoostAffectionFactory::CreateAffectedMaterial(MaterialId("fuel")), 10), 21);
    // An empty query matches only "no_affected" boosts; a job query is of another type.
    bool boosted = true;
    EXPECT_EQ(Boosted("material_income", empty, 10, &boosted), 10);
    EXPECT_FALSE(boosted);
    EXPECT_FALSE(Boosts().IsBoosted("material_income", BoostAffectionFactory::CreateAffectedJob("cargo"), now));
    EXPECT_TRUE(
        Boosts().IsBoosted("material_income", BoostAffectionFactory::CreateAffectedMaterial(MaterialId("coal")), now));
}

TEST_F(BoostModelTest, ANoAffectedBoostMatchesEveryQueryOfItsCategory) {
    LoadBoosts({{"speed_20", 60}});
    // The same 20 % must apply to an empty query and to each of the three typed ones, so a
    // filterless boost ignores the type of the query.
    for (const auto& query : {empty, BoostAffectionFactory::CreateAffectedJob("cargo"),
                              BoostAffectionFactory::CreateAffectedLocomotive(LocomotiveId("loco_steam_1")),
                              BoostAffectionFactory::CreateAffectedMaterial(MaterialId("coal"))}) {
        SCOPED_TRACE(query.Type);
        EXPECT_EQ(Boosted("locomotive_speed", query, 100), 120);
    }
}

TEST_F(BoostModelTest, ABoostRunsFromItsStartUpToButNotAtItsExpiry) {
    LoadBoosts({{"speed_20", 60}});
    bool boosted = false;
    // A reference into the model's list. It stays valid because the queries take their time as an
    // argument and no tick runs here that could remove the entry.
    const auto& entry = Boosts().Data().Boosts.front();
    EXPECT_EQ(Boosts().GetBoostedValue("locomotive_speed", empty, entry.ActivatedAt, 100, boosted), 120);
    EXPECT_TRUE(boosted);
    EXPECT_EQ(
        Boosts().GetBoostedValue("locomotive_speed", empty, entry.ExpireAt - TimeSpan::FromSeconds(1), 100, boosted),
        120);
    // The run is half open: one second before ExpireAt still gives 120, ExpireAt itself gives the
    // plain 100. The flag was true before, so the false below shows that the call resets it.
    EXPECT_EQ(Boosts().GetBoostedValue("locomotive_speed", empty, entry.ExpireAt, 100, boosted), 100);
    EXPECT_FALSE(boosted);
    EXPECT_EQ(
        Boosts().GetBoostedValue("locomotive_speed", empty, entry.ActivatedAt - TimeSpan::FromSeconds(1), 100, boosted),
        100);
}

TEST_F(BoostModelTest, AddingARunningBoostRestartsItWithTheNewDuration) {
    LoadBoosts({{"speed_20", 600}});
    Listen();
    // The old run had 600 s left and the new one asks for 60. The entry is overwritten rather than
    // extended or doubled, so the end moves closer, to now + 60 s.
    Boosts().Add(BoostId("speed_20"), 60);
    ASSERT_EQ(Boosts().Data().Boosts.size(), 1U);
    EXPECT_EQ(Boosts().Data().Boosts[0].ActivatedAt, now);
    EXPECT_EQ(Boosts().Data().Boosts[0].ExpireAt, now + TimeSpan::FromSeconds(60));
    // Queued: nothing before the next tick.
    EXPECT_TRUE(events.empty());
    Tick();
    // The replaced run raises no "expired" line; listeners see only a new start and then the
    // change of its category.
    EXPECT_EQ(events, (std::vector<std::string>{"started speed_20 60", "category locomotive_speed"}));

    // A boost with another id gets its own entry behind the existing one.
    Boosts().Add(BoostId("fuel_80"), 30);
    EXPECT_EQ(Boosts().Data().Boosts.size(), 2U);
    EXPECT_EQ(Boosts().Data().Boosts[1].DefinitionId, BoostId("fuel_80"));
}

TEST_F(BoostModelTest, AnUnknownBoostFailsBeforeAnythingChanges) {
    LoadBoosts({});
    Listen();
    EXPECT_THROW(Boosts().Add(BoostId("no_such_boost"), 60), ::Definitions::DefinitionNotFoundException);
    EXPECT_TRUE(Boosts().Data().Boosts.empty());
    // Events wait for a tick, so without this one an empty list would prove nothing about the
    // failed Add.
    Tick();
    EXPECT_TRUE(events.empty());
}

TEST_F(BoostModelTest, ExpiredBoostsAreRemovedOnTheServerClockLaterEntriesFirst) {
    LoadBoosts({{"speed_20", 10}, {"fuel_80", 10}, {"income_plus_5", 100}});
    Listen();
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Boosts().Data().Boosts.size(), 3U);
    Advance(TimeSpan::FromSeconds(5));
    // The refresh ran in that frame; its events are delivered on the tick after it.
    Tick();
    ASSERT_EQ(Boosts().Data().Boosts.size(), 1U);
    EXPECT_EQ(Boosts().Data().Boosts[0].DefinitionId, BoostId("income_plus_5"));
    // fuel_80 stands behind speed_20 in the list and is reported first. The category lines follow
    // only after both expiries.
    EXPECT_EQ(events, (std::vector<std::string>{"expired fuel_80", "expired speed_20", "category job_fuel_cost",
                                                "category locomotive_speed"}));
    events.clear();
    // 5 + 5 + 90 seconds reach the 100 s of the last boost.
    Advance(TimeSpan::FromSeconds(90));
    Tick();
    EXPECT_TRUE(Boosts().Data().Boosts.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"expired income_plus_5", "category material_income"}));
}

TEST_F(BoostModelTest, BoostsThatExpiredWhileTheGameWasClosedGoAboutAFrameAfterStart) {
    LoadBoosts({{"speed_20", -30}});
    Listen();
    // Loading alone does not drop an expired entry; that is left to the refresh.
    EXPECT_EQ(Boosts().Data().Boosts.size(), 1U);
    // Two ticks leave room for the refresh and then for the delivery of its events, which wait for
    // the next tick.
    Tick();
    Tick();
    EXPECT_TRUE(Boosts().Data().Boosts.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"expired speed_20", "category locomotive_speed"}));
}

TEST_F(BoostModelTest, FactoryWorkersAreBoostedOnlyForAFactoryOfARunningEvent) {
    LoadBoosts({{"harvest_workers", 600}});
    const auto level = context->RequireDefinitions().Get<::Definitions::FactoryLevelDefinition>("2_mill");
    // Starts as true so that the false expected below must come from the call itself.
    bool boosted = true;
    // No running event: the plain maximum, although a factory-workers boost runs.
    EXPECT_EQ(Boosts().GetBoostValueFactoryWorkers(*level, boosted), 8);
    EXPECT_FALSE(boosted);
    // event_run_1 does not hold the mill; event_run_2 (event_harvest) does.
    Eras().activeRuns = {"event_run_1", "event_run_2"};
    EXPECT_EQ(Boosts().GetBoostValueFactoryWorkers(*level, boosted), 12);
    EXPECT_TRUE(boosted);
}

TEST_F(BoostModelTest, BoostRowsParseTheirOperationAndFilter) {
    auto& definitions = context->RequireDefinitions();
    const auto row = definitions.Get<::Definitions::BoostDefinition>("income_coal");
    EXPECT_EQ(row->Operation(), ::Definitions::BoostOperation::addition);
    EXPECT_FLOAT_EQ(row->Value, 7.0f);
    EXPECT_EQ(row->AffectedIds().Type, "material");
    ASSERT_EQ(row->AffectedIds().Affected.size(), 1U);
    EXPECT_EQ(row->AffectedIds().Affected[0].Type, "material_id");
    EXPECT_EQ(row->AffectedIds().Affected[0].Value, "coal");
    // Both calls return the same object, so the filter is not built anew for each call and
    // references to it can be compared by address.
    EXPECT_EQ(&row->AffectedIds(), &row->AffectedIds());
    // Several boosts can share a category, as fuel_80 and fuel_50 do, but the lookup returns a
    // single row. An unknown category gives null, unlike an unknown id in Add, which throws.
    EXPECT_EQ(
        ::Definitions::BoostDefinitionExtension::GetBoostDefinitionByCategory(definitions, "job_fuel_cost")->IdRaw,
        "boost_fuel_1");
    EXPECT_EQ(::Definitions::BoostDefinitionExtension::GetBoostDefinitionByCategory(definitions, "nothing"), nullptr);
}

} // namespace
} // namespace Game::Model::Testing
