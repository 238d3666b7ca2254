// The city model's operations: the parcel chain, stat rows by era, milestones, rewards and the
// backend's references, and the inventory.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Scripts/Game/Model/City/CityFixture.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "Scripts/Game/Model/GameModelExtensions.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;

// The parcels are pasted in as raw JSON, so the caller passes the brackets and quotes too:
// ["base"] as text, not base.
std::string MapWith(const std::string& parcels, std::int32_t population = 0) {
    return R"({"Population": )" + std::to_string(population) + R"(, "Parcels": )" + parcels +
           R"(, "Roads": [], "ResidentialBuildings": [], "ServiceBuildings": []})";
}
constexpr const char* NoBuildings = R"({"ResidentialBuildings": [], "ServiceBuildings": []})";

// No test in this suite calls StartGrid, so whatever depends on a road connection answers as for
// an unconnected building.
class CityModelTest : public CityTest {};

TEST_F(CityModelTest, ParcelsUnlockAlongTheirChain) {
    LoadCity(MapWith(R"(["base", "parcel_a"])"), NoBuildings);
    std::vector<std::string> sorted;
    // The order comes from following each parcel's next id, starting at base. A parcel that no
    // other one names, such as the orphan, is not reached.
    for (const auto& parcel : City().SortedParcelDefinitions()) sorted.push_back(parcel->IdRaw);
    EXPECT_EQ(sorted, (std::vector<std::string>{"base", "parcel_a", "parcel_b"})) << "the orphan is never offered";
    EXPECT_EQ(City().GetLastParcelDefinition()->IdRaw, "parcel_a");
    ASSERT_NE(City().GetNextParcelDefinition(), nullptr);
    EXPECT_EQ(City().GetNextParcelDefinition()->IdRaw, "parcel_b");

    std::vector<std::string> unlocked;
    // The handler captures the local list by reference, so no parcel may be unlocked once the test
    // body has ended.
    context->EventAggregator()->Register<City::CityParcelEvents::CityParcelUnlocked>(
        Quarrowe::Common::EventHandler<City::CityParcelEvents::CityParcelUnlocked>::FromCallable(
            [&](const City::CityParcelEvents::CityParcelUnlocked& evt) { unlocked.push_back(evt.ParcelId.Id()); }));
    // Unlocking appends the next id to the player's parcels and raises the event with that id.
    City().UnlockNextParcel();
    EXPECT_EQ(City().CityMapSessionData().Parcels, (std::vector<std::string>{"base", "parcel_a", "parcel_b"}));
    EXPECT_EQ(unlocked, std::vector<std::string>{"parcel_b"});
    EXPECT_TRUE(City().IsParcelUnlocked(CityParcelId("parcel_b")));
    EXPECT_EQ(City().GetNextParcelDefinition(), nullptr) << "the last parcel has no next";
    City().UnlockNextParcel();
    EXPECT_EQ(City().CityMapSessionData().Parcels.size(), 3u) << "nothing to unlock past the last";
}

TEST_F(CityModelTest, AnUnlockedParcelOutOfTheChainDoesNotStopTheWalk) {
    // The player's list is out of order on purpose. The walk follows the chain, base then
    // parcel_a, and stops before the locked parcel_b; taking the list's last element would give
    // base, and the orphan would lead nowhere.
    LoadCity(MapWith(R"(["parcel_a", "parcel_orphan", "base"])"), NoBuildings);
    EXPECT_EQ(City().GetLastParcelDefinition()->IdRaw, "parcel_a");
    EXPECT_FALSE(City().IsParcelUnlocked(CityParcelId("parcel_b")));
}

TEST_F(CityModelTest, ABrokenChainEndsAtTheParcelBeforeTheBreak) {
    const auto copy = DataFolder() / "broken.sqlite";
    // The edit goes into a copy, because the fixture's definitions are shared with other tests.
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
    {
        // The inner scope closes the database before LoadDefinitions opens the same file.
        SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE city_parcel SET next_id = 'parcel_gone' WHERE id = 'parcel_a'");
    }
    // The edited definitions have to be loaded before the city, so that the chain is walked over
    // the changed rows.
    context->LoadDefinitions("1", copy.string());
    LoadCity(MapWith(R"(["base", "parcel_a"])"), NoBuildings);
    EXPECT_TRUE(log.Contains("Parcel definition with id 'parcel_gone' not found"));
    // base leads to parcel_a, whose next id has no row. The two parcels found so far are kept and
    // the walk ends with a logged error instead of an exception.
    EXPECT_EQ(City().SortedParcelDefinitions().size(), 2u);
    EXPECT_EQ(City().GetNextParcelDefinition(), nullptr) << "a next id without its row";
}

