#pragma once
// A row of the table "supply_depot_level": one level of a supply depot, with its upgrade time,
// prices and era-year requirements. A level below 1 is a depot still to be built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class GameDefinitions;

class SupplyDepotLevelDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SupplyDepotLevelDefinition, "Definitions.SupplyDepotLevelDefinition");
    static constexpr std::string_view TableName = "supply_depot_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SupplyDepotLevelDefinition::IdRaw),
                          MapColumn("supply_depot_id", &SupplyDepotLevelDefinition::SupplyDepotIdRaw),
                          MapColumn("level", &SupplyDepotLevelDefinition::Level),
                          MapColumn("upgrade_cooldown", &SupplyDepotLevelDefinition::UpgradeDuration),
                          MapColumn("price", &SupplyDepotLevelDefinition::PricesJson),
                          MapColumn("req_player_level", &SupplyDepotLevelDefinition::RequiredPlayerLevelRaw),
                          MapColumn("req_era_year", &SupplyDepotLevelDefinition::RequiredEraYearRaw),
                          MapColumn("gem_price", &SupplyDepotLevelDefinition::GemPricesJson),
                          MapColumn("gem_req_player_level", &SupplyDepotLevelDefinition::GemRequiredPlayerLevelRaw),
                          MapColumn("gem_req_era_year", &SupplyDepotLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("building_visual_index", &SupplyDepotLevelDefinition::BuildingVisualIndex)};
    }

    std::string IdRaw;
    std::string SupplyDepotIdRaw;
    std::int32_t Level = 0;
    std::int32_t UpgradeDuration = 0;
    std::string PricesJson;
    std::string RequiredPlayerLevelRaw;
    std::string RequiredEraYearRaw;
    std::string GemPricesJson;
    std::string GemRequiredPlayerLevelRaw;
    std::string GemRequiredEraYearRaw;
    std::int32_t BuildingVisualIndex = 0;

    const Game::Model::Identifiers::SupplyDepotLevelId& Id() const;
    const Game::Model::Identifiers::SupplyDepotId& SupplyDepotId() const;
    // Parsed once; an empty column is an empty price.
    const Game::Model::ValueObjects::IPrice& UpgradePrice() const;
    const Game::Model::ValueObjects::IPrice& GemPrice() const;
    const Game::Model::Identifiers::EraYearId& RequiredPlayerLevel() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredPlayerLevel() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYear() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SupplyDepotLevelId> _id;
    mutable std::optional<Game::Model::Identifiers::SupplyDepotId> _supplyDepotId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _upgradePrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredPlayerLevel;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredPlayerLevel;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
};

class SupplyDepotLevelDefinitionExtension {
public:
    SupplyDepotLevelDefinitionExtension() = delete;
    // The first row of that depot with that level number; null when none.
    static std::shared_ptr<const SupplyDepotLevelDefinition> GetSupplyDepotLevelDefinition(
        GameDefinitions& definitions, const Game::Model::Identifiers::SupplyDepotId& supplyDepotId, std::int32_t level);
    // The row with the lowest level number of the whole table, whatever its depot (the first such row
    // in table order); null for an empty table.
    static std::shared_ptr<const SupplyDepotLevelDefinition> GetFirstSupplyDepotLevelDefinition(
        GameDefinitions& definitions);
};

} // namespace Definitions
