#pragma once
// A row of the table "ui_sprites": the sprite asset of a well-known UI sprite id, and the lookups
// by id, locomotive stat, engine type and wagon type.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"
#include "Scripts/Game/Model/ValueObjects/LocomotiveStats.h"
#include "System/Enum.h"

namespace Definitions {

class GameDefinitions;

class UISpriteDefinition final : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(UISpriteDefinition, "Definitions.UISpriteDefinition");
    static constexpr std::string_view TableName = "ui_sprites";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &UISpriteDefinition::IdRaw),
                          MapColumn("sprite_id", &UISpriteDefinition::AssetName)};
    }

    std::string IdRaw;
    std::string AssetName;

    const Game::Model::Identifiers::UISpriteId& Id() const {
        if (!_id) _id = Game::Model::Identifiers::UISpriteId(IdRaw);
        return *_id;
    }

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return AssetName; }

private:
    mutable std::optional<Game::Model::Identifiers::UISpriteId> _id;
};

using Game::Model::Trainyard::TrainEngineTypeEnum;
// The wagon categories; a "wagon_category" row's id names one.
enum class WagonCategoryTypeEnum : int {
    hopper = 0,
    flatcar = 1,
    boxcar = 2,
    tank_car = 3,
    livestock_car = 4,
    hopper_closed = 5,
    container_car = 6
};
SYSTEM_ENUM(WagonCategoryTypeEnum, hopper, flatcar, boxcar, tank_car, livestock_car, hopper_closed, container_car)

// A well-known id missing from the table is DefinitionNotFoundException; a value without a
// sprite gives none.
class UISpriteDefinitionExtension {
public:
    UISpriteDefinitionExtension() = delete;

    using Row = std::shared_ptr<const UISpriteDefinition>;

    static Row GetUISpriteDef(GameDefinitions& definitions, const Game::Model::Identifiers::UISpriteId& assetType);
    static Row GetUISpriteDef(GameDefinitions& definitions, const std::string& assetType);
    static Row GetUISpriteDefByStat(GameDefinitions& definitions, Game::Model::ValueObjects::LocomotiveStatEnum stat);
    static Row GetEngineTypeUISpriteDef(GameDefinitions& definitions, TrainEngineTypeEnum engineType);
    static Row GetWagonTypeUISpriteDef(GameDefinitions& definitions, WagonCategoryTypeEnum wagonType);
};

} // namespace Definitions
