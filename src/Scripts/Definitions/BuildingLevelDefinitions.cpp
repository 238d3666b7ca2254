/*
 * Gives level rows their parsed era-year ids and prices through the shared cached-column helpers,
 * pairing each raw column with its own cache slot, and derives the depot's time per durability
 * point from its hourly rate.
 */
#include "Scripts/Definitions/BuildingLevelDefinitions.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

const EraYearId& BuildingLevelDefinitionBase::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& BuildingLevelDefinitionBase::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const IPrice& BuildingLevelDefinitionBase::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& BuildingLevelDefinitionBase::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }

// At 50 points per hour the result is 3600 / 50 = 72 seconds. The first result is kept, so a rate
// changed afterwards would go unseen.
float LocomotiveDepotLevelDefinition::GetSecondsToGenerateOneDurability() const {
    // IEEE division: a rate of 0 gives positive infinity, which regenerates nothing.
    if (!_secondsToGenerateOneDurability)
        _secondsToGenerateOneDurability = 3600.0f / static_cast<float>(RegeneratedDurabilityPerHour);
    return *_secondsToGenerateOneDurability;
}

} // namespace Definitions
