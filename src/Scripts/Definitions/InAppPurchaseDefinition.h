#pragma once
// A row of the table "in_app_purchase" as the store product list reads it: the game's product
// id and the store's.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class InAppPurchaseDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(InAppPurchaseDefinition, "Definitions.InAppPurchaseDefinition");
    static constexpr std::string_view TableName = "in_app_purchase";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &InAppPurchaseDefinition::Id),
                          MapColumn("google_play_store_id", &InAppPurchaseDefinition::StoreId)};
    }

    std::int32_t Id = 0;
    std::string StoreId;

    std::int32_t Key() const override { return Id; }
};

} // namespace Definitions
