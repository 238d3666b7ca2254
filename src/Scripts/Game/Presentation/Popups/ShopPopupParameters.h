#pragma once
// Parameters of the market and the special-offers popups, and the shop's category list.
#include <string_view>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

// One tab of the market.
struct ShopCategoryItem {
    Game::Model::Identifiers::MarketCategoryId MarketCategoryId;
    friend bool operator==(const ShopCategoryItem&, const ShopCategoryItem&) = default;
};

struct MarketCategoryDefinition {
    MarketCategoryDefinition() = delete;
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_GEM{"gem"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_SPECIAL_OFFER{"special_offer"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_EVENT{"event"};
};

struct MarketPopupParameters {
    static constexpr std::string_view PopupId = "market";
    Game::Model::Identifiers::MarketCategoryId MarketCategoryId;
    std::vector<ShopCategoryItem> ActiveCategoryItems;
};

struct SpecialOffersPopupParameters {
    static constexpr std::string_view PopupId = "special_offers";
    Game::Model::Identifiers::SpecialOfferId OfferToForce;
};

} // namespace Game::Presentation::Popups