TEST_F(CityModelTest, WithoutTheBaseParcelNothingIsOffered) {
    const auto copy = DataFolder() / "nobase.sqlite";
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
    {
        SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
        // The chain starts from the fixed id base. Without that row the other parcels still exist,
        // but nothing leads to them.
        db.exec("DELETE FROM city_parcel WHERE id = 'base'");
    }
    context->LoadDefinitions("1", copy.string());
    // The player still owns base by id; that alone doesn't bring back a parcel without a
    // definition.
    LoadCity(MapWith(R"(["base"])"), NoBuildings);
    EXPECT_TRUE(log.Contains("Parcel definition with id 'base' not found"));
    EXPECT_TRUE(City().SortedParcelDefinitions().empty());
    EXPECT_EQ(City().GetNextParcelDefinition(), nullptr);
}

TEST_F(CityModelTest, StatRowsComeFromTheEraThenEachEarlierOne) {
    LoadCity(MapWith(R"(["base"])"), NoBuildings);
    // The overload without an era starts at the current one, here era_2. Category 1 has a row
    // there; category 2 has none, so the search steps back to era_1.
    EXPECT_EQ(City().GetBuildingResidentialStatDefinition(BuildingResidentialStatCategoryId(1))->IdRaw,
              "res_stat_1_era_2")
        << "the current era wins";
    EXPECT_EQ(City().GetBuildingResidentialStatDefinition(BuildingResidentialStatCategoryId(2))->IdRaw,
              "res_stat_2_era_1")
        << "only in an earlier era";
    EXPECT_EQ(City().GetBuildingResidentialStatDefinition(EraId("era_1"), BuildingResidentialStatCategoryId(1))->IdRaw,
              "res_stat_1_era_1")
        << "the first row of the era in table order";
    // A category without a row in any era searched gives null, so callers have to check the
    // result.
    EXPECT_EQ(City().GetBuildingResidentialStatDefinition(BuildingResidentialStatCategoryId(7)), nullptr);
    EXPECT_EQ(City().GetBuildingServiceStatDefinition(BuildingServiceStatCategoryId(3))->IdRaw, "svc_stat_3_era_1");
    // A search that starts at era_1 has no earlier era to fall back on, and it doesn't move
    // forward to a later one.
    EXPECT_EQ(City().GetBuildingServiceStatDefinition(EraId("era_1"), BuildingServiceStatCategoryId(1)), nullptr);
}

// The bands meet at 100 and 200. 99 is still in the first, 100 is already in the second, 200
// remains in the second and 201 is in the third. There is no milestone after the third, so it also
// serves as the next one, with a warning.
TEST_F(CityModelTest, MilestonesOfThePopulation) {
    struct Case {
        std::int32_t population;
        std::int32_t current;
        std::int32_t next;
        bool warned;
    };
    LoadCity(MapWith(R"(["base"])"), NoBuildings);
    // 100 ends the first band and starts the second: the later row is current.
    for (const Case c : {Case{0, 1, 2, false}, Case{99, 1, 2, false}, Case{100, 2, 3, false}, Case{200, 2, 3, false},
                         Case{201, 3, 3, true}, Case{600, 3, 3, true}}) {
        SCOPED_TRACE(c.population);
        // Cleared for each case, so that the check below sees what this population logged and
        // nothing older.
        log.Clear();
        // Written straight into the session data, so no recalculation runs and the getters work
        // from this value.
        City().CityMapSessionData().Population = c.population;
        EXPECT_EQ(City().GetCurrentPopulationMilestoneDefinition()->IdRaw, c.current);
        EXPECT_EQ(City().GetNextPopulationMilestoneDefinition()->IdRaw, c.next);
        // Compared with the flag instead of just expected, so a warning that appears without need
        // fails as well.
        EXPECT_EQ(log.Contains("No NEXT milestone definition found for current population: " +
                               std::to_string(c.population) + ", using last one"),
                  c.warned);
        EXPECT_EQ(City().GetCurrentPassengersPerHour(), c.current == 1 ? 10 : c.current == 2 ? 20 : 35);
    }
}

