/*
 * Holds one notification row: its texts, its timing and the flags that steer scheduling. Loading
 * fills the public members through Columns(), and the two key lists are split from their raw text
 * at the first read. The row only carries data; it neither picks a text nor applies a flag itself.
 */
#pragma once
// A row of the table "notification": a local notification the notification service schedules.
// Minutes are whole minutes; alternative title and text keys are picked from at random.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

class NotificationDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(NotificationDefinition, "Definitions.NotificationDefinition");
    // Names the table that the column list below belongs to; both must follow the table's own
    // spelling.
    static constexpr std::string_view TableName = "notification";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &NotificationDefinition::Id),
                          MapColumn("priority", &NotificationDefinition::Priority),
                          MapColumn("category", &NotificationDefinition::Category),
                          MapColumn("title_loca_keys", &NotificationDefinition::TitleLocaKeysRaw),
                          MapColumn("text_loca_keys", &NotificationDefinition::TextLocaKeysRaw),
                          MapColumn("profile", &NotificationDefinition::Profile),
                          MapColumn("data", &NotificationDefinition::RawData),
                          MapColumn("time_from_pla", &NotificationDefinition::TimeFromPlayerLastAction),
                          MapColumn("repeat_interval", &NotificationDefinition::RepeatInterval),
                          MapColumn("enabled", &NotificationDefinition::Enabled),
                          MapColumn("show_once", &NotificationDefinition::ShowOnce),
                          MapColumn("show_at_night", &NotificationDefinition::ShowAtNight),
                          MapColumn("show_badge", &NotificationDefinition::ShowBadge),
                          MapColumn("always_scheduled", &NotificationDefinition::AlwaysScheduled)};
    }

    std::int32_t Id = 0;
    std::int32_t Priority = 0;
    // Used only when the player's notification-category setting is at least this.
    std::int32_t Category = 0;
    // Alternative title keys joined by ";". A single key needs no separator and gives a list of
    // one.
    std::string TitleLocaKeysRaw;
    std::string TextLocaKeysRaw;
    std::string Profile;
    std::string RawData;
    // Loaded from the column "time_from_pla", whose short name differs from the member, so search
    // for both when changing it.
    std::int32_t TimeFromPlayerLastAction = 0;
    std::int32_t RepeatInterval = 0;
    // The flags start as false, so a row built in code is disabled until Enabled is set.
    bool Enabled = false;
    bool ShowOnce = false;
    bool ShowAtNight = false;
    bool ShowBadge = false;
    bool AlwaysScheduled = false;

    // Empty for an empty column.
    const std::vector<std::string>& TitleLocaKeys() const {
        // Parsed once per row object; a later change to the raw text is not picked up.
        if (!_titleLocaKeys) _titleLocaKeys = DefinitionUtils::ParseStrings(TitleLocaKeysRaw, ';');
        return *_titleLocaKeys;
    }
    // Split and cached apart from the titles. Nothing here ties the lists together, so their
    // lengths may differ and an index into one need not be valid in the other.
    const std::vector<std::string>& TextLocaKeys() const {
        if (!_textLocaKeys) _textLocaKeys = DefinitionUtils::ParseStrings(TextLocaKeysRaw, ';');
        return *_textLocaKeys;
    }
    // Returns the column text as it stands, without parsing or caching, so unlike the lists it
    // does follow a change to RawData.
    const std::string& Data() const { return RawData; }

    std::int32_t Key() const override { return Id; }

private:
    // Unset means not split yet; a set but empty list is a finished result.
    mutable std::optional<std::vector<std::string>> _titleLocaKeys;
    mutable std::optional<std::vector<std::string>> _textLocaKeys;
};

} // namespace Definitions
