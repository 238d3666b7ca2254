/*
 * Turns the listed offers of one type into cards: each offer is joined with its stat and building
 * rows, gets a card from NewCard, and has its counter and tap wired up. The template body lives
 * here because it needs the full definition types, which the popup's own header only declares in
 * part. A source file that calls CreateOfferCards therefore has to include this header.
 */
#pragma once
// The card flow the two city-building shops share, over the kind's building and stat rows.
#include <memory>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/CityBuildingShopPopup.h"

namespace Game::Presentation::UI::Popups {

template <class TData>
template <class Building, class StatOf, class Buy>
void CityBuildingShopPopup<TData>::CreateOfferCards(::Definitions::RegularContentOfferTypeEnum type, StatOf statOf,
                                                    Buy buy) {
    using Extension = ::Definitions::RegularContentOfferDefinitionExtension;
    PresentationContext* context = Base::Context();
    // The city model is tested here because a shop's statOf may use _cityModel without a test of
    // its own.
    if (context == nullptr || _cityModel == nullptr || context->Services().Definitions == nullptr) return;
    ::Definitions::GameDefinitions& definitions = *context->Services().Definitions;
    for (const auto& offer : CityBuildingShopOffers::Listed(context, type)) {
        // The offer names no stat row directly: the shop finds it from the offer's unlocking era
        // and stat category.
        const auto stat = statOf(offer->UnlockedEra(), Extension::GetBuildingStatCategory(*offer));
        const auto building = definitions.template Find<Building>(Extension::GetBuildingDefinitionId(*offer));
        if (stat == nullptr || building == nullptr) {
            Log::Error(this->TypeName() + ": no building or stat row for offer " + offer->IdRaw);
            continue;
        }
        Cards::CityBuildingCardBehaviour* card = NewCard();
        // No card means that the template or the parent is missing, which holds for the remaining
        // offers too, so the loop ends instead of going on.
        if (card == nullptr) return;
        card->SetCardVisual(*building, *stat);
        if (auto* counter = card->AvailableCounter()) {
            // The counter gets a function rather than a number, so each call counts afresh: with 3
            // purchases allowed and 1 made it gives 2, and after one more it gives 1. Capturing
            // the shared pointer keeps the offer alive for it.
            counter->Init(Cards::AvailableCounterBehaviour::CountFunction(
                [offer] { return CityBuildingShopOffers::Left(Base::Context(), *offer); }));
        }
        // The callback stays with the card after this method returns, so it holds copies of `buy`
        // and the shared pointers. The visual is made inside it, which gives each tap a fresh one
        // that `buy` may change freely.
        card->SetRegularOffer(offer, [buy, offer, building, stat](bool isEnabled) {
            buy(isEnabled, std::make_shared<Game::Model::City::Grid::Data::CityBuildingVisualData>(),
                std::make_shared<const Game::Model::ValueObjects::ItemCollectionVO>(offer->Price()), building, stat,
                offer->Id());
        });
    }
}

namespace CityBuildingShopCards {

// A bought building's visual: its look and footprint, an aura source from the shop.
inline void ShapeBoughtVisual(Game::Model::City::Grid::Data::CityBuildingVisualData& visual,
                              const ::Definitions::CityBuildingDefinitionBase& building) {
    // Changes the given visual in place; marking the kind of building is left to the calling shop.
    visual.TemplateName = building.AssetName;
    visual.Size = building.Size();
    visual.IsAuraSource = true;
    visual.IsFromShop = true;
}

} // namespace CityBuildingShopCards

} // namespace Game::Presentation::UI::Popups
