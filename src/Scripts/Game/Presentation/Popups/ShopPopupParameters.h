#pragma once
// Parameters of the market and the special-offers popups, and the shop's category list.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Popups {

// One tab of the market: the category it shows, its icon (a ui_sprite row, or an event's sprite key
// for an event tab), its label key, and the event run whose shop it is (none for ordinary tabs).
struct ShopCategoryItem {
    ShopCategoryItem() = default;
    ShopCategoryItem(Game::Model::Identifiers::MarketCategoryId marketCategoryId, std::string spriteId = {},
                     std::string locaKey = {}, Game::Model::Identifiers::EventRunId eventRunId = {})
        : MarketCategoryId(std::move(marketCategoryId)), UiSpriteId(std::move(spriteId)), NameLocaKey(std::move(locaKey)),
          EventRunId(std::move(eventRunId)) {}

    Game::Model::Identifiers::MarketCategoryId MarketCategoryId;
    std::string UiSpriteId;
    std::string NameLocaKey;
    Game::Model::Identifiers::EventRunId EventRunId;
    friend bool operator==(const ShopCategoryItem&, const ShopCategoryItem&) = default;

    // Every market category row by its order, lower first, without "vip" and "event"; empty
    // without definitions.
    static std::vector<ShopCategoryItem> GetDefaultCategories(const PresentationContext& context);
    // The "event" rows only, without an event run.
    static std::vector<ShopCategoryItem> GetEventCategory(const PresentationContext& context);
};

struct MarketCategoryDefinition {
    MarketCategoryDefinition() = delete;
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_GEM{"gem"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_SPECIAL_OFFER{"special_offer"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_EVENT{"event"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_CONSUMABLE{"consumable"};
    static inline const Game::Model::Identifiers::MarketCategoryId CATEGORY_VIP{"vip"};
};

struct MarketPopupParameters {
    static constexpr std::string_view PopupId = "market";
    Game::Model::Identifiers::MarketCategoryId MarketCategoryId;
    std::vector<ShopCategoryItem> ActiveCategoryItems;

    // The market on the run's event tab, the one tab named and pictured by the run and its event;
    // without definitions or the run's row the tab has the run id only.
    static MarketPopupParameters ForEventShop(const PresentationContext& context,
                                              const Game::Model::Identifiers::EventRunId& eventRunId);
};

struct SpecialOffersPopupParameters {
    static constexpr std::string_view PopupId = "special_offers";
    Game::Model::Identifiers::SpecialOfferId OfferToForce;
};

// A store purchase failed; the try-again button calls the callback.
struct PaymentFailedPopupParameters {
    static constexpr std::string_view PopupId = "payment_failed";
    std::function<void()> TryAgainCallback;
};

} // namespace Game::Presentation::Popups
