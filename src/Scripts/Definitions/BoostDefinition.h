#pragma once
// A row of the table "boost": the columns the presentation reads (its category and icon). The
// production economy adds its own (operation, value, affected) when it is built.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class BoostDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(BoostDefinition, "Definitions.BoostDefinition");
    static constexpr std::string_view TableName = "boost";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &BoostDefinition::IdRaw),
                          MapColumn("category", &BoostDefinition::Category),
                          MapColumn("sprite_id", &BoostDefinition::SpriteId)};
    }

    std::string IdRaw;
    std::string Category;
    std::string SpriteId;

    const Game::Model::Identifiers::BoostId& Id() const {
        if (!_id) _id = Game::Model::Identifiers::BoostId(IdRaw);
        return *_id;
    }
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::BoostId> _id;
};

} // namespace Definitions
