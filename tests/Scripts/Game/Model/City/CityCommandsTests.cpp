// The city commands and the backend's city commands, against the city grid: parcels, roads, placing,
// stashing and upgrading buildings, buying and placing in one step, and the backend's corrections.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/City/CityFixture.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace City::Commands;
using City::GridPositionData;
using City::Grid::Data::CityBuildingPointerData;
using City::Grid::Data::CityBuildingVisualData;

// R1 is reached over the roads and lies in the auras of the park s1 (5 at level 1, +5 and +7 by
// upgrade) and of the school s2 (8); R2 and the park s3 are reached by nothing; r3 waits in the
// inventory.
constexpr const char* TownMap = R"({"Population": 0, "Parcels": ["base"],
    "Roads": [{"Position": {"X": 1, "Y": 4}}, {"Position": {"X": 2, "Y": 4}}, {"Position": {"X": 3, "Y": 4}},
              {"Position": {"X": 4, "Y": 4}}, {"Position": {"X": 1, "Y": 5}}, {"Position": {"X": 1, "Y": 6}},
              {"Position": {"X": 1, "Y": 7}}],
    "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}},
                             {"Reference": "r2", "Position": {"X": 10, "Y": 10}}],
    "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 4, "Y": 5}},
                         {"Reference": "s2", "Position": {"X": 2, "Y": 7}},
                         {"Reference": "s3", "Position": {"X": 11, "Y": 12}}]})";
// A record without Position and Rotation is a building in the inventory, as r3 is here and as r1
// becomes after stashing. The references of placed buildings must match those in TownMap, because
// one building is described twice: by its map entry and by its record here.
constexpr const char* TownBuildings = R"({"ResidentialBuildings": [
    {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 2, "Y": 5}, "Rotation": 0},
    {"Reference": "r2", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 10, "Y": 10}, "Rotation": 0},
    {"Reference": "r3", "DefinitionId": "res_tall", "StatDefinitionId": "res_stat_2_era_1"}],
  "ServiceBuildings": [
    {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "Position": {"X": 4, "Y": 5}, "Rotation": 0, "UpgradeLevel": 1},
    {"Reference": "s2", "DefinitionId": "svc_school", "StatDefinitionId": "svc_stat_2_era_1", "Position": {"X": 2, "Y": 7}, "Rotation": 0, "UpgradeLevel": 1},
    {"Reference": "s3", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "Position": {"X": 11, "Y": 12}, "Rotation": 0, "UpgradeLevel": 1}]})";

// Runs commands through the real command processor and then reads the session data, the grid, the
// recorded events and the sent requests. The buildings of the map are checked by index, their
// records by reference.
class CityCommandsTest : public CityTest {
protected:
    // Loads the town before the grid is set up over it, and ends with empty event and request
    // lists so that a test sees just its own effects. R2 has no road and adds nothing, so the
    // total equals the 23 of R1.
    void StartTown(std::int32_t money = 5000) {
        LoadCity(TownMap, TownBuildings, money);
        StartGrid();
        // Rewards and prices unscaled.
        context->Get<CityErasStandIn>()->era = "era_1";
        ASSERT_EQ(City().CityMapSessionData().Population, 23) << "10 + 5 + 8";
        // Handlers are registered after StartTown in these tests, and the population assert above
        // proves the first calculation has already run by then.
        events.clear();
        network.sent.clear();
    }
    // Whether the command went on to the backend.
    template <class Input>
    bool Process(Input input) {
        // The result compares the number of requests before and after, so true means that
        // something was sent, not that the city changed. A move of an unknown building returns
        // true and still changes nothing.
        const std::size_t before = network.sent.size();
        context->CommandProcessor().Process(std::move(input));
        return network.sent.size() > before;
    }
    // Works on a copy so that the shared fixture database stays as it is. The copy has a fixed
    // name and copy_file throws when the target exists, so call this once per data folder.
    void DropSetting(const std::string& name) {
        const auto copy = DataFolder() / "nosetting.sqlite";
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        {
            // The inner scope finalizes the statement and closes the database before the
            // definitions are loaded from the same file.
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            SQLite::Statement drop(db, "DELETE FROM game_settings WHERE module = 'city_map' AND name = ?");
            drop.bind(1, name);
            // One deleted row proves that the setting existed; a misspelt name would delete none
            // and leave the test running with the price in place.
            ASSERT_EQ(drop.exec(), 1);
        }
        context->LoadDefinitions("1", copy.string());
    }
    // Takes the index in the map's list, not a reference: 0 is R1 and 1 is R2 until a stash
    // removes an entry and shifts the rest.
    std::int32_t MapPopulation(std::size_t i) {
        return City().CityMapSessionData().ResidentialBuildings[i]->Population;
    }
};

