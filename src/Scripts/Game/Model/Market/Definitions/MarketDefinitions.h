/*
 * Ties table columns to plain raw fields and puts typed accessors on top of them. Each row class
 * names its columns once in Columns(), and the accessors turn a raw text into an id or a reward
 * collection kept in a mutable optional beside it. The tables link by id text: an offer names its
 * market and its presentation, and a market names its category. Generated markets and offers carry
 * the ids of these rows, so code holding one can come back here for order, category or refresh
 * behaviour.
 */
#pragma once
// Rows of the market tables: the shop's category tabs, the markets the backend generates content
// for, their offers and the look of an offer card.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class GameDefinitions;

// Markets point at a category through their MarketCategoryIdRaw, which holds the text found in
// IdRaw here.
class MarketCategoryDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MarketCategoryDefinition, "Definitions.MarketCategoryDefinition");
    static constexpr std::string_view TableName = "market_category";
    // The category of the markets that sell consumables.
    static constexpr std::string_view CATEGORY_CONSUMABLE = "consumable";
    // Each entry pairs a column name with the member it fills. The name has to match the table,
    // and a new field needs its own entry here, or it keeps its default value.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MarketCategoryDefinition::IdRaw),
                          MapColumn("name_loca_key", &MarketCategoryDefinition::NameLocaKey),
                          MapColumn("ui_sprite_id", &MarketCategoryDefinition::UiSpriteIdRaw),
                          MapColumn("order_id", &MarketCategoryDefinition::Order)};
    }

    std::string IdRaw;
    std::string NameLocaKey;
    // Kept as the table's text; UiSpriteId() gives the typed form.
    std::string UiSpriteIdRaw;
    // Tab order, ascending.
    std::int32_t Order = 0;

    // Hands out a reference backed by the row's own cache, so callers must not keep it longer than
    // they keep the row.
    const Game::Model::Identifiers::MarketCategoryId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::UISpriteId& UiSpriteId() const {
        return CachedColumns::CachedId(_uiSpriteId, UiSpriteIdRaw);
    }
    // The key is the text of the primary key column, returned as a fresh copy on each call.
    std::string Key() const override { return IdRaw; }

private:
    // Mutable because the const accessors above fill them; both are empty in a new row.
    mutable std::optional<Game::Model::Identifiers::MarketCategoryId> _id;
    mutable std::optional<Game::Model::Identifiers::UISpriteId> _uiSpriteId;
};

// One row can stand behind several generated markets at the same time. Those share this row's id
// as their DefinitionId and are told apart by their MarketReference.
class MarketDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MarketDefinition, "Definitions.MarketDefinition");
    static constexpr std::string_view TableName = "market";
    // The category is loaded as text and becomes a typed id only in MarketCategoryId(). Defaults
    // matter for members left unset: a total limit of -1 means no limit, and a market is not
    // refreshable.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MarketDefinition::IdRaw),
                          MapColumn("total_purchase_limit", &MarketDefinition::TotalPurchaseLimit),
                          MapColumn("limit_behaviour", &MarketDefinition::LimitBehaviour),
                          MapColumn("market_category_id", &MarketDefinition::MarketCategoryIdRaw),
                          MapColumn("is_refreshable", &MarketDefinition::IsRefreshable),
                          MapColumn("expiration_resolving", &MarketDefinition::ExpirationResolving),
                          MapColumn("regeneration_trigger", &MarketDefinition::RegenerationTrigger),
                          MapColumn("name_loca_key", &MarketDefinition::NameLocaKey),
                          MapColumn("order_id", &MarketDefinition::Order)};
    }

    std::string IdRaw;
    // Negative: no limit.
    std::int32_t TotalPurchaseLimit = -1;
    // Plain text from the table; this class neither parses nor checks it, and the same goes for
    // ExpirationResolving and RegenerationTrigger below.
    std::string LimitBehaviour;
    std::string MarketCategoryIdRaw;
    // An expired market is generated anew on the client's request.
    bool IsRefreshable = false;
    std::string ExpirationResolving;
    std::string RegenerationTrigger;
    std::string NameLocaKey;
    // Order within the category, ascending.
    std::int32_t Order = 0;

    const Game::Model::Identifiers::MarketId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // The market model compares this id with the requested one when it gathers the markets of a
    // category.
    const Game::Model::Identifiers::MarketCategoryId& MarketCategoryId() const {
        return CachedColumns::CachedId(_marketCategoryId, MarketCategoryIdRaw);
    }
    std::string Key() const override { return IdRaw; }

private:
    // Filled by the const accessors, hence mutable; the raw texts remain the source of both ids.
    mutable std::optional<Game::Model::Identifiers::MarketId> _id;
    mutable std::optional<Game::Model::Identifiers::MarketCategoryId> _marketCategoryId;
};

