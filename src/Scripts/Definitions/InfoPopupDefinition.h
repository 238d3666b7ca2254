#pragma once
// A row of the table "info_popup": a multi-page info popup, one localization key and one picture
// per page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class InfoPopupDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(InfoPopupDefinition, "Definitions.InfoPopupDefinition");
    static constexpr std::string_view TableName = "info_popup";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &InfoPopupDefinition::Id),
                          MapColumn("header_loca_key", &InfoPopupDefinition::HeaderLocaKey),
                          MapColumn("body_loca_keys", &InfoPopupDefinition::BodyLocaKeysRaw),
                          MapColumn("body_sprite_ids", &InfoPopupDefinition::BodySpriteIdsRaw),
                          MapColumn("icon_sprite_ids", &InfoPopupDefinition::IconSpriteIdsRaw),
                          MapColumn("enabled", &InfoPopupDefinition::Enabled)};
    }

    std::int32_t Id = 0;
    std::string HeaderLocaKey;
    std::string BodyLocaKeysRaw;
    std::string BodySpriteIdsRaw;
    std::string IconSpriteIdsRaw;
    bool Enabled = false;

    // Split on ";" with empty entries kept; an empty text is one empty entry (one page).
    const std::vector<std::string>& BodyLocaKeys() const;
    const std::vector<std::string>& BodySpriteIds() const;
    const std::vector<std::string>& IconSpriteIds() const;

    std::int32_t Key() const override { return Id; }

private:
    mutable std::optional<std::vector<std::string>> _bodyLocaKeys;
    mutable std::optional<std::vector<std::string>> _bodySpriteIds;
    mutable std::optional<std::vector<std::string>> _iconSpriteIds;
};

class InfoPopupDefinitionExtension {
public:
    InfoPopupDefinitionExtension() = delete;
    // The number of pages.
    static std::int32_t PanelsCount(const InfoPopupDefinition& definition) {
        return static_cast<std::int32_t>(definition.BodyLocaKeys().size());
    }
};

} // namespace Definitions
