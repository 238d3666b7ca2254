/*
 * Supplies the residential kind to the shared card flow: how to find an offer's stat row and what
 * a tap on a card does. A tap shapes the new visual, closes the popups and raises a
 * CityBuildingChosenEvent that carries the building, its rows, the price and the offer's id.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopCards.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace Ids = Game::Model::Identifiers;
using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;
} // namespace

void ShopResidentialBuildingsPopupBehaviour::InitializeBuildingCards() {
    // The two callbacks differ in lifetime. The stat lookup runs only while CreateOfferCards does,
    // so it may capture this; the buy callback stays with the cards and needs a reference it can
    // test on each tap.
    Engine::Ref<ShopResidentialBuildingsPopupBehaviour> self(this);
    CreateOfferCards<::Definitions::BuildingResidentialDefinition>(
        ::Definitions::RegularContentOfferTypeEnum::residential_building,
        [this](const Ids::EraId& era, std::int32_t category) {
            // CreateOfferCards has already returned if _cityModel is null, so it is used here
            // without a test.
            return _cityModel->GetBuildingResidentialStatDefinition(era, Ids::BuildingResidentialStatCategoryId(category));
        },
        [self](bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
               std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> building,
               std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
            if (auto* popup = self.Get())
                popup->OnBuyResidentialBuilding(isEnabled, std::move(visual), std::move(price), std::move(building), std::move(stat), offerId);
        });
}

void ShopResidentialBuildingsPopupBehaviour::OnBuyResidentialBuilding(
    bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
    std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> building,
    std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
    // A tap with a false flag or a missing part ends here, before any popup is closed.
    if (!isEnabled || !visual || building == nullptr || stat == nullptr) return;
    // Has to come before the visual is moved into the event below, as the local pointer is empty
    // after that.
    CityBuildingShopCards::ShapeBoughtVisual(*visual, *building);
    // An aura source with no aura range or strength of its own.
    visual->IsResidential = true;
    // The popups are closed, this one included, before the event is raised, so its receivers start
    // with the close already requested. The shared pointers taken by value keep the visual, price
    // and rows alive through it.
    UI::Popup::PopupActions::CloseAll();
    auto chosen = std::make_shared<City::Buildings::CityBuildingChosenEvent>();
    chosen->CityBuildingVisualData = std::move(visual);
    chosen->Price = std::move(price);
    chosen->RegularContentOfferId = offerId;
    chosen->BuildingResidentialDefinition = std::move(building);
    chosen->BuildingResidentialStatDefinition = std::move(stat);
    TriggerEvent(chosen);
}

} // namespace Game::Presentation::UI::Popups
