#pragma once
// The factories' rows: the factories, their levels, the recipes they make and the consumables that
// add workers. Raw columns are parsed on first use and the result is kept on the row.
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
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/SegmentedMaterial.h"

namespace Definitions {

class GameDefinitions;

class FactoryDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(FactoryDefinition, "Definitions.FactoryDefinition");
    static constexpr std::string_view TableName = "factory";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &FactoryDefinition::IdRaw),
                          MapColumn("default_slot_count", &FactoryDefinition::DefaultSlotCount),
                          MapColumn("purchased_slot_count", &FactoryDefinition::PurchasedSlotCount),
                          MapColumn("unlock_by_keys", &FactoryDefinition::UnlockByKeysRaw),
                          MapColumn("name_loca_key", &FactoryDefinition::NameLocaKey),
                          MapColumn("desc_loca_key", &FactoryDefinition::DescLocaKey),
                          MapColumn("workers_loca_key", &FactoryDefinition::WorkersLocaKey),
                          MapColumn("sorting", &FactoryDefinition::Sorting),
                          MapColumn("slot_gem_price_amount", &FactoryDefinition::SlotGemPriceAmountRaw)};
    }

    std::string IdRaw;
    std::int32_t DefaultSlotCount = 0;
    std::int32_t PurchasedSlotCount = 0;
    std::string UnlockByKeysRaw;
    std::string NameLocaKey;
    std::string DescLocaKey;
    std::string WorkersLocaKey;
    // Higher values come first in the player's factory list.
    std::int32_t Sorting = 0;
    std::string SlotGemPriceAmountRaw;

    const Game::Model::Identifiers::FactoryId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    // Entry k is the gem price of the (k + 1)-th purchased slot; FormatException for an entry that
    // is not a whole number.
    const std::vector<std::int32_t>& SlotGemPriceAmount() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::FactoryId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<std::vector<std::int32_t>> _slotGemPriceAmount;
};

// What a factory level adds over the previous one, for the upgrade screens.
struct FactoryLevelDiffData {
    struct WorkerData {
        std::int32_t From = 0;
        std::int32_t To = 0;
    };
    struct ProductData {
        Game::Model::Identifiers::MaterialId DefinitionId;
    };
    struct AmountData {
        Game::Model::Identifiers::MaterialId DefinitionId;
        std::int32_t From = 0;
        std::int32_t To = 0;
    };

    // Absent when the level changes no worker count.
    std::optional<WorkerData> Workers;
    std::vector<ProductData> Products;
    std::vector<AmountData> Amounts;
};

class FactoryLevelDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(FactoryLevelDefinition, "Definitions.FactoryLevelDefinition");
    static constexpr std::string_view TableName = "factory_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &FactoryLevelDefinition::IdRaw),
                          MapColumn("level", &FactoryLevelDefinition::Level),
                          MapColumn("req_era_year", &FactoryLevelDefinition::RequiredEraYearRaw),
                          MapColumn("upgrade_cooldown", &FactoryLevelDefinition::UpgradeDuration),
                          MapColumn("factory_id", &FactoryLevelDefinition::FactoryIdRaw),
                          MapColumn("max_workers", &FactoryLevelDefinition::MaxWorkers),
                          MapColumn("full_workers_regen", &FactoryLevelDefinition::FullWorkersRegen),
                          MapColumn("diff", &FactoryLevelDefinition::DiffRaw),
                          MapColumn("price", &FactoryLevelDefinition::PricesJson),
                          MapColumn("gem_price", &FactoryLevelDefinition::GemPricesJson),
                          MapColumn("gem_req_era_year", &FactoryLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("building_visual_index", &FactoryLevelDefinition::BuildingVisualIndex),
                          MapColumn("unlock_by_keys", &FactoryLevelDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::int32_t Level = 0;
    std::string RequiredEraYearRaw;
    // Seconds the upgrade to this level takes.
    std::int32_t UpgradeDuration = 0;
    std::string FactoryIdRaw;
    std::int32_t MaxWorkers = 0;
    // Seconds in which an empty factory regenerates all MaxWorkers.
    std::int32_t FullWorkersRegen = 0;
    std::string DiffRaw;
    std::string PricesJson;
    std::string GemPricesJson;
    std::string GemRequiredEraYearRaw;
    std::int32_t BuildingVisualIndex = 0;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::FactoryLevelId& Id() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const;
    const Game::Model::Identifiers::FactoryId& FactoryId() const;
    // An empty column is a diff without workers, products or amounts.
    const FactoryLevelDiffData& Diff() const;
    // An empty column is a price without items.
    const Game::Model::ValueObjects::IPrice& UpgradePrice() const;
    const Game::Model::ValueObjects::IPrice& GemPrice() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYear() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    // FullWorkersRegen / MaxWorkers in single precision, rounded half to even.
    std::int32_t GetSecondsToGenerateOneWorker() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::FactoryLevelId> _id;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::FactoryId> _factoryId;
    mutable std::optional<FactoryLevelDiffData> _diff;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _upgradePrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class FactoryRecipeDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(FactoryRecipeDefinition, "Definitions.FactoryRecipeDefinition");
    static constexpr std::string_view TableName = "factory_recipe";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &FactoryRecipeDefinition::IdRaw),
                          MapColumn("price", &FactoryRecipeDefinition::PriceRaw),
                          MapColumn("name_loca_key", &FactoryRecipeDefinition::NameLocaKey),
                          MapColumn("product", &FactoryRecipeDefinition::ProductRaw),
                          MapColumn("workers", &FactoryRecipeDefinition::Workers),
                          MapColumn("order_id", &FactoryRecipeDefinition::OrderId),
                          MapColumn("duration", &FactoryRecipeDefinition::Duration),
                          MapColumn("view_slot", &FactoryRecipeDefinition::ViewSlot),
                          MapColumn("levels", &FactoryRecipeDefinition::LevelsRaw)};
    }

    std::string IdRaw;
    std::string PriceRaw;
    std::string NameLocaKey;
    std::string ProductRaw;
    std::int32_t Workers = 0;
    std::int32_t OrderId = 0;
    // Seconds.
    std::int32_t Duration = 0;
    std::int32_t ViewSlot = 0;
    std::string LevelsRaw;

    const Game::Model::Identifiers::FactoryRecipeId& Id() const;
    // None for an empty column.
    const std::optional<Game::Model::ValueObjects::SegmentedMaterialVO>& Price() const;
    // None for an empty column; the first item is the product.
    const std::optional<std::vector<Game::Model::ValueObjects::Item>>& Product() const;
    const std::vector<Game::Model::Identifiers::FactoryLevelId>& FactoryLevelIds() const;

    // The text after the first "_" of the first level id; none when it has no "_".
    Game::Model::Identifiers::FactoryId GetFactoryId() const;
    bool CanBeMadeInFactoryLevel(const Game::Model::Identifiers::FactoryLevelId& factoryLevelId) const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::FactoryRecipeId> _id;
    mutable std::optional<std::optional<Game::Model::ValueObjects::SegmentedMaterialVO>> _price;
    mutable std::optional<std::optional<std::vector<Game::Model::ValueObjects::Item>>> _product;
    mutable std::optional<std::vector<Game::Model::Identifiers::FactoryLevelId>> _factoryLevelIds;
};

class FactoryWorkerConsumableDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(FactoryWorkerConsumableDefinition, "Definitions.FactoryWorkerConsumableDefinition");
    static constexpr std::string_view TableName = "factory_worker_consumable";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &FactoryWorkerConsumableDefinition::IdRaw),
                          MapColumn("material_id", &FactoryWorkerConsumableDefinition::MaterialIdRaw),
                          MapColumn("workers_amount", &FactoryWorkerConsumableDefinition::WorkersAmount)};
    }

    std::string IdRaw;
    std::string MaterialIdRaw;
    // Workers added per use; one unit of the material is used up.
    std::int32_t WorkersAmount = 0;

    const Game::Model::Identifiers::FactoryWorkerConsumableId& Id() const;
    const Game::Model::Identifiers::MaterialId& MaterialId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::FactoryWorkerConsumableId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _materialId;
};

struct FactoryRecipeDefinitionExtensions {
    FactoryRecipeDefinitionExtensions() = delete;
    // The material id text of the recipe's first product item; empty without a product.
    static std::string GetProductName(const FactoryRecipeDefinition& recipe);
};

// Queries over the factory tables; lists are new lists in table order.
class FactoryDefinitionExtension {
public:
    FactoryDefinitionExtension() = delete;
    using Recipes = std::vector<std::shared_ptr<const FactoryRecipeDefinition>>;
    using Levels = std::vector<std::shared_ptr<const FactoryLevelDefinition>>;

    static Recipes GetHighestAvailableRecipesForFactory(GameDefinitions& definitions,
                                                        const Game::Model::Identifiers::FactoryLevelId& factoryLevelId);
    static Recipes GetAllRecipesForFactory(GameDefinitions& definitions,
                                           const Game::Model::Identifiers::FactoryId& factoryId);
    // One recipe per product, in order of the products' first appearance: the lowest order id, the
    // earlier row on a tie.
    static Recipes GetAllFactoryProductsFirstRecipes(GameDefinitions& definitions,
                                                     const Game::Model::Identifiers::FactoryId& factoryId);
    static Recipes GetRecipesForFactoryLevel(GameDefinitions& definitions,
                                             const Game::Model::Identifiers::FactoryLevelId& factoryLevelId);
    static Levels GetAllFactoryLevelDefinitionsWithDiffProductsWhereLevelHigherThan(
        GameDefinitions& definitions, const Game::Model::Identifiers::FactoryId& factoryId, std::int32_t fromLevel);
    // None when no row matches.
    static std::shared_ptr<const FactoryLevelDefinition> GetFactoryLevelDefinition(
        GameDefinitions& definitions, const Game::Model::Identifiers::FactoryId& factoryId, std::int32_t level);
    static std::shared_ptr<const FactoryLevelDefinition> GetHighestFactoryLevelDefinition(
        GameDefinitions& definitions, const Game::Model::Identifiers::FactoryId& factoryId);
    static std::shared_ptr<const FactoryLevelDefinition> GetFirstFactoryLevelDefinition(
        GameDefinitions& definitions, const Game::Model::Identifiers::FactoryId& factoryId);
};

} // namespace Definitions
