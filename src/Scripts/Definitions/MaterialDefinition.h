#pragma once
// A row of the table "material": the columns the game model core and the presentation read. The
// production economy adds its own (type, gem price) when it is built.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Definitions {

// What a tap on the material's icon opens.
enum class MaterialPopupAction : int { no_action = 0, material_popup = 1, market = 2 };
SYSTEM_ENUM(MaterialPopupAction, no_action, material_popup, market)

class MaterialDefinition final : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(MaterialDefinition, "Definitions.MaterialDefinition");
    static constexpr std::string_view TableName = "material";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MaterialDefinition::IdRaw),
                          MapColumn("name_loca_key", &MaterialDefinition::NameLocaKey),
                          MapColumn("description_loca_key", &MaterialDefinition::DescriptionLocaKey),
                          MapColumn("sprite_id", &MaterialDefinition::SpriteId),
                          MapColumn("scale_type", &MaterialDefinition::ScaleTypeIdRaw),
                          MapColumn("hidden", &MaterialDefinition::Hidden),
                          MapColumn("era_id", &MaterialDefinition::EraIdRaw),
                          MapColumn("max_gem_price", &MaterialDefinition::MaxGemPrice),
                          MapColumn("event_id", &MaterialDefinition::EventIdRaw),
                          MapColumn("tags", &MaterialDefinition::TagsRaw),
                          MapColumn("unlock_by_keys", &MaterialDefinition::UnlockByKeysRaw),
                          MapColumn("popup_action", &MaterialDefinition::PopupActionRaw)};
    }

    std::string IdRaw;
    std::string NameLocaKey;
    std::string DescriptionLocaKey;
    std::string SpriteId;
    std::string ScaleTypeIdRaw;
    bool Hidden = false;
    std::string EraIdRaw;
    std::int32_t MaxGemPrice = 0;
    std::string EventIdRaw;
    std::string TagsRaw;
    std::string UnlockByKeysRaw;
    std::string PopupActionRaw;

    const Game::Model::Identifiers::MaterialId& Id() const;
    // Absent when the column is empty.
    const Game::Model::Identifiers::ScaleTypeId& ScaleTypeId() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Absent when the column is empty (the material belongs to no event).
    const Game::Model::Identifiers::EventId& EventId() const;
    const std::vector<std::string>& Tags() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    // The column read as a member name (exact case); any other text, the empty one too, is market.
    MaterialPopupAction PopupAction() const;

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return SpriteId; }

private:
    mutable std::optional<Game::Model::Identifiers::MaterialId> _id;
    mutable std::optional<Game::Model::Identifiers::ScaleTypeId> _scaleTypeId;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::EventId> _eventId;
    mutable std::optional<std::vector<std::string>> _tags;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

} // namespace Definitions