// Runs without the grid, since buying a parcel needs just the session data. Each purchase takes
// the parcel that follows the last one owned: base leads to parcel_a, and parcel_a to parcel_b.
TEST_F(CityCommandsTest, ParcelsAreBoughtWithMaterialsOrGems) {
    LoadCity(
        R"({"Population": 0, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [], "ServiceBuildings": []})",
        R"({"ResidentialBuildings": [], "ServiceBuildings": []})", 800, 50);
    Record<City::CityParcelEvents::CityParcelUnlocked>("unlocked");
    EXPECT_TRUE(Process(CityPurchaseParcelInput{}));
    // 800 less the 500 of parcel_a.
    EXPECT_EQ(Amount("money"), 300);
    EXPECT_EQ(City().CityMapSessionData().Parcels, (std::vector<std::string>{"base", "parcel_a"}));
    EXPECT_EQ(events, std::vector<std::string>{"unlocked"});
    // parcel_b has no gem price: nothing to pay.
    EXPECT_TRUE(Process(CityGemPurchaseParcelInput{}));
    // The gems stay at the 50 they were loaded with, and the parcel is still added.
    EXPECT_EQ(Amount("gem"), 50);
    EXPECT_EQ(City().CityMapSessionData().Parcels.back(), "parcel_b");
    // Past the last parcel the purchase is refused and never sent.
    EXPECT_FALSE(Process(CityPurchaseParcelInput{}));
    EXPECT_TRUE(log.Contains("CityPurchaseParcelCommand: there is no next parcel"));
    EXPECT_EQ(network.Lines(), (std::vector<std::string>{"CityMap:PurchaseParcel {}", "CityMap:GemPurchaseParcel {}"}));
    // A parcel purchase may wait for a later send, unlike buying and placing a building, which has
    // to go out at once.
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

TEST_F(CityCommandsTest, AGemPurchasePaysTheGemPrice) {
    LoadCity(
        R"({"Population": 0, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [], "ServiceBuildings": []})",
        R"({"ResidentialBuildings": [], "ServiceBuildings": []})", 800, 50);
    EXPECT_TRUE(Process(CityGemPurchaseParcelInput{}));
    // 50 less the 20 gems of parcel_a; the money price of 500 is not charged as well.
    EXPECT_EQ(Amount("gem"), 30);
    EXPECT_EQ(Amount("money"), 800);
}

// Placing costs 10 a tile and removing 4 a tile. The command changes the session's road list while
// MarkRoad and UnmarkRoad change the grid, so both have to be done for the two to agree.
TEST_F(CityCommandsTest, RoadsArePaidPerTileAndRecalculateTheCity) {
    StartTown();
    RecordBuildingEvents();
    // Drawn on the grid first; none of it reaches a building.
    std::vector<std::string> tiles;
    for (int y = 8; y <= 10; ++y) {
        // The new tiles continue the road from (1, 7) down to (1, 10). The school already had its
        // road, and R2 at (10, 10) is still far away.
        MarkRoad(1, y);
        tiles.push_back("1_" + std::to_string(y));
    }
    EXPECT_TRUE(Process(CityRoadPlaceInput{tiles}));
    EXPECT_EQ(Amount("money"), 5000 - 30);
    // Seven roads from the map and three new ones, appended in the order of the tile texts.
    EXPECT_EQ(City().CityMapSessionData().Roads.size(), 10u);
    EXPECT_EQ(City().CityMapSessionData().Roads.back().Position, GridPositionData(1, 10));
    EXPECT_TRUE(events.empty()) << "no building gained or lost its road";
    ASSERT_EQ(network.Lines(), std::vector<std::string>{R"(CityMap:PlaceRoad {"Tiles":["1_8","1_9","1_10"]})"});

    // Taking the road before the park away cuts the park off: its aura leaves R1.
    events.clear();
    // The park stands at (4, 5). The road left at (3, 4) meets it just at a corner, which does not
    // count as a connection.
    UnmarkRoad(4, 4);
    EXPECT_TRUE(Process(CityRoadRemoveInput{{"4_4", "9_9"}}));
    EXPECT_EQ(Amount("money"), 5000 - 30 - 8) << "two tiles charged, road or not";
    // 10 less one: no road was recorded at (9, 9), so that tile is charged without removing
    // anything.
    EXPECT_EQ(City().CityMapSessionData().Roads.size(), 9u);
    EXPECT_FALSE(City().CityMapSessionData().ServiceBuildings[0]->IsActive);
    EXPECT_EQ(City().CityMapSessionData().ServiceBuildings[0]->AuraStrength, 0);
    // 10 + 8: the park's 5 is gone and the school's aura stays.
    EXPECT_EQ(MapPopulation(0), 18);
    // The order follows the calculation: the service building and its aura first, then the house
    // that depends on it, then the total. The upgraded event reports a changed aura, so it is also
    // raised when the aura falls from 5 to 0.
    EXPECT_EQ(events,
              (std::vector<std::string>{"service changed", "service upgraded", "residential changed", "population"}));
    EXPECT_EQ(City().CityMapSessionData().Population, 18);

    // A bad tile text changes nothing.
    EXPECT_FALSE(Process(CityRoadPlaceInput{{"2_2", "oops"}}));
    // All texts are parsed before anything is paid or added, so the valid 2_2 in front of the bad
    // one leaves no trace either.
    EXPECT_EQ(City().CityMapSessionData().Roads.size(), 9u);
    EXPECT_EQ(Amount("money"), 5000 - 38);
}

// Placing and removing have separate prices: with road_price gone placing costs nothing, while
// removing still takes 4 for the one tile.
TEST_F(CityCommandsTest, WithoutTheRoadPricesRoadsAreFree) {
    DropSetting("road_price");
    StartTown();
    MarkRoad(1, 8);
    // The same tile twice adds two records, 7 + 2 = 9, and the one removal below takes both away
    // again.
    EXPECT_TRUE(Process(CityRoadPlaceInput{{"1_8", "1_8"}}));
    EXPECT_EQ(Amount("money"), 5000);
    EXPECT_EQ(City().CityMapSessionData().Roads.size(), 9u) << "no check for a road already there";
    EXPECT_TRUE(Process(CityRoadRemoveInput{{"1_8"}}));
    EXPECT_EQ(City().CityMapSessionData().Roads.size(), 7u) << "every record at the tile";
    EXPECT_EQ(Amount("money"), 5000 - 4);
}

// IsFromStash is false, so the command expects an entry on the map. Without one it logs the
// reference and stops changing things, but the request is still sent.
TEST_F(CityCommandsTest, AMovedBuildingWithoutItsEntryChangesNothing) {
    StartTown();
    RecordBuildingEvents();
    EXPECT_TRUE(
        Process(CityResidentialBuildingPlaceInput{ResidentialBuildingReferenceId("nobody"), {5, 5}, 90, false}));
    EXPECT_TRUE(log.Contains(
        "CityResidentialBuildingPlaceCommand: Existing Building with reference nobody not found in map session data."));
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(network.sent.size(), 1u) << "still repeated on the backend";
    EXPECT_EQ(
        network.Lines()[0],
        R"(ResidentialBuilding:Place {"Reference":"nobody","Position":{"X":5,"Y":5},"Rotation":90,"IsFromStash":false})");
}

// The test first does the work of the placement flow on the grid and the map entry, then the
// command brings the building's record, its pointer tiles and the population into line.
TEST_F(CityCommandsTest, AMovedHouseTakesItsNewPlaceAndFigures) {
    StartTown();
    Record<City::CityResidentialBuildingPlacedEvent>("placed");
    RecordBuildingEvents();
    // The placement flow moves R2 next to the road into the school's aura, rotated, and its entry.
    auto house = Buildings().GetResidentialBuilding("r2");
    // The old place is cleared in two steps: the visual sits on the building's origin tile, and
    // the other tiles it covers hold pointer data.
    Buildings().RemovePointerDataForBuilding(*house);
    grid->GetGridNodeAtPosition(10, 10)->RemoveNodeData<CityBuildingVisualData>();
    house->GridRotation = 90;
    grid->GetGridNodeAtPosition(2, 10)->AddNodeData(house);
    // The map entry is moved by hand, while the building's record gets its position and rotation
    // from the command, as checked below.
    City().CityMapSessionData().ResidentialBuildings[1]->Position = GridPositionData(2, 10);
    // Extends the road in the grid alone, without a road command, so nothing is paid and no
    // recalculation runs before the house is placed.
    MarkRoad(1, 8);
    MarkRoad(1, 9);
    MarkRoad(1, 10);
    EXPECT_TRUE(Process(CityResidentialBuildingPlaceInput{ResidentialBuildingReferenceId("r2"), {2, 10}, 90, false}));
    const auto record = City().FindResidentialBuilding("r2");
    EXPECT_EQ(record->Position, GridPositionData(2, 10));
    EXPECT_EQ(record->Rotation, 90);
    EXPECT_TRUE(City().CityMapSessionData().ResidentialBuildings[1]->IsActive);
    EXPECT_EQ(MapPopulation(1), 18) << "10 + the school's 8";
    // The house covers (2, 10) to (3, 11), so (2, 11) is a covered tile beside the origin and must
    // point to the visual again.
    EXPECT_NE(grid->GetGridNodeAtPosition(2, 11)->GetNodeData<CityBuildingPointerData>(), nullptr);
    // R1 keeps its 23 and R2 now adds 18, 41 in all.
    EXPECT_EQ(City().CityMapSessionData().Population, 23 + 18);
    EXPECT_EQ(events, (std::vector<std::string>{"residential changed", "placed", "population"}));
}

// Stashing drops the map entry and keeps the record, with its position and rotation emptied. That
// emptied record is what puts the building in the inventory.
TEST_F(CityCommandsTest, AStashedHouseLeavesTheGridThePopulationAndGoesToTheInventory) {
    StartTown();
    RecordBuildingEvents();
    EXPECT_TRUE(Process(CityResidentialBuildingStashInput{ResidentialBuildingReferenceId("r1")}));
    EXPECT_EQ(City().CityMapSessionData().ResidentialBuildings.size(), 1u);
    const auto record = City().FindResidentialBuilding("r1");
    EXPECT_FALSE(record->Position.has_value());
    EXPECT_FALSE(record->Rotation.has_value());
    EXPECT_EQ(grid->GetGridNodeAtPosition(2, 5)->GetNodeData<CityBuildingVisualData>(), nullptr);
    // The 2 x 2 house at (2, 5) reaches to (3, 6), so its far corner shows that the pointer tiles
    // are cleared along with the origin.
    EXPECT_EQ(grid->GetGridNodeAtPosition(3, 6)->GetNodeData<CityBuildingPointerData>(), nullptr);
    EXPECT_EQ(Buildings().GetResidentialBuilding("r1"), nullptr);
    // R2 is left on the map but has no road, so it contributes nothing.
    EXPECT_EQ(City().CityMapSessionData().Population, 0);
    // No residential event is raised for a house that has left the map; the total alone changes,
    // from 23 to 0.
    EXPECT_EQ(events, std::vector<std::string>{"population"});
    const auto inventory = City().GetInventoryResidentialBuildings();
    // Two groups: r1 just stashed and r3, which was in the inventory from the start.
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory.begin()->second, (City::InventoryReferences{"r1"}));

    // Placed again from the inventory where the placement flow has put its visual back.
    events.clear();
    auto visual = std::make_shared<CityBuildingVisualData>();
    visual->Size = ::Grid::GridPoint(2, 2);
    visual->IsResidential = true;
    visual->IsFromStash = true;
    visual->Reference = "r1";
    grid->GetGridNodeAtPosition(2, 5)->AddNodeData(visual);
    EXPECT_TRUE(Process(CityResidentialBuildingPlaceInput{ResidentialBuildingReferenceId("r1"), {2, 5}, 0, true}));
    // The extension takes the very object found on the tile under the reference, not a copy of it.
    EXPECT_EQ(Buildings().GetResidentialBuilding("r1"), visual);
    EXPECT_EQ(City().CityMapSessionData().Population, 23);
    EXPECT_EQ(events, (std::vector<std::string>{"residential changed", "population"}));
}

