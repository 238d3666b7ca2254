/*
 * Declares a shop popup that sells residential buildings. The base's card hook runs
 * InitializeBuildingCards, and a tap on a card ends in OnBuyResidentialBuilding with that card's
 * visual, price, definition, stat and offer id. The class adds no fields, so state that must last
 * between those calls has to live in the base.
 */
#pragma once
// "shop_residential_buildings": the residential buildings' regular offers, one card each in table
// order.
#include <memory>
#include <string>

#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopPopup.h"

namespace Definitions {
// Forward declarations are enough here because the signatures below pass these types only through
// shared_ptr. Code that reads their members must include the full definitions.
class BuildingResidentialDefinition;
class BuildingResidentialStatDefinition;
} // namespace Definitions
namespace Game::Model::ValueObjects {
class IPrice;
}

namespace Game::Presentation::UI::Popups {

class ShopResidentialBuildingsPopupBehaviour final
    : public Engine::Cloneable<ShopResidentialBuildingsPopupBehaviour,
                               CityBuildingShopPopup<::Game::Presentation::ShopResidentialBuildingsPopupParameters>> {
public:
    ShopResidentialBuildingsPopupBehaviour() = default;
    ShopResidentialBuildingsPopupBehaviour(const ShopResidentialBuildingsPopupBehaviour&) = default;

    void InitializeBuildingCards();
    // Nothing on a blocked tap; else closes every popup, then hands the building to the builder.
    void OnBuyResidentialBuilding(bool isEnabled,
                                  std::shared_ptr<Game::Model::City::Grid::Data::CityBuildingVisualData> visual,
                                  std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
                                  std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> building,
                                  std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> stat,
                                  const Game::Model::Identifiers::RegularContentOfferId& offerId);

    std::string TypeName() const override { return "ShopResidentialBuildingsPopupBehaviour"; }

protected:
    void CreateCards() override { InitializeBuildingCards(); }
    // Overrides the base's count for this shop; the service shop does not override it and keeps
    // the base's value.
    int LateAlignCount() const override { return 2; }
};

} // namespace Game::Presentation::UI::Popups
