/*
 * Reads the smaller tables of the definitions fixture and checks how their raw columns become
 * lists, typed ids, rewards and sprites. Every test starts from a newly loaded GameDefinitions and
 * asks it for rows by key or for a whole table. The sprite tests go one step further: an extension
 * turns an enum value into a sprite id and then looks up that row, so an unmapped value and an
 * absent row end differently. Other tests fix what an empty text, an empty table and an unknown
 * key give.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GenericAudioClipDefinition.h"
#include "Scripts/Definitions/InAppPurchaseDefinition.h"
#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Definitions/LanguageDefinition.h"
#include "Scripts/Definitions/MusicTrackDefinition.h"
#include "Scripts/Definitions/NotificationDefinition.h"
#include "Scripts/Definitions/StatusCodeDefinition.h"
#include "Scripts/Definitions/SurveyDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "TestSupport/LogCapture.h"

namespace Definitions {
namespace {

using Game::Model::ValueObjects::LocomotiveStatEnum;

// Loads the definitions anew for each test, so nothing a row or table has cached passes from one
// test to the next.
class SmallDefinitionTablesTest : public ::testing::Test {
protected:
    SmallDefinitionTablesTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    // Constructed before definitions and destroyed after it, so it is already in place during
    // loading.
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
};

TEST_F(SmallDefinitionTablesTest, InfoPopupPagesKeepEmptyEntriesAndAnEmptyTextIsOnePage) {
    const auto popup = definitions.Get<InfoPopupDefinition>(1);
    // The empty middle entry is a page of its own and must survive the split; dropping it would
    // shift the third text to page two and make the count 2.
    EXPECT_EQ(popup->BodyLocaKeys(), (std::vector<std::string>{"info_trains_1", "", "info_trains_3"}));
    EXPECT_EQ(InfoPopupDefinitionExtension::PanelsCount(*popup), 3);
    EXPECT_EQ(popup->IconSpriteIds(), (std::vector<std::string>{"icon_a"}));
    EXPECT_TRUE(popup->Enabled);

    const auto empty = definitions.Get<InfoPopupDefinition>(2);
    // An empty text still counts as one page, because the split yields a single empty entry.
    EXPECT_EQ(InfoPopupDefinitionExtension::PanelsCount(*empty), 1);
    EXPECT_EQ(empty->BodyLocaKeys(), (std::vector<std::string>{""}));
    EXPECT_EQ(empty->BodySpriteIds(), (std::vector<std::string>{""}));
}

// These lists follow another rule than the info popups: an empty column gives no entries at all,
// not one empty entry.
TEST_F(SmallDefinitionTablesTest, NotificationKeyListsUseTheEmptyListRule) {
    const auto full = definitions.Get<NotificationDefinition>(1);
    EXPECT_EQ(full->TitleLocaKeys(), (std::vector<std::string>{"notif_title_a", "notif_title_b"}));
    // The data column is handed out as the stored JSON text, without parsing.
    EXPECT_EQ(full->Data(), R"({"screen":"trains"})");
    EXPECT_EQ(full->TimeFromPlayerLastAction, 120);
    EXPECT_TRUE(full->ShowAtNight);
    EXPECT_FALSE(full->AlwaysScheduled);
    const auto bare = definitions.Get<NotificationDefinition>(2);
    EXPECT_TRUE(bare->TitleLocaKeys().empty());
    EXPECT_TRUE(bare->TextLocaKeys().empty());
    EXPECT_TRUE(bare->AlwaysScheduled);
}

TEST_F(SmallDefinitionTablesTest, WagonTypesMapToTheirDepotSprites) {
    // Pairs each wagon type with the sprite row expected for it. The names do not follow from the
    // enum: hopper becomes depot_ore_hopper and hopper_closed becomes depot_grain_hopper.
    const std::vector<std::pair<WagonCategoryTypeEnum, std::string>> cases{
        {WagonCategoryTypeEnum::hopper, "depot_ore_hopper"},
        {WagonCategoryTypeEnum::hopper_closed, "depot_grain_hopper"},
        {WagonCategoryTypeEnum::flatcar, "depot_flatcar"},
        {WagonCategoryTypeEnum::boxcar, "depot_boxcar"},
        {WagonCategoryTypeEnum::tank_car, "depot_tank_car"},
        {WagonCategoryTypeEnum::livestock_car, "depot_livestock_car"}};
    for (const auto& [type, id] : cases) {
        SCOPED_TRACE(id);
        const auto row = UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(definitions, type);
        // Null would mean that the type has no mapping, so the test stops before using the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IdRaw, id);
    }
    // The fixture lacks the container car's row.
    EXPECT_THROW(
        UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(definitions, WagonCategoryTypeEnum::container_car),
        DefinitionNotFoundException);
    // A value outside the mapping gives null, whereas the container car above is mapped to an id
    // whose row is absent and so throws. Callers have to handle both outcomes.
    EXPECT_EQ(UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(definitions, static_cast<WagonCategoryTypeEnum>(99)),
              nullptr);
}

TEST_F(SmallDefinitionTablesTest, StatsAndEngineTypesMapToTheirAttributeSprites) {
    EXPECT_EQ(
        UISpriteDefinitionExtension::GetUISpriteDefByStat(definitions, LocomotiveStatEnum::FuelEfficiency)->AssetName,
        "sprite_fuel_efficiency");
    EXPECT_EQ(UISpriteDefinitionExtension::GetUISpriteDefByStat(definitions, LocomotiveStatEnum::PassengerCapacity)
                  ->PreviewSpriteId(),
              "sprite_passenger_capacity");
    // As with wagon types, a stat without a mapping gives null and raises nothing.
    EXPECT_EQ(UISpriteDefinitionExtension::GetUISpriteDefByStat(definitions, static_cast<LocomotiveStatEnum>(7)),
              nullptr);
    EXPECT_EQ(
        UISpriteDefinitionExtension::GetEngineTypeUISpriteDef(definitions, TrainEngineTypeEnum::diesel)->AssetName,
        "sprite_diesel");
    EXPECT_EQ(UISpriteDefinitionExtension::GetUISpriteDef(definitions, UISpriteIds::AttributeSteam)->Id(),
              UISpriteIds::AttributeSteam);
    EXPECT_THROW(UISpriteDefinitionExtension::GetUISpriteDef(definitions, UISpriteIds::MissingId),
                 DefinitionNotFoundException);
    // The two constants are the same id, so a change to one has to keep them equal.
    EXPECT_EQ(UISpriteIds::PassengerStationBuildingId, UISpriteIds::PassengerIconId);
}

TEST_F(SmallDefinitionTablesTest, AnEmptyTableIsAnEmptyListEveryTime) {
    // Created in the test body, after the definitions were loaded, so it covers just the lookups
    // that follow.
    TestSupport::LogCapture log;
    // An empty table still gives a list object, so callers can iterate over it without a null
    // check.
    ASSERT_NE(definitions.Get<GenericAudioClipDefinition>(), nullptr);
    EXPECT_TRUE(definitions.Get<GenericAudioClipDefinition>()->empty());
    // Asked again on purpose: an empty result must not be taken for a table that has yet to be
    // loaded and end differently the second time.
    EXPECT_TRUE(definitions.Get<GenericAudioClipDefinition>()->empty());
    EXPECT_EQ(definitions.Find<GenericAudioClipDefinition>("click"), nullptr);
    EXPECT_THROW(definitions.Get<GenericAudioClipDefinition>("click"), DefinitionNotFoundException);
    // An empty table is a normal state, so neither reading it nor missing a key in it may log an
    // error.
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
}

// One lookup for each remaining table, some keyed by text and some by number.
TEST_F(SmallDefinitionTablesTest, TheOtherTablesReadByKey) {
    EXPECT_EQ(definitions.Get<LanguageDefinition>("de")->NameLocaKey, "language_german");
    EXPECT_EQ(definitions.Get<CharacterDefinition>("conductor")->Id(),
              Game::Model::Identifiers::CharacterId("conductor"));
    EXPECT_EQ(definitions.Get<CharacterDefinition>("conductor")->ReflectionProbe, "probe_day");
    // The clips column is split into a list, with the order kept.
    EXPECT_EQ(definitions.Get<MusicTrackDefinition>(1)->Clips(), (std::vector<std::string>{"theme_a", "theme_b"}));
    EXPECT_EQ(definitions.Get<StatusCodeDefinition>(404)->NameLocaKey, "status_not_found");
    // Has answers for an absent key without throwing, unlike Get.
    EXPECT_FALSE(definitions.Has<StatusCodeDefinition>(500));
    EXPECT_EQ(definitions.Get<InAppPurchaseDefinition>(1)->StoreId, "com.example.gems_small");
}

// A store product's row carries both stores' ids and the euro reference price.
TEST_F(SmallDefinitionTablesTest, AStoreProductsRowCarriesBothStoresIdsAndTheEuroPrice) {
    const auto product = definitions.Get<InAppPurchaseDefinition>(1);
    EXPECT_EQ(product->InAppPurchaseId(), Game::Model::Identifiers::InAppPurchaseId(1));
    EXPECT_EQ(product->StoreId, "com.example.gems_small");
    EXPECT_EQ(product->AppleAppstoreStoreId, "com.example.ios.gems_small");
    // The price is text and is compared as written, so no rounding is involved.
    EXPECT_EQ(product->PriceEuro, "4.99");
}

TEST_F(SmallDefinitionTablesTest, SurveyRowsParseTheirRewardsAndAnUnknownIdIsNotFound) {
    const auto survey = definitions.Get<SurveyDefinition>("survey_1");
    EXPECT_EQ(survey->Id(), Game::Model::Identifiers::SurveyId("survey_1"));
    EXPECT_EQ(survey->CompletionTypeId(), Game::Model::Identifiers::CompletionTypeId("web"));
    EXPECT_EQ(survey->Duration, 3600);
    // Items has to be tested before it is dereferenced; the assertions on it and on its size keep
    // the access at index 0 valid.
    ASSERT_TRUE(survey->Rewards().Items());
    ASSERT_EQ(survey->Rewards().Items()->size(), 1u);
    EXPECT_EQ(survey->Rewards().Items()->at(0).Amount, 10);
    // A survey without rewards reads as an empty reward, not as an error.
    EXPECT_TRUE(definitions.Get<SurveyDefinition>("survey_empty")->Rewards().IsEmpty());
    // Written as try and catch because the message is checked too. FAIL covers the case where
    // nothing is thrown, which would otherwise pass silently.
    try {
        definitions.Get<SurveyDefinition>("no_survey");
        FAIL() << "expected DefinitionNotFoundException";
    } catch (const DefinitionNotFoundException& e) {
        // The message carries the qualified row type and the key, so a change to either format
        // breaks this test.
        EXPECT_STREQ(e.what(), "Definition 'Definitions.SurveyDefinition' with key=no_survey not found!");
    }
}

} // namespace
} // namespace Definitions