// An upgrade is paid and raises the level whether or not the building has a road; the road decides
// if the aura counts.
TEST_F(CityCommandsTest, AnUpgradeRaisesTheAuraOfAConnectedBuildingOnly) {
    StartTown();
    RecordBuildingEvents();
    // Service buildings are named with the residential reference type too, because that is the
    // type the input takes.
    const auto upgrade = [&](const char* reference) {
        return Process(CityServiceBuildingUpgradeInput{ResidentialBuildingReferenceId(reference)});
    };
    EXPECT_TRUE(upgrade("s1"));
    EXPECT_EQ(City().FindServiceBuilding("s1")->UpgradeLevel, 2);
    EXPECT_EQ(City().CityMapSessionData().ServiceBuildings[0]->AuraStrength, 10);
    // 10 + 10 + 8: the park's aura went from 5 to 5 + 5.
    EXPECT_EQ(MapPopulation(0), 28);
    EXPECT_EQ(Amount("money"), 4900);
    EXPECT_EQ(events,
              (std::vector<std::string>{"service changed", "service upgraded", "residential changed", "population"}));

    events.clear();
    EXPECT_TRUE(upgrade("s3"));
    // The level rises to 2 for the same 100, yet the aura stays 0 because no road reaches s3.
    EXPECT_EQ(City().FindServiceBuilding("s3")->UpgradeLevel, 2);
    EXPECT_EQ(City().CityMapSessionData().ServiceBuildings[2]->AuraStrength, 0);
    EXPECT_EQ(Amount("money"), 4800);
    EXPECT_TRUE(events.empty()) << "no aura change, no upgraded event";

    EXPECT_TRUE(upgrade("s1"));
    // The step to level 3 costs 250: 4800 - 250. The aura becomes 5 + 5 + 7 = 17, and the sum of
    // 35 is cut to the house's maximum of 30.
    EXPECT_EQ(Amount("money"), 4550);
    EXPECT_EQ(MapPopulation(0), 30) << "10 + 17 + 8, capped";
    // Past the last level: refused before anything changes, and not sent.
    EXPECT_FALSE(upgrade("s1"));
    EXPECT_EQ(City().FindServiceBuilding("s1")->UpgradeLevel, 3);
    EXPECT_EQ(Amount("money"), 4550);
    // An unknown reference stops an upgrade before it is sent, unlike the placing of an unknown
    // house, which is still sent.
    EXPECT_FALSE(upgrade("nobody"));
    EXPECT_EQ(network.Lines(), (std::vector<std::string>{R"(ServiceBuilding:Upgrade {"Reference":"s1"})",
                                                         R"(ServiceBuilding:Upgrade {"Reference":"s3"})",
                                                         R"(ServiceBuilding:Upgrade {"Reference":"s1"})"}));
}

