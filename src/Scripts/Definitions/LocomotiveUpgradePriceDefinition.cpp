/*
 * Turns a price row's raw columns into a typed id and price objects when they are first asked for.
 * Each price getter hands its own cache and JSON text to the same parser, so a column that is
 * never read is never parsed.
 */
#include "Scripts/Definitions/LocomotiveUpgradePriceDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using Game::Model::ValueObjects::IPrice;

const Game::Model::Identifiers::LocomotiveUpgradePriceId& LocomotiveUpgradePriceDefinition::Id() const {
    if (!_id) _id = Game::Model::Identifiers::LocomotiveUpgradePriceId(IdRaw);
    return *_id;
}

const IPrice& LocomotiveUpgradePriceDefinition::PowerPrice() const {
    return DefinitionUtils::ParsePrice(_powerPrice, PowerPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::FuelCostPrice() const {
    // The text comes from the column "fuel_efficiency_price"; only the C++ names say fuel cost.
    return DefinitionUtils::ParsePrice(_fuelCostPrice, FuelCostPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::DurabilityPrice() const {
    return DefinitionUtils::ParsePrice(_durabilityPrice, DurabilityPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::SpeedPrice() const {
    return DefinitionUtils::ParsePrice(_speedPrice, SpeedPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::AdvancedPowerPrice() const {
    return DefinitionUtils::ParsePrice(_advancedPowerPrice, AdvancedPowerPricesJson);
}

} // namespace Definitions
