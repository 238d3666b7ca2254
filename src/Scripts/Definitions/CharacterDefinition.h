/*
 * Maps four text columns to members and builds the typed id from the primary key on first use.
 * Key() returns the same text that the id is built from, so a lookup by either form must use
 * identical text.
 */
#pragma once
// A row of the table "character": a speaking character of dialogues and prompts.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class CharacterDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CharacterDefinition, "Definitions.CharacterDefinition");
    static constexpr std::string_view TableName = "character";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CharacterDefinition::IdRaw),
                          MapColumn("asset_name", &CharacterDefinition::AssetName),
                          MapColumn("name_loca_key", &CharacterDefinition::NameLocaKey),
                          MapColumn("reflection_probe", &CharacterDefinition::ReflectionProbe)};
    }

    std::string IdRaw;
    std::string AssetName;
    std::string NameLocaKey;
    // The lighting setup the character is rendered with.
    std::string ReflectionProbe;

    // The reference points into the row's own cache, so it must not be used after the row is gone.
    const Game::Model::Identifiers::CharacterId& Id() const {
        if (!_id) _id = Game::Model::Identifiers::CharacterId(IdRaw);
        return *_id;
    }

    std::string Key() const override { return IdRaw; }

private:
    // Mutable so that the const Id() can fill it; empty until the first call.
    mutable std::optional<Game::Model::Identifiers::CharacterId> _id;
};

} // namespace Definitions
