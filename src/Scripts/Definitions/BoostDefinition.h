#pragma once
// A row of the table "boost": a timed change of the numbers of one category, by addition or by a
// percentage, for the targets its filter names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Boost/Definitions/BoostAffected.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Definitions {

class GameDefinitions;

enum class BoostOperation : int { addition = 0, multiply = 1 };
SYSTEM_ENUM(BoostOperation, addition, multiply)

class BoostDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(BoostDefinition, "Definitions.BoostDefinition");
    static constexpr std::string_view TableName = "boost";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &BoostDefinition::IdRaw),
                          MapColumn("category", &BoostDefinition::Category),
                          MapColumn("operation", &BoostDefinition::OperationRaw),
                          MapColumn("sprite_id", &BoostDefinition::SpriteId),
                          MapColumn("value", &BoostDefinition::Value),
                          MapColumn("affected", &BoostDefinition::AffectedIdsRaw)};
    }

    std::string IdRaw;
    std::string Category;
    std::string OperationRaw;
    std::string SpriteId;
    float Value = 0.0f;
    std::string AffectedIdsRaw;

    const Game::Model::Identifiers::BoostId& Id() const {
        if (!_id) _id = Game::Model::Identifiers::BoostId(IdRaw);
        return *_id;
    }
    // By member name, ignoring case; a text that names no member fails as EnumUtils.ToEnum does.
    BoostOperation Operation() const;
    // The filter of the column; an empty column is a filter of no type, which matches nothing.
    const Game::Model::Boost::BoostAffected& AffectedIds() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::BoostId> _id;
    mutable std::optional<BoostOperation> _operation;
    mutable std::optional<Game::Model::Boost::BoostAffected> _affectedIds;
};

struct BoostDefinitionExtension {
    BoostDefinitionExtension() = delete;
    // The first row of that category; none when there is none.
    static std::shared_ptr<const BoostDefinition> GetBoostDefinitionByCategory(GameDefinitions& definitions,
                                                                               std::string_view boostCategory);
};

} // namespace Definitions
