#pragma once
// A row of the table "consumable": a consumable and the material it is. The reward scaling looks
// rows up by a material id used as the key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class GameDefinitions;

class ConsumableDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(ConsumableDefinition, "Definitions.ConsumableDefinition");
    static constexpr std::string_view TableName = "consumable";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &ConsumableDefinition::IdRaw),
                          MapColumn("material_id", &ConsumableDefinition::MaterialIdRaw),
                          MapColumn("type", &ConsumableDefinition::TypeRaw),
                          MapColumn("amount", &ConsumableDefinition::Amount)};
    }

    std::string IdRaw;
    std::optional<std::string> MaterialIdRaw;
    std::string TypeRaw;
    std::int32_t Amount = 0;

    const Game::Model::Identifiers::ConsumableId& Id() const;
    // None when the column is NULL.
    const Game::Model::Identifiers::MaterialId& MaterialId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::ConsumableId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _materialId;
};

class ConsumableDefinitionExtension {
public:
    ConsumableDefinitionExtension() = delete;
    // The first row whose material is that id; a row without a material never matches.
    static std::shared_ptr<const ConsumableDefinition> GetConsumableDefinitionByMaterialId(
        GameDefinitions& definitions, const Game::Model::Identifiers::MaterialId& materialId);
};

} // namespace Definitions
