/*
 * Fills the service building shop with cards and turns a tap on one into a build request.
 * InitBuildingCards gives the base an offer type, a stat lookup and a tap handler; the handler
 * leads to OnBuyServiceBuilding, which completes the visual, closes the popups and sends a
 * CityBuildingChosenEvent with the offer's data.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopCards.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace Ids = Game::Model::Identifiers;
using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;
} // namespace

void ShopServiceBuildingsPopupBehaviour::InitBuildingCards() {
    // The tap handler holds a Ref rather than a bare pointer, so a tap that comes when the popup
    // no longer resolves does nothing.
    Engine::Ref<ShopServiceBuildingsPopupBehaviour> self(this);
    CreateOfferCards<::Definitions::BuildingServiceDefinition>(
        ::Definitions::RegularContentOfferTypeEnum::service_building,
        [this](const Ids::EraId& era, std::int32_t category) {
            return _cityModel->GetBuildingServiceStatDefinition(era, Ids::BuildingServiceStatCategoryId(category));
        },
        [self](bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
               std::shared_ptr<const ::Definitions::BuildingServiceDefinition> building,
               std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
            if (auto* popup = self.Get())
                popup->OnBuyServiceBuilding(isEnabled, std::move(visual), std::move(price), std::move(building), std::move(stat), offerId);
        });
}

void ShopServiceBuildingsPopupBehaviour::OnBuyServiceBuilding(
    bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
    std::shared_ptr<const ::Definitions::BuildingServiceDefinition> building,
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
    // Price is not part of this check, so a null price travels on in the event.
    if (!isEnabled || !visual || building == nullptr || stat == nullptr) return;
    CityBuildingShopCards::ShapeBoughtVisual(*visual, *building);
    // These writes change the shared visual in place, so they must come before it is moved into
    // the event below.
    visual->IsResidential = false;
    visual->AuraRange = building->AreaServiced();
    // A newly bought building starts with the aura of level 1.
    visual->AuraStrength = ::Definitions::BuildingServiceStatDefinitionExtension::GetAura(*stat, 1);
    UI::Popup::PopupActions::CloseAll();
    auto chosen = std::make_shared<City::Buildings::CityBuildingChosenEvent>();
    chosen->CityBuildingVisualData = std::move(visual);
    chosen->Price = std::move(price);
    chosen->RegularContentOfferId = offerId;
    chosen->BuildingServiceDefinition = std::move(building);
    chosen->BuildingServiceStatDefinition = std::move(stat);
    TriggerEvent(chosen);
}

} // namespace Game::Presentation::UI::Popups
