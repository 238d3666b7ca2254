/*
 * Describes one unlock key row: the raw column text, the enum of content kinds, and typed getters
 * over both. The getters cache into mutable optionals, so the raw fields must be filled before the
 * first call.
 */
#pragma once
// A row of the table "unlock_key": a named token and the content it belongs to.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Definitions {

// Member names have to match the content_type texts, since ContentType() converts by name:
// "region" gives region, whose value is 7.
enum class UnlockKeyTypeEnum : int {
    era = 0,
    factory = 1,
    location = 2,
    disable_location = 3,
    material = 4,
    mega_job_locomotive = 5,
    mega_job_wagon = 6,
    region = 7,
    cargo_automation_line = 8,
    passenger_automation_line = 9,
    event_run = 10,
    supply_depot = 11,
};
// Repeats the member list for lookup by name; a member added above belongs here too.
SYSTEM_ENUM(UnlockKeyTypeEnum, era, factory, location, disable_location, material, mega_job_locomotive, mega_job_wagon,
            region, cargo_automation_line, passenger_automation_line, event_run, supply_depot)

class UnlockKeyDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(UnlockKeyDefinition, "Definitions.UnlockKeyDefinition");
    static constexpr std::string_view TableName = "unlock_key";
    // A function body sees the complete class, so it can point to fields declared further down.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &UnlockKeyDefinition::IdRaw),
                          MapColumn("name_loca_key", &UnlockKeyDefinition::NameLocaKey),
                          MapColumn("content_type", &UnlockKeyDefinition::ContentTypeRaw),
                          MapColumn("content_id", &UnlockKeyDefinition::ContentIdRaw)};
    }

    std::string IdRaw;
    std::string NameLocaKey;
    std::string ContentTypeRaw;
    // Plain text, with no typed getter here; ContentTypeRaw tells what kind of content it refers
    // to.
    std::string ContentIdRaw;

    const Game::Model::Identifiers::UnlockKeyId& Id() const;
    // By member name; System::Exception for a text that names no member.
    UnlockKeyTypeEnum ContentType() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::UnlockKeyId> _id;
    mutable std::optional<UnlockKeyTypeEnum> _contentType;
};

} // namespace Definitions
