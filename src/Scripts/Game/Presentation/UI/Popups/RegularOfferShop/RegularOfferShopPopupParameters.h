/*
 * Carries the shop tab to open from the caller to the popup. A default-constructed value selects
 * the locomotive tab, and the explicit constructor keeps a bare offer type from turning into popup
 * parameters unnoticed.
 */
#pragma once
// The vehicle shop ("regular_offer_shop") opened on one of its tabs.
#include <string_view>

#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"

namespace Game::Presentation::UI::Popups {

struct RegularOfferShopPopupParameters {
    static constexpr std::string_view PopupId = "regular_offer_shop";
    RegularOfferShopPopupParameters() = default;
    explicit RegularOfferShopPopupParameters(::Definitions::RegularContentOfferTypeEnum offerTypeEnum)
        : OfferTypeEnum(offerTypeEnum) {}
    ::Definitions::RegularContentOfferTypeEnum OfferTypeEnum = ::Definitions::RegularContentOfferTypeEnum::locomotive;
};

} // namespace Game::Presentation::UI::Popups
