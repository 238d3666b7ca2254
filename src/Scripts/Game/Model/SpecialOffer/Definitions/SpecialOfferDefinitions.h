/*
 * Maps three tables onto row classes and offers static helpers that read a pack's reward.
 * Columns() ties column names to public raw fields, and the typed accessors derive ids, pack lists
 * and rewards from them. Pack lists and rewards are kept after the first read, so the raw fields
 * must be filled before that and left alone afterwards. Rows refer to each other by id only: an
 * offer lists its packs, and a pack names its visual.
 */
#pragma once
// Rows of the special offer tables: the offer with its placement and popup flags, its packs (a
// reward sold as an in-app product with a purchase limit) and the look of a pack card.
#include <cstdint>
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

class SpecialOfferDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SpecialOfferDefinition, "Definitions.SpecialOfferDefinition");
    static constexpr std::string_view TableName = "special_offer";
    // The first part of the payment reference that SpecialOfferPackData builds. It differs from
    // TableName, and the two are not interchangeable.
    static constexpr std::string_view ShopReferenceIdTableName = "offer_special";
    // Pairs a column name with the member it fills, so a new column needs both a member and an
    // entry here.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SpecialOfferDefinition::IdRaw),
                          MapColumn("packs", &SpecialOfferDefinition::PacksRaw),
                          MapColumn("priority", &SpecialOfferDefinition::Priority),
                          MapColumn("popup", &SpecialOfferDefinition::IsPopup),
                          MapColumn("popup_session_start", &SpecialOfferDefinition::IsForcePopupAtSessionStart),
                          MapColumn("icon", &SpecialOfferDefinition::Icon),
                          MapColumn("placement", &SpecialOfferDefinition::Placement)};
    }

    // A decimal number.
    std::string IdRaw;
    // Pack ids separated by semicolons: "101;102" gives packs 101 and 102 in that order, and an
    // empty text gives none.
    std::string PacksRaw;
    // Higher wins.
    std::int32_t Priority = 0;
    bool IsPopup = false;
    bool IsForcePopupAtSessionStart = false;
    std::string Icon;
    // Tested by its beginning only: "FullscreenLarge" is full-screen, "fullscreen" is not. A text
    // with neither prefix makes both IsFullScreen and IsInStore false, and they can't both be
    // true.
    std::string Placement;

    // Returns a reference to the cached id, which lives as long as the row.
    const Game::Model::Identifiers::SpecialOfferId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // The column's pack ids in order; parsed once.
    const std::vector<Game::Model::Identifiers::SpecialOfferPackId>& Packs() const;
    // Case-sensitive prefix tests of the placement.
    bool IsFullScreen() const noexcept { return Placement.starts_with("Fullscreen"); }
    bool IsInStore() const noexcept { return Placement.starts_with("Instore"); }
    // The raw text serves as the key, so a lookup must use the same spelling as the column.
    std::string Key() const override { return IdRaw; }

private:
    // Mutable so that const accessors can fill them; the first typed read of a const row therefore
    // writes to it.
    mutable std::optional<Game::Model::Identifiers::SpecialOfferId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::SpecialOfferPackId>> _packs;
};