TEST_F(CityModelTest, TheSamePopulationAgainRaisesNothing) {
    LoadCity(R"({"Population": 0, "Parcels": ["base"], "Roads": [],
                 "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}, "Population": 12}],
                 "ServiceBuildings": []})",
             R"({"ResidentialBuildings": [{"Reference": "r1", "DefinitionId": "res_small",
                 "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 2, "Y": 5}, "Rotation": 0}],
                 "ServiceBuildings": []})");
    Record<City::CityEvents::CityPopulationChangedEvent>("population");
    // The total is the sum of the map entries' stored populations, here the 12 of r1. The first
    // call moves it from 0 to 12 and raises the event; the second finds the same total and stays
    // silent.
    City().CalculatePopulation();
    EXPECT_EQ(City().CityMapSessionData().Population, 12);
    City().CalculatePopulation();
    EXPECT_EQ(events, std::vector<std::string>{"population"});
    EXPECT_EQ(City().GetPopulationForBuilding("r1"), 12);
    // An unknown reference counts as 0 people instead of raising an error.
    EXPECT_EQ(City().GetPopulationForBuilding("nobody"), 0);
    // Without the grid nothing is connected.
    std::int32_t uncapped = -1;
    // The stored 12 plays no part: the figure is worked out anew. Starting uncapped at -1 shows
    // that the call really writes its 0.
    EXPECT_EQ(City().CalculateResidentialBuildingPopulation(ResidentialBuildingReferenceId("r1"), uncapped), 0);
    EXPECT_EQ(uncapped, 0);
    EXPECT_FALSE(City().CalculateIfBuildingIsActive(ResidentialBuildingReferenceId("r1")));
}

