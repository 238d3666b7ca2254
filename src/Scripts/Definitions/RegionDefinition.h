#pragma once
// A row of the table "region": the columns the region model and the unlock engine read.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class RegionDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(RegionDefinition, "Definitions.RegionDefinition");
    static constexpr std::string_view TableName = "region";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &RegionDefinition::IdRaw),
                          MapColumn("era_id", &RegionDefinition::EraIdRaw),
                          MapColumn("unlock_by_keys", &RegionDefinition::UnlockByKeysRaw),
                          MapColumn("rewards", &RegionDefinition::RewardJson),
                          MapColumn("has_graphics", &RegionDefinition::HasGraphicsRaw),
                          MapColumn("name_loca_key", &RegionDefinition::NameLocaKey),
                          MapColumn("sprite_id", &RegionDefinition::SpriteId)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    std::string UnlockByKeysRaw;
    std::string RewardJson;
    std::string HasGraphicsRaw;
    std::string NameLocaKey;
    std::string SpriteId;

    const Game::Model::Identifiers::RegionId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    // None when the column is empty; a malformed list throws the JSON reader's error.
    const std::optional<Game::Model::ValueObjects::ItemCollectionVO>& Reward() const;
    // The region has a scene of its own to show: exactly the text "1".
    bool HasGraphics() const { return HasGraphicsRaw == "1"; }
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::RegionId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<std::optional<Game::Model::ValueObjects::ItemCollectionVO>> _reward;
};

} // namespace Definitions
