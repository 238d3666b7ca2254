#pragma once
// A row of the table "in_app_purchase": the game's product id, the product's ids in both stores and
// its reference price in euro. The store product list reads the Google Play id (StoreId); the
// payment model reads the whole row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class InAppPurchaseDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(InAppPurchaseDefinition, "Definitions.InAppPurchaseDefinition");
    static constexpr std::string_view TableName = "in_app_purchase";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &InAppPurchaseDefinition::Id),
                          MapColumn("google_play_store_id", &InAppPurchaseDefinition::StoreId),
                          MapColumn("apple_appstore_store_id", &InAppPurchaseDefinition::AppleAppstoreStoreId),
                          MapColumn("price_euro", &InAppPurchaseDefinition::PriceEuro)};
    }

    std::int32_t Id = 0;
    // The product's id in the Google Play store.
    std::string StoreId;
    std::string AppleAppstoreStoreId;
    // The reference price as the table writes it (text, "." decimal point).
    std::string PriceEuro;

    const Game::Model::Identifiers::InAppPurchaseId& InAppPurchaseId() const {
        if (!_inAppPurchaseId) _inAppPurchaseId.emplace(Id);
        return *_inAppPurchaseId;
    }
    std::int32_t Key() const override { return Id; }

private:
    mutable std::optional<Game::Model::Identifiers::InAppPurchaseId> _inAppPurchaseId;
};

} // namespace Definitions
