// The city's rows from the real definitions file: columns, packed columns parsed once, and the
// operations over the service stats.
#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Car/Definitions/CarDefinition.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "System/Exception.h"

namespace Definitions {
namespace {

// Reads the definitions directly, without models or a session.
class CityDefinitionsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so every test starts with rows whose packed
    // columns have not been parsed by another.
    GameDefinitions definitions{"1", CORVALE_FIXTURE_DEFINITIONS};
};

TEST_F(CityDefinitionsTest, BuildingRowsReadTheirColumnsAndParseSizesOnce) {
    const auto tall = definitions.Get<BuildingResidentialDefinition>("res_tall");
    EXPECT_EQ(tall->AssetName, "res_tall_asset");
    EXPECT_EQ(tall->PreviewSpriteId(), "res_tall_asset");
    EXPECT_EQ(tall->Quality().Id(), "superior");
    EXPECT_EQ(tall->RegularContentOfferId().Id(), "offer_res_tall");
    // Held by reference so that the address can be compared with that of a later call; a copy
    // would hide a second parse.
    const BuildingSizeDefinition& size = tall->Size();
    EXPECT_EQ(size.SizeX, 2);
    EXPECT_EQ(size.SizeY, 3);
    EXPECT_EQ(&tall->Size(), &size) << "parsed once, the same object after";
    EXPECT_EQ(static_cast<Grid::GridPoint>(size), Grid::GridPoint(2, 3));

    const auto school = definitions.Get<BuildingServiceDefinition>("svc_school");
    EXPECT_EQ(school->AreaServiced().SizeX, 4);
    EXPECT_EQ(&school->AreaServiced(), &school->AreaServiced());
    // The full area is larger than the area column alone: 10 tiles wide where the column says 4.
    EXPECT_EQ(BuildingServiceDefinitionExtensions::GetFullAreaServiced(*school), Grid::GridPoint(10, 11));

    const auto stat = definitions.Get<BuildingResidentialStatDefinition>("res_stat_1_era_2");
    EXPECT_EQ(stat->CategoryId().Id(), 1);
    EXPECT_EQ(stat->Era().Id(), "era_2");
    EXPECT_EQ(stat->StartPopulation, 12);
    EXPECT_EQ(stat->MaxPopulation, 40);
}

// Level 1 is the start value, and the step at position n in the list leads to level n + 2. Level 3
// therefore adds both steps, 5 + 5 + 7 = 17, while level 4 would need a third step and falls back
// to 5.
TEST_F(CityDefinitionsTest, AuraByLevelAndTheUpgradeSteps) {
    const auto twoSteps = definitions.Get<BuildingServiceStatDefinition>("svc_stat_1_era_2");
    const auto noColumn = definitions.Get<BuildingServiceStatDefinition>("svc_stat_2_era_1");
    const auto emptyList = definitions.Get<BuildingServiceStatDefinition>("svc_stat_3_era_1");
    struct Case {
        std::int32_t level;
        std::int32_t aura;
    };
    // Start 5, steps +5 and +7; a level whose steps are not all there gives the start alone.
    for (const Case c : {Case{-1, 5}, Case{0, 5}, Case{1, 5}, Case{2, 10}, Case{3, 17}, Case{4, 5}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(BuildingServiceStatDefinitionExtension::GetAura(*twoSteps, c.level), c.aura);
    }
    // Without an upgrade column there are no steps to add, so level 2 gives the start value of 8.
    EXPECT_EQ(BuildingServiceStatDefinitionExtension::GetAura(*noColumn, 2), 8);
    // One more than the number of steps: two steps give 3, and a missing column and an empty list
    // both give 1.
    EXPECT_EQ(BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(*twoSteps), 3);
    EXPECT_EQ(BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(*noColumn), 1);
    EXPECT_EQ(BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(*emptyList), 1);

    // The level asked for is the one the step leads to, so 3 returns the second step, with +7 and
    // its price of 250.
    const auto& toLevel3 = BuildingServiceStatDefinitionExtension::GetUpgrade(*twoSteps, 3);
    EXPECT_EQ(toLevel3.UpgradeValue, 7);
    // The amount is read from the items, so a price without them ends the test here.
    ASSERT_TRUE(toLevel3.Price.Items());
    EXPECT_EQ(toLevel3.Price.GetMaterialAmount(Game::Model::Identifiers::MaterialId("money")), 250);
    // No step leads to level 1 or 0, and level 4 lies past the two steps. GetUpgrade throws for
    // these, whereas GetAura answers such levels with the start value.
    for (const std::int32_t level : {1, 4, 0}) {
        SCOPED_TRACE(level);
        EXPECT_THROW(BuildingServiceStatDefinitionExtension::GetUpgrade(*twoSteps, level),
                     System::IndexOutOfRangeException);
    }
    // The list of steps is parsed once as well, so both calls return the same object.
    EXPECT_EQ(&twoSteps->Upgrades(), &twoSteps->Upgrades());
}

// Covers the rows that the parcel purchase relies on: the link to the next parcel and the two
// separate prices.
TEST_F(CityDefinitionsTest, MapParcelMilestoneAndCarRows) {
    const auto parcel = definitions.Get<CityParcelDefinition>("parcel_a");
    EXPECT_EQ(parcel->NextId().Id(), "parcel_b");
    EXPECT_EQ(parcel->Price().GetMaterialAmount(Game::Model::Identifiers::MaterialId("money")), 500);
    EXPECT_EQ(parcel->GemPrice().GetMaterialAmount(Game::Model::Identifiers::MaterialId("gem")), 20);
    // Comparing addresses shows that the packed price is kept after the first call and not parsed
    // again.
    EXPECT_EQ(&parcel->Price(), &parcel->Price());
    EXPECT_FLOAT_EQ(parcel->HeightOffset, 1.25f);
    EXPECT_EQ(parcel->X, 10);
    EXPECT_EQ(parcel->RequiredEraYearId().Id(), "1931");
    EXPECT_TRUE(definitions.Get<CityParcelDefinition>("base")->Price().IsEmpty()) << "a NULL price has no items";

    const auto highway = definitions.Get<CityHighwayDefinition>("highway_0_6");
    EXPECT_EQ(highway->Y, 6);
    EXPECT_EQ(highway->Height, 1);
    EXPECT_TRUE(highway->UTurnEnding);
    EXPECT_EQ(definitions.Get<CityMapDefinition>("tile_9_9")->ParcelId().Id(), "parcel_a");

    // Without an id Get returns the whole table, with one it returns a single row. The size is
    // asserted first because the second row is then read by index.
    const auto milestones = definitions.Get<CityPopulationMilestoneDefinition>();
    ASSERT_EQ(milestones->size(), 3u);
    EXPECT_EQ((*milestones)[1]->FromPopulation, 100);
    EXPECT_EQ(definitions.Get<CityPopulationMilestoneDefinition>(3)->PassengersPerHour, 35);

    const auto car = definitions.Get<CarDefinition>("car_red");
    EXPECT_EQ(car->AssetName, "car_red_asset");
    EXPECT_FLOAT_EQ(car->SpawnWeight, 2.0f);
}

} // namespace
} // namespace Definitions
