#pragma once
// Rows of the tables "locomotive_stat" and "passenger_train_stat": the stat curve of one era and
// stat category. A stat at level L has the value base + (L - 1) x growth; the formulas below give
// the largest values the upgrades reach, in 32-bit integer arithmetic.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class LocomotiveStatDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveStatDefinition, "Definitions.LocomotiveStatDefinition");
    static constexpr std::string_view TableName = "locomotive_stat";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocomotiveStatDefinition::IdRaw),
                          MapColumn("era_id", &LocomotiveStatDefinition::EraIdRaw),
                          MapColumn("category", &LocomotiveStatDefinition::Category),
                          MapColumn("base_upgrade_id", &LocomotiveStatDefinition::BaseUpgradeIdRaw),
                          MapColumn("upgrades_basic", &LocomotiveStatDefinition::UpgradesBasic),
                          MapColumn("upgrades_advanced", &LocomotiveStatDefinition::UpgradesAdvanced),
                          MapColumn("power_base", &LocomotiveStatDefinition::PowerBase),
                          MapColumn("power_growth", &LocomotiveStatDefinition::PowerGrowth),
                          MapColumn("fuel_efficiency_base", &LocomotiveStatDefinition::FuelEfficiencyBase),
                          MapColumn("fuel_efficiency_growth", &LocomotiveStatDefinition::FuelEfficiencyGrowth),
                          MapColumn("durability_base", &LocomotiveStatDefinition::DurabilityBase),
                          MapColumn("durability_growth", &LocomotiveStatDefinition::DurabilityGrowth),
                          MapColumn("speed_base", &LocomotiveStatDefinition::SpeedBase),
                          MapColumn("speed_growth", &LocomotiveStatDefinition::SpeedGrowth)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    // A locomotive reward carries its category as the reward item's amount.
    std::int32_t Category = 0;
    // The price row of an upgrade is this id plus the stat's current level.
    std::int32_t BaseUpgradeIdRaw = 0;
    std::int32_t UpgradesBasic = 0;
    std::int32_t UpgradesAdvanced = 0;
    std::int32_t PowerBase = 0;
    std::int32_t PowerGrowth = 0;
    std::int32_t FuelEfficiencyBase = 0;
    std::int32_t FuelEfficiencyGrowth = 0;
    std::int32_t DurabilityBase = 0;
    std::int32_t DurabilityGrowth = 0;
    std::int32_t SpeedBase = 0;
    std::int32_t SpeedGrowth = 0;

    const Game::Model::Identifiers::LocomotiveStatId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    const Game::Model::Identifiers::LocomotiveUpgradePriceId& BaseUpgradeId() const;

    std::int32_t GetLocomotiveMaxLevel() const;
    std::int32_t GetLocomotiveMaxPowerBasic() const;
    std::int32_t GetLocomotiveMaxPowerAdvanced() const;
    std::int32_t GetLocomotiveMaxDurability() const;
    std::int32_t GetLocomotiveMaxSpeed() const;
    std::int32_t GetLocomotiveMaxFuelEfficiency() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::LocomotiveStatId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::LocomotiveUpgradePriceId> _baseUpgradeId;
};

// Capacity takes the place of power, both as a stat and as the one with advanced upgrades.
class PassengerTrainStatDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerTrainStatDefinition, "Definitions.PassengerTrainStatDefinition");
    static constexpr std::string_view TableName = "passenger_train_stat";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &PassengerTrainStatDefinition::IdRaw),
                          MapColumn("era_id", &PassengerTrainStatDefinition::EraIdRaw),
                          MapColumn("category", &PassengerTrainStatDefinition::Category),
                          MapColumn("base_upgrade_id", &PassengerTrainStatDefinition::BaseUpgradeIdRaw),
                          MapColumn("upgrades_basic", &PassengerTrainStatDefinition::UpgradesBasic),
                          MapColumn("upgrades_advanced", &PassengerTrainStatDefinition::UpgradesAdvanced),
                          MapColumn("capacity_base", &PassengerTrainStatDefinition::CapacityBase),
                          MapColumn("capacity_growth", &PassengerTrainStatDefinition::CapacityGrowth),
                          MapColumn("fuel_efficiency_base", &PassengerTrainStatDefinition::FuelEfficiencyBase),
                          MapColumn("fuel_efficiency_growth", &PassengerTrainStatDefinition::FuelEfficiencyGrowth),
                          MapColumn("durability_base", &PassengerTrainStatDefinition::DurabilityBase),
                          MapColumn("durability_growth", &PassengerTrainStatDefinition::DurabilityGrowth),
                          MapColumn("speed_base", &PassengerTrainStatDefinition::SpeedBase),
                          MapColumn("speed_growth", &PassengerTrainStatDefinition::SpeedGrowth)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    std::int32_t Category = 0;
    // Base id of the train's rows in "passenger_train_upgrade_price".
    std::int32_t BaseUpgradeIdRaw = 0;
    std::int32_t UpgradesBasic = 0;
    std::int32_t UpgradesAdvanced = 0;
    std::int32_t CapacityBase = 0;
    std::int32_t CapacityGrowth = 0;
    std::int32_t FuelEfficiencyBase = 0;
    std::int32_t FuelEfficiencyGrowth = 0;
    std::int32_t DurabilityBase = 0;
    std::int32_t DurabilityGrowth = 0;
    std::int32_t SpeedBase = 0;
    std::int32_t SpeedGrowth = 0;

    const Game::Model::Identifiers::PassengerTrainStatId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    const Game::Model::Identifiers::LocomotiveUpgradePriceId& BaseUpgradeId() const;

    std::int32_t GetTrainMaxLevel() const;
    std::int32_t GetTrainMaxCapacityBasic() const;
    std::int32_t GetTrainMaxCapacityAdvanced() const;
    std::int32_t GetTrainMaxDurability() const;
    std::int32_t GetTrainMaxSpeed() const;
    std::int32_t GetTrainMaxFuelEfficiency() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::PassengerTrainStatId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::LocomotiveUpgradePriceId> _baseUpgradeId;
};

} // namespace Definitions
