#pragma once
// A row of the table "material": what the player counts (currencies, resources that take room in
// the warehouse, consumables), with its gem price; and the queries over the material tables.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Decimal.h"
#include "System/Enum.h"

namespace Definitions {

// What a tap on the material's icon opens.
enum class MaterialPopupAction : int { no_action = 0, material_popup = 1, market = 2 };
enum class MaterialTypeEnum : int { undefined = 0, currency = 1, resource = 2, consumable = 3 };
SYSTEM_ENUM(MaterialPopupAction, no_action, material_popup, market)
SYSTEM_ENUM(MaterialTypeEnum, undefined, currency, resource, consumable)

class MaterialDefinition final : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(MaterialDefinition, "Definitions.MaterialDefinition");
    static constexpr std::string_view TableName = "material";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MaterialDefinition::IdRaw),
                          MapColumn("type", &MaterialDefinition::TypeRaw),
                          MapColumn("name_loca_key", &MaterialDefinition::NameLocaKey),
                          MapColumn("description_loca_key", &MaterialDefinition::DescriptionLocaKey),
                          MapColumn("sprite_id", &MaterialDefinition::SpriteId),
                          MapColumn("scale_type", &MaterialDefinition::ScaleTypeIdRaw),
                          MapColumn("hidden", &MaterialDefinition::Hidden),
                          MapColumn("era_id", &MaterialDefinition::EraIdRaw),
                          MapColumn("gem_price", &MaterialDefinition::GemPrice),
                          MapColumn("max_gem_price", &MaterialDefinition::MaxGemPrice),
                          MapColumn("event_id", &MaterialDefinition::EventIdRaw),
                          MapColumn("tags", &MaterialDefinition::TagsRaw),
                          MapColumn("unlock_by_keys", &MaterialDefinition::UnlockByKeysRaw),
                          MapColumn("popup_action", &MaterialDefinition::PopupActionRaw)};
    }

    std::string IdRaw;
    std::string TypeRaw;
    std::string NameLocaKey;
    std::string DescriptionLocaKey;
    std::string SpriteId;
    std::string ScaleTypeIdRaw;
    bool Hidden = false;
    std::string EraIdRaw;
    // Gems per unit of a missing amount; 0: not for gems.
    System::Decimal GemPrice;
    // Cap of the gem price of a full purchase; below 1 no cap.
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
    // The column read as a member name, ignoring case, on every read; any other text, the empty
    // one too, is market.
    MaterialPopupAction PopupAction() const;
    // The type column by member name, ignoring case, kept once parsed (undefined is parsed again on
    // every read). An empty text or one that names no member fails as EnumUtils.ToEnum does.
    MaterialTypeEnum MaterialType() const;

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return SpriteId; }

private:
    mutable std::optional<Game::Model::Identifiers::MaterialId> _id;
    mutable std::optional<Game::Model::Identifiers::ScaleTypeId> _scaleTypeId;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::EventId> _eventId;
    mutable std::optional<std::vector<std::string>> _tags;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable MaterialTypeEnum _materialType = MaterialTypeEnum::undefined;
};

// A row of "warehouse_material_consumable": a material used up, one unit per use, for an amount of
// another.
class WarehouseMaterialConsumableDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WarehouseMaterialConsumableDefinition, "Definitions.WarehouseMaterialConsumableDefinition");
    static constexpr std::string_view TableName = "warehouse_material_consumable";
    static constexpr auto Columns() {
        return std::tuple{
            PrimaryKeyColumn("id", &WarehouseMaterialConsumableDefinition::IdRaw),
            MapColumn("material_id", &WarehouseMaterialConsumableDefinition::MaterialIdRaw),
            MapColumn("reward_material_id", &WarehouseMaterialConsumableDefinition::RewardMaterialIdRaw),
            MapColumn("reward_material_amount", &WarehouseMaterialConsumableDefinition::RewardMaterialAmount)};
    }

    std::string IdRaw;
    std::string MaterialIdRaw;
    std::string RewardMaterialIdRaw;
    std::int32_t RewardMaterialAmount = 0;

    const Game::Model::Identifiers::WarehouseMaterialConsumableId& Id() const;
    const Game::Model::Identifiers::MaterialId& MaterialId() const;
    const Game::Model::Identifiers::MaterialId& RewardMaterialId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::WarehouseMaterialConsumableId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _materialId;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _rewardMaterialId;
};

// A row of "money_reduction": from Milestone money held on, money rewards of the era lose the
// Reduction share.
class MoneyReductionDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MoneyReductionDefinition, "Definitions.MoneyReductionDefinition");
    static constexpr std::string_view TableName = "money_reduction";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MoneyReductionDefinition::IdRaw),
                          MapColumn("era_id", &MoneyReductionDefinition::EraIdRaw),
                          MapColumn("milestone", &MoneyReductionDefinition::Milestone),
                          MapColumn("reduction", &MoneyReductionDefinition::Reduction)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    std::int32_t Milestone = 0;
    float Reduction = 0.0f;

    const Game::Model::Identifiers::EraId& EraId() const;
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

// A row of "material_scale_coefficient": the factors of a material's rewards in an era.
class MaterialScaleDefinition final : public DefinitionBase {
public:
    QUARROWE_TYPE_NAME(MaterialScaleDefinition, "Definitions.MaterialScaleDefinition");
    static constexpr std::string_view TableName = "material_scale_coefficient";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("material_id", &MaterialScaleDefinition::IdRaw),
                          MapColumn("era_id", &MaterialScaleDefinition::EraIdRaw),
                          MapColumn("coefficient", &MaterialScaleDefinition::Coefficient),
                          MapColumn("pack_coefficient", &MaterialScaleDefinition::PackCoefficient)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    float Coefficient = 1.0f;
    float PackCoefficient = 1.0f;

    const Game::Model::Identifiers::MaterialId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;

private:
    mutable std::optional<Game::Model::Identifiers::MaterialId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

class GameDefinitions;

// Queries over the material tables; lists are new lists in table order unless said otherwise.
class MaterialDefinitionExtension {
public:
    MaterialDefinitionExtension() = delete;
    using Materials = std::vector<std::shared_ptr<const MaterialDefinition>>;

    static Materials GetMaterialDefinitionsByEventId(GameDefinitions& definitions,
                                                     const Game::Model::Identifiers::EventId& eventId,
                                                     MaterialTypeEnum materialType);
    // Consumables of that scale type.
    static Materials GetMaterialDefinitionsByScalingType(GameDefinitions& definitions,
                                                         const Game::Model::Identifiers::ScaleTypeId& scaleTypeId);
    // Ordered by milestone; equal milestones keep table order.
    static std::vector<std::shared_ptr<const MoneyReductionDefinition>> GetMoneyReductionsForEra(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId);
    // What one unit of a consumable yields: a warehouse consumable's reward amount, else a
    // locomotive durability consumable's amount, else a factory worker consumable's workers; -1
    // when no consumable row uses the material.
    static std::int32_t GetConsumableDefinitionAmountByMaterialId(
        GameDefinitions& definitions, const Game::Model::Identifiers::MaterialId& materialId);
};

} // namespace Definitions
