/*
 * Describes one station level and the two sets of upgrade terms stored with it, each made of a
 * price and an era year. Columns() links the table to the public members, and the getters turn the
 * text members into typed values that are cached in the row. The level number is both the primary
 * key and the source of the typed level id.
 */
#pragma once
// A row of "passenger_station_level": one level of the passenger station, with its rails, its
// unloading speed, its passenger capacity and the timed upgrade to it.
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

// The row holds values only; whether an upgrade is affordable or its era year reached is not
// decided here.
class PassengerStationLevelDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerStationLevelDefinition, "Definitions.PassengerStationLevelDefinition");
    static constexpr std::string_view TableName = "passenger_station_level";
    // Some members are named differently from their columns, such as UpgradeDuration for
    // "upgrade_cooldown", so renaming one side does not rename the other.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &PassengerStationLevelDefinition::Level),
                          MapColumn("unload_rails_count", &PassengerStationLevelDefinition::UnloadRailsCount),
                          MapColumn("unloaded_passengers_count_per_hundred_seconds",
                                    &PassengerStationLevelDefinition::UnloadedPassengersPer100Seconds),
                          MapColumn("capacity", &PassengerStationLevelDefinition::Capacity),
                          MapColumn("warehouse_limit", &PassengerStationLevelDefinition::WarehouseLimit),
                          MapColumn("upgrade_cooldown", &PassengerStationLevelDefinition::UpgradeDuration),
                          MapColumn("price", &PassengerStationLevelDefinition::PricesJson),
                          MapColumn("req_era_year", &PassengerStationLevelDefinition::RequiredEraYearRaw),
                          MapColumn("gem_req_era_year", &PassengerStationLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("gem_price", &PassengerStationLevelDefinition::GemPricesJson),
                          MapColumn("building_visual_index", &PassengerStationLevelDefinition::BuildingVisualIndex),
                          MapColumn("rails_visual_index", &PassengerStationLevelDefinition::RailsVisualIndex)};
    }

    std::int32_t Level = 0;
    std::int32_t UnloadRailsCount = 0;
    // A rate per hundred seconds, which lets a whole number express fractions: 250 means 2.5
    // passengers per second. Divide by 100 only after multiplying by the time, or integer division
    // loses the fraction.
    std::int32_t UnloadedPassengersPer100Seconds = 0;
    std::int32_t Capacity = 0;
    std::int32_t WarehouseLimit = 0;
    std::int32_t UpgradeDuration = 0;
    std::string PricesJson;
    std::string RequiredEraYearRaw;
    // Separate from RequiredEraYearRaw, so the gem terms can ask for a different era year than the
    // normal ones.
    std::string GemRequiredEraYearRaw;
    std::string GemPricesJson;
    std::int32_t BuildingVisualIndex = 0;
    std::int32_t RailsVisualIndex = 0;

    // Built anew on each call and returned by value, so unlike the cached getters it always
    // reflects the current Level.
    Game::Model::Identifiers::PassengerStationLevelId LevelId() const {
        return Game::Model::Identifiers::PassengerStationLevelId(Level);
    }
    // Parsed once; an empty column is an empty price.
    const Game::Model::ValueObjects::IPrice& UpgradePrice() const;
    // Exposes the cached collection through the price interface; the reference is valid only while
    // this row lives.
    const Game::Model::ValueObjects::IPrice& GemPrice() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYear() const;

    std::int32_t Key() const override { return Level; }

private:
    // The caches hold the concrete collection, since an optional stores its value in place, while
    // the getters show it as IPrice.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _upgradePrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
};

} // namespace Definitions
