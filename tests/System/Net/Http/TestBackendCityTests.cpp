// The test backend's rules of the city: parcels bought in their chain, roads drawn and taken away,
// buildings bought and placed, stashed, placed again and moved, and service upgrades, each over a
// player's blocks and the fixture definitions file.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "TestSupport/FixturePaths.h"

#include "TestBackend/CityPlay.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PlayerState.h"
#include "TestBackendRuleData.h"

namespace {

using Json = TestBackend::PlayerState::Json;
using Player = TestBackend::PlayerState::Player;
using TestBackend::CityPlay;
using TestBackend::InitialDataEndpoints;

using TestBackendRuleData::Definitions;

// A player of the era year given, with that money and gems, the base parcel and an empty city.
Player CityPlayer(const char* eraYear, int money, int gems) {
    // Money and gems are materials in the warehouse. A building has its entry in city_buildings as
    // long as the player owns it, and one in city_map only while it stands on the map, so the
    // tests look at both blocks.
    return Player{{InitialDataEndpoints::Block("warehouse", Json{{"Materials", Json::array({Json{{"DefinitionId", "money"}, {"Amount", money}},
                                                                                          Json{{"DefinitionId", "gem"}, {"Amount", gems}}})}}),
                   InitialDataEndpoints::Block("era", Json{{"DefinitionId", "1930"}, {"YearDefinitionId", eraYear}}),
                   InitialDataEndpoints::Block("city_map", Json{{"Population", 0}, {"Parcels", Json::array({"base"})}, {"Roads", Json::array()},
                                                                {"ResidentialBuildings", Json::array()}, {"ServiceBuildings", Json::array()}}),
                   InitialDataEndpoints::Block("city_buildings", Json{{"ResidentialBuildings", Json::array()}, {"ServiceBuildings", Json::array()}})}};
}

// The shape of a road request: tiles are strings of the form "x_y", while the stored roads hold
// the objects that At builds.
Json Tiles(std::initializer_list<const char*> tiles) { return Json{{"Tiles", Json(tiles)}}; }
Json At(int x, int y) { return Json{{"X", x}, {"Y", y}}; }

TEST(CityPlayTest, TheNextParcelOfTheChainIsBoughtOnceItsEraYearIsReachedAndItsPricePaid) {
    // The era years are told apart by their sorting; a year the definitions do not hold reaches none.
    Player early = CityPlayer("1920", 1000, 100);
    EXPECT_EQ(CityPlay::PurchaseParcel(early, Definitions(), false), "parcel parcel_a needs the era year 1931");
    // One short of each price: 499 of 500 money and 19 of 20 gems. The last argument chooses the
    // currency, true for gems.
    Player player = CityPlayer("1931", 499, 19);
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), false), "not enough money: 499 of 500");
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), true), "not enough gem: 19 of 20");
    player.Add("gem", 1);
    // The added gem makes exactly 20, which is enough and leaves 0. The money is still 499, so the
    // refused attempts took nothing.
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), true), std::nullopt);
    EXPECT_EQ(player.Amount("gem"), 0);
    EXPECT_EQ(player.Amount("money"), 499);
    EXPECT_EQ((*player.Block("city_map"))["Parcels"], Json::array({"base", "parcel_a"}));
    // parcel_b follows and has no gem price; nothing follows it.
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), true), "parcel parcel_b has no gem price");
    // The refusal in gems did not use up the turn: parcel_b is still next and can be bought with
    // the money that is left.
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), false), std::nullopt);
    EXPECT_EQ((*player.Block("city_map"))["Parcels"], Json::array({"base", "parcel_a", "parcel_b"}));
    EXPECT_EQ(CityPlay::PurchaseParcel(player, Definitions(), false), "no parcel follows parcel_b");
}

TEST(CityPlayTest, RoadTilesAreDrawnAndTakenAwayForTheirPricePerTileCountedAsSent) {
    Player player = CityPlayer("1930", 29, 0);
    // Three tiles at 10 each cost 30. The refusal is for the whole request: the roads listed below
    // hold only the two tiles of the next call, which costs 20 and leaves 9.
    EXPECT_EQ(CityPlay::ChangeRoads(player, Definitions(), Tiles({"1_5", "1_6", "1_7"}), true), "not enough money: 29 of 30");
    EXPECT_EQ(CityPlay::ChangeRoads(player, Definitions(), Tiles({"1_5", "1_6"}), true), std::nullopt);
    EXPECT_EQ(player.Amount("money"), 9);
    EXPECT_EQ((*player.Block("city_map"))["Roads"], Json::array({Json{{"Position", At(1, 5)}}, Json{{"Position", At(1, 6)}}}));
    // One of the two holds no road; both are paid, at 4 a tile.
    EXPECT_EQ(CityPlay::ChangeRoads(player, Definitions(), Tiles({"1_6", "9_9"}), false), std::nullopt);
    // 9 less two tiles at 4 each leaves 1, although only 1_6 was there to be taken away.
    EXPECT_EQ(player.Amount("money"), 1);
    EXPECT_EQ((*player.Block("city_map"))["Roads"], Json::array({Json{{"Position", At(1, 5)}}}));
    // A wrong separator, a letter for a number, a third part and a missing x. The player has 1
    // left, too little for a tile at 10, so getting this message also shows that tiles are read
    // before the price is checked.
    for (const char* bad : {"1-5", "x_5", "1_5_2", "_5"})
        EXPECT_EQ(CityPlay::ChangeRoads(player, Definitions(), Tiles({bad}), true), "no tile: \"" + std::string(bad) + "\"") << bad;
    EXPECT_EQ(CityPlay::ChangeRoads(player, Definitions(), Json::object(), true), "no tiles");
}