// The client has no reference for a new building until the backend answers. Until then the map
// entry and the visual exist without one, and the extension counts the building as unassigned.
TEST_F(CityCommandsTest, ABuildingBoughtAndPlacedWaitsForItsReference) {
    StartTown();
    Record<City::CityResidentialBuildingPlacedEvent>("placed");
    RecordBuildingEvents();
    // The shop's visual, left on its tile by the placement flow.
    auto visual = std::make_shared<CityBuildingVisualData>();
    visual->Size = ::Grid::GridPoint(2, 2);
    visual->IsResidential = true;
    visual->IsFromShop = true;
    // The visual covers (2, 2) to (3, 3) and has no reference yet; it must be on the tile before
    // the command runs, since the command works with what the grid holds there.
    grid->GetGridNodeAtPosition(2, 2)->AddNodeData(visual);
    EXPECT_TRUE(Process(CityBuildingPurchaseAndPlaceInput{RegularContentOfferId("offer_res_small"), {2, 2}, 0}));
    EXPECT_EQ(Offers().GetBuyCount(RegularContentOfferId("offer_res_small")), 1);
    // The offer costs 300.
    EXPECT_EQ(Amount("money"), 4700);
    const auto& map = City().CityMapSessionData();
    ASSERT_EQ(map.ResidentialBuildings.size(), 3u);
    // Kept across the backend's answer, to show that this same entry receives the reference and is
    // not replaced by a new one.
    const auto entry = map.ResidentialBuildings.back();
    EXPECT_FALSE(entry->Reference.has_value());
    EXPECT_TRUE(entry->IsActive) << "(2, 4) is a road";
    // The stat row follows the current era, which StartTown set to era_1; the era_2 row of the
    // same category starts at 12 instead.
    EXPECT_EQ(entry->Population, 18) << "10 of its era-1 row + the school's 8";
    EXPECT_EQ(map.Population, 23 + 18);
    EXPECT_NE(grid->GetGridNodeAtPosition(3, 3)->GetNodeData<CityBuildingPointerData>(), nullptr);
    EXPECT_EQ(Buildings().UnassignedShopBuildingCount(), 1u);
    // Without a reference the house raises no residential changed event; placed and the new total
    // are all that is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"placed", "population"}));
    ASSERT_EQ(network.sent.size(), 1u);
    // Sent at once, because the building cannot get its reference before the backend has seen the
    // purchase.
    EXPECT_TRUE(network.sent[0].SendImmediately);
    EXPECT_EQ(
        network.Lines()[0],
        R"(RegularContentOffer:PurchaseAndPlaceBuilding {"RegularContentOfferDefinitionId":"offer_res_small","Position":{"X":2,"Y":2},"Rotation":0})");

    // The answer names the building's definition and not its tile, and it is matched to the
    // waiting shop building. It fills in the entry, creates the record with the position and
    // registers the visual.
    ServerCommand("ResidentialBuilding:AddReference", "c-1",
                  {{"BuildingDefinitionId", "res_small"},
                   {"BuildingReference", "ref_new"},
                   {"StatDefinitionId", "res_stat_1_era_1"}});
    EXPECT_EQ(entry->Reference, "ref_new");
    EXPECT_EQ(City().FindResidentialBuilding("ref_new")->Position, GridPositionData(2, 2));
    EXPECT_EQ(Buildings().GetResidentialBuilding("ref_new"), visual);
    EXPECT_EQ(visual->Reference, "ref_new");
    EXPECT_EQ(Buildings().UnassignedShopBuildingCount(), 0u);
    // From now on it is recalculated like every other building.
    events.clear();
    // The road at (3, 4) still touches the house, but without (2, 4) it is cut off from (1, 4) and
    // the rest. Touching a road is therefore not enough: the road must be joined to the network.
    UnmarkRoad(2, 4);
    // Triggered by hand, because no road command runs here to ask for the recalculation.
    context->EventAggregator()->Trigger(City::CityEvents::CityChangedRecalculateBuildingsEvent{});
    EXPECT_FALSE(entry->IsActive);
}