TEST_F(CityModelTest, RewardsWaitForTheirReferences) {
    LoadCity(MapWith(R"(["base"])"), NoBuildings);
    Record<City::CityResidentialBuildingAssignedReferenceEvent>("residential assigned");
    Record<City::CityServiceBuildingAssignedReferenceEvent>("service assigned");
    // The amount of 3 still adds a single service building, as the size check below shows.
    ValueObjects::ItemCollectionVO reward(std::vector<ValueObjects::Item>{
        ValueObjects::Item(::Definitions::ItemCategoryEnum::residential_building, "res_small", 1),
        ValueObjects::Item(::Definitions::ItemCategoryEnum::service_building, "svc_park", 3)});
    GameModelExtensions::AddReward(*context, reward);
    // A reference to the live data, so the checks after each server command see its effect without
    // fetching it again.
    const auto& owned = City().CityBuildingsSessionData();
    ASSERT_EQ(owned.ResidentialBuildings.size(), 1u);
    // The stat row is chosen when the reward is given, by the same search through the eras: era_2
    // for the house, and era_1 for the park, whose category has no later row.
    EXPECT_EQ(owned.ResidentialBuildings[0]->StatDefinitionId, "res_stat_1_era_2");
    EXPECT_FALSE(owned.ResidentialBuildings[0]->Reference.has_value());
    EXPECT_FALSE(owned.ResidentialBuildings[0]->Position.has_value());
    ASSERT_EQ(owned.ServiceBuildings.size(), 1u);
    EXPECT_EQ(owned.ServiceBuildings[0]->StatDefinitionId, "svc_stat_3_era_1");
    EXPECT_EQ(owned.ServiceBuildings[0]->UpgradeLevel, 1);
    EXPECT_EQ(City().LastAddedCityBuildingSessionData(), owned.ServiceBuildings[0]);

    // The inventory lists both while they wait: an absent reference is no map entry's.
    const auto residentialInventory = City().GetInventoryResidentialBuildings();
    ASSERT_EQ(residentialInventory.size(), 1u);
    EXPECT_EQ(residentialInventory.begin()->second.size(), 1u);

    // The backend names no existing entry, since there is no reference yet. The command is matched
    // to a waiting building by its definition and stat row.
    ServerCommand("ResidentialBuilding:AddReference", "c-1",
                  {{"BuildingDefinitionId", "res_small"},
                   {"BuildingReference", "ref_res_1"},
                   {"StatDefinitionId", "res_stat_1_era_2"}});
    EXPECT_EQ(owned.ResidentialBuildings[0]->Reference, "ref_res_1");
    EXPECT_EQ(events, std::vector<std::string>{"residential assigned"});
    EXPECT_EQ(City().UnassignedResidentialBuildingCount(), 0u);

    // No candidate of that kind: the error, nothing changes.
    ServerCommand("ServiceBuilding:AddReference", "c-2",
                  {{"BuildingDefinitionId", "svc_school"},
                   {"BuildingReference", "ref_x"},
                   {"StatDefinitionId", "svc_stat_3_era_1"}});
    // The stat row fits the waiting park but the definition doesn't, and one match of the two
    // isn't enough.
    EXPECT_FALSE(owned.ServiceBuildings[0]->Reference.has_value());
    EXPECT_TRUE(log.Contains("No unassigned service building svc_school"));
    ServerCommand("ServiceBuilding:AddReference", "c-3",
                  {{"BuildingDefinitionId", "svc_park"},
                   {"BuildingReference", "ref_svc_1"},
                   {"StatDefinitionId", "svc_stat_3_era_1"}});
    EXPECT_EQ(owned.ServiceBuildings[0]->Reference, "ref_svc_1");
    // With no park left waiting, the message differs from the one for a wrong kind, and the
    // reference already given is not overwritten.
    ServerCommand("ServiceBuilding:AddReference", "c-4",
                  {{"BuildingDefinitionId", "svc_park"},
                   {"BuildingReference", "ref_svc_2"},
                   {"StatDefinitionId", "svc_stat_3_era_1"}});
    EXPECT_TRUE(log.Contains("No unassigned service buildings available"));
    EXPECT_EQ(owned.ServiceBuildings[0]->Reference, "ref_svc_1");
}

TEST_F(CityModelTest, TheInventoryGroupsTheBuildingsWithoutMapEntries) {
    LoadCity(R"({"Population": 0, "Parcels": ["base"], "Roads": [],
                 "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}}],
                 "ServiceBuildings": []})",
             R"({"ResidentialBuildings": [
                   {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 2, "Y": 5}, "Rotation": 0},
                   {"Reference": "r2", "DefinitionId": "res_tall", "StatDefinitionId": "res_stat_2_era_1", "Position": null, "Rotation": null},
                   {"Reference": "r3", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1"},
                   {"Reference": "r4", "DefinitionId": "res_tall", "StatDefinitionId": "res_stat_2_era_1"}],
                 "ServiceBuildings": [
                   {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "UpgradeLevel": 2},
                   {"Reference": "s2", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "UpgradeLevel": 1}]})");
    // r1 has a map entry and drops out. A null position, as for r2, and an absent one, as for r3
    // and r4, make no difference.
    const auto residential = City().GetInventoryResidentialBuildings();
    ASSERT_EQ(residential.size(), 2u);
    auto it = residential.begin();
    // r1 is the first res_small in the list, but as it is placed it opens no group. That leaves r2
    // first, so res_tall comes before res_small.
    EXPECT_EQ(it->first.DefinitionId, "res_tall") << "groups in order of first appearance";
    EXPECT_EQ(it->second, (City::InventoryReferences{"r2", "r4"}));
    ++it;
    EXPECT_EQ(it->second, (City::InventoryReferences{"r3"}));
    const auto service = City().GetInventoryServiceBuildings();
    // s1 and s2 agree in definition and stat row, and levels 2 and 1 alone keep them apart.
    // Merging them would lose the level a building returns with.
    ASSERT_EQ(service.size(), 2u) << "the upgrade level is part of the key";
    EXPECT_EQ(service.begin()->first.UpgradeLevel, 2);
}

} // namespace
} // namespace Game::Model::Testing
