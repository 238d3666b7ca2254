#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace Ids = Game::Model::Identifiers;
using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;
} // namespace

void ShopServiceBuildingsPopupBehaviour::InitBuildingCards() {
    PresentationContext* context = Context();
    if (context == nullptr || _cityModel == nullptr || context->Services().Definitions == nullptr) return;
    ::Definitions::GameDefinitions& definitions = *context->Services().Definitions;
    for (const auto& offer :
         CityBuildingShopOffers::Listed(context, ::Definitions::RegularContentOfferTypeEnum::service_building)) {
        const auto stat = _cityModel->GetBuildingServiceStatDefinition(
            offer->UnlockedEra(),
            Ids::BuildingServiceStatCategoryId(::Definitions::RegularContentOfferDefinitionExtension::GetBuildingStatCategory(*offer)));
        const auto building = definitions.Find<::Definitions::BuildingServiceDefinition>(
            ::Definitions::RegularContentOfferDefinitionExtension::GetBuildingDefinitionId(*offer));
        if (stat == nullptr || building == nullptr) {
            Log::Error("ShopServiceBuildingsPopupBehaviour: no building or stat row for offer " + offer->IdRaw);
            continue;
        }
        Cards::CityBuildingCardBehaviour* card = NewCard();
        if (card == nullptr) return;
        card->SetCardVisual(*building, *stat);
        if (auto* counter = card->AvailableCounter())
            counter->Init(Cards::AvailableCounterBehaviour::CountFunction([offer] { return CityBuildingShopOffers::Left(Context(), *offer); }));
        Engine::Ref<ShopServiceBuildingsPopupBehaviour> self(this);
        card->SetRegularOffer(offer, [self, offer, building, stat](bool isEnabled) {
            auto* popup = self.Get();
            if (popup == nullptr) return;
            popup->OnBuyServiceBuilding(isEnabled, std::make_shared<Visual>(),
                                        std::make_shared<const Game::Model::ValueObjects::ItemCollectionVO>(offer->Price()),
                                        building, stat, offer->Id());
        });
    }
}

void ShopServiceBuildingsPopupBehaviour::OnBuyServiceBuilding(
    bool isEnabled, std::shared_ptr<Visual> visual, std::shared_ptr<const Game::Model::ValueObjects::IPrice> price,
    std::shared_ptr<const ::Definitions::BuildingServiceDefinition> building,
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> stat, const Ids::RegularContentOfferId& offerId) {
    if (!isEnabled || !visual || building == nullptr || stat == nullptr) return;
    visual->TemplateName = building->AssetName;
    visual->Size = building->Size();
    visual->IsResidential = false;
    visual->IsAuraSource = true;
    visual->AuraRange = building->AreaServiced();
    visual->AuraStrength = ::Definitions::BuildingServiceStatDefinitionExtension::GetAura(*stat, 1);
    visual->IsFromShop = true;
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
