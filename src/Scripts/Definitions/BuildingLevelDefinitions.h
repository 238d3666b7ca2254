#pragma once
// The level rows of the trainyard buildings that follow the upgrade pattern with an int level key:
// the row of level N holds the price, era-year requirements and duration of the upgrade from N - 1
// to N. Prices and era-year ids are parsed on first use and kept on the row.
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

// What every level row of these buildings holds: the level, the upgrade's duration, prices and
// era-year requirements (its gem upgrade's too) and the building's look.
class BuildingLevelDefinitionBase : public DefinitionBase, public ISingleKeyDefinition {
public:
    std::int32_t Level = 0;
    // Seconds.
    std::int32_t UpgradeDuration = 0;
    std::string RequiredEraYearRaw;
    std::string PricesJson;
    std::string GemPricesJson;
    std::string GemRequiredEraYearRaw;
    std::int32_t BuildingVisualIndex = 0;

    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYear() const;
    // An empty column is a price without items.
    const Game::Model::ValueObjects::IPrice& UpgradePrice() const;
    const Game::Model::ValueObjects::IPrice& GemPrice() const;

    std::int32_t Key() const override { return Level; }

private:
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _upgradePrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
};

// A level row whose level is also a typed id.
template <class LevelIdType>
class BuildingLevelDefinitionWithId : public BuildingLevelDefinitionBase {
public:
    const LevelIdType& LevelId() const {
        if (!_levelId) _levelId = LevelIdType(Level);
        return *_levelId;
    }

private:
    mutable std::optional<LevelIdType> _levelId;
};

class WarehouseLevelDefinition final
    : public BuildingLevelDefinitionWithId<Game::Model::Identifiers::WarehouseLevelId> {
public:
    QUARROWE_TYPE_NAME(WarehouseLevelDefinition, "Definitions.WarehouseLevelDefinition");
    static constexpr std::string_view TableName = "warehouse_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &WarehouseLevelDefinition::Level),
                          MapColumn("capacity", &WarehouseLevelDefinition::Capacity),
                          MapColumn("upgrade_cooldown", &WarehouseLevelDefinition::UpgradeDuration),
                          MapColumn("req_era_year", &WarehouseLevelDefinition::RequiredEraYearRaw),
                          MapColumn("price", &WarehouseLevelDefinition::PricesJson),
                          MapColumn("gem_price", &WarehouseLevelDefinition::GemPricesJson),
                          MapColumn("building_visual_index", &WarehouseLevelDefinition::BuildingVisualIndex),
                          MapColumn("rails_count", &WarehouseLevelDefinition::RailsCount),
                          MapColumn("gem_req_era_year", &WarehouseLevelDefinition::GemRequiredEraYearRaw)};
    }

    // Room for the materials that count against the storage limit.
    std::int32_t Capacity = 0;
    std::int32_t RailsCount = 0;
};

class LocomotiveDepotLevelDefinition final : public BuildingLevelDefinitionBase {
public:
    QUARROWE_TYPE_NAME(LocomotiveDepotLevelDefinition, "Definitions.LocomotiveDepotLevelDefinition");
    static constexpr std::string_view TableName = "locomotive_depot_level";
    static constexpr auto Columns() {
        return std::tuple{
            PrimaryKeyColumn("level", &LocomotiveDepotLevelDefinition::Level),
            MapColumn("regenerated_durability_per_hour", &LocomotiveDepotLevelDefinition::RegeneratedDurabilityPerHour),
            MapColumn("upgrade_cooldown", &LocomotiveDepotLevelDefinition::UpgradeDuration),
            MapColumn("req_era_year", &LocomotiveDepotLevelDefinition::RequiredEraYearRaw),
            MapColumn("price", &LocomotiveDepotLevelDefinition::PricesJson),
            MapColumn("gem_req_era_year", &LocomotiveDepotLevelDefinition::GemRequiredEraYearRaw),
            MapColumn("gem_price", &LocomotiveDepotLevelDefinition::GemPricesJson),
            MapColumn("rails_count", &LocomotiveDepotLevelDefinition::RailsCount),
            MapColumn("building_visual_index", &LocomotiveDepotLevelDefinition::BuildingVisualIndex),
            MapColumn("rails_visual_index", &LocomotiveDepotLevelDefinition::RailsVisualIndex)};
    }

    // Durability points a vehicle regains per hour at this level.
    std::int32_t RegeneratedDurabilityPerHour = 0;
    std::int32_t RailsCount = 0;
    std::int32_t RailsVisualIndex = 0;