TEST(CityPlayTest, ABoughtBuildingIsPlacedStashedPlacedAgainAndMovedUnderItsReference) {
    Player player = CityPlayer("1930", 350, 0);
    const Json purchase = {{"RegularContentOfferDefinitionId", "offer_res_small"}, {"Position", At(2, 6)}, {"Rotation", 0}};
    EXPECT_EQ(CityPlay::PurchaseAndPlace(player, Definitions(), purchase), std::nullopt);
    // The offer costs 300, taken from 350.
    EXPECT_EQ(player.Amount("money"), 50);
    // The reference is built from the offer and the position of the purchase, so a caller can work
    // it out from its own request. It stays the same when the building is moved later.
    const std::string reference = CityPlay::ReferenceOf(purchase);
    EXPECT_EQ(reference, "offer_res_small@2_6");
    EXPECT_EQ((*player.Block("city_buildings"))["ResidentialBuildings"],
              Json::array({Json{{"Reference", reference}, {"DefinitionId", "res_small"}, {"StatDefinitionId", "res_stat_1_1930"},
                                {"Position", At(2, 6)}, {"Rotation", 0}}}));
    EXPECT_EQ((*player.Block("city_map"))["ResidentialBuildings"].size(), 1u);
    // The 50 left would not pay for another one either, so the answer shows that the existing
    // reference is noticed before the price.
    EXPECT_EQ(CityPlay::PurchaseAndPlace(player, Definitions(), purchase), "building " + reference + " exists");
    EXPECT_EQ(CityPlay::PurchaseAndPlace(player, Definitions(), {{"RegularContentOfferDefinitionId", "offer_hopper"}, {"Position", At(4, 4)}}),
              "offer offer_hopper gives no city building");

    EXPECT_EQ(CityPlay::StashBuilding(player, {{"Reference", reference}}, true), std::nullopt);
    EXPECT_TRUE((*player.Block("city_map"))["ResidentialBuildings"].empty());
    // Stashing takes the building off the map but not from the player: its entry stays in
    // city_buildings with a null position.
    EXPECT_TRUE((*player.Block("city_buildings"))["ResidentialBuildings"][0]["Position"].is_null());
    // Places the building at (x, 6), turned by 90. fromStash says where the caller believes it is
    // now.
    const auto place = [&](bool fromStash, int x) {
        return CityPlay::PlaceBuilding(player, {{"Reference", reference}, {"Position", At(x, 6)}, {"Rotation", 90}, {"IsFromStash", fromStash}},
                                       true);
    };
    // The claim has to agree with the map. While stashed, a move (false) is refused and a placing
    // (true) works; once it stands at (1, 6), placing is refused and the move takes it to (2, 6).
    EXPECT_EQ(place(false, 1), "building " + reference + " is not on the map");
    EXPECT_EQ(place(true, 1), std::nullopt);
    EXPECT_EQ(place(true, 1), "building " + reference + " is on the map already");
    EXPECT_EQ(place(false, 2), std::nullopt);
    // A single entry with the new position: the move changed the building's place and left no
    // second copy at (1, 6).
    EXPECT_EQ((*player.Block("city_map"))["ResidentialBuildings"],
              Json::array({Json{{"Reference", reference}, {"Position", At(2, 6)}, {"IsActive", true}, {"Population", 0}}}));
    EXPECT_EQ((*player.Block("city_buildings"))["ResidentialBuildings"][0]["Rotation"], 90);
    // The last argument decides which buildings are searched: the reference that was found with
    // true is unknown with false.
    EXPECT_EQ(CityPlay::PlaceBuilding(player, {{"Reference", reference}, {"Position", At(2, 6)}}, false), "no building " + reference);
}

TEST(CityPlayTest, AServiceBuildingPaysEachUpgradeStepUntilItsHighestLevel) {
    // Enough for the first step, which costs 100 and leaves 200, but not for the second at 250, so
    // the test has to add 50 in between.
    Player player = CityPlayer("1930", 300, 0);
    (*player.Block("city_buildings"))["ServiceBuildings"].push_back(
        Json{{"Reference", "s1"}, {"DefinitionId", "svc_park"}, {"StatDefinitionId", "svc_stat_1_era_2"}, {"UpgradeLevel", 1}});
    const auto upgrade = [&] { return CityPlay::UpgradeService(player, Definitions(), {{"Reference", "s1"}}); };
    EXPECT_EQ(upgrade(), std::nullopt);
    EXPECT_EQ(player.Amount("money"), 200);
    // A refused step leaves the level alone: the next paid one brings it to 3, which is two steps
    // above the starting level of 1.
    EXPECT_EQ(upgrade(), "not enough money: 200 of 250");
    player.Add("money", 50);
    EXPECT_EQ(upgrade(), std::nullopt);
    EXPECT_EQ((*player.Block("city_buildings"))["ServiceBuildings"][0]["UpgradeLevel"], 3);
    // Nothing is left after paying 250 of 250, yet the answer speaks of the level, so the highest
    // level is checked before the price.
    EXPECT_EQ(upgrade(), "service building s1 is at its highest level 3");
    EXPECT_EQ(CityPlay::UpgradeService(player, Definitions(), {{"Reference", "s2"}}), "no service building s2");
}

} // namespace
