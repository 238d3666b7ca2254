/*
 * Checks how event runs, event passes and their milestones are read from the fixture tables, and
 * how a run is found from a region, location, factory, locomotive, train or mega job. No game
 * context is needed: each test asks the loaded definitions directly. The helpers turn rows and id
 * lists into plain texts, so order and gaps show in one comparison. Table order matters
 * throughout, since it decides which run a lookup returns and how milestones at the same threshold
 * are sorted.
 */
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Event {
namespace {

using namespace Identifiers;
using ::Definitions::EventRunDefinition;

// A lookup that finds nothing returns a null pointer, which reads "none" in the case table.
std::string RunId(const EventRunPtr& run) { return run ? run->IdRaw : "none"; }

std::vector<std::string> Runs(const EventRunDefinitions& runs) {
    std::vector<std::string> ids;
    for (const auto& run : runs) ids.push_back(run->IdRaw);
    return ids;
}

// Works for any range whose elements have Id(), so the typed lists of locations, factories and
// locomotives share it. An empty id stays visible as "".
template <class Set>
std::vector<std::string> Texts(const Set& ids) {
    std::vector<std::string> texts;
    for (const auto& id : ids) texts.push_back(id.Id());
    return texts;
}

class EventDefinitionsTest : public ::testing::Test {
protected:
    EventDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}

    // Members are built in the order of their declaration, so both captures are in place before
    // the definitions load, and they outlive them. Moving them below the definitions would let
    // output from loading escape.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    ::Definitions::GameDefinitions definitions;
};

TEST_F(EventDefinitionsTest, ListColumnsKeepEveryEntryInTheOrderOfFirstAppearance) {
    struct Case {
        const char* Run;
        std::vector<std::string> Factories;
    };
    // spring_run_2 keeps an empty entry between its two factories, so code that walks these lists
    // has to expect an empty id.
    for (const Case& c :
         {Case{"spring_run_1", {"spring_mill", "shared_mill"}},
          Case{"spring_run_2", {"shared_mill", "", "spring_bakery"}}, Case{"event_run_1", {"event_mill"}}}) {
        SCOPED_TRACE(c.Run);
        EXPECT_EQ(Texts(definitions.Get<EventRunDefinition>(c.Run)->FactoryIds()), c.Factories);
    }
    const auto first = definitions.Get<EventRunDefinition>("spring_run_1");
    EXPECT_EQ(Texts(first->LocationIds()), (std::vector<std::string>{"spring_station", "spring_farm"}));
    EXPECT_EQ(Texts(first->LocomotiveIds()), (std::vector<std::string>{"loco_event_1", "loco_spring"}));
    EXPECT_EQ(Texts(first->MarketCurrencyMaterialIds()), (std::vector<std::string>{"event_coin", "gem"}));
    EXPECT_EQ(Texts(first->UnlockByKeys()), (std::vector<std::string>{"key_spring_run"}));
    // A run may have none of these ids, and its list is then empty.
    EXPECT_TRUE(definitions.Get<EventRunDefinition>("event_run_2")->LocationIds().empty());
    EXPECT_TRUE(definitions.Get<EventRunDefinition>("spring_run_2")->MarketCurrencyMaterialIds().empty());
}

// spring_run_1 has its optional columns filled, while event_run_1 shows what they give without a
// value: an empty optional for market and start, and an empty reward.
TEST_F(EventDefinitionsTest, ARunReadsItsScheduleMarketRewardAndPass) {
    const auto first = definitions.Get<EventRunDefinition>("spring_run_1");
    EXPECT_EQ(first->EventId(), EventId("event_spring"));
    EXPECT_EQ(first->RegionId(), std::optional<RegionId>(RegionId("region_spring")));
    EXPECT_EQ(first->PrepareDuration, 3600);
    EXPECT_EQ(first->ActiveDuration, 86400);
    EXPECT_EQ(first->ExpiryDuration, 7200);
    EXPECT_EQ(first->ExpiryLocaKey, "spring_expiry_desc");
    // The whole text is one market, semicolon and all.
    EXPECT_EQ(first->MarketIds(), std::optional<MarketId>(MarketId("market_spring;bonus")));
    EXPECT_EQ(first->Reward().GetMaterialAmount(MaterialId("gem")), 20);
    // The start is a UTC time, and it is optional because a run may have none.
    EXPECT_EQ(first->ActivateAt(),
              std::optional<System::DateTime>(System::DateTime(2026, 4, 1, 12, 0, 0, System::DateTimeKind::Utc)));
    EXPECT_EQ(first->EventPassId(), EventPassId("pass_spring"));

    const auto tutorial = definitions.Get<EventRunDefinition>("event_run_1");
    EXPECT_EQ(tutorial->MarketIds(), std::nullopt);
    EXPECT_EQ(tutorial->ActivateAt(), std::nullopt) << "only an unlock key starts it";
    EXPECT_TRUE(tutorial->Reward().IsEmpty());

    const auto event = definitions.Get<::Definitions::EventDefinition>("event_spring");
    EXPECT_EQ(event->PreviewSpriteId(), "icon_event_spring");
    EXPECT_EQ(event->CharacterId(), CharacterId("character_gardener"));
    const auto poster = definitions.Get<::Definitions::SocialPosterDefinition>("poster_forum");
    EXPECT_EQ(poster->Order, 1);
    EXPECT_TRUE(poster->Disabled);
    EXPECT_EQ(poster->VisitUrl, "https://example.org/forum");
}

// The region is read twice on purpose. Each read logs its own error, so the result is neither
// remembered nor reported just once, and code that asks often fills the log.
TEST_F(EventDefinitionsTest, ARunWithoutARegionLogsEveryTimeItsRegionIsRead) {
    const auto run = definitions.Get<EventRunDefinition>("spring_run_2");
    EXPECT_EQ(run->RegionId(), std::nullopt);
    EXPECT_EQ(run->RegionId(), std::nullopt);
    const std::string line = "Definition Error! EventRunDefinition spring_run_2 - region_id is null or empty!";
    std::size_t count = 0;
    // Each error that contains the line adds 1, so other errors, such as those from loading, do
    // not disturb the count.
    for (const auto& error : log.Conditions(Engine::LogType::Error)) count += error.find(line) != std::string::npos;
    EXPECT_EQ(count, 2u);
}

TEST_F(EventDefinitionsTest, LookupsResolveToTheFirstRunInTableOrder) {
    struct Case {
        const char* What;
        EventRunPtr Found;
        const char* Run;
    };
    // The lookups run while the array is being filled, before the loop and its trace. A lookup
    // that threw would therefore end the test without the name of its case.
    const Case cases[] = {
        {"region", EventRunExtension::GetEventRunDefinitionByRegionId(definitions, RegionId("region_spring")),
         "spring_run_1"},
        {"unknown region", EventRunExtension::GetEventRunDefinitionByRegionId(definitions, RegionId("nowhere")),
         "none"},
        {"location of two runs",
         EventRunExtension::GetEventRunDefinitionByLocationId(definitions, LocationId("spring_farm")), "spring_run_1"},
        {"location of the second run",
         EventRunExtension::GetEventRunDefinitionByLocationId(definitions, LocationId("summer_farm")), "spring_run_2"},
        {"unknown location", EventRunExtension::GetEventRunDefinitionByLocationId(definitions, LocationId("nowhere")),
         "none"},
        {"locomotive of two runs",
         EventRunExtension::GetEventRunDefinitionByLocomotiveId(definitions, LocomotiveId("loco_event_1")),
         "event_run_1"},
        {"locomotive", EventRunExtension::GetEventRunDefinitionByLocomotiveId(definitions, LocomotiveId("loco_spring")),
         "spring_run_1"},
        {"passenger train",
         EventRunExtension::GetEventRunDefinitionByPassengerTrainId(definitions, PassengerTrainId("ptrain_spring")),
         "spring_run_1"},
        {"mega-job locomotive",
         EventRunExtension::GetEventRunDefinitionByMegaJobLocomotiveIds(
             definitions, MegaJobIdentifiers::LocomotiveMegaJobId("mjl_spring")),
         "spring_run_1"},
        {"mega-job wagon",
         EventRunExtension::GetEventRunDefinitionByMegaJobWagonId(definitions,
                                                                  MegaJobIdentifiers::WagonMegaJobId("mjw_spring")),
         "spring_run_1"},
        {"unknown wagon",
         EventRunExtension::GetEventRunDefinitionByMegaJobWagonId(definitions,
                                                                  MegaJobIdentifiers::WagonMegaJobId("nothing")),
         "none"},
    };
    // spring_farm belongs to two runs and resolves to spring_run_1, the earlier row. loco_event_1
    // is listed by spring_run_1 too, but event_run_1 stands before it in the table and wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(RunId(c.Found), c.Run);
    }
}

