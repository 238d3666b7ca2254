/*
 * Maps an id column and a name key column onto string members, and offers the id both as raw text,
 * which is the row's key, and as a typed id.
 */
#pragma once
// A row of "train_yard_building": the display name of one trainyard building.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class TrainYardBuildingDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(TrainYardBuildingDefinition, "Definitions.TrainYardBuildingDefinition");
    static constexpr std::string_view TableName = "train_yard_building";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &TrainYardBuildingDefinition::IdRaw),
                          MapColumn("name_loca_key", &TrainYardBuildingDefinition::NameLocaKey)};
    }

    std::string IdRaw;
    // A key for looking up the name, not the text to display.
    std::string NameLocaKey;

    // Works from IdRaw, which must therefore be loaded before the first call.
    const Game::Model::Identifiers::TrainYardBuildingId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }

    std::string Key() const override { return IdRaw; }

private:
    // Mutable so that the const Id() can fill it.
    mutable std::optional<Game::Model::Identifiers::TrainYardBuildingId> _id;
};

} // namespace Definitions
