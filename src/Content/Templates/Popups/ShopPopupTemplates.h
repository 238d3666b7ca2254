#pragma once
// The templates of the shop's popups: the small purchase notices, the piggy banks and the offers.
#include <string>

namespace Content::Templates::Popups {

inline constexpr const char* ShopItemsFolder = "PopupItems/Shop";
// One page of the piggy banks.
inline constexpr const char* PiggyBankItemPath = "PopupItems/Shop/PiggyBank";
// The two kinds of special-offer page.
inline constexpr const char* MixItemsOfferPath = "PopupItems/Shop/MixItemsOffer";
inline constexpr const char* LocomotiveOfferPath = "PopupItems/Shop/LocomotiveOffer";

void RegisterShopPopupTemplates(const std::string& folder);
// The market popup with its sections and their cards.
void RegisterMarketPopupTemplates(const std::string& folder);
// The vehicle shop with its cards.
void RegisterRegularOfferShopPopupTemplates(const std::string& folder);
// The buy and stats detail popups of a regular offer.
void RegisterWagonShopDetailPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
