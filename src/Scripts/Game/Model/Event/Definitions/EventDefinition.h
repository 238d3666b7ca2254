/*
 * Describes two definition tables as row types. In each, Columns ties the column names to the
 * members they fill, and Key returns the same string that is mapped as the primary key. Event rows
 * keep their ids as raw strings and offer typed ids through accessors backed by cache slots, while
 * poster rows use their plain string id directly.
 */
#pragma once
// Rows of "event" (a kind of live event with its picture and host) and "social_poster" (the
// social-media posters of the settings screen).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class EventDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EventDefinition, "Definitions.EventDefinition");
    static constexpr std::string_view TableName = "event";
    // The strings are the table's column names, so renaming a member is free but renaming a string
    // breaks the link to the data.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventDefinition::IdRaw),
                          MapColumn("sprite_id", &EventDefinition::SpriteId),
                          MapColumn("character_id", &EventDefinition::CharacterIdRaw)};
    }

    std::string IdRaw;
    std::string SpriteId;
    std::string CharacterIdRaw;

    // Goes through the slot _id, so treat the returned reference as living no longer than the row.
    const Game::Model::Identifiers::EventId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::CharacterId& CharacterId() const {
        return CachedColumns::CachedId(_characterId, CharacterIdRaw);
    }
    // A second name for sprite_id; the row has no separate preview picture.
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    // Mutable so that the const accessors can fill them. Each slot stands for one raw string,
    // which should therefore be final before the first read.
    mutable std::optional<Game::Model::Identifiers::EventId> _id;
    mutable std::optional<Game::Model::Identifiers::CharacterId> _characterId;
};

class SocialPosterDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SocialPosterDefinition, "Definitions.SocialPosterDefinition");
    static constexpr std::string_view TableName = "social_poster";
    // button_url is the one column whose name differs from its member, VisitUrl.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SocialPosterDefinition::Id),
                          MapColumn("sprite_id", &SocialPosterDefinition::SpriteId),
                          MapColumn("description_loca_key", &SocialPosterDefinition::DescriptionLocaKey),
                          MapColumn("title_loca_key", &SocialPosterDefinition::TitleLocaKey),
                          MapColumn("button_url", &SocialPosterDefinition::VisitUrl),
                          MapColumn("order", &SocialPosterDefinition::Order),
                          MapColumn("disabled", &SocialPosterDefinition::Disabled)};
    }

    std::string Id;
    std::string SpriteId;
    std::string DescriptionLocaKey;
    std::string TitleLocaKey;
    // Opened in the system browser by the poster's button.
    std::string VisitUrl;
    // The social tab sorts ascending.
    std::int32_t Order = 0;
    // The button is shown but not interactable.
    bool Disabled = false;

    std::string Key() const override { return Id; }
};

} // namespace Definitions