    // 3600 / RegeneratedDurabilityPerHour in single precision, computed once; infinite for a rate of 0.
    float GetSecondsToGenerateOneDurability() const;

private:
    mutable std::optional<float> _secondsToGenerateOneDurability;
};

class CargoCraneLevelDefinition final
    : public BuildingLevelDefinitionWithId<Game::Model::Identifiers::CargoCraneLevelId> {
public:
    QUARROWE_TYPE_NAME(CargoCraneLevelDefinition, "Definitions.CargoCraneLevelDefinition");
    static constexpr std::string_view TableName = "cargo_crane_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &CargoCraneLevelDefinition::Level),
                          MapColumn("upgrade_cooldown", &CargoCraneLevelDefinition::UpgradeDuration),
                          MapColumn("unload_rails_count", &CargoCraneLevelDefinition::UnloadRailsCount),
                          MapColumn("rails_count", &CargoCraneLevelDefinition::MainRailsCount),
                          MapColumn("unloaded_wagons_count_per_hundred_seconds",
                                    &CargoCraneLevelDefinition::UnloadedWagonsCountPerHundredSeconds),
                          MapColumn("price", &CargoCraneLevelDefinition::PricesJson),
                          MapColumn("req_era_year", &CargoCraneLevelDefinition::RequiredEraYearRaw),
                          MapColumn("gem_price", &CargoCraneLevelDefinition::GemPricesJson),
                          MapColumn("gem_req_era_year", &CargoCraneLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("building_visual_index", &CargoCraneLevelDefinition::BuildingVisualIndex),
                          MapColumn("rails_visual_index", &CargoCraneLevelDefinition::RailsVisualIndex),
                          MapColumn("peron_length", &CargoCraneLevelDefinition::PeronLength)};
    }

    // Crane rails at this level.
    std::int32_t UnloadRailsCount = 0;
    // Main (offer) rails of the trainyard unlocked at this level.
    std::int32_t MainRailsCount = 0;
    // The crane's speed: wagons handled per 100 seconds.
    std::int32_t UnloadedWagonsCountPerHundredSeconds = 0;
    std::int32_t RailsVisualIndex = 0;
    // Usable length of the loading platform, in world units.
    float PeronLength = 0;
};

class FuelStationLevelDefinition final
    : public BuildingLevelDefinitionWithId<Game::Model::Identifiers::FuelStationLevelId> {
public:
    QUARROWE_TYPE_NAME(FuelStationLevelDefinition, "Definitions.FuelStationLevelDefinition");
    static constexpr std::string_view TableName = "fuel_station_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &FuelStationLevelDefinition::Level),
                          MapColumn("capacity", &FuelStationLevelDefinition::Capacity),
                          MapColumn("fuel_regen_interval", &FuelStationLevelDefinition::FuelRegenInterval),
                          MapColumn("fuel_regen_amount", &FuelStationLevelDefinition::FuelRegenAmount),
                          MapColumn("warehouse_limit", &FuelStationLevelDefinition::WarehouseLimit),
                          MapColumn("upgrade_cooldown", &FuelStationLevelDefinition::UpgradeDuration),
                          MapColumn("req_era_year", &FuelStationLevelDefinition::RequiredEraYearRaw),
                          MapColumn("price", &FuelStationLevelDefinition::PricesJson),
                          MapColumn("gem_price", &FuelStationLevelDefinition::GemPricesJson),
                          MapColumn("gem_req_era_year", &FuelStationLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("building_visual_index", &FuelStationLevelDefinition::BuildingVisualIndex),
                          MapColumn("fuel_locomotive_id", &FuelStationLevelDefinition::FuelLocomotiveId),
                          MapColumn("fuel_wagon_id", &FuelStationLevelDefinition::FuelWagonId),
                          MapColumn("fuel_wagon_amount", &FuelStationLevelDefinition::FuelWagonAmount)};
    }

    // Station capacity before boosts.
    std::int32_t Capacity = 0;
    // Seconds between refuel cycles.
    std::int32_t FuelRegenInterval = 0;
    // Fuel added per cycle; also the fuel one wagon of the fuel train stands for.
    std::int32_t FuelRegenAmount = 0;
    // Most fuel the warehouse may receive from the station, before boosts.
    std::int32_t WarehouseLimit = 0;
    // The trainyard fuel train's locomotive and wagon definitions.
    std::string FuelLocomotiveId;
    std::string FuelWagonId;
    // Read into the row; the wagon count comes from the station's content instead.
    std::int32_t FuelWagonAmount = 0;
};

} // namespace Definitions
