#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"

#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace Ids = Game::Model::Identifiers;
} // namespace

void ShopServiceBuildingsPopupBehaviour::InitBuildingCards() {
    const Engine::Ref<ShopServiceBuildingsPopupBehaviour> self(this);
    CreateOfferCards<::Definitions::BuildingServiceDefinition>(
        ::Definitions::RegularContentOfferTypeEnum::service_building,
        [this](const ::Definitions::RegularContentOfferDefinition& offer) {
            return _cityModel->GetBuildingServiceStatDefinition(
                offer.UnlockedEra(), Ids::BuildingServiceStatCategoryId(
                                         ::Definitions::RegularContentOfferDefinitionExtension::GetBuildingStatCategory(offer)));
        },
        [self](bool isEnabled, auto visual, auto price, auto building, auto stat, const Ids::RegularContentOfferId& offerId) {
            if (auto* popup = self.Get())
                popup->OnBuyServiceBuilding(isEnabled, std::move(visual), std::move(price), std::move(building),
                                            std::move(stat), offerId);
        });
}

void ShopServiceBuildingsPopupBehaviour::OnBuyServiceBuilding(
    bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
    std::shared_ptr<const ::Definitions::BuildingServiceDefinition> building,
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
    if (!isEnabled || !visual || building == nullptr || stat == nullptr) return;
    visual->IsResidential = false;
    visual->IsAuraSource = true;
    visual->AuraRange = building->AreaServiced();
    visual->AuraStrength = ::Definitions::BuildingServiceStatDefinitionExtension::GetAura(*stat, 1);
    HandToBuilder(std::move(visual), *building, std::move(price), offerId,
                  [&](City::Buildings::CityBuildingChosenEvent& chosen) {
                      chosen.BuildingServiceDefinition = std::move(building);
                      chosen.BuildingServiceStatDefinition = std::move(stat);
                  });
}

} // namespace Game::Presentation::UI::Popups
