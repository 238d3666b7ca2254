/*
 * Checks the train rows of the definitions fixture and the helpers built on them. The first tests
 * read locomotives and passenger trains by key and compare raw columns with the typed values
 * parsed from them. The next ones pass the definitions to extension functions that pick a material
 * for a wagon category, find a train's category from its wagons, or give the picture and text of a
 * reward. A few tests fill a row by hand, where parsing or wagon naming is the point and no table
 * is needed.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace Definitions {
namespace {

using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::LocomotiveId;
using Game::Model::Identifiers::PassengerTrainId;
using Game::Model::Identifiers::RegularContentOfferId;
using Game::Model::Trainyard::TrainEngineTypeEnum;
using Game::Model::ValueObjects::Item;

// Marks every text it translates, so a test sees both the key and that it went through here.
class BracketLocalization : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    // A key such as loco_diesel_name comes back as [loco_diesel_name], so text that skipped
    // translation lacks the brackets.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

// Adds a fake localization to the loaded definitions; the reward tests pass both to the helpers.
class TrainDefinitionsTest : public ::testing::Test {
protected:
    TrainDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
    BracketLocalization localization;
};

TEST_F(TrainDefinitionsTest, LocomotiveRowsReadEveryColumnAndTheirParsedViews) {
    const auto rows = definitions.Get<LocomotiveDefinition>();
    ASSERT_NE(rows, nullptr);
    // Tied to the fixture's content: adding a locomotive there means changing this number.
    ASSERT_EQ(rows->size(), 5U);
    EXPECT_EQ(rows->front()->IdRaw, "loco_steam_1");

    const auto steam = definitions.Get<LocomotiveDefinition>("loco_steam_1");
    EXPECT_EQ(steam->Id(), LocomotiveId("loco_steam_1"));
    EXPECT_EQ(steam->Key(), "loco_steam_1");
    EXPECT_EQ(steam->AssetName, "loco_steam_asset");
    // The preview sprite is the asset name, not the row's id.
    EXPECT_EQ(steam->PreviewSpriteId(), "loco_steam_asset");
    EXPECT_EQ(steam->NameLocaKey, "loco_steam_name");
    EXPECT_EQ(steam->EngineTypeRaw, "steam");
    EXPECT_EQ(steam->EngineType(), TrainEngineTypeEnum::steam);
    EXPECT_EQ(steam->EraId(), EraId("era_1"));
    EXPECT_FLOAT_EQ(steam->AccelerateTime, 2.5F);
    EXPECT_FLOAT_EQ(steam->BrakeTime, 1.25F);
    EXPECT_EQ(steam->ReflectionProbe, "probe_day");
    // A NULL column is kept as an absent optional, and the typed id then has no value either.
    EXPECT_FALSE(steam->RegularContentOfferIdRaw.has_value());
    EXPECT_FALSE(steam->RegularContentOfferId().HasValue());
    // Asked a second time so that an answer kept from the first call is checked as well; absence
    // must stay absence.
    EXPECT_FALSE(steam->RegularContentOfferId().HasValue());

    const auto diesel = definitions.Get<LocomotiveDefinition>("loco_diesel_1");
    EXPECT_EQ(diesel->EngineType(), TrainEngineTypeEnum::diesel);
    EXPECT_EQ(diesel->RegularContentOfferId(), RegularContentOfferId("offer_loco_diesel"));

    // An empty text is a present, empty id, not the NULL of "no offer".
    const auto electric = definitions.Get<LocomotiveDefinition>("loco_electric_1");
    EXPECT_EQ(electric->EngineType(), TrainEngineTypeEnum::electric);
    EXPECT_EQ(electric->RegularContentOfferId(), RegularContentOfferId(""));
}

// Builds the row by hand, without the database, to show that parsing happens in EngineType and not
// when the raw text is set.
TEST_F(TrainDefinitionsTest, AnEngineTypeThatNamesNoKindFailsOnRead) {
    LocomotiveDefinition row;
    row.IdRaw = "loco_odd";
    row.EngineTypeRaw = "magnetic";
    EXPECT_THROW(row.EngineType(), System::Exception);
    // The failed read must not be remembered: after the text is replaced, the same row parses. The
    // capital letter also shows that case is ignored.
    row.EngineTypeRaw = "Diesel";
    EXPECT_EQ(row.EngineType(), TrainEngineTypeEnum::diesel);
}

TEST_F(TrainDefinitionsTest, PassengerTrainRowsReadEveryColumnAndAnEmptyWagonListHasNoNames) {
    const auto rows = definitions.Get<PassengerTrainDefinition>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 3U);

    const auto steam = definitions.Get<PassengerTrainDefinition>("pt_steam_1");
    EXPECT_EQ(steam->Id(), PassengerTrainId("pt_steam_1"));
    EXPECT_EQ(steam->Key(), "pt_steam_1");
    EXPECT_EQ(steam->EraId(), EraId("era_1"));
    EXPECT_EQ(steam->AssetName, "pt_steam_asset");
    EXPECT_EQ(steam->PreviewSpriteId(), "pt_steam_asset");
    EXPECT_EQ(steam->NameLocaKey, "pt_steam_name");
    EXPECT_EQ(steam->EngineType(), TrainEngineTypeEnum::steam);
    // The semicolon-separated column becomes a list in stored order; that order matters, since
    // GetWagonNames treats the last name specially.
    EXPECT_EQ(steam->WagonAssetNames(), (std::vector<std::string>{"coach_a", "coach_b", "coach_c"}));
    EXPECT_EQ(steam->MinWagonsCount, 2);
    EXPECT_EQ(steam->MaxWagonsCount, 5);
    EXPECT_EQ(steam->RegularContentOfferId(), RegularContentOfferId("offer_pt_steam"));
    EXPECT_FLOAT_EQ(steam->AccelerateTime, 4.0F);
    // This row class names the member BreakTime, while the locomotive's is BrakeTime.
    EXPECT_FLOAT_EQ(steam->BreakTime, 2.5F);
    EXPECT_EQ(steam->ReflectionProbe, "probe_day");

    const auto diesel = definitions.Get<PassengerTrainDefinition>("pt_diesel_1");
    EXPECT_EQ(diesel->EngineType(), TrainEngineTypeEnum::diesel);
    EXPECT_TRUE(diesel->WagonAssetNames().empty());
    // With no names to repeat, a positive wagon count still gives an empty list.
    EXPECT_TRUE(diesel->GetWagonNames(diesel->MaxWagonsCount).empty());
    EXPECT_FALSE(diesel->RegularContentOfferId().HasValue());
}

TEST_F(TrainDefinitionsTest, ACategorysRandomMaterialIsOneOfItsMaterialsOfTheEra) {
    using Game::Model::Identifiers::MaterialId;
    using Game::Model::Identifiers::WagonCategoryId;
    struct Case {
        const char* Category;
        const char* Era;
        // Empty when no material is expected, either because the category has none in that era or
        // because the category does not exist.
        std::optional<std::string> Material;
    };
    // The hopper carries coal (a material of the 1930 era) and ore (which has no material row).
    const Case cases[] = {
        {"hopper", "1930", "coal"},
        {"hopper", "era_2", std::nullopt},
        {"boxcar", "era_1", "money"},
        {"no_such_category", "era_1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Category) + " " + c.Era);
        // The pick is random, so a case is stable only while the expected material is the sole
        // candidate for its category and era. A second coal-era material for the hopper in the
        // fixture would make the first case pass or fail by chance.
        const auto material = WagonCategoryDefinitionExtension::GetRandomWagonCategoryMaterialFromEra(
            definitions, WagonCategoryId(c.Category), EraId(c.Era));
        // Asserted first, so the expected value below is dereferenced only when it is present.
        ASSERT_EQ(material.has_value(), c.Material.has_value());
        if (material) {
            EXPECT_EQ(*material, MaterialId(*c.Material));
        }
    }
}

// A train of the trainyard as far as the rail network sees it: its convoy, or none.
class ConvoyTrain final : public Game::Model::Train::ITrainyardTrain {
public:
    // Hands out a plain pointer while the train keeps ownership; it is null until a convoy is set.
    Game::Model::Train::AIConvoyData* ConvoyData() const override { return convoy.get(); }
    std::unique_ptr<Game::Model::Train::AIConvoyData> convoy;
};

// Each case lists the vehicles in train order, because the position of the first cargo wagon
// decides the result.
TEST_F(TrainDefinitionsTest, ATrainsWagonCategoryIsTheCategoryOfItsFirstCargoWagon) {
    using Game::Model::Train::RailroadVehicleAssetData;
    using Game::Model::Train::RailroadVehicleTypeEnum;
    using Vehicle = std::pair<const char*, RailroadVehicleTypeEnum>;
    struct Case {
        const char* Name;
        std::vector<Vehicle> Vehicles;
        std::optional<std::string> Category;
    };
    // The last case matters most for changes: when the first cargo wagon has no row the answer is
    // none, even though a known boxcar follows. The search does not go on to the next wagon.
    const std::vector<Case> cases{
        {"a locomotive before its boxcar",
         {{"loco_a", RailroadVehicleTypeEnum::Locomotive},
          {"boxcar_basic_1", RailroadVehicleTypeEnum::CargoWagon},
          {"hopper_basic_1", RailroadVehicleTypeEnum::CargoWagon}},
         "boxcar"},
        {"the first cargo wagon decides",
         {{"hopper_large", RailroadVehicleTypeEnum::CargoWagon},
          {"boxcar_basic_1", RailroadVehicleTypeEnum::CargoWagon}},
         "hopper"},
        {"no cargo wagon",
         {{"loco_a", RailroadVehicleTypeEnum::Locomotive}, {"coach_a", RailroadVehicleTypeEnum::PassengerWagon}},
         std::nullopt},
        {"a first cargo wagon without a row",
         {{"no_such_wagon", RailroadVehicleTypeEnum::CargoWagon},
          {"boxcar_basic_1", RailroadVehicleTypeEnum::CargoWagon}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles;
        // The id is passed for both text arguments, so the lookup finds the wagon row whichever of
        // them it uses.
        for (const auto& [id, type] : c.Vehicles)
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(id, type, id));
        ConvoyTrain train;
        // The convoy's material is the same in all cases while the expected category changes, so
        // the category has to come from the vehicles.
        train.convoy = std::make_unique<Game::Model::Train::AIConvoyData>(
            vehicles, nullptr, Game::Model::Identifiers::MaterialId("coal"), 0.0F, std::nullopt);
        const auto category = WagonDefinitionExtension::GetWagonCategoryIdFromTrain(definitions, train);
        ASSERT_EQ(category.has_value(), c.Category.has_value());
        if (c.Category) {
            EXPECT_EQ(category->Id(), *c.Category);
        }
    }
    // The convoy pointer is null here, and the helper has to check it before looking at vehicles.
    EXPECT_FALSE(WagonDefinitionExtension::GetWagonCategoryIdFromTrain(definitions, ConvoyTrain{}).has_value())
        << "a train without a convoy has no category";
}

// Needs no definitions: the names are set directly on a row, so this is a plain TEST without the
// fixture.
TEST(PassengerTrainWagonNamesTest, EndWithTheLastNameAndRepeatTheOthersInOrderBeforeIt) {
    struct Case {
        std::string Names;
        std::int32_t Count;
        std::vector<std::string> Expected;
    };
    // The last name always closes the train, and the others are repeated so that they line up with
    // its end. For A;B;C and 4 wagons, C is last and the three places before it are filled
    // backwards with B, A, B, giving B, A, B, C. A single name fills every place, an empty name is
    // kept as a name, and a count of zero or less gives an empty list.
    const std::vector<Case> cases = {
        {"A;B;C", 5, {"A", "B", "A", "B", "C"}},
        {"A;B;C", 4, {"B", "A", "B", "C"}},
        {"A;B;C", 3, {"A", "B", "C"}},
        {"A;B;C", 1, {"C"}},
        {"A;B", 4, {"A", "A", "A", "B"}},
        {"A", 3, {"A", "A", "A"}},
        {"A;;C", 4, {"", "A", "", "C"}},
        {"A;B;C", 0, {}},
        {"A;B;C", -2, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Names + " x " + std::to_string(testCase.Count));
        PassengerTrainDefinition row;
        row.WagonAssetNamesRaw = testCase.Names;
        EXPECT_EQ(row.GetWagonNames(testCase.Count), testCase.Expected);
    }
}

TEST_F(TrainDefinitionsTest, RewardDisplayByCategory) {
    using Definitions::ItemCategoryEnum;
    struct Case {
        Item Reward;
        std::string Asset;
        std::string Text;
    };
    // The category decides both outputs. A material uses its row's icon and the grouped amount. A
    // locomotive uses its row's asset name and a passenger train its bare id, and both show the
    // translated name and leave the amount out, as with the 2 here. The other categories fall back
    // to the item's value and the grouped amount, where -25000 becomes -25 000.
    const std::vector<Case> cases = {
        {Item(ItemCategoryEnum::material, "gem", 1234567), "icon_gem", "1 234 567"},
        {Item(ItemCategoryEnum::locomotive, "loco_diesel_1", 2), "loco_diesel_asset", "[loco_diesel_name]"},
        {Item(ItemCategoryEnum::passenger_train, "pt_steam_1", 1), "pt_steam_1", "[pt_steam_name]"},
        {Item(ItemCategoryEnum::region, "region_2", 1000), "region_2", "1 000"},
        {Item(ItemCategoryEnum::unlock_key, "key_x", 7), "key_x", "7"},
        {Item(ItemCategoryEnum::wagon, "", -25000), "", "-25 000"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Reward.Value);
        EXPECT_EQ(DefinitionExtensions::GetRewardAsset(definitions, testCase.Reward), testCase.Asset);
        // The brackets in the expected text come from the fake localization and show that a name
        // went through translation.
        EXPECT_EQ(DefinitionExtensions::GetRewardTextValue(definitions, testCase.Reward, localization), testCase.Text);
    }
}

// Where a helper needs a row, an absent one surfaces as the lookup's own exception; there is no
// fallback picture or text.
TEST_F(TrainDefinitionsTest, RewardDisplayOfAMissingRowIsTheNotFoundError) {
    using Definitions::ItemCategoryEnum;
    EXPECT_THROW(DefinitionExtensions::GetRewardAsset(definitions, Item(ItemCategoryEnum::material, "unobtainium")),
                 DefinitionNotFoundException);
    EXPECT_THROW(DefinitionExtensions::GetRewardAsset(definitions, Item(ItemCategoryEnum::locomotive, "loco_none")),
                 DefinitionNotFoundException);
    // The text of a train reward needs the row as well, because the name key is stored there.
    EXPECT_THROW(DefinitionExtensions::GetRewardTextValue(definitions, Item(ItemCategoryEnum::locomotive, "loco_none"),
                                                          localization),
                 DefinitionNotFoundException);
    EXPECT_THROW(DefinitionExtensions::GetRewardTextValue(
                     definitions, Item(ItemCategoryEnum::passenger_train, "pt_none"), localization),
                 DefinitionNotFoundException);
    // Checks the message too, which must name the locomotive table's type and the missing key, so
    // the error can be traced to the row that was asked for.
    try {
        DefinitionExtensions::GetRewardAsset(definitions, Item(ItemCategoryEnum::locomotive, "loco_none"));
        ADD_FAILURE() << "no error for a missing locomotive";
    } catch (const DefinitionNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Definition 'Definitions.LocomotiveDefinition' with key=loco_none not found!");
    }
    // A material's amount is only formatted: its row is not needed for the text.
    EXPECT_EQ(DefinitionExtensions::GetRewardTextValue(definitions, Item(ItemCategoryEnum::material, "unobtainium", 5),
                                                       localization),
              "5");
}

} // namespace
} // namespace Definitions
