// The two city blocks: tiles and their text, the JSON form, deep copies.
#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/City/CitySessionData.h"
#include "System/Exception.h"

namespace Game::Model::City {
namespace {

using Quarrowe::Common::Backend::Json;

TEST(GridPositionDataTest, TileTextEqualityAndHash) {
    struct Case {
        const char* text;
        std::int32_t x;
        std::int32_t y;
    };
    // The sign belongs to the number, so -3_4 reads as (-3, 4). Parts after the second are
    // ignored: 5_6_9 gives (5, 6).
    for (const Case c : {Case{"12_7", 12, 7}, Case{"-3_4", -3, 4}, Case{"0_-1", 0, -1}, Case{"5_6_9", 5, 6}}) {
        SCOPED_TRACE(c.text);
        const GridPositionData tile = GridPositionData::Parse(c.text);
        EXPECT_EQ(tile, GridPositionData(c.x, c.y));
    }
    EXPECT_EQ(GridPositionData(12, 7).ToTileText(), "12_7");
    EXPECT_EQ(CityMapRoadSessionData(::Grid::GridPoint(-3, 4)).ToTileText(), "-3_4");
    // Too few parts, as in 12, or a part that is no number, as in a_b, raise an exception instead
    // of quietly giving tile 0.
    for (const char* bad : {"12", "a_b", "", "_", "1_"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GridPositionData::Parse(bad), System::FormatException);
    }
    EXPECT_EQ(GridPositionData(3, 4), GridPositionData(3, 4));
    // The value fits Y * 10000 + X, here 4 * 10000 + 3, so swapped coordinates get a different
    // hash.
    EXPECT_EQ(GridPositionData(3, 4).GetHashCode(), 40003);
    EXPECT_TRUE(GridPositionData(3, 4) == ::Grid::GridPoint(3, 4));
    EXPECT_FALSE(GridPositionData(3, 4) == ::Grid::GridPoint(4, 3));
    Json j;
    to_json(j, GridPositionData(3, 4));
    EXPECT_EQ(j.dump(), R"({"X":3,"Y":4})");
}

// population is in lower case while the other keys are capitalised, so the read has to match keys
// without regard to case.
constexpr const char* MapBlock = R"({"population": 25, "Parcels": ["base", "parcel_a"],
    "Roads": [{"Position": {"X": 1, "Y": 2}}],
    "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 3, "Y": 3}, "IsActive": true, "Population": 25,
                              "PopulationIfNoLimit": 31}],
    "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 8, "Y": 1}, "IsActive": false, "AuraStrength": 0}]})";

TEST(CitySessionDataTest, BlocksReadKeysWithoutRegardToCaseAndCopyDeeply) {
    CityMapSessionData map;
    from_json(Json::parse(MapBlock), map);
    EXPECT_EQ(map.Population, 25);
    EXPECT_EQ(map.Parcels, (std::vector<std::string>{"base", "parcel_a"}));
    ASSERT_EQ(map.Roads.size(), 1u);
    EXPECT_EQ(map.Roads[0].Position, GridPositionData(1, 2));
    ASSERT_EQ(map.ResidentialBuildings.size(), 1u);
    EXPECT_EQ(map.ResidentialBuildings[0]->Reference, "r1");
    EXPECT_EQ(map.ResidentialBuildings[0]->PopulationIfNoLimit, 31);
    EXPECT_FALSE(map.ServiceBuildings[0]->IsActive);

    // Buildings are held through pointers, so copying the lists alone would share the entries. The
    // edits below touch a list, a cleared list and a field inside an entry to tell the two depths
    // apart.
    CityMapSessionData copy = map.DeepCopy();
    copy.Parcels.push_back("parcel_b");
    copy.Roads.clear();
    copy.ResidentialBuildings[0]->Population = 0;
    EXPECT_EQ(map.Parcels.size(), 2u);
    EXPECT_EQ(map.Roads.size(), 1u);
    EXPECT_EQ(map.ResidentialBuildings[0]->Population, 25) << "the entries are copies too";
    // Compares the pointers, not their content: the same entry in both blocks would let an edit of
    // one change the other.
    EXPECT_NE(copy.ServiceBuildings[0], map.ServiceBuildings[0]);

    CityBuildingsSessionData buildings;
    // r2 has its position and rotation as explicit nulls, which read as absent values and not as
    // tile (0, 0) or rotation 0.
    from_json(Json::parse(R"({"ResidentialBuildings": [
        {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1",
         "CreatedAt": "2026-01-01T00:00:00Z", "Position": {"X": 3, "Y": 3}, "Rotation": 90},
        {"Reference": "r2", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": null,
         "Rotation": null}],
        "ServiceBuildings": [{"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2",
                              "UpgradeLevel": 2}]})"),
              buildings);
    EXPECT_EQ(buildings.ResidentialBuildings[0]->Rotation, 90);
    EXPECT_EQ(buildings.ResidentialBuildings[0]->CreatedAt, "2026-01-01T00:00:00Z");
    EXPECT_FALSE(buildings.ResidentialBuildings[1]->Position.has_value());
    EXPECT_FALSE(buildings.ResidentialBuildings[1]->Rotation.has_value());
    EXPECT_EQ(buildings.ServiceBuildings[0]->UpgradeLevel, 2);
    // Null members are left out when written.
    Json written;
    to_json(written, *buildings.ResidentialBuildings[1]);
    // The exact text is compared, so the order of the members counts as well as the missing ones.
    EXPECT_EQ(written.dump(), R"({"Reference":"r2","DefinitionId":"res_small","StatDefinitionId":"res_stat_1_era_1"})");
    // The buildings block must copy its entries in the same way; raising the copy to level 3
    // leaves the source at 2.
    CityBuildingsSessionData copied = buildings.DeepCopy();
    copied.ServiceBuildings[0]->UpgradeLevel = 3;
    EXPECT_EQ(buildings.ServiceBuildings[0]->UpgradeLevel, 2);
}

} // namespace
} // namespace Game::Model::City
