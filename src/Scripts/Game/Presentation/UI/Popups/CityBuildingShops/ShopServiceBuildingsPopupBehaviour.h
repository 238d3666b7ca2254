/*
 * Declares a shop popup that sells service buildings. The base's card hook runs InitBuildingCards,
 * whose tap handler calls OnBuyServiceBuilding with everything needed to start placing the
 * building. The class has no fields of its own.
 */
#pragma once
// "shop_service_buildings": the service buildings' regular offers, one card each in table order.
#include <memory>
#include <string>

#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopPopup.h"

namespace Definitions {
// Named only, since shared_ptr parameters do not need the complete types; the .cpp that reads
// their members does.
class BuildingServiceDefinition;
class BuildingServiceStatDefinition;
} // namespace Definitions
namespace Game::Model::ValueObjects {
class IPrice;
}

namespace Game::Presentation::UI::Popups {

class ShopServiceBuildingsPopupBehaviour final
    : public Engine::Cloneable<ShopServiceBuildingsPopupBehaviour,
                               CityBuildingShopPopup<::Game::Presentation::ShopServiceBuildingsPopupParameters>> {
public:
    ShopServiceBuildingsPopupBehaviour() = default;
    ShopServiceBuildingsPopupBehaviour(const ShopServiceBuildingsPopupBehaviour&) = default;

    // Runs through CreateCards. It passes the base a lookup for the stat of an era and category,
    // and the action for a tap.
    void InitBuildingCards();
    // Nothing on a blocked tap; else closes every popup, then hands the building to the builder.
    void OnBuyServiceBuilding(bool isEnabled, std::shared_ptr<Game::Model::City::Grid::Data::CityBuildingVisualData> visual,
                              std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
                              std::shared_ptr<const ::Definitions::BuildingServiceDefinition> building,
                              std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> stat,
                              const Game::Model::Identifiers::RegularContentOfferId& offerId);

    std::string TypeName() const override { return "ShopServiceBuildingsPopupBehaviour"; }

protected:
    // Forwards to the public method, so the cards are built in one place whichever of the two is
    // called.
    void CreateCards() override { InitBuildingCards(); }
};

} // namespace Game::Presentation::UI::Popups
