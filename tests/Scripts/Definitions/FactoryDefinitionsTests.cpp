/*
 * Reads factory, level, recipe and worker consumable rows from a fixture database and compares the
 * parsed fields and query results with values worked out by hand. Each test gets its own
 * GameDefinitions from the fixture class, fetches rows through Get by text id, and passes the same
 * object to the static query functions. Queries that return recipes are reduced to lists of ids,
 * so a failure shows both a wrong member and a wrong order. The expected values mirror the fixture
 * rows, so a change to those rows has to be matched here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Factory/FactoryDataQueries.h"
#include "TestSupport/LogCapture.h"

namespace Definitions {
namespace {

using Game::Model::Factory::FactoryData;
using Game::Model::Factory::FactoryDataQueries;
using Game::Model::Identifiers::EraYearId;
using Game::Model::Identifiers::FactoryId;
using Game::Model::Identifiers::FactoryLevelId;
using Game::Model::Identifiers::MaterialId;
using Game::Model::Identifiers::UnlockKeyId;

class FactoryDefinitionsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the definitions are opened anew and
    // no parsed row is carried from one test to the next.
    FactoryDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}

    // Keeps the order in which the query returned the recipes. The comparisons that use it
    // therefore fail on a reordering as well as on a missing or extra recipe.
    std::vector<std::string> Ids(const FactoryDefinitionExtension::Recipes& recipes) {
        std::vector<std::string> ids;
        for (const auto& recipe : recipes) ids.push_back(recipe->IdRaw);
        return ids;
    }

    // Members are built in declaration order and destroyed in reverse, so this one exists before
    // definitions is opened and is still there when definitions goes away. Keep it above
    // definitions.
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;
    const FactoryId mill{"mill"};
};

TEST_F(FactoryDefinitionsTest, FactoryRowsParseTheirKeysAndSlotPrices) {
    const auto factory = definitions.Get<FactoryDefinition>("factory_1");
    EXPECT_EQ(factory->Id(), FactoryId("factory_1"));
    EXPECT_EQ(factory->DefaultSlotCount, 2);
    EXPECT_EQ(factory->PurchasedSlotCount, 3);
    EXPECT_EQ(factory->Sorting, 10);
    EXPECT_EQ(factory->WorkersLocaKey, "factory_1_workers");
    EXPECT_EQ(factory->UnlockByKeys(),
              (std::vector<UnlockKeyId>{UnlockKeyId("key_factory_a"), UnlockKeyId("key_factory_b")}));
    // The first purchased slot costs 50 gems, the third 200.
    ASSERT_EQ(factory->SlotGemPriceAmount().size(), 3U);
    // The size assertion above ends the test on a wrong count, because front() and back() on an
    // empty vector are undefined.
    EXPECT_EQ(factory->SlotGemPriceAmount().front(), 50);
    EXPECT_EQ(factory->SlotGemPriceAmount().back(), 200);
    // A factory may have no slot prices; the list is then empty, not absent.
    EXPECT_TRUE(definitions.Get<FactoryDefinition>("mill")->SlotGemPriceAmount().empty());
}

TEST_F(FactoryDefinitionsTest, LevelRowsParseTheirPricesAndDiff) {
    const auto level = definitions.Get<FactoryLevelDefinition>("2_mill");
    EXPECT_EQ(level->Id(), FactoryLevelId("2_mill"));
    EXPECT_EQ(level->FactoryId(), mill);
    // The two required years are separate values: this level asks for 1932 in one and 1931 in the
    // other, so swapping the columns would show up here.
    EXPECT_EQ(level->RequiredEraYear(), EraYearId("1932"));
    EXPECT_EQ(level->GemRequiredEraYear(), EraYearId("1931"));
    EXPECT_EQ(level->UpgradeDuration, 600);
    ASSERT_EQ(level->UpgradePrice().Items()->size(), 1U);
    EXPECT_EQ(level->UpgradePrice().GetMaterialAmount(MaterialId("money")), 300);
    EXPECT_EQ(level->GemPrice().GetMaterialAmount(MaterialId("gem")), 30);
    // An ASSERT and not an EXPECT, since the next two lines dereference the optional. Workers go
    // from 5 to 8 in this level.
    ASSERT_TRUE(level->Diff().Workers.has_value());
    EXPECT_EQ(level->Diff().Workers->From, 5);
    EXPECT_EQ(level->Diff().Workers->To, 8);
    ASSERT_EQ(level->Diff().Amounts.size(), 1U);
    EXPECT_EQ(level->Diff().Amounts[0].To, 2);
    EXPECT_TRUE(level->Diff().Products.empty());
    // The same parsed objects on every read.
    EXPECT_EQ(&level->Diff(), &level->Diff());
    EXPECT_EQ(&level->UpgradePrice(), &level->UpgradePrice());

    const auto plain = definitions.Get<FactoryLevelDefinition>("1_factory_1");
    // A level without a worker change leaves the optional unset, which differs from a change from
    // 0 to 0. Its price still has an item list to ask, and that list is empty.
    EXPECT_FALSE(plain->Diff().Workers.has_value());
    EXPECT_TRUE(plain->UpgradePrice().Items()->empty());
}

TEST_F(FactoryDefinitionsTest, SecondsPerWorkerRoundHalfToEven) {
    struct Case {
        // Ties go to the even neighbour. 62.5 becomes 62, where rounding half up would give 63,
        // and 37.5 becomes 38, where cutting off the fraction would give 37. Both cases are needed
        // to tell the three rules apart.
        const char* Level;
        int Seconds;
    };
    // 3600 / 8 = 450; 500 / 8 = 62.5 -> 62; 375 / 10 = 37.5 -> 38; 375 / 5 = 75.
    for (const Case& c : {Case{"2_mill", 450}, Case{"3_mill", 62}, Case{"4_mill", 38}, Case{"1_mill", 75}}) {
        SCOPED_TRACE(c.Level);
        EXPECT_EQ(definitions.Get<FactoryLevelDefinition>(c.Level)->GetSecondsToGenerateOneWorker(), c.Seconds);
    }
}

TEST_F(FactoryDefinitionsTest, RecipesBelongToTheFactoryOfTheirFirstLevel) {
    const auto coal = definitions.Get<FactoryRecipeDefinition>("recipe_coal_slow");
    // The factory is taken from the level id: "1_mill" gives "mill", the text after the
    // underscore.
    EXPECT_EQ(coal->GetFactoryId(), mill);
    EXPECT_TRUE(coal->CanBeMadeInFactoryLevel(FactoryLevelId("1_mill")));
    EXPECT_TRUE(coal->CanBeMadeInFactoryLevel(FactoryLevelId("2_mill")));
    // A recipe is tied to the levels it names. Reaching level 3 does not keep a recipe that was
    // listed for levels 1 and 2.
    EXPECT_FALSE(coal->CanBeMadeInFactoryLevel(FactoryLevelId("3_mill")));
    ASSERT_TRUE(coal->Price().has_value());
    ASSERT_EQ(coal->Price()->Items.size(), 1U);
    EXPECT_EQ(coal->Price()->Items[0].Type, "id");
    EXPECT_EQ(coal->Price()->Items[0].Value, "fuel");
    EXPECT_EQ(coal->Price()->Items[0].Amount, 2);
    ASSERT_TRUE(coal->Product().has_value());
    EXPECT_EQ(coal->Product()->front().Amount, 4);
    EXPECT_EQ(FactoryRecipeDefinitionExtensions::GetProductName(*coal), "coal");

    // A first level id without an underscore gives no factory; empty columns give none.
    const auto orphan = definitions.Get<FactoryRecipeDefinition>("recipe_orphan");
    EXPECT_FALSE(orphan->GetFactoryId().HasValue());
    EXPECT_FALSE(orphan->Price().has_value());
    EXPECT_FALSE(orphan->Product().has_value());
    // Without a product the name is empty text, so a caller can ask for it without testing
    // Product() first.
    EXPECT_EQ(FactoryRecipeDefinitionExtensions::GetProductName(*orphan), "");
}

TEST_F(FactoryDefinitionsTest, RecipeQueries) {
    // The order is neither alphabetical nor grouped by product: coal and diesel recipes alternate.
    EXPECT_EQ(Ids(FactoryDefinitionExtension::GetAllRecipesForFactory(definitions, mill)),
              (std::vector<std::string>{"recipe_coal_slow", "recipe_diesel_a", "recipe_coal_fast", "recipe_diesel_b"}));
    // The answer is for this exact level, so the diesel recipes of the same factory are left out.
    EXPECT_EQ(Ids(FactoryDefinitionExtension::GetRecipesForFactoryLevel(definitions, FactoryLevelId("2_mill"))),
              (std::vector<std::string>{"recipe_coal_slow", "recipe_coal_fast"}));
    EXPECT_EQ(
        Ids(FactoryDefinitionExtension::GetHighestAvailableRecipesForFactory(definitions, FactoryLevelId("4_mill"))),
        (std::vector<std::string>{"recipe_diesel_a", "recipe_diesel_b"}));
    // Coal: order ids 2 and 1 give the later row; diesel: equal order ids give the earlier row.
    EXPECT_EQ(Ids(FactoryDefinitionExtension::GetAllFactoryProductsFirstRecipes(definitions, mill)),
              (std::vector<std::string>{"recipe_coal_fast", "recipe_diesel_a"}));
}

TEST_F(FactoryDefinitionsTest, LevelQueries) {
    EXPECT_EQ(FactoryDefinitionExtension::GetFactoryLevelDefinition(definitions, mill, 3)->IdRaw, "3_mill");
    // A level number the factory does not have gives a null pointer, not the nearest level and not
    // an exception.
    EXPECT_EQ(FactoryDefinitionExtension::GetFactoryLevelDefinition(definitions, mill, 9), nullptr);
    EXPECT_EQ(FactoryDefinitionExtension::GetHighestFactoryLevelDefinition(definitions, mill)->IdRaw, "4_mill");
    EXPECT_EQ(FactoryDefinitionExtension::GetFirstFactoryLevelDefinition(definitions, mill)->IdRaw, "1_mill");
    EXPECT_EQ(FactoryDefinitionExtension::GetFirstFactoryLevelDefinition(definitions, FactoryId("nowhere")), nullptr);

    std::vector<std::string> withProducts;
    // The limit of 1 lets 2_mill through by number, but its diff has no products, as the level row
    // test shows. That leaves 3_mill.
    for (const auto& level :
         FactoryDefinitionExtension::GetAllFactoryLevelDefinitionsWithDiffProductsWhereLevelHigherThan(definitions,
                                                                                                       mill, 1)) {
        withProducts.push_back(level->IdRaw);
    }
    EXPECT_EQ(withProducts, std::vector<std::string>{"3_mill"});
}

TEST_F(FactoryDefinitionsTest, WorkerConsumables) {
    const auto coffee = definitions.Get<FactoryWorkerConsumableDefinition>("worker_coffee");
    // The consumable's own id and the material it uses are separate: worker_coffee is paid for
    // with coal.
    EXPECT_EQ(coffee->MaterialId(), MaterialId("coal"));
    EXPECT_EQ(coffee->WorkersAmount, 3);
}

TEST_F(FactoryDefinitionsTest, FactoryRecordsByRecipeAndProduct) {
    const auto coal = definitions.Get<FactoryRecipeDefinition>("recipe_coal_slow");
    // No list at all and an empty list both give an unset optional, so callers need a single test
    // for "nothing found".
    EXPECT_FALSE(FactoryDataQueries::GetFactoriesWithRecipe(definitions, nullptr, *coal).has_value());
    const std::vector<FactoryData> none;
    EXPECT_FALSE(FactoryDataQueries::GetFactoriesWithRecipe(definitions, &none, *coal).has_value());

    // The repeated mill is deliberate. The recipe query returns both mill records, while the
    // product query for diesel returns one, so the first works on records and the second gives a
    // factory definition once.
    const std::vector<FactoryData> factories{{FactoryId("factory_1")}, {mill}, {mill}};
    const auto withRecipe = FactoryDataQueries::GetFactoriesWithRecipe(definitions, &factories, *coal);
    ASSERT_TRUE(withRecipe.has_value());
    EXPECT_EQ(withRecipe->size(), 2U);

    const auto withDiesel = FactoryDataQueries::GetFactoriesWithProduct(definitions, factories, MaterialId("diesel"));
    ASSERT_EQ(withDiesel.size(), 1U);
    EXPECT_EQ(withDiesel[0].DefinitionId, mill);
    const auto withFuel = FactoryDataQueries::GetFactoriesWithProduct(definitions, factories, MaterialId("fuel"));
    ASSERT_EQ(withFuel.size(), 1U);
    // The mill produces no fuel, it spends it as the price of recipe_coal_slow. Matching on prices
    // by mistake would bring the mill into this result.
    EXPECT_EQ(withFuel[0].DefinitionId, FactoryId("factory_1"));
}

} // namespace
} // namespace Definitions
