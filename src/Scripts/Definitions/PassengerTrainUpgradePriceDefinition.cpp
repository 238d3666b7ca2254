/*
 * Builds a price row's id and five prices from the stored columns on demand, and gives the info
 * row its typed id the same way. The first call fills a member optional and later calls return
 * that same object, so a raw column changed afterwards no longer affects the result.
 */
#include "Scripts/Definitions/PassengerTrainUpgradePriceDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;

const LocomotiveUpgradePriceId& PassengerTrainUpgradePriceDefinition::Id() const {
    // Called on a row not yet filled, this would keep the id made from 0.
    if (!_id) _id = LocomotiveUpgradePriceId(IdRaw);
    return *_id;
}
const IPrice& PassengerTrainUpgradePriceDefinition::CapacityPrice() const {
    return CachedPrice(_capacityPrice, CapacityPricesJson);
}
const IPrice& PassengerTrainUpgradePriceDefinition::FuelCostPrice() const {
    return CachedPrice(_fuelCostPrice, FuelCostPricesJson);
}
const IPrice& PassengerTrainUpgradePriceDefinition::DurabilityPrice() const {
    return CachedPrice(_durabilityPrice, DurabilityPricesJson);
}
const IPrice& PassengerTrainUpgradePriceDefinition::SpeedPrice() const {
    return CachedPrice(_speedPrice, SpeedPricesJson);
}
const IPrice& PassengerTrainUpgradePriceDefinition::AdvancedCapacityPrice() const {
    return CachedPrice(_advancedCapacityPrice, AdvancedCapacityPricesJson);
}

const PassengerTrainId& PassengerTrainInfoDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }

} // namespace Definitions
