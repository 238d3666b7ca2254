/*
 * Describes one row of the ambient car table: Columns ties the column names to the fields, and the
 * typed id is derived from the raw id text on demand.
 */
#pragma once
// A row of "car": an ambient car's template and its relative chance among all cars.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class CarDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CarDefinition, "Game.Model.Car.Definitions.CarDefinition");
    static constexpr std::string_view TableName = "car";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CarDefinition::IdRaw),
                          MapColumn("asset_name", &CarDefinition::AssetName),
                          MapColumn("spawn_weight", &CarDefinition::SpawnWeight)};
    }

    std::string IdRaw;
    std::string AssetName;
    float SpawnWeight = 0.0f;

    const Game::Model::Identifiers::CarId& Id() const {
        // Built on the first call and then kept, so IdRaw must be filled before Id() is called; a
        // later change to it would not reach the typed id.
        if (!_id) _id = Game::Model::Identifiers::CarId(IdRaw);
        return *_id;
    }
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CarId> _id;
};

} // namespace Definitions