// The fixed side of an offer. The generated MarketOffer refers to this row by DefinitionId and
// brings its own slot, purchase count, cooldown, rewards and price, so a change to this row does
// not alter those values in markets already held.
class MarketOfferDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MarketOfferDefinition, "Definitions.MarketOfferDefinition");
    static constexpr std::string_view TableName = "market_offer";
    // Used as the table part of a payment reference. It differs from TableName, which is
    // "market_offer", so the two must not be swapped.
    static constexpr std::string_view ShopReferenceIdTableName = "offer_market";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MarketOfferDefinition::IdRaw),
                          MapColumn("market_id", &MarketOfferDefinition::MarketIdRaw),
                          MapColumn("slot", &MarketOfferDefinition::Slot),
                          MapColumn("priority", &MarketOfferDefinition::Priority),
                          MapColumn("bonus_rewards", &MarketOfferDefinition::BonusRewardsJson),
                          MapColumn("availability_count", &MarketOfferDefinition::AvailabilityCount),
                          MapColumn("cooldown", &MarketOfferDefinition::Cooldown),
                          MapColumn("sequence", &MarketOfferDefinition::Sequence),
                          MapColumn("offer_presentation_id", &MarketOfferDefinition::OfferPresentationIdRaw),
                          MapColumn("in_app_purchase_id", &MarketOfferDefinition::InAppPurchaseIdRaw)};
    }

    std::string IdRaw;
    // Has no typed accessor here, unlike the presentation id; a reader that needs a MarketId
    // builds it from this text.
    std::string MarketIdRaw;
    // Purchases are looked up by the Slot of the generated offer, not by this one.
    std::int32_t Slot = 0;
    std::int32_t Priority = 0;
    // Unparsed JSON text; BonusRewards() turns it into a collection.
    std::string BonusRewardsJson;
    // Negative: unlimited; otherwise purchases per generated market.
    std::int32_t AvailabilityCount = -1;
    std::int32_t Cooldown = 0;
    std::int32_t Sequence = 0;
    std::string OfferPresentationIdRaw;
    // 0: paid in game materials or by a video ad.
    std::int32_t InAppPurchaseIdRaw = 0;

    const Game::Model::Identifiers::MarketOfferId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::MarketOfferPresentationId& OfferPresentationId() const {
        return CachedColumns::CachedId(_offerPresentationId, OfferPresentationIdRaw);
    }
    // Read once; added to a real-money payment made through the maker's own shop.
    const Game::Model::ValueObjects::ItemCollectionVO& BonusRewards() const;
    // Any value but 0 counts, negative ones included: 0 gives false, 7 gives true.
    // PaymentReferenceId() does not test this, so callers ask here first when they need a
    // real-money offer.
    bool IsInApp() const noexcept { return InAppPurchaseIdRaw != 0; }
    // Made anew on every read: "offer_market", the offer's id, pack 1, the in-app purchase.
    Game::Model::Identifiers::PaymentReferenceId PaymentReferenceId() const;
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::MarketOfferId> _id;
    mutable std::optional<Game::Model::Identifiers::MarketOfferPresentationId> _offerPresentationId;
    // Empty until BonusRewards() is called, so rows whose bonus is never read are never parsed for
    // it.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _bonusRewards;
};

// Holds only the look of a card, apart from the offer itself. Offers refer to it by id, so several
// can share one row and a change here shows on all of them.
class MarketOfferPresentationDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MarketOfferPresentationDefinition, "Definitions.MarketOfferPresentationDefinition");
    static constexpr std::string_view TableName = "market_offer_presentation";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MarketOfferPresentationDefinition::IdRaw),
                          MapColumn("shop_element", &MarketOfferPresentationDefinition::ShopElementRaw),
                          MapColumn("name_loca_key", &MarketOfferPresentationDefinition::NameLocaKey),
                          MapColumn("ui_background_color", &MarketOfferPresentationDefinition::UiBackgroundColor),
                          MapColumn("background_sprite_id", &MarketOfferPresentationDefinition::BackgroundSpriteId),
                          MapColumn("ui_offer_image", &MarketOfferPresentationDefinition::UiOfferImage)};
    }

    std::string IdRaw;
    // "small", "big" or "wide".
    std::string ShopElementRaw;
    std::string NameLocaKey;
    std::string UiBackgroundColor;
    std::string BackgroundSpriteId;
    std::string UiOfferImage;

    const Game::Model::Identifiers::MarketOfferPresentationId& Id() const {
        return CachedColumns::CachedId(_id, IdRaw);
    }
    // Wraps the column text as an id; nothing in this class checks that it is one of the three
    // known values.
    const Game::Model::Identifiers::MarketOfferShopElementId& ShopElement() const {
        return CachedColumns::CachedId(_shopElement, ShopElementRaw);
    }
    std::string Key() const override { return IdRaw; }

private:
    // Caches for the two typed ids, written from const accessors; the other columns are used as
    // loaded.
    mutable std::optional<Game::Model::Identifiers::MarketOfferPresentationId> _id;
    mutable std::optional<Game::Model::Identifiers::MarketOfferShopElementId> _shopElement;
};

// Only a holder for a static helper; the deleted constructor keeps anyone from creating one.
class MarketCategoryDefinitionExtension {
public:
    MarketCategoryDefinitionExtension() = delete;
    // Every row, in table order.
    static std::vector<std::shared_ptr<const MarketCategoryDefinition>> GetMarketCategoryDefinitions(
        GameDefinitions& definitions);
};

} // namespace Definitions
