/*
 * Converts the price and era-year columns of a station level on first read and returns references
 * to the results cached in the row.
 */
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

// Each price has its own cache and column, so reading one neither parses nor changes the other.
const IPrice& PassengerStationLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& PassengerStationLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }
const EraYearId& PassengerStationLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& PassengerStationLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}

} // namespace Definitions
