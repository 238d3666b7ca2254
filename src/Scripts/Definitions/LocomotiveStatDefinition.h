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

// What both stat tables hold beside their key, era, category and main stat (power, capacity):
// the upgrade counts and the curves of fuel efficiency, durability and speed. The key, era and
// category stay on each row, whose queries filter by them.
class TrainStatDefinitionBase : public DefinitionBase, public IStringKeyDefinition {
public:
    // The price row of an upgrade is this id plus the stat's current level.
    std::int32_t BaseUpgradeIdRaw = 0;
    std::int32_t UpgradesBasic = 0;
    std::int32_t UpgradesAdvanced = 0;
    std::int32_t FuelEfficiencyBase = 0;
    std::int32_t FuelEfficiencyGrowth = 0;
    std::int32_t DurabilityBase = 0;
    std::int32_t DurabilityGrowth = 0;
    std::int32_t SpeedBase = 0;
    std::int32_t SpeedGrowth = 0;

    const Game::Model::Identifiers::LocomotiveUpgradePriceId& BaseUpgradeId() const;

protected:
    // The columns of a stat table, its main stat's two after the upgrade counts.
    template <class Row>
    static constexpr auto StatColumns(std::string_view mainBaseName, std::int32_t Row::*mainBase,
                                      std::string_view mainGrowthName, std::int32_t Row::*mainGrowth) {
        return std::tuple{PrimaryKeyColumn("id", &Row::IdRaw),
                          MapColumn("era_id", &Row::EraIdRaw),
                          MapColumn("category", &Row::Category),
                          MapColumn("base_upgrade_id", &Row::BaseUpgradeIdRaw),
                          MapColumn("upgrades_basic", &Row::UpgradesBasic),
                          MapColumn("upgrades_advanced", &Row::UpgradesAdvanced),
                          MapColumn(mainBaseName, mainBase),
                          MapColumn(mainGrowthName, mainGrowth),
                          MapColumn("fuel_efficiency_base", &Row::FuelEfficiencyBase),
                          MapColumn("fuel_efficiency_growth", &Row::FuelEfficiencyGrowth),
                          MapColumn("durability_base", &Row::DurabilityBase),
                          MapColumn("durability_growth", &Row::DurabilityGrowth),
                          MapColumn("speed_base", &Row::SpeedBase),
                          MapColumn("speed_growth", &Row::SpeedGrowth)};
    }

    std::int32_t MaxLevel() const;
    // The main stat after the basic upgrades, or after the basic and advanced ones.
    std::int32_t MaxMainStat(std::int32_t base, std::int32_t growth, bool advanced) const;
    std::int32_t MaxDurability() const;
    std::int32_t MaxSpeed() const;
    std::int32_t MaxFuelEfficiency() const;

private:
    mutable std::optional<Game::Model::Identifiers::LocomotiveUpgradePriceId> _baseUpgradeId;
};

class LocomotiveStatDefinition final : public TrainStatDefinitionBase {
public:
    QUARROWE_TYPE_NAME(LocomotiveStatDefinition, "Definitions.LocomotiveStatDefinition");
    static constexpr std::string_view TableName = "locomotive_stat";
    static constexpr auto Columns() {
        return StatColumns<LocomotiveStatDefinition>("power_base", &LocomotiveStatDefinition::PowerBase, "power_growth",
                                                     &LocomotiveStatDefinition::PowerGrowth);
    }

    std::string IdRaw;
    std::string EraIdRaw;
    // A locomotive reward carries its category as the reward item's amount.
    std::int32_t Category = 0;
    std::int32_t PowerBase = 0;
    std::int32_t PowerGrowth = 0;

    const Game::Model::Identifiers::LocomotiveStatId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    std::string Key() const override { return IdRaw; }

    std::int32_t GetLocomotiveMaxLevel() const { return MaxLevel(); }
    std::int32_t GetLocomotiveMaxPowerBasic() const { return MaxMainStat(PowerBase, PowerGrowth, false); }
    std::int32_t GetLocomotiveMaxPowerAdvanced() const { return MaxMainStat(PowerBase, PowerGrowth, true); }
    std::int32_t GetLocomotiveMaxDurability() const { return MaxDurability(); }
    std::int32_t GetLocomotiveMaxSpeed() const { return MaxSpeed(); }
    std::int32_t GetLocomotiveMaxFuelEfficiency() const { return MaxFuelEfficiency(); }

private:
    mutable std::optional<Game::Model::Identifiers::LocomotiveStatId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

// Capacity takes the place of power, both as a stat and as the one with advanced upgrades.
class PassengerTrainStatDefinition final : public TrainStatDefinitionBase {
public:
    QUARROWE_TYPE_NAME(PassengerTrainStatDefinition, "Definitions.PassengerTrainStatDefinition");
    static constexpr std::string_view TableName = "passenger_train_stat";
    static constexpr auto Columns() {
        return StatColumns<PassengerTrainStatDefinition>("capacity_base", &PassengerTrainStatDefinition::CapacityBase,
                                                         "capacity_growth",
                                                         &PassengerTrainStatDefinition::CapacityGrowth);
    }

    std::string IdRaw;
    std::string EraIdRaw;
    std::int32_t Category = 0;
    std::int32_t CapacityBase = 0;
    std::int32_t CapacityGrowth = 0;

    const Game::Model::Identifiers::PassengerTrainStatId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    std::string Key() const override { return IdRaw; }

    std::int32_t GetTrainMaxLevel() const { return MaxLevel(); }
    std::int32_t GetTrainMaxCapacityBasic() const { return MaxMainStat(CapacityBase, CapacityGrowth, false); }
    std::int32_t GetTrainMaxCapacityAdvanced() const { return MaxMainStat(CapacityBase, CapacityGrowth, true); }
    std::int32_t GetTrainMaxDurability() const { return MaxDurability(); }
    std::int32_t GetTrainMaxSpeed() const { return MaxSpeed(); }
    std::int32_t GetTrainMaxFuelEfficiency() const { return MaxFuelEfficiency(); }

private:
    mutable std::optional<Game::Model::Identifiers::PassengerTrainStatId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

} // namespace Definitions