// The backend sends the total it has counted. An equal value passes silently; a different one is
// logged and taken over.
TEST_F(CityCommandsTest, TheServersPopulationWinsOverAMismatch) {
    StartTown();
    Record<City::CityEvents::CityPopulationChangedEvent>("population");
    ServerCommand("CityMap:ChangePopulation", "p-1", {{"Population", 23}});
    EXPECT_FALSE(log.Contains("Population mismatch"));
    ServerCommand("CityMap:ChangePopulation", "p-2", {{"Population", 40}});
    EXPECT_TRUE(log.Contains("Population mismatch. Server: 40, Client: 23, using server!"));
    EXPECT_EQ(City().CityMapSessionData().Population, 40);
    EXPECT_TRUE(events.empty()) << "the server's value raises nothing";
    // A later count of the buildings goes back to their sum.
    ServerCommand("CityMap:ChangePopulation", "p-3", {{"Population", 23}});
    EXPECT_EQ(City().CityMapSessionData().Population, 23);
    EXPECT_EQ(events, std::vector<std::string>{"population"});
    // Each command id runs once.
    ServerCommand("CityMap:ChangePopulation", "p-2", {{"Population", 40}});
    EXPECT_EQ(City().CityMapSessionData().Population, 23);
}

} // namespace
} // namespace Game::Model::Testing
