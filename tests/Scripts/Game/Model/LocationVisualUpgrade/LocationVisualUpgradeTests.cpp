// The pending look stages of region locations over a real application's game model, and the
// stage and speech-bubble tables of the real definitions file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/LocationVisualDefinition.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModel.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModelEvents.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"

namespace Game::Model::Testing {
namespace {

using Identifiers::LocationId;
using Identifiers::SpeechGroupId;
using LocationVisualUpgrade::LocationVisualUpgradeModel;
using Changed = LocationVisualUpgrade::LocationVisualUpgradeModelEvents::LocationVisualUpgradeChangedEvent;
using Visuals = ::Definitions::LocationVisualDefinitionExtension;

// The static local is built on the first call and lives until the program ends, so the reference
// handed out by Models() stays valid for each fixture.
const ModelRegistry& VisualUpgradeModels() {
    static const ModelRegistry registry = ModelRegistry::Of<LocationVisualUpgradeModel>();
    return registry;
}

// Loads one model, the visual upgrade model, from a block given by each test and collects the
// location of each change event. LoadUpgrades must run before Model() or Count() is used.
class LocationVisualUpgradeTest : public SmallModelsTest {
public:
    void OnChanged(const Changed& evt) { changed.push_back(evt.LocationId.Id()); }

protected:
    const ModelRegistry& Models() const override { return VisualUpgradeModels(); }

    // The handler is registered after the load, so the changed list holds what the test itself
    // causes and not the loading.
    void LoadUpgrades(const std::string& block) {
        Load(Blocks({{"location_visual_upgrade", block}}));
        context->EventAggregator()->Register<Changed>(
            Quarrowe::Common::MakeHandler<&LocationVisualUpgradeTest::OnChanged>(this));
    }
    // Looks the model up in the context on each call, so no pointer is kept from before a load.
    LocationVisualUpgradeModel& Model() { return *context->Get<LocationVisualUpgradeModel>(); }
    // Returns -1 when the location has no entry, which keeps that apart from an entry whose count
    // is 0.
    int Count(const char* location) {
        const auto* data = Model().GetVisualUpgradeData(LocationId(location));
        return data == nullptr ? -1 : data->Count;
    }

