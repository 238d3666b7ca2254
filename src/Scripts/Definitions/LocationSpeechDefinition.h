#pragma once
// Rows of the table "location_speech": one speech bubble of a speech group, with where and how its
// viewers show it and who speaks.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class GameDefinitions;

class LocationSpeechDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocationSpeechDefinition, "Definitions.LocationSpeechDefinition");
    static constexpr std::string_view TableName = "location_speech";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocationSpeechDefinition::IdRaw),
                          MapColumn("group_id", &LocationSpeechDefinition::GroupIdRaw),
                          MapColumn("position", &LocationSpeechDefinition::Position),
                          MapColumn("bubble_type", &LocationSpeechDefinition::BubbleType),
                          MapColumn("character_id", &LocationSpeechDefinition::CharacterIdRaw),
                          MapColumn("text_loca_key", &LocationSpeechDefinition::TextLocaKey),
                          MapColumn("character_speech", &LocationSpeechDefinition::CharacterAnimation)};
    }

    std::string IdRaw;
    std::string GroupIdRaw;
    // Placement and style as the bubble's viewers read them.
    std::string Position;
    std::string BubbleType;
    std::string CharacterIdRaw;
    std::string TextLocaKey;
    // The speaker's animation while the bubble shows.
    std::string CharacterAnimation;

    const Game::Model::Identifiers::LocationSpeechId& Id() const;
    const Game::Model::Identifiers::SpeechGroupId& GroupId() const;
    const Game::Model::Identifiers::CharacterId& CharacterId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::LocationSpeechId> _id;
    mutable std::optional<Game::Model::Identifiers::SpeechGroupId> _groupId;
    mutable std::optional<Game::Model::Identifiers::CharacterId> _characterId;
};

class LocationSpeechDefinitionExtension {
public:
    LocationSpeechDefinitionExtension() = delete;

    // The group's bubbles, new list, in ascending ordinal order of their id texts.
    static std::vector<std::shared_ptr<const LocationSpeechDefinition>> GetLocationSpeechDefinitions(
        GameDefinitions& definitions, const Game::Model::Identifiers::SpeechGroupId& groupId);
};

} // namespace Definitions
