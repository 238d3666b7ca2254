/*
 * Checks how rows of the fixture's definition catalogue are read: raw strings become enums, gem
 * prices and optional ids, and the MaterialDefinitionExtension queries filter and sort those rows.
 * GoogleTest builds a new fixture object for each test, so a test starts from its own freshly
 * built GameDefinitions and leaves nothing behind for the next. The expected ids, amounts and
 * prices are tied to the rows in CORVALE_FIXTURE_DEFINITIONS, so a change to those rows can break
 * tests here without a change in the code under test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace Definitions {
namespace {

using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::EventId;
using Game::Model::Identifiers::MaterialId;
using Game::Model::Identifiers::ScaleTypeId;

class MaterialDefinitionsTest : public ::testing::Test {
protected:
    MaterialDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    // Declared before definitions because members are constructed in declaration order: the
    // capture already exists while the definitions are built, and it is destroyed after them.
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
};

TEST_F(MaterialDefinitionsTest, PopupActionsParseIgnoringCaseAndFallBackToTheMarket) {
    struct Case {
        const char* Material;
        MaterialPopupAction Action;
    };
    // "Material_Popup", "no_action", "" and "bogus".
    for (const Case& c :
         {Case{"plank", MaterialPopupAction::material_popup}, Case{"brick", MaterialPopupAction::no_action},
          Case{"voucher_3", MaterialPopupAction::market}, Case{"voucher_1", MaterialPopupAction::market}}) {
        SCOPED_TRACE(c.Material);
        EXPECT_EQ(definitions.Get<MaterialDefinition>(c.Material)->PopupAction(), c.Action);
    }
}

TEST_F(MaterialDefinitionsTest, TypesGemPricesAndOptionalIds) {
    const auto nail = definitions.Get<MaterialDefinition>("nail");
    EXPECT_EQ(nail->MaterialType(), MaterialTypeEnum::resource);
    // FromScaled(7, 2) is 7 with two decimal places, 0.07, so the price is compared exactly and
    // not through a binary float.
    EXPECT_EQ(nail->GemPrice, System::Decimal::FromScaled(7, 2));
    EXPECT_FALSE(nail->EventId().HasValue());
    EXPECT_FALSE(nail->ScaleTypeId().HasValue());
    EXPECT_EQ(definitions.Get<MaterialDefinition>("money")->GemPrice, System::Decimal(0));
    EXPECT_EQ(definitions.Get<MaterialDefinition>("event_ore")->EventId(), EventId("event_harvest"));
    EXPECT_EQ(definitions.Get<MaterialDefinition>("voucher_1")->MaterialType(), MaterialTypeEnum::consumable);

    // Rows filled by hand need no catalogue. The throw for an unknown or unset type comes from the
    // MaterialType() getter, unlike PopupAction(), which falls back to market for text it does not
    // know.
    MaterialDefinition row;
    row.IdRaw = "odd";
    row.TypeRaw = "Currency";
    EXPECT_EQ(row.MaterialType(), MaterialTypeEnum::currency);
    MaterialDefinition bad;
    bad.IdRaw = "bad";
    bad.TypeRaw = "gas";
    EXPECT_THROW(bad.MaterialType(), System::Exception);
    MaterialDefinition empty;
    EXPECT_THROW(empty.MaterialType(), System::Exception);
}

TEST_F(MaterialDefinitionsTest, Queries) {
    const auto byEvent = MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
        definitions, EventId("event_harvest"), MaterialTypeEnum::resource);
    ASSERT_EQ(byEvent.size(), 1U);
    EXPECT_EQ(byEvent[0]->IdRaw, "event_ore");
    // Both filters must match: the event has a material, but it is a resource.
    EXPECT_TRUE(MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(definitions, EventId("event_harvest"),
                                                                             MaterialTypeEnum::currency)
                    .empty());

    const auto vouchers =
        MaterialDefinitionExtension::GetMaterialDefinitionsByScalingType(definitions, ScaleTypeId("voucher"));
    ASSERT_EQ(vouchers.size(), 2U);
    EXPECT_EQ(vouchers[1]->IdRaw, "voucher_3");
    // Resources of a scale type are not consumables.
    EXPECT_TRUE(MaterialDefinitionExtension::GetMaterialDefinitionsByScalingType(definitions, ScaleTypeId("raw_energy"))
                    .empty());

    // era_3's rows are listed 10,000 then 1,000.
    const auto reductions = MaterialDefinitionExtension::GetMoneyReductionsForEra(definitions, EraId("era_3"));
    // ASSERT ends the test on a wrong size, so the indexing below cannot run past the end.
    ASSERT_EQ(reductions.size(), 2U);
    EXPECT_EQ(reductions[0]->Milestone, 1000);
    EXPECT_FLOAT_EQ(reductions[0]->Reduction, 0.1f);
    EXPECT_EQ(reductions[1]->Milestone, 10000);
}

TEST_F(MaterialDefinitionsTest, ConsumableAmountsFollowTheirPriority) {
    struct Case {
        const char* Material;
        int Amount;
    };
    // coal: a warehouse consumable (50) before its durability (5) and worker (3) rows; fuel: a
    // worker consumable only; plank: none.
    for (const Case& c : {Case{"coal", 50}, Case{"plank_crate", 25}, Case{"fuel", 2}, Case{"plank", -1}}) {
        SCOPED_TRACE(c.Material);
        // -1 marks a material without a consumable, which keeps it apart from a real amount.
        EXPECT_EQ(
            MaterialDefinitionExtension::GetConsumableDefinitionAmountByMaterialId(definitions, MaterialId(c.Material)),
            c.Amount);
    }
    const auto crate = definitions.Get<WarehouseMaterialConsumableDefinition>("open_plank_crate");
    EXPECT_EQ(crate->MaterialId(), MaterialId("plank_crate"));
    EXPECT_EQ(crate->RewardMaterialId(), MaterialId("plank"));
}

} // namespace
} // namespace Definitions
