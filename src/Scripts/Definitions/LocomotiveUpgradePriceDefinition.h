#pragma once
// Rows of the table "locomotive_upgrade_price": the prices of one upgrade step, a column per stat.
// The step from level L of a stat is the row base_upgrade_id + L of the locomotive's stat row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class LocomotiveUpgradePriceDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveUpgradePriceDefinition, "Definitions.LocomotiveUpgradePriceDefinition");
    static constexpr std::string_view TableName = "locomotive_upgrade_price";
    static constexpr auto Columns() {
        return std::tuple{
            PrimaryKeyColumn("id", &LocomotiveUpgradePriceDefinition::IdRaw),
            MapColumn("power_price", &LocomotiveUpgradePriceDefinition::PowerPricesJson),
            MapColumn("fuel_efficiency_price", &LocomotiveUpgradePriceDefinition::FuelCostPricesJson),
            MapColumn("durability_price", &LocomotiveUpgradePriceDefinition::DurabilityPricesJson),
            MapColumn("speed_price", &LocomotiveUpgradePriceDefinition::SpeedPricesJson),
            MapColumn("advanced_power_price", &LocomotiveUpgradePriceDefinition::AdvancedPowerPricesJson)};
    }

    std::int32_t IdRaw = 0;
    std::string PowerPricesJson;
    std::string FuelCostPricesJson;
    std::string DurabilityPricesJson;
    std::string SpeedPricesJson;
    std::string AdvancedPowerPricesJson;

    const Game::Model::Identifiers::LocomotiveUpgradePriceId& Id() const;

    // Each parsed once; an empty column is an empty price, a malformed one throws the JSON
    // reader's error on every read until it parses.
    const Game::Model::ValueObjects::IPrice& PowerPrice() const;
    const Game::Model::ValueObjects::IPrice& FuelCostPrice() const;
    const Game::Model::ValueObjects::IPrice& DurabilityPrice() const;
    const Game::Model::ValueObjects::IPrice& SpeedPrice() const;
    const Game::Model::ValueObjects::IPrice& AdvancedPowerPrice() const;

    std::int32_t Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::LocomotiveUpgradePriceId> _id;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _powerPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _fuelCostPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _durabilityPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _speedPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _advancedPowerPrice;
};

} // namespace Definitions
