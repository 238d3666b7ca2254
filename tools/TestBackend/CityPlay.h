#pragma once
// What the test backend plays of the city around the station for each player (PlayerState.h): its
// "city_map" block (parcels, roads, the buildings on the map) and its "city_buildings" block (the
// buildings owned, placed or waiting in the inventory). Each city command is checked against them
// and booked, so a client started again shows what was bought, built, moved and drawn:
// - "CityMap:PurchaseParcel" and "CityMap:GemPurchaseParcel" buy the parcel after the last one
//   owned, for its price or its gem price, once the player's era year has reached the price's;
// - "CityMap:PlaceRoad" and "CityMap:RemoveRoad" draw and take away road tiles ("X_Y") for the
//   money of the settings' "road_price" or "road_removing_price" a tile;
// - "ResidentialBuilding:Place" and "ServiceBuilding:Place" put an owned building on the map
//   (from the inventory) or move it there; "...:Stash" take it off into the inventory;
// - "ServiceBuilding:Upgrade" pays the next step of the building's stat and raises its level;
// - "RegularContentOffer:PurchaseAndPlaceBuilding" pays a building offer and places its building;
//   the answer brings its reference ("ResidentialBuilding:AddReference" or
//   "ServiceBuilding:AddReference").
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class CityPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);

    // The rules: the reason a command is refused, or none once it is booked.
    static std::optional<std::string> PurchaseParcel(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                                     bool withGems);
    static std::optional<std::string> ChangeRoads(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                                  const Json& parameters, bool place);
    static std::optional<std::string> PlaceBuilding(PlayerState::Player& player, const Json& parameters, bool residential);
    static std::optional<std::string> StashBuilding(PlayerState::Player& player, const Json& parameters, bool residential);
    static std::optional<std::string> UpgradeService(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                                     const Json& parameters);
    static std::optional<std::string> PurchaseAndPlace(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                                       const Json& parameters);

    // The building a building offer gives, its kind, and the reference the backend gives the
    // building bought with it at that tile (the purchase's answer carries it).
    struct OfferBuilding {
        bool Residential = true;
        std::string DefinitionId;
    };
    static std::optional<OfferBuilding> BuildingOf(const PlayerState::Lookup& definitions, const std::string& offer);
    static std::string ReferenceOf(const Json& parameters);
    // The stat row a new building of the kind gets in the player's era.
    static std::optional<std::string> StatOf(const PlayerState::Lookup& definitions, bool residential, const std::string& era);
};

} // namespace TestBackend