TEST_F(EventDefinitionsTest, AFactoryListedByTwoRunsGivesBothAndTheLocomotivesComeByKey) {
    // Factories are the one lookup here that returns a list, so a shared factory gives all its
    // runs in table order and an unknown one gives an empty list, not null.
    EXPECT_EQ(Runs(EventRunExtension::GetEventRunDefinitionsByFactoryId(definitions, FactoryId("shared_mill"))),
              (std::vector<std::string>{"spring_run_1", "spring_run_2"}));
    EXPECT_EQ(Runs(EventRunExtension::GetEventRunDefinitionsByFactoryId(definitions, FactoryId("spring_bakery"))),
              (std::vector<std::string>{"spring_run_2"}));
    EXPECT_TRUE(EventRunExtension::GetEventRunDefinitionsByFactoryId(definitions, FactoryId("nothing")).empty());
    // This is the table order that the lookups above depend on: event_run_1 first, harbour_run
    // last.
    EXPECT_EQ(Runs(EventRunExtension::GetEventRunDefinitions(definitions)),
              (std::vector<std::string>{"event_run_1", "event_run_2", "spring_run_1", "spring_run_2", "harbour_run"}));

    // loco_spring has no locomotive row and is left out.
    const auto locomotives = EventRunExtension::GetLocomotiveDefinitionsFromEvent(
        definitions, *definitions.Get<EventRunDefinition>("spring_run_1"));
    // The run lists two locomotives and one has a row. The size is asserted before the first
    // element is read.
    ASSERT_EQ(locomotives.size(), 1u);
    EXPECT_EQ(locomotives[0]->IdRaw, "loco_event_1");
}

