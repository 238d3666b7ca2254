#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"

#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace Ids = Game::Model::Identifiers;
} // namespace

void ShopResidentialBuildingsPopupBehaviour::InitializeBuildingCards() {
    const Engine::Ref<ShopResidentialBuildingsPopupBehaviour> self(this);
    CreateOfferCards<::Definitions::BuildingResidentialDefinition>(
        ::Definitions::RegularContentOfferTypeEnum::residential_building,
        [this](const ::Definitions::RegularContentOfferDefinition& offer) {
            return _cityModel->GetBuildingResidentialStatDefinition(
                offer.UnlockedEra(), Ids::BuildingResidentialStatCategoryId(
                                         ::Definitions::RegularContentOfferDefinitionExtension::GetBuildingStatCategory(offer)));
        },
        [self](bool isEnabled, auto visual, auto price, auto building, auto stat, const Ids::RegularContentOfferId& offerId) {
            if (auto* popup = self.Get())
                popup->OnBuyResidentialBuilding(isEnabled, std::move(visual), std::move(price), std::move(building),
                                                std::move(stat), offerId);
        });
}

void ShopResidentialBuildingsPopupBehaviour::OnBuyResidentialBuilding(
    bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
    std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> building,
    std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
    if (!isEnabled || !visual || building == nullptr || stat == nullptr) return;
    // An aura source with no aura range or strength of its own.
    visual->IsResidential = true;
    visual->IsAuraSource = true;
    HandToBuilder(std::move(visual), *building, std::move(price), offerId,
                  [&](City::Buildings::CityBuildingChosenEvent& chosen) {
                      chosen.BuildingResidentialDefinition = std::move(building);
                      chosen.BuildingResidentialStatDefinition = std::move(stat);
                  });
}

} // namespace Game::Presentation::UI::Popups
