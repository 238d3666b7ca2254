/*
 * Reads locomotive and passenger train rows from a fixture database and compares columns, computed
 * maximums, upgrade prices and query results with expected values. The stat rows lead to the price
 * rows: a stat holds a numeric base id, and adding the upgrade number to it gives the id of the
 * price row. The maximums come from a base value, a step and the numbers of basic and advanced
 * upgrades in the same row. The query tests compare lists of ids in order, with and without an era
 * filter and event locomotives.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/LocomotiveUpgradePriceDefinition.h"
#include "TestSupport/LogCapture.h"

namespace Definitions {
namespace {

using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::LocomotiveDurabilityConsumableId;
using Game::Model::Identifiers::LocomotiveId;
using Game::Model::Identifiers::LocomotiveStatId;
using Game::Model::Identifiers::LocomotiveUpgradePriceId;
using Game::Model::Identifiers::MaterialId;
using Game::Model::Identifiers::PassengerTrainStatId;

class LocomotiveDefinitionsTest : public ::testing::Test {
protected:
    LocomotiveDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    // Declared before definitions, so it is built earlier and destroyed later. Swapping the two
    // would leave the opening of the database outside its lifetime.
    Engine::ConsoleCapture quiet;
    GameDefinitions definitions;

    // Keeps the row order, so the comparisons below also fail when a query returns the right
    // locomotives in another order.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<const LocomotiveDefinition>>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row->IdRaw);
        return ids;
    }
};

TEST_F(LocomotiveDefinitionsTest, StatRowsReadEveryColumnAndGiveTheirMaximums) {
    // upgrades_basic 3, upgrades_advanced 2: 2 + 4 x 3 + 1 levels.
    const auto stat = definitions.Get<LocomotiveStatDefinition>("stat_era_1_1");
    EXPECT_EQ(stat->Id(), LocomotiveStatId("stat_era_1_1"));
    EXPECT_EQ(stat->Key(), "stat_era_1_1");
    EXPECT_EQ(stat->EraId(), EraId("era_1"));
    EXPECT_EQ(stat->Category, 1);
    // Price row ids are numbers, unlike the text ids of the other rows here, because upgrade
    // numbers are added to them.
    EXPECT_EQ(stat->BaseUpgradeId(), LocomotiveUpgradePriceId(100));
    // Four stats can each take the 3 basic upgrades, power alone takes the 2 advanced ones, and an
    // unimproved locomotive is level 1: 2 + 12 + 1 = 15.
    EXPECT_EQ(stat->GetLocomotiveMaxLevel(), 15);
    EXPECT_EQ(stat->GetLocomotiveMaxPowerBasic(), 4 + 1 * 3);
    // The advanced maximum counts basic and advanced upgrades together: 4 + 5 x 1 = 9, against 7
    // with the basic ones alone.
    EXPECT_EQ(stat->GetLocomotiveMaxPowerAdvanced(), 4 + (3 + 2) * 1);
    EXPECT_EQ(stat->GetLocomotiveMaxDurability(), 10 + 5 * 3);
    EXPECT_EQ(stat->GetLocomotiveMaxSpeed(), 40 + 10 * 3);
    EXPECT_EQ(stat->GetLocomotiveMaxFuelEfficiency(), 2 + 1 * 3);

    const auto noAdvanced = definitions.Get<LocomotiveStatDefinition>("stat_era_2_1");
    // With no advanced upgrades the formula shrinks to 4 x basic + 1, so level 9 means 2 basic
    // upgrades. The two power maximums are then the same.
    EXPECT_EQ(noAdvanced->GetLocomotiveMaxLevel(), 9);
    EXPECT_EQ(noAdvanced->GetLocomotiveMaxPowerAdvanced(), noAdvanced->GetLocomotiveMaxPowerBasic());

    const auto train = definitions.Get<PassengerTrainStatDefinition>("pt_stat_era_1_1");
    EXPECT_EQ(train->Id(), PassengerTrainStatId("pt_stat_era_1_1"));
    EXPECT_EQ(train->EraId(), EraId("era_1"));
    EXPECT_EQ(train->BaseUpgradeId(), LocomotiveUpgradePriceId(300));
    // The same formula with 3 advanced and 2 basic upgrades gives 12. For trains the stat with
    // advanced upgrades is capacity: 70 after the basic ones, 100 after all five.
    EXPECT_EQ(train->GetTrainMaxLevel(), 3 + 4 * 2 + 1);
    EXPECT_EQ(train->GetTrainMaxCapacityBasic(), 50 + 10 * 2);
    EXPECT_EQ(train->GetTrainMaxCapacityAdvanced(), 50 + (2 + 3) * 10);
    EXPECT_EQ(train->GetTrainMaxDurability(), 12 + 4 * 2);
    EXPECT_EQ(train->GetTrainMaxSpeed(), 30 + 5 * 2);
    EXPECT_EQ(train->GetTrainMaxFuelEfficiency(), 1 + 1 * 2);
}

TEST_F(LocomotiveDefinitionsTest, PowerUpgradesArePricedByTheRowsAfterTheBaseAndTurnAdvancedAfterTheBasicOnes) {
    const auto stat = definitions.Get<LocomotiveStatDefinition>("stat_era_1_1");
    struct Case {
        std::int32_t Level;
        bool Advanced;
        std::int32_t Money;
    };
    // The row has 3 basic upgrades, so upgrades 1 to 3 are priced in the basic power column and 4
    // and 5 in the advanced one. The numbering runs on and does not restart at the change.
    const std::vector<Case> cases = {{1, false, 100}, {2, false, 200}, {3, false, 300}, {4, true, 400}, {5, true, 500}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Level);
        // Upgrade numbers start at 1, so the first price is in row 101 and the fourth in row 104.
        // Row 100 itself is not read.
        const auto row = definitions.Get<LocomotiveUpgradePriceDefinition>(stat->BaseUpgradeIdRaw + testCase.Level);
        EXPECT_EQ(row->Id(), LocomotiveUpgradePriceId(100 + testCase.Level));
        // The getters return references to lists held by the row, so row has to stay in scope for
        // as long as price is used.
        const auto& price = testCase.Advanced ? row->AdvancedPowerPrice() : row->PowerPrice();
        EXPECT_EQ(price.GetMaterialAmount(MaterialId("money")), testCase.Money);
    }
    const auto first = definitions.Get<LocomotiveUpgradePriceDefinition>(101);
    // The four amounts in row 101 (100, 110, 120 and 130) all differ, so a getter that reads a
    // neighbouring column is caught.
    EXPECT_EQ(first->FuelCostPrice().GetMaterialAmount(MaterialId("money")), 110);
    EXPECT_EQ(first->DurabilityPrice().GetMaterialAmount(MaterialId("money")), 120);
    EXPECT_EQ(first->SpeedPrice().GetMaterialAmount(MaterialId("money")), 130);
    // Parsed once: the same list on every read.
    EXPECT_EQ(&first->PowerPrice(), &first->PowerPrice());

    // Empty and NULL columns are empty prices.
    EXPECT_TRUE(first->AdvancedPowerPrice().IsEmpty());
    EXPECT_TRUE(definitions.Get<LocomotiveUpgradePriceDefinition>(103)->AdvancedPowerPrice().IsEmpty());
    const auto advanced = definitions.Get<LocomotiveUpgradePriceDefinition>(104);
    // Row 104 is the reverse of row 101: the basic power column is empty and the advanced one is
    // filled, here with money and coal.
    EXPECT_TRUE(advanced->PowerPrice().IsEmpty());
    EXPECT_EQ(advanced->AdvancedPowerPrice().Items()->size(), 2U);
    EXPECT_EQ(advanced->AdvancedPowerPrice().GetMaterialAmount(MaterialId("coal")), 5);
}

TEST_F(LocomotiveDefinitionsTest, InfoAndDurabilityConsumableRows) {
    const auto info = definitions.Get<LocomotiveInfoDefinition>("loco_steam_1");
    EXPECT_EQ(info->Id(), LocomotiveId("loco_steam_1"));
    // These columns are kept as text, including the year, the unit count and the measures that
    // carry their unit, such as "21.3 m".
    EXPECT_EQ(info->BuildDate, "1904");
    EXPECT_EQ(info->Country, "Nordland");
    EXPECT_EQ(info->Engine, "Two-cylinder");
    EXPECT_EQ(info->Whyte, "4-6-2");
    EXPECT_EQ(info->Length, "21.3 m");
    EXPECT_EQ(info->Weight, "96 t");
    EXPECT_EQ(info->TractiveEffort, "140 kN");
    EXPECT_EQ(info->PowerUnits, "1");

    const auto kit = definitions.Get<LocomotiveDurabilityConsumableDefinition>("repair_kit");
    EXPECT_EQ(kit->Id(), LocomotiveDurabilityConsumableId("repair_kit"));
    // The material and the amount are separate values: a repair_kit uses coal and has a durability
    // amount of 5.
    EXPECT_EQ(kit->MaterialId(), MaterialId("coal"));
    EXPECT_EQ(kit->DurabilityAmount, 5);
}

TEST_F(LocomotiveDefinitionsTest, LocomotiveQueriesKeepTableOrderAndLeaveOutEventLocomotivesUnlessAsked) {
    // This query takes no event flag and includes loco_event_1, unlike the era query below when
    // its flag is false.
    EXPECT_EQ(Ids(LocomotiveDefinitionExtension::GetLocomotiveDefinitions(definitions)),
              (std::vector<std::string>{"loco_steam_1", "loco_diesel_1", "loco_electric_1", "loco_steam_1930",
                                        "loco_event_1"}));

    struct Case {
        EraId Era;
        bool WithEvent;
        std::vector<std::string> Expected;
    };
    // A null era means no era filter, while an unknown era such as era_9 matches nothing and gives
    // an empty list. The era_1 pair shows the flag at work: loco_event_1 belongs to era_1 and
    // appears there when the flag is true. Rows keep the order of the full list in each case.
    const std::vector<Case> cases = {
        {EraId(), false, {"loco_steam_1", "loco_diesel_1", "loco_electric_1", "loco_steam_1930"}},
        {EraId(), true, {"loco_steam_1", "loco_diesel_1", "loco_electric_1", "loco_steam_1930", "loco_event_1"}},
        {EraId("era_1"), false, {"loco_steam_1"}},
        {EraId("1930"), true, {"loco_steam_1930"}},
        {EraId("era_1"), true, {"loco_steam_1", "loco_event_1"}},
        {EraId("era_2"), false, {"loco_diesel_1", "loco_electric_1"}},
        {EraId("era_9"), true, {}},
    };
    for (const Case& testCase : cases) {
        // The text for a null era serves the failure message alone; the query receives the null id
        // itself.
        SCOPED_TRACE((testCase.Era ? testCase.Era.Id() : std::string("null")) + (testCase.WithEvent ? " +" : ""));
        EXPECT_EQ(Ids(LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(definitions, testCase.Era,
                                                                                   testCase.WithEvent)),
                  testCase.Expected);
    }

    EXPECT_EQ(LocomotiveDefinitionExtension::GetFirstOrDefaultLocomotive(definitions, "loco_diesel_1")->IdRaw,
              "loco_diesel_1");
    // A miss gives a null pointer. The next line shows that ids are compared with case, so an id
    // in capitals is a miss too.
    EXPECT_EQ(LocomotiveDefinitionExtension::GetFirstOrDefaultLocomotive(definitions, "loco_none"), nullptr);
    EXPECT_EQ(LocomotiveDefinitionExtension::GetFirstOrDefaultLocomotive(definitions, "LOCO_DIESEL_1"), nullptr);
}

// "loco_event_1;;": the empty entries are one id of empty text, which no locomotive has.
TEST_F(LocomotiveDefinitionsTest, EventRunLocomotiveListsKeepEmptyEntriesOnce) {
    const auto run = definitions.Get<EventRunDefinition>("event_run_1");
    // Splitting at the semicolons gives three entries, loco_event_1 and two empty ones. The set
    // holds equal ids once, which leaves 2.
    EXPECT_EQ(run->LocomotiveIds().size(), 2U);
    EXPECT_TRUE(run->LocomotiveIds().contains(LocomotiveId("loco_event_1")));
    EXPECT_TRUE(run->LocomotiveIds().contains(LocomotiveId("")));
    // A run without locomotives has no ids at all, not a set with one empty id.
    EXPECT_TRUE(definitions.Get<EventRunDefinition>("event_run_2")->LocomotiveIds().empty());
}

} // namespace
} // namespace Definitions