TEST_F(EventDefinitionsTest, APassesMilestonesSortByThresholdKeepingTableOrderOnTies) {
    std::vector<std::string> ids;
    // Milestones of both rows merge into one list by threshold. At 100 the free one precedes the
    // premium one because its row comes first in the table, so the sort has to be stable.
    for (const auto& milestone : ::Definitions::EventPassExtension::GetSortedEventPassMilestones(
             definitions, EventPassRowId("spring_free"), EventPassRowId("spring_premium")))
        ids.push_back(milestone->IdRaw);
    // tutorial_free_50 belongs to another pass.
    EXPECT_EQ(ids, (std::vector<std::string>{"spring_free_100", "spring_premium_100", "spring_premium_200",
                                             "spring_free_300", "spring_free_end"}));

    using ::Definitions::EventPassMilestoneDefinition;
    struct Case {
        const char* Milestone;
        std::optional<EventPassMilestoneId> Next;
    };
    // The next milestone stays within its own row: free 100 leads to free 300 past the premium
    // ones at 100 and 200. spring_free_300 has no next one although the endless milestone follows
    // it at 400, so a walk along this chain does not reach the endless one.
    for (const Case& c : {Case{"spring_free_100", EventPassMilestoneId("spring_free_300")},
                          Case{"spring_premium_200", std::nullopt}, Case{"spring_free_300", std::nullopt}}) {
        SCOPED_TRACE(c.Milestone);
        EXPECT_EQ(definitions.Get<EventPassMilestoneDefinition>(c.Milestone)->NextMilestoneId(), c.Next);
    }
    // The endless milestone has a threshold like the others, and with 400 it sorts last in the
    // merged list above.
    const auto end = definitions.Get<EventPassMilestoneDefinition>("spring_free_end");
    EXPECT_TRUE(end->IsEndless);
    EXPECT_EQ(end->Progress, 400);
    EXPECT_EQ(
        definitions.Get<EventPassMilestoneDefinition>("spring_free_100")->Reward().GetMaterialAmount(MaterialId("gem")),
        5);

    // The pass names the material that counts as its progress, event_coin, which is also one of
    // the market currencies of spring_run_1. Its three offers are separate packs with numeric ids,
    // so mixing up two columns would show here.
    const auto pass = definitions.Get<::Definitions::EventPassDefinition>("pass_spring");
    EXPECT_EQ(pass->ProgressMaterialId(), MaterialId("event_coin"));
    EXPECT_EQ(pass->PassRowOnlyPackId(), SpecialOfferPackId(301));
    EXPECT_EQ(pass->PassRowBoosterPackId(), SpecialOfferPackId(302));
    EXPECT_EQ(pass->PassRowBoosterOnlyPackId(), SpecialOfferPackId(303));
    const auto premium = definitions.Get<::Definitions::EventPassRowDefinition>("spring_premium");
    EXPECT_EQ(premium->Type, ::Definitions::PassRowIds::Premium);
    // A row points back to its pass, so pass_spring can be reached from the row id alone.
    EXPECT_EQ(premium->EventPassId(), EventPassId("pass_spring"));
}

} // namespace
} // namespace Game::Model::Event
