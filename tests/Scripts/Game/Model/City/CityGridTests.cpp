// The city on its grid: road connection, footprint and aura geometry, and the buildings the grid
// extension keeps and recalculates.
#include <gtest/gtest.h>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Scripts/Game/Model/City/CityFixture.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"

namespace Game::Model::Testing {
namespace {

using City::Grid::CityGridUtils;
using City::Grid::Data::CityBuildingPointerData;
using City::Grid::Data::CityBuildingVisualData;
using ::Grid::GridPoint;

constexpr const char* EmptyMap = R"({"Population": 0, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [],
                                     "ServiceBuildings": []})";
constexpr const char* NoBuildings = R"({"ResidentialBuildings": [], "ServiceBuildings": []})";

class CityGridTest : public CityTest {
protected:
    // Asks about a bare footprint, so no building has to stand on those tiles. The tests call
    // LoadCity and StartGrid before it.
    bool Connected(GridPoint origin, GridPoint size) {
        return City().BuildingRoadConnectionExtension->IsBuildingConnectedToDefaultRoad(origin, size);
    }
};

TEST_F(CityGridTest, ABuildingIsConnectedOverEdgeAdjacentRoadsToAHighway) {
    LoadCity(EmptyMap, NoBuildings);
    StartGrid();
    // The highway lies at (0, 5) and (0, 6).
    EXPECT_FALSE(Connected({5, 5}, {2, 2}));
    // (4, 4) meets the footprint tile (5, 5) diagonally, and at the far end (1, 4) meets the
    // highway tile (0, 5) diagonally, so this chain fails at both ends.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {3, 4}, {2, 4}, {1, 4}}) MarkRoad(x, y);
    EXPECT_FALSE(Connected({5, 5}, {2, 2})) << "(4, 4) touches the footprint's corner only, and its chain no highway";
    // (4, 5) shares an edge with (5, 5). The new row also joins the earlier one, so (1, 4) is now
    // reachable, but it still meets (0, 5) at a corner.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 5}, {3, 5}, {2, 5}}) MarkRoad(x, y);
    EXPECT_FALSE(Connected({5, 5}, {2, 2})) << "(2, 5) is still one tile short of the highway";
    MarkRoad(1, 5);
    EXPECT_TRUE(Connected({5, 5}, {2, 2}));
    // Touching the highway with an edge needs no road; a corner does not.
    EXPECT_TRUE(Connected({1, 6}, {1, 1}));
    EXPECT_FALSE(Connected({1, 7}, {1, 1})) << "(0, 7) is no highway and (1, 6) no road";
    EXPECT_FALSE(Connected({1, 8}, {1, 1}));
}

TEST_F(CityGridTest, ARingWithoutHighwayAndAChainOffTheGridLeadNowhere) {
    LoadCity(EmptyMap, NoBuildings);
    StartGrid();
    for (int x = 10; x <= 14; ++x) {
        MarkRoad(x, 10);
        MarkRoad(x, 14);
    }
    // The columns leave out y = 10 and y = 14, whose corner tiles the rows have already marked.
    // The closed loop leads a search back to tiles it has been on, and it must still come to an
    // end.
    for (int y = 11; y <= 13; ++y) {
        MarkRoad(10, y);
        MarkRoad(14, y);
    }
    EXPECT_FALSE(Connected({11, 11}, {3, 3}));
    // The building at (16, 3) rests on (16, 2) and (17, 2), so contact is given; the chain runs
    // away from the highway at x = 0.
    for (int x = 16; x <= 19; ++x) MarkRoad(x, 2);
    EXPECT_FALSE(Connected({16, 3}, {2, 2}));
    EXPECT_FALSE(Connected({-5, -5}, {2, 2})) << "entirely off the grid";
}

