/*
 * Ties each player level to its points, reward and era, with the level itself as primary key. A
 * reader fills the raw members through Columns(); Reward() and Era() convert two of them on first
 * use and hand out references into the row, so the raw texts must be loaded before either is
 * called.
 */
#pragma once
// A row of the table "player_level". The population, capacity and cost columns are carried only.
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

class PlayerLevelDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PlayerLevelDefinition, "Definitions.PlayerLevelDefinition");
    static constexpr std::string_view TableName = "player_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &PlayerLevelDefinition::Level),
                          MapColumn("min_level_point", &PlayerLevelDefinition::LevelPoints),
                          MapColumn("reward", &PlayerLevelDefinition::RewardJson),
                          MapColumn("era_id", &PlayerLevelDefinition::EraRaw),
                          MapColumn("population", &PlayerLevelDefinition::Population),
                          MapColumn("average_passenger_capacity", &PlayerLevelDefinition::AveragePassengerCapacity),
                          MapColumn("durability_cost_coef", &PlayerLevelDefinition::DurabilityCostCoef),
                          MapColumn("fuel_cost_coef", &PlayerLevelDefinition::FuelCostCoef)};
    }

    std::int32_t Level = 0;
    // Read from the column min_level_point, despite the shorter member name.
    std::int32_t LevelPoints = 0;
    std::string RewardJson;
    std::string EraRaw;
    std::int32_t Population = 0;
    std::int32_t AveragePassengerCapacity = 0;
    float DurabilityCostCoef = 0;
    float FuelCostCoef = 0;

    // Empty for an empty column; a malformed one throws the JSON reader's error.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // Wraps the stored text only; no era row is looked up here.
    const Game::Model::Identifiers::EraId& Era() const;

    // Lookup goes by level, not position: key 5 finds the row whose level column is 5, wherever it
    // stands in the table.
    std::int32_t Key() const override { return Level; }

private:
    // No value means not parsed yet; a level without a reward holds an empty collection instead.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<Game::Model::Identifiers::EraId> _era;
};

} // namespace Definitions