// A pack row has a numeric key, unlike the offer and visual rows, which are keyed by text. Its
// reward and bonus reward stay as JSON text until asked for.
class SpecialOfferPackDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SpecialOfferPackDefinition, "Definitions.SpecialOfferPackDefinition");
    static constexpr std::string_view TableName = "special_offer_pack";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SpecialOfferPackDefinition::IdRaw),
                          MapColumn("rewards", &SpecialOfferPackDefinition::RewardJson),
                          MapColumn("bonus_rewards", &SpecialOfferPackDefinition::BonusRewardsJson),
                          MapColumn("max_purchases", &SpecialOfferPackDefinition::MaxPurchases),
                          MapColumn("in_app_purchase_id", &SpecialOfferPackDefinition::InAppPurchaseId),
                          MapColumn("name_loca_key", &SpecialOfferPackDefinition::NameLocaKey),
                          MapColumn("desc_loca_key", &SpecialOfferPackDefinition::DescLocaKey),
                          MapColumn("visual_id", &SpecialOfferPackDefinition::VisualIdRaw),
                          MapColumn("badge_number", &SpecialOfferPackDefinition::BadgeNumber),
                          MapColumn("badge_loca", &SpecialOfferPackDefinition::BadgeLoca),
                          MapColumn("ribbon_text", &SpecialOfferPackDefinition::RibbonText)};
    }

    std::int32_t IdRaw = 0;
    // Read through Reward(); changing this text after that call has no effect on the reward
    // already kept.
    std::string RewardJson;
    std::string BonusRewardsJson;
    // -1: unlimited.
    std::int32_t MaxPurchases = -1;
    // 0 means the pack has no in-app purchase. The number also becomes the last part of the pack's
    // payment reference.
    std::int32_t InAppPurchaseId = 0;
    std::string NameLocaKey;
    std::string DescLocaKey;
    // The text key of a SpecialOfferPackVisualDefinition row. The model looks it up as optional,
    // so a pack without a matching row still works, with a null visual.
    std::string VisualIdRaw;
    std::string BadgeNumber;
    std::string BadgeLoca;
    std::string RibbonText;

    // Wraps the number anew on each call and returns it by value, so it needs no cache, while
    // VisualId() hands out a reference to a kept value.
    Game::Model::Identifiers::SpecialOfferPackId Id() const {
        return Game::Model::Identifiers::SpecialOfferPackId(IdRaw);
    }
    const Game::Model::Identifiers::SpecialOfferPackVisualId& VisualId() const {
        return CachedColumns::CachedId(_visualId, VisualIdRaw);
    }
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // Granted only for payments made through the maker's own shop.
    const Game::Model::ValueObjects::ItemCollectionVO& BonusRewards() const;
    // Any value other than 0 counts, negative ones included.
    bool IsInApp() const noexcept { return InAppPurchaseId != 0; }
    std::int32_t Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SpecialOfferPackVisualId> _visualId;
    // Two separate caches: reading the reward does not parse the bonus column, and the other way
    // round.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _bonusRewards;
};

// The look of a pack card, kept apart from the pack row so that several packs can name the same
// visual id.
class SpecialOfferPackVisualDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SpecialOfferPackVisualDefinition, "Definitions.SpecialOfferPackVisualDefinition");
    static constexpr std::string_view TableName = "special_offer_pack_visual";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SpecialOfferPackVisualDefinition::IdRaw),
                          MapColumn("sprite_id", &SpecialOfferPackVisualDefinition::SpriteId),
                          MapColumn("background_color", &SpecialOfferPackVisualDefinition::BackgroundColor),
                          MapColumn("badge", &SpecialOfferPackVisualDefinition::Badge),
                          MapColumn("ribbon", &SpecialOfferPackVisualDefinition::Ribbon),
                          MapColumn("character_id", &SpecialOfferPackVisualDefinition::CharacterId)};
    }

    // Matched as text against a pack's VisualIdRaw.
    std::string IdRaw;
    std::string SpriteId;
    std::string BackgroundColor;
    std::string Badge;
    std::string Ribbon;
    std::string CharacterId;

    const Game::Model::Identifiers::SpecialOfferPackVisualId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SpecialOfferPackVisualId> _id;
};

// Static queries over a pack's reward. They keep no state of their own, and the deleted
// constructor prevents instances.
class SpecialOfferPackDefinitionExtension {
public:
    SpecialOfferPackDefinitionExtension() = delete;
    // The value of the reward's first locomotive (passenger train) item; none without one.
    static std::optional<Game::Model::Identifiers::LocomotiveId> GetLocomotiveId(
        const SpecialOfferPackDefinition& pack);
    // Independent of GetLocomotiveId: a reward that holds both kinds of vehicle gives a value from
    // each call.
    static std::optional<Game::Model::Identifiers::PassengerTrainId> GetPassengerTrainId(
        const SpecialOfferPackDefinition& pack);
    // Copies of all the material items in reward order, repeated ones included and not summed;
    // empty when there are none.
    static std::vector<Game::Model::ValueObjects::Item> GetMaterialRewards(const SpecialOfferPackDefinition& pack);
    // The amount of the first vehicle item, which carries the stat category; NotSupportedException
    // for a pack without one.
    static std::int32_t GetLocomotiveStatCategory(const SpecialOfferPackDefinition& pack);
};

} // namespace Definitions