TEST(CityGridUtilsTest, RotatedSizesPivotsAndAuraAreas) {
    struct Case {
        std::optional<std::int32_t> rotation;
        GridPoint size;
        GridPoint offset;
    };
    // A quarter turn swaps the sides, and the offset is taken from the swapped size: 90 gives 3 x
    // 2 and (0, 2), 270 gives 3 x 2 and (3, 0), while 180 keeps 2 x 3 and shifts by all of it. A
    // rotation of 45, or none, counts as 0.
    const Case cases[] = {{0, {2, 3}, {0, 0}},   {90, {3, 2}, {0, 2}}, {180, {2, 3}, {2, 3}},
                          {270, {3, 2}, {3, 0}}, {45, {2, 3}, {0, 0}}, {std::nullopt, {2, 3}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation.value_or(-1));
        const GridPoint rotated = CityGridUtils::GetBuildingRotatedSize(c.rotation, GridPoint(2, 3));
        EXPECT_EQ(rotated, c.size);
        EXPECT_EQ(CityGridUtils::GetRotatedBuildingGridOffset(c.rotation, rotated), c.offset);
    }
    // The grid offset for 90 is (0, 2); times the tile size of 12 that makes 24, and the grid's Y
    // runs along the world's Z.
    EXPECT_EQ(CityGridUtils::GetRotatedBuildingWorldOffset(90, GridPoint(3, 2), 12.0f), Engine::Vector3(0, 0, 24));

    ::Grid::GridData grid(30, 30, Engine::Vector3());
    auto park = std::make_shared<CityBuildingVisualData>();
    park->Size = GridPoint(2, 2);
    park->AuraRange = GridPoint(3, 1);
    // Turned by 90, the aura range (3, 1) acts as (1, 3). The square footprint doesn't show the
    // same swap of its size.
    park->GridRotation = 90;
    EXPECT_TRUE(CityGridUtils::GetAuraGridArea(*park).GetNodePositions().empty()) << "on no node, no area";
    // Standing on a node gives the park its position, so the area that was empty a moment ago can
    // now be computed.
    grid.GetGridNodeAtPosition(10, 10)->AddNodeData(park);
    const auto aura = CityGridUtils::GetAuraGridArea(*park);
    // The source is the origin minus the turned range: (10 - 1, 10 - 3) = (9, 7). The sides are 2
    // + 2 * 1 = 4 and 2 + 2 * 3 = 8, so the park's own tiles count too, and x ends at 12 and y at
    // 14.
    EXPECT_EQ(aura.Source(), GridPoint(9, 7));
    EXPECT_EQ(aura.GetNodePositions().size(), 32u) << "4 x 8";
    EXPECT_TRUE(aura.IsPositionInArea(GridPoint(12, 14)));
    EXPECT_FALSE(aura.IsPositionInArea(GridPoint(13, 14)));
    EXPECT_EQ(CityGridUtils::GetBuildingArea(*park).GetNodePositions().size(), 4u);
    // The position is passed in, so the park's real place at (10, 10) plays no part. The result
    // isn't cut at the grid's edge, hence the negative source.
    EXPECT_EQ(CityGridUtils::GetTheoreticalAuraGridArea(*park, GridPoint(0, 0)).Source(), GridPoint(-1, -3));
}

// R1 is reached over the roads; the park (aura 15) and the school (aura 8) both cover it; R2 and
// the lone park are reached by nothing.
constexpr const char* TownMap = R"({"Population": 0, "Parcels": ["base"],
    "Roads": [{"Position": {"X": 1, "Y": 4}}, {"Position": {"X": 2, "Y": 4}}, {"Position": {"X": 3, "Y": 4}},
              {"Position": {"X": 4, "Y": 4}}, {"Position": {"X": 1, "Y": 5}}, {"Position": {"X": 1, "Y": 6}},
              {"Position": {"X": 1, "Y": 7}}],
    "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}},
                             {"Reference": "r2", "Position": {"X": 10, "Y": 10}}],
    "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 4, "Y": 5}},
                         {"Reference": "s2", "Position": {"X": 2, "Y": 7}},
                         {"Reference": "s3", "Position": {"X": 11, "Y": 12}}]})";
