#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

const SupplyDepotLevelId& SupplyDepotLevelDefinition::Id() const { return CachedId(_id, IdRaw); }
const SupplyDepotId& SupplyDepotLevelDefinition::SupplyDepotId() const {
    return CachedId(_supplyDepotId, SupplyDepotIdRaw);
}
const IPrice& SupplyDepotLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& SupplyDepotLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }
const EraYearId& SupplyDepotLevelDefinition::RequiredPlayerLevel() const {
    return CachedId(_requiredPlayerLevel, RequiredPlayerLevelRaw);
}
const EraYearId& SupplyDepotLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& SupplyDepotLevelDefinition::GemRequiredPlayerLevel() const {
    return CachedId(_gemRequiredPlayerLevel, GemRequiredPlayerLevelRaw);
}
const EraYearId& SupplyDepotLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}

std::shared_ptr<const SupplyDepotLevelDefinition> SupplyDepotLevelDefinitionExtension::GetSupplyDepotLevelDefinition(
    GameDefinitions& definitions, const Game::Model::Identifiers::SupplyDepotId& supplyDepotId, std::int32_t level) {
    for (const auto& row : *definitions.Get<SupplyDepotLevelDefinition>()) {
        if (row->SupplyDepotId() == supplyDepotId && row->Level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<const SupplyDepotLevelDefinition>
SupplyDepotLevelDefinitionExtension::GetFirstSupplyDepotLevelDefinition(GameDefinitions& definitions) {
    std::shared_ptr<const SupplyDepotLevelDefinition> lowest;
    for (const auto& row : *definitions.Get<SupplyDepotLevelDefinition>()) {
        if (!lowest || row->Level < lowest->Level) lowest = row;
    }
    return lowest;
}

} // namespace Definitions
