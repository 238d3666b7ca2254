/*
 * Decides which regular offers a city-building shop shows. Listed passes the offers of one type
 * through a chain of tests and keeps their order, and Left supplies the last test as well as the
 * number behind each card's counter.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopPopup.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"

namespace Game::Presentation::UI::Popups {

std::int32_t CityBuildingShopOffers::Left(PresentationContext* context,
                                          const ::Definitions::RegularContentOfferDefinition& offer) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* bought =
        models != nullptr ? models->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>() : nullptr;
    // Without a purchase model nothing counts as bought. A limit of 3 with 3 purchases made gives
    // 0, which Listed drops.
    return offer.MaxPurchaseCount - (bought != nullptr ? bought->GetBuyCount(offer.Id()) : 0);
}

std::vector<std::shared_ptr<const ::Definitions::RegularContentOfferDefinition>>
CityBuildingShopOffers::Listed(PresentationContext* context, ::Definitions::RegularContentOfferTypeEnum type) {
    std::vector<std::shared_ptr<const ::Definitions::RegularContentOfferDefinition>> listed;
    // An empty list makes no cards, so the shop shows its no-offers label.
    if (context == nullptr || context->Services().Definitions == nullptr) return listed;
    PresentationServices& services = context->Services();
    // Read once, so that all offers are tested against the same moment.
    const System::DateTime now = services.ServerNow();
    for (const auto& offer :
         ::Definitions::RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitions(*services.Definitions, type)) {
        if (offer == nullptr) continue;
        if (!::Definitions::RegularContentOfferDefinitionExtension::IsAvailable(*offer, now)) continue;
        // Without an era model no offer can pass, so the list comes out empty.
        if (services.EraModel == nullptr || !services.EraModel->IsEraUnlocked(offer->UnlockedEra())) continue;
        if (Left(context, *offer) < 1) continue;
        listed.push_back(offer);
    }
    return listed;
}

} // namespace Game::Presentation::UI::Popups
