#include "Scripts/Definitions/BuildingLevelDefinitions.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

const WarehouseLevelId& WarehouseLevelDefinition::LevelId() const {
    if (!_levelId) _levelId = WarehouseLevelId(Level);
    return *_levelId;
}
const EraYearId& WarehouseLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& WarehouseLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const IPrice& WarehouseLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& WarehouseLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }

const EraYearId& LocomotiveDepotLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& LocomotiveDepotLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const IPrice& LocomotiveDepotLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& LocomotiveDepotLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }

float LocomotiveDepotLevelDefinition::GetSecondsToGenerateOneDurability() const {
    // IEEE division: a rate of 0 gives positive infinity, which regenerates nothing.
    if (!_secondsToGenerateOneDurability)
        _secondsToGenerateOneDurability = 3600.0f / static_cast<float>(RegeneratedDurabilityPerHour);
    return *_secondsToGenerateOneDurability;
}

const CargoCraneLevelId& CargoCraneLevelDefinition::LevelId() const {
    if (!_levelId) _levelId = CargoCraneLevelId(Level);
    return *_levelId;
}
const EraYearId& CargoCraneLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& CargoCraneLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const IPrice& CargoCraneLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& CargoCraneLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }

const FuelStationLevelId& FuelStationLevelDefinition::LevelId() const {
    if (!_levelId) _levelId = FuelStationLevelId(Level);
    return *_levelId;
}
const EraYearId& FuelStationLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& FuelStationLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const IPrice& FuelStationLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& FuelStationLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }

} // namespace Definitions