    // One location id per event in the order raised; repeated locations are kept.
    std::vector<std::string> changed;
};

// Covers both ways to gain a stage, as a reward item and by a direct call, which end in the same
// entry.
TEST_F(LocationVisualUpgradeTest, TheFirstRewardMakesTheEntryAndTheNextRaisesItsCount) {
    LoadUpgrades("");
    EXPECT_EQ(Model().GetVisualUpgradeData(LocationId("location_a")), nullptr);
    EXPECT_FALSE(Model().HasVisualUpgradeAvailable(LocationId("location_a")));

    // The reward's amount is not a count: one stage per item.
    GameModelExtensions::AddReward(*context, ValueObjects::Item(::Definitions::ItemCategoryEnum::location_visual_upgrade,
                                                                "location_a", 5));
    EXPECT_EQ(Count("location_a"), 1);
    EXPECT_EQ(changed, (std::vector<std::string>{"location_a"}));
    Model().IncrementVisualUpgrade(LocationId("location_a"));
    EXPECT_EQ(Count("location_a"), 2);
    // The second stage raised the count of the existing entry from 1 to 2 and added no further
    // one.
    EXPECT_EQ(Model().GetData().Upgrades.size(), 1u);
    EXPECT_TRUE(Model().HasVisualUpgradeAvailable(LocationId("location_a")));
    // One event per stage gained, also when the entry already existed.
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(LocationVisualUpgradeTest, TheBlockIsReadAndAnEntryAtZeroOffersNoUpgrade) {
    LoadUpgrades(R"({"Upgrades": [{"DefinitionId": "location_a", "Count": 0}, {"DefinitionId": "location_b", "Count": 2}]})");
    // An entry at zero is kept and can be looked up; it just does not count as an available
    // upgrade.
    EXPECT_EQ(Count("location_a"), 0);
    EXPECT_FALSE(Model().HasVisualUpgradeAvailable(LocationId("location_a")));
    EXPECT_TRUE(Model().HasVisualUpgradeAvailable(LocationId("location_b")));
    auto* readOnly = context->GetReadOnly<LocationVisualUpgrade::ILocationVisualUpgradeModel>();
    ASSERT_NE(readOnly, nullptr);
    // Comparing the addresses shows that the read-only view exposes the model's own data and not a
    // copy.
    EXPECT_EQ(&readOnly->GetData(), &Model().GetData());
    // The same model must also be found under the narrower counter interface.
    EXPECT_NE(context->GetReadOnly<RollingStock::ILocationVisualUpgradeCounter>(), nullptr);
}

// Two different cases end the same way: location_a has an entry with count 0, and location_c has
// no entry at all. Both log an error, and neither raises an event or takes a count below zero.
TEST_F(LocationVisualUpgradeTest, DecrementingAtZeroLogsAndRaisesNothing) {
    LoadUpgrades(R"({"Upgrades": [{"DefinitionId": "location_a", "Count": 0}]})");
    Model().DecrementVisualUpgrade(LocationId("location_a"));
    Model().DecrementVisualUpgrade(LocationId("location_c"));
    EXPECT_EQ(Count("location_a"), 0);
    EXPECT_TRUE(changed.empty());
    const auto errors = log.Conditions(Engine::LogType::Error);
    // This has to stop the test on a mismatch, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "[LocationVisualUpgradeModel] You cant decrement visual upgrade! You have 0! LocationId:location_a");
    EXPECT_TRUE(log.Contains("LocationId:location_c"));
}

// The block holds two entries for one location with counts 0 and 1. The decrement skips the first
// and takes from the second, leaving 0 and 0, with one event and no error.
TEST_F(LocationVisualUpgradeTest, DecrementingPassesOverEntriesOfTheLocationAtZero) {
    LoadUpgrades(R"({"Upgrades": [{"DefinitionId": "location_a", "Count": 0}, {"DefinitionId": "location_a", "Count": 1}]})");
    Model().DecrementVisualUpgrade(LocationId("location_a"));
    EXPECT_EQ(Model().GetData().Upgrades[0].Count, 0);
    EXPECT_EQ(Model().GetData().Upgrades[1].Count, 0);
    EXPECT_EQ(changed, (std::vector<std::string>{"location_a"}));
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
    // The first entry answers the lookups, also when a later one still counts.
    Model().IncrementVisualUpgrade(LocationId("location_a"));
    // The increment goes to the first entry, so the counts are now 1 and 0.
    EXPECT_EQ(Model().GetData().Upgrades[0].Count, 1);
}

// The plain list keeps the table's order, whereas the first, second, last and nth lookups go by
// VisualIndex. Code that takes the first element of the plain list would get stage 3 here.
TEST_F(LocationVisualUpgradeTest, StagesAreOrderedByVisualIndex) {
    auto& definitions = *context->Definitions();
    const LocationId location("location_a");
    // Stored as 3, 1, 2.
    const auto all = Visuals::GetLocationVisualDefinitions(definitions, location);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->VisualIndex, 3);
    EXPECT_EQ(all[1]->VisualIndex, 1);
    EXPECT_EQ(Visuals::GetFirstLocationVisualDefinition(definitions, location)->VisualIndex, 1);
    EXPECT_EQ(Visuals::GetSecondLocationVisualDefinition(definitions, location)->VisualIndex, 2);
    EXPECT_EQ(Visuals::GetLastLocationVisualDefinition(definitions, location)->VisualIndex, 3);
    // The position is zero-based, so 2 means the third stage in sorted order.
    EXPECT_EQ(Visuals::GetNthLocationVisualDefinition(definitions, location, 2)->Id().Id(), "location_a_visual_3");
    // A negative position falls back to the first stage.
    EXPECT_EQ(Visuals::GetNthLocationVisualDefinition(definitions, location, -4)->VisualIndex, 1);
    // A position past the end gives null instead of the last stage, so the two ends behave
    // differently.
    EXPECT_EQ(Visuals::GetNthLocationVisualDefinition(definitions, location, 5), nullptr);

    // location_b has a single stage, so it has a first one but no second.
    const LocationId single("location_b");
    EXPECT_EQ(Visuals::GetSecondLocationVisualDefinition(definitions, single), nullptr);
    // A location without rows gives an empty list and null lookups, so callers have to check the
    // result before using it.
    const LocationId none("location_d");
    EXPECT_TRUE(Visuals::GetLocationVisualDefinitions(definitions, none).empty());
    EXPECT_EQ(Visuals::GetFirstLocationVisualDefinition(definitions, none), nullptr);
    EXPECT_EQ(Visuals::GetLastLocationVisualDefinition(definitions, none), nullptr);
}

// The first stages of location_a and location_b cover the two ways a row can lack a group, and
// both read as an id without a value.
TEST_F(LocationVisualUpgradeTest, AnEmptyOrNullSpeechGroupIsAbsent) {
    auto& definitions = *context->Definitions();
    const auto first = Visuals::GetFirstLocationVisualDefinition(definitions, LocationId("location_a"));
    EXPECT_FALSE(first->SpeechGroupId().HasValue());
    EXPECT_FALSE(Visuals::GetFirstLocationVisualDefinition(definitions, LocationId("location_b"))->SpeechGroupId());
    const auto second = Visuals::GetSecondLocationVisualDefinition(definitions, LocationId("location_a"));
    EXPECT_EQ(second->SpeechGroupId(), SpeechGroupId("speech_location_a_2"));
    EXPECT_EQ(second->LocationId(), LocationId("location_a"));
    // The row's key is the stage's own id, not the id of its location.
    EXPECT_EQ(second->Key(), "location_a_visual_2");
}

// The group id selects the rows and the bubble id sorts them.
TEST_F(LocationVisualUpgradeTest, SpeechBubblesOfAGroupComeInAscendingIdOrder) {
    auto& definitions = *context->Definitions();
    // Stored in descending id order; the order is ordinal.
    const auto bubbles = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
        definitions, SpeechGroupId("speech_location_a_2"));
    std::vector<std::string> ids;
    for (const auto& bubble : bubbles) ids.push_back(bubble->Id().Id());
    // Ids are compared character by character, so speech_a2_10 comes before speech_a2_2 because
    // '1' sorts before '2'. Numbers in these ids need equal width if they are to give a numeric
    // order.
    EXPECT_EQ(ids, (std::vector<std::string>{"speech_a2_10", "speech_a2_2", "speech_a2_3"}));
    // Index 2 is speech_a2_3 in the sorted order, and its fields are checked to show that the
    // whole row is read.
    const auto& bubble = *bubbles[2];
    EXPECT_EQ(bubble.GroupId(), SpeechGroupId("speech_location_a_2"));
    EXPECT_EQ(bubble.Position, "right");
    EXPECT_EQ(bubble.BubbleType, "shout");
    EXPECT_EQ(bubble.CharacterId(), Identifiers::CharacterId("conductor"));
    EXPECT_EQ(bubble.TextLocaKey, "speech_a2_3_text");
    EXPECT_EQ(bubble.CharacterAnimation, "wave");
    // An unknown group gives an empty list, not an error.
    EXPECT_TRUE(::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
                    definitions, SpeechGroupId("speech_nobody"))
                    .empty());
}

} // namespace
} // namespace Game::Model::Testing
