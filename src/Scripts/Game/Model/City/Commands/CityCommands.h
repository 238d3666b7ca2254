#pragma once
// The player's city commands. None validates: the screens that send them decide beforehand what
// the player may do. Each changes the city blocks at once, lets the grid recalculate, recounts the
// population and goes to the backend, which repeats it; the city builder has already changed the
// grid (road and building node data) when it sends one.
#include <cstdint>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/City/GridPositionData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::City::Commands {

struct CityPurchaseParcelInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityPurchaseParcelInput, "Game.Model.City.Commands.CityPurchaseParcelInput");
};
struct CityGemPurchaseParcelInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityGemPurchaseParcelInput, "Game.Model.City.Commands.CityGemPurchaseParcelInput");
};
// Tiles as tile texts ("x_y").
struct CityRoadPlaceInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityRoadPlaceInput, "Game.Model.City.Commands.CityRoadPlaceInput");
    std::vector<std::string> Tiles;
};
struct CityRoadRemoveInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityRoadRemoveInput, "Game.Model.City.Commands.CityRoadRemoveInput");
    std::vector<std::string> Tiles;
};
struct CityResidentialBuildingPlaceInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityResidentialBuildingPlaceInput,
                                   "Game.Model.City.Commands.CityResidentialBuildingPlaceInput");
    Identifiers::ResidentialBuildingReferenceId Reference;
    GridPositionData Position;
    std::int32_t Rotation = 0;
    bool IsFromStash = false;
};
struct CityResidentialBuildingStashInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityResidentialBuildingStashInput,
                                   "Game.Model.City.Commands.CityResidentialBuildingStashInput");
    Identifiers::ResidentialBuildingReferenceId Reference;
};
struct CityServiceBuildingPlaceInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityServiceBuildingPlaceInput,
                                   "Game.Model.City.Commands.CityServiceBuildingPlaceInput");
    Identifiers::ServiceBuildingReferenceId Reference;
    GridPositionData Position;
    std::int32_t Rotation = 0;
    bool IsFromStash = false;
};
struct CityServiceBuildingStashInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityServiceBuildingStashInput,
                                   "Game.Model.City.Commands.CityServiceBuildingStashInput");
    Identifiers::ServiceBuildingReferenceId Reference;
};
// The reference travels as a residential reference; its text is the service building's.
struct CityServiceBuildingUpgradeInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityServiceBuildingUpgradeInput,
                                   "Game.Model.City.Commands.CityServiceBuildingUpgradeInput");
    Identifiers::ResidentialBuildingReferenceId Reference;
};
struct CityBuildingPurchaseAndPlaceInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CityBuildingPurchaseAndPlaceInput,
                                   "Game.Model.City.Commands.CityBuildingPurchaseAndPlaceInput");
    Identifiers::RegularContentOfferId RegularContentOfferDefinitionId;
    GridPositionData Position;
    std::int32_t Rotation = 0;
};

#define CITY_COMMAND(Name, Input, WireName, Attribute)                                 \
    class Name final : public Quarrowe::Common::CommandBase<GameModelContext, Input> { \
        QUARROWE_COMMAND(Name, "Game.Model.City.Commands." #Name,                      \
                         Quarrowe::Common::CommandAttribute(WireName) Attribute);      \
                                                                                       \
    protected:                                                                         \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override;      \
    }

// Pays the next parcel's material price and unlocks it.
CITY_COMMAND(CityPurchaseParcelCommand, CityPurchaseParcelInput, "CityMap:PurchaseParcel", );
// Pays the next parcel's gem price and unlocks it.
CITY_COMMAND(CityGemPurchaseParcelCommand, CityGemPurchaseParcelInput, "CityMap:GemPurchaseParcel", );
// Records the road tiles and pays city_map/road_price per tile.
CITY_COMMAND(CityRoadPlaceCommand, CityRoadPlaceInput, "CityMap:PlaceRoad", );
// Drops the road tiles and pays city_map/road_removing_price per tile given, road or not.
CITY_COMMAND(CityRoadRemoveCommand, CityRoadRemoveInput, "CityMap:RemoveRoad", );
// A moved building (its node data already moved) or one from the inventory.
CITY_COMMAND(CityResidentialBuildingPlaceCommand, CityResidentialBuildingPlaceInput, "ResidentialBuilding:Place", );
CITY_COMMAND(CityResidentialBuildingStashCommand, CityResidentialBuildingStashInput, "ResidentialBuilding:Stash", );
CITY_COMMAND(CityServiceBuildingPlaceCommand, CityServiceBuildingPlaceInput, "ServiceBuilding:Place", );
CITY_COMMAND(CityServiceBuildingStashCommand, CityServiceBuildingStashInput, "ServiceBuilding:Stash", );
// One level up, its step's price paid.
CITY_COMMAND(CityServiceBuildingUpgradeCommand, CityServiceBuildingUpgradeInput, "ServiceBuilding:Upgrade", );
// Buys a shop building and places it in one step; the backend sends its reference later.
CITY_COMMAND(CityBuildingPurchaseAndPlaceCommand, CityBuildingPurchaseAndPlaceInput,
             "RegularContentOffer:PurchaseAndPlaceBuilding", .SetSendImmediately(true));

#undef CITY_COMMAND

} // namespace Game::Model::City::Commands
