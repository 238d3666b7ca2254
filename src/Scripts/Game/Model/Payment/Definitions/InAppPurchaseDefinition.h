#pragma once
// A row of the table "in_app_purchase" as the payment model reads it: the game's product id with
// the product's ids in both stores and its reference price in euro. The store product list reads
// the same rows through the narrower ::Definitions::InAppPurchaseDefinition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Payment {

class InAppPurchaseDefinition final : public ::Definitions::DefinitionBase, public ::Definitions::ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(InAppPurchaseDefinition, "Game.Model.Payment.InAppPurchaseDefinition");
    static constexpr std::string_view TableName = "in_app_purchase";
    static constexpr auto Columns() {
        return std::tuple{::Definitions::PrimaryKeyColumn("id", &InAppPurchaseDefinition::IdRaw),
                          ::Definitions::MapColumn("google_play_store_id", &InAppPurchaseDefinition::GooglePlayStoreId),
                          ::Definitions::MapColumn("apple_appstore_store_id", &InAppPurchaseDefinition::AppleAppstoreStoreId),
                          ::Definitions::MapColumn("price_euro", &InAppPurchaseDefinition::PriceEuro)};
    }

    std::int32_t IdRaw = 0;
    std::string GooglePlayStoreId;
    std::string AppleAppstoreStoreId;
    // The reference price as the table writes it (text, "." decimal point).
    std::string PriceEuro;

    const Identifiers::InAppPurchaseId& InAppPurchaseId() const {
        if (!_id) _id.emplace(IdRaw);
        return *_id;
    }
    std::int32_t Key() const override { return IdRaw; }

private:
    mutable std::optional<Identifiers::InAppPurchaseId> _id;
};

} // namespace Game::Model::Payment
