#include "Scripts/Definitions/LocomotiveUpgradePriceDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using Game::Model::ValueObjects::IPrice;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;

namespace {

const IPrice& ParsePrice(std::optional<ItemCollectionVO>& cache, const std::string& json) {
    if (!cache) {
        std::optional<ItemCollectionVO> parsed;
        if (!json.empty()) parsed = DefinitionUtils::DeserializeObject<ItemCollectionVO>(json);
        cache = parsed ? std::move(*parsed) : ItemCollectionVO(std::vector<Item>{});
    }
    return *cache;
}

} // namespace

const Game::Model::Identifiers::LocomotiveUpgradePriceId& LocomotiveUpgradePriceDefinition::Id() const {
    if (!_id) _id = Game::Model::Identifiers::LocomotiveUpgradePriceId(IdRaw);
    return *_id;
}

const IPrice& LocomotiveUpgradePriceDefinition::PowerPrice() const { return ParsePrice(_powerPrice, PowerPricesJson); }

const IPrice& LocomotiveUpgradePriceDefinition::FuelCostPrice() const {
    return ParsePrice(_fuelCostPrice, FuelCostPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::DurabilityPrice() const {
    return ParsePrice(_durabilityPrice, DurabilityPricesJson);
}

const IPrice& LocomotiveUpgradePriceDefinition::SpeedPrice() const { return ParsePrice(_speedPrice, SpeedPricesJson); }

const IPrice& LocomotiveUpgradePriceDefinition::AdvancedPowerPrice() const {
    return ParsePrice(_advancedPowerPrice, AdvancedPowerPricesJson);
}

} // namespace Definitions