// References tie these entries to those of the map. r3 is owned but has neither a map entry nor a
// position, so it gets no tile.
constexpr const char* TownBuildings = R"({"ResidentialBuildings": [
    {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 2, "Y": 5}, "Rotation": 0},
    {"Reference": "r2", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 10, "Y": 10}, "Rotation": 0},
    {"Reference": "r3", "DefinitionId": "res_tall", "StatDefinitionId": "res_stat_2_era_1"}],
  "ServiceBuildings": [
    {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_3_era_1", "Position": {"X": 4, "Y": 5}, "Rotation": 0, "UpgradeLevel": 1},
    {"Reference": "s2", "DefinitionId": "svc_school", "StatDefinitionId": "svc_stat_2_era_1", "Position": {"X": 2, "Y": 7}, "Rotation": 0, "UpgradeLevel": 1},
    {"Reference": "s3", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_3_era_1", "Position": {"X": 11, "Y": 12}, "Rotation": 0, "UpgradeLevel": 1}]})";

TEST_F(CityGridTest, TheGridSetUpPutsEveryBuildingOnItAndRecalculatesThemAll) {
    LoadCity(TownMap, TownBuildings);
    // Recording starts before StartGrid because the set-up itself raises the events: five for the
    // placing, seven for the recalculation and one for the total. The two upgrades match the two
    // services that end with an aura above 0.
    RecordBuildingEvents();
    Record<City::CityEvents::CityInitFinishedEvent>("init finished");
    StartGrid();
    // Put on the grid (residential first), then the first recalculation (service first), then the
    // total; the queued end of the set-up waits for the next tick.
    EXPECT_EQ(events,
              (std::vector<std::string>{"residential changed", "residential changed", "service changed",
                                        "service changed", "service changed", "service changed", "service upgraded",
                                        "service changed", "service upgraded", "service changed", "residential changed",
                                        "residential changed", "population"}));
    // r1 touches the road at (1, 5) and s2 the one at (1, 7); s1 touches (4, 4), whose row leads
    // back to (1, 4). That column lies next to the highway tiles (0, 5) and (0, 6).
    const auto& map = City().CityMapSessionData();
    EXPECT_EQ(map.Population, 30);
    EXPECT_TRUE(map.ResidentialBuildings[0]->IsActive);
    // A limit holds the population at 30, while PopulationIfNoLimit keeps the full 33. r2 adds 0,
    // so the city's total is 30 as well.
    EXPECT_EQ(map.ResidentialBuildings[0]->Population, 30);
    EXPECT_EQ(map.ResidentialBuildings[0]->PopulationIfNoLimit, 33) << "10 + 15 + 8";
    EXPECT_FALSE(map.ResidentialBuildings[1]->IsActive);
    EXPECT_EQ(map.ResidentialBuildings[1]->Population, 0);
    EXPECT_EQ(map.ServiceBuildings[0]->AuraStrength, 15);
    EXPECT_EQ(map.ServiceBuildings[1]->AuraStrength, 8);
    EXPECT_FALSE(map.ServiceBuildings[2]->IsActive);
    // s3 shares its definition and stat row with s1, which gives 15, so the missing connection
    // alone makes the difference.
    EXPECT_EQ(map.ServiceBuildings[2]->AuraStrength, 0) << "an unconnected building gives no aura";

    // The visual on the origin tile, a pointer on every footprint tile.
    const auto visual = grid->GetGridNodeAtPosition(2, 7)->GetNodeData<CityBuildingVisualData>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->TemplateName, "svc_school_asset");
    EXPECT_TRUE(visual->IsAuraSource);
    EXPECT_EQ(visual->AuraRange, GridPoint(4, 4));
    EXPECT_EQ(visual->Reference, "s2");
    // The registry and the tile hold the same object, so a change made through one is seen through
    // the other.
    EXPECT_EQ(Buildings().GetServiceBuilding("s2"), visual);
    // The school covers 2 x 3 tiles. Its pointers all name the origin (2, 7), which lets a lookup
    // on any of the six tiles find the visual; (2, 10) is the first tile past them.
    for (int x = 2; x <= 3; ++x) {
        for (int y = 7; y <= 9; ++y) {
            const auto pointer = grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityBuildingPointerData>();
            ASSERT_NE(pointer, nullptr);
            EXPECT_EQ(pointer->BuildingPosition, GridPoint(2, 7));
        }
    }
    EXPECT_EQ(grid->GetGridNodeAtPosition(2, 10)->GetNodeData<CityBuildingPointerData>(), nullptr);

    // Each source counts once however many footprint tiles it covers.
    EXPECT_EQ(Buildings().CalculateAuraStrength(GridPoint(2, 5), GridPoint(2, 2)), 23);
    EXPECT_EQ(Buildings().CalculateAuraStrength(GridPoint(18, 18), GridPoint(2, 2)), 0);

    events.clear();
    app->TickUpdate();
    EXPECT_EQ(events, std::vector<std::string>{"init finished"});
    events.clear();
    context->EventAggregator()->Trigger(City::CityEvents::CityChangedRecalculateBuildingsEvent{});
    EXPECT_TRUE(events.empty()) << "nothing changed, nothing told";
}

TEST_F(CityGridTest, AMovedBuildingIsToldOnceEvenWhenItsFiguresStay) {
    LoadCity(TownMap, TownBuildings);
    StartGrid();
    // Recording starts after StartGrid here, so the set-up's events stay out of the count.
    RecordBuildingEvents();
    // The placement flow moves the unconnected house's node data and its entry.
    auto house = Buildings().GetResidentialBuilding("r2");
    // The pointers go first: the call gets just the building, whose old tiles have to be worked
    // out before it moves.
    Buildings().RemovePointerDataForBuilding(*house);
    grid->GetGridNodeAtPosition(10, 10)->RemoveNodeData<CityBuildingVisualData>();
    grid->GetGridNodeAtPosition(12, 8)->AddNodeData(house);
    // The map entry keeps a position of its own, apart from the node data, and both have to name
    // the new tile.
    City().CityMapSessionData().ResidentialBuildings[1]->Position = City::GridPositionData(12, 8);
    Buildings().AddPointerDataForBuilding(*house);
    // The house has no road before or after the move, so its figures stay at 0. The new position
    // alone has to raise the event, and the unchanged total raises none.
    context->EventAggregator()->Trigger(City::CityEvents::CityChangedRecalculateBuildingsEvent{});
    EXPECT_EQ(events, std::vector<std::string>{"residential changed"});
}


// The residential and service buildings share the extension's flows: a removed building leaves the
// registry and its tiles; one back from the shop gets its pointers and waits on its tile until its
// reference arrives.
struct ResidentialKind {
    // The reference, the tile and the index used in AddFromShop must name the same entry of
    // TownMap: r1 at (2, 5), index 0.
    static constexpr const char* Reference = "r1";
    static constexpr int X = 2, Y = 5;
    static auto Get(City::Grid::CityBuildingExtension& buildings) { return buildings.GetResidentialBuilding(Reference); }
    static void Remove(City::Grid::CityBuildingExtension& buildings) {
        buildings.RemoveResidentialBuilding(Identifiers::ResidentialBuildingReferenceId(Reference));
    }
    // Runs after Remove in the test, so it relies on the map entry still being in the session
    // data.
    static void AddFromShop(City::Grid::CityBuildingExtension& buildings, City::CityModel& city) {
        buildings.AddShopResidentialBuilding(city.CityMapSessionData().ResidentialBuildings[0]);
    }
    // Calls the handler directly instead of raising the event, with the session data looked up by
    // the reference that the visual still lacks.
    static void AssignReference(City::Grid::CityBuildingExtension& buildings, City::CityModel& city) {
        City::CityResidentialBuildingAssignedReferenceEvent assigned;
        assigned.CityResidentialBuildingSessionData = city.FindResidentialBuilding(Reference);
        buildings.OnResidentialBuildingAssignedReference(assigned);
    }
};
// Here the matching entry of TownMap is s2 at (2, 7), index 1.
struct ServiceKind {
    static constexpr const char* Reference = "s2";
    static constexpr int X = 2, Y = 7;
    static auto Get(City::Grid::CityBuildingExtension& buildings) { return buildings.GetServiceBuilding(Reference); }
    static void Remove(City::Grid::CityBuildingExtension& buildings) {
        buildings.RemoveServiceBuilding(Identifiers::ServiceBuildingReferenceId(Reference));
    }
    static void AddFromShop(City::Grid::CityBuildingExtension& buildings, City::CityModel& city) {
        buildings.AddShopServiceBuilding(city.CityMapSessionData().ServiceBuildings[1]);
    }
    static void AssignReference(City::Grid::CityBuildingExtension& buildings, City::CityModel& city) {
        City::CityServiceBuildingAssignedReferenceEvent assigned;
        assigned.CityServiceBuildingSessionData = city.FindServiceBuilding(Reference);
        buildings.OnServiceBuildingAssignedReference(assigned);
    }
};

// A further kind needs the same static members as the two structs above, since the test body
// reaches the buildings through them alone.
template <class Kind>
class CityBuildingKindTest : public CityGridTest {};

using BuildingKinds = ::testing::Types<ResidentialKind, ServiceKind>;
TYPED_TEST_SUITE(CityBuildingKindTest, BuildingKinds);

TYPED_TEST(CityBuildingKindTest, ARemovedBuildingLeavesItsTilesAndOneFromTheShopWaitsForItsReference) {
    this->LoadCity(TownMap, TownBuildings);
    this->StartGrid();
    auto& buildings = this->Buildings();
    // The same object is held across the removal and put back later, so the last checks can
    // compare identity.
    const auto visual = TypeParam::Get(buildings);
    ASSERT_NE(visual, nullptr);
    ::Grid::GridNode* node = this->grid->GetGridNodeAtPosition(TypeParam::X, TypeParam::Y);

    TypeParam::Remove(buildings);
    EXPECT_EQ(TypeParam::Get(buildings), nullptr);
    EXPECT_EQ(node->template GetNodeData<CityBuildingVisualData>(), nullptr);
    EXPECT_EQ(node->template GetNodeData<CityBuildingPointerData>(), nullptr);

    // The placement flow leaves the visual on its tile; its reference comes later.
    visual->Reference.reset();
    node->AddNodeData(visual);
    TypeParam::AddFromShop(buildings, this->City());
    // While it waits, the building already occupies its tiles through the pointers, but a lookup
    // by reference can't find it yet.
    EXPECT_EQ(buildings.UnassignedShopBuildingCount(), 1U);
    EXPECT_NE(node->template GetNodeData<CityBuildingPointerData>(), nullptr);
    EXPECT_EQ(TypeParam::Get(buildings), nullptr);
    // The reference moves the waiting building into the registry and is written into the visual
    // itself.
    TypeParam::AssignReference(buildings, this->City());
    EXPECT_EQ(buildings.UnassignedShopBuildingCount(), 0U);
    EXPECT_EQ(TypeParam::Get(buildings), visual);
    EXPECT_EQ(visual->Reference, std::optional<std::string>(TypeParam::Reference));
}

} // namespace
} // namespace Game::Model::Testing
