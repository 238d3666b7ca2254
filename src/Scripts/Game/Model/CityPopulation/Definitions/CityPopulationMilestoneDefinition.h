/*
 * Binds one table row to plain integer fields and offers its key in two forms. Columns() pairs the
 * column names with member pointers, so the loading code can fill the fields without knowing this
 * class. Key() then gives the raw integer for lookup by single key, while Id() wraps the same
 * number in the typed identifier.
 */
#pragma once
// A row of "city_population_milestone": a band of city population, both ends included, and the
// passengers per hour the station regenerates in it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class CityPopulationMilestoneDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CityPopulationMilestoneDefinition,
                       "Game.Model.CityPopulation.Definitions.CityPopulationMilestoneDefinition");
    static constexpr std::string_view TableName = "city_population_milestone";
    // The text is the column's name in the table and the pointer is where its value lands; a new
    // field stays at 0 until it has an entry here.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CityPopulationMilestoneDefinition::IdRaw),
                          MapColumn("from_population", &CityPopulationMilestoneDefinition::FromPopulation),
                          MapColumn("to_population", &CityPopulationMilestoneDefinition::ToPopulation),
                          MapColumn("passengers_per_hour", &CityPopulationMilestoneDefinition::PassengersPerHour)};
    }

    std::int32_t IdRaw = 0;
    std::int32_t FromPopulation = 0;
    std::int32_t ToPopulation = 0;
    std::int32_t PassengersPerHour = 0;

    Game::Model::Identifiers::CityPopulationMilestoneId Id() const {
        return Game::Model::Identifiers::CityPopulationMilestoneId(IdRaw);
    }
    std::int32_t Key() const override { return IdRaw; }
};

} // namespace Definitions
