/*
 * Declares the wagon row types, which hold raw column values and offer typed getters over them,
 * and the static queries that search them. Columns() pairs column names with the raw fields, and
 * those must be filled before a caching getter is first used, because the result is kept in the
 * row. Rows refer to each other by id: a wagon names its category, and a default level names a
 * category and a wagon. The query classes hold no state and take the GameDefinitions to search as
 * an argument.
 */
#pragma once
// Rows of the wagon tables: "wagon" (a wagon model, basic or advanced), "wagon_category" (the
// materials a kind of wagon carries), "wagon_default_level" (a category's basic wagon per level)
// and "wagon_depot_level" (one wagon depot level with its price and timer), and their queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/Enum.h"

namespace Game::Model::Train {
// Used here only as a reference parameter, so this header does not need to include the train
// model.
class ITrainyardTrain;
}

namespace Definitions {

// A declaration is enough for the reference parameters below; the source file includes the full
// type to call it.
class GameDefinitions;

// WagonCategoryTypeEnum is the one the UI sprites already name the categories with.

class WagonDefinition final : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(WagonDefinition, "Definitions.WagonDefinition");
    static constexpr std::string_view TableName = "wagon";
    // A function rather than a constant, because its body sees the complete class and can point to
    // fields declared below. The texts are the table's column names and stay as they are when a
    // field is renamed; "type", for example, fills TypeIdRaw.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &WagonDefinition::IdRaw),
                          MapColumn("asset_name", &WagonDefinition::AssetName),
                          MapColumn("name_loca_key", &WagonDefinition::NameLocaKey),
                          MapColumn("category_id", &WagonDefinition::CategoryIdRaw),
                          MapColumn("type", &WagonDefinition::TypeIdRaw),
                          MapColumn("capacity", &WagonDefinition::Capacity),
                          MapColumn("era_id", &WagonDefinition::EraIdRaw),
                          MapColumn("regular_content_offer_id", &WagonDefinition::RegularContentOfferIdRaw),
                          MapColumn("length", &WagonDefinition::Length)};
    }

    std::string IdRaw;
    std::string AssetName;
    std::string NameLocaKey;
    std::string CategoryIdRaw;
    std::string TypeIdRaw;
    std::int32_t Capacity = 0;
    std::string EraIdRaw;
    // Optional so that a NULL column can be told from empty text; the other text columns of this
    // row make no such difference.
    std::optional<std::string> RegularContentOfferIdRaw;
    float Length = 0;

    // The id getters return references into this row, so a caller that keeps one must also keep
    // the row alive.
    const Game::Model::Identifiers::WagonId& Id() const;
    const Game::Model::Identifiers::WagonCategoryId& CategoryId() const;
    const Game::Model::Identifiers::WagonTypeId& TypeId() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Absent while the column is null.
    const Game::Model::Identifiers::RegularContentOfferId& RegularContentOfferId() const;
    // The asset name doubles as the preview sprite's id, so changing that column affects both
    // uses.
    std::string PreviewSpriteId() const override { return AssetName; }
    std::string Key() const override { return IdRaw; }

private:
    // Mutable because rows are handed out as pointers to const, and the const getters still have
    // to store what they build. An unset optional means the getter has not run yet.
    mutable std::optional<Game::Model::Identifiers::WagonId> _id;
    mutable std::optional<Game::Model::Identifiers::WagonCategoryId> _categoryId;
    mutable std::optional<Game::Model::Identifiers::WagonTypeId> _typeId;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::RegularContentOfferId> _offerId;
};

class WagonCategoryDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WagonCategoryDefinition, "Definitions.WagonCategoryDefinition");
    static constexpr std::string_view TableName = "wagon_category";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &WagonCategoryDefinition::IdRaw),
                          MapColumn("materials", &WagonCategoryDefinition::MaterialsRaw),
                          MapColumn("name_loca_key", &WagonCategoryDefinition::NameLocaKey),
                          MapColumn("sorting", &WagonCategoryDefinition::Sorting)};
    }

    // Serves as the primary key and also as the enum member name that WagonCategoryType()
    // converts, so it cannot be chosen freely.
    std::string IdRaw;
    // Material ids separated by semicolons, as in "a;b" for two materials.
    std::string MaterialsRaw;
    std::string NameLocaKey;
    std::int32_t Sorting = 0;
    // Has no column; nothing reads it.
    std::string EngineTypeRaw;

    const Game::Model::Identifiers::WagonCategoryId& Id() const;
    // Parsed on every read; System::Exception for an id that names no category kind.
    WagonCategoryTypeEnum WagonCategoryType() const;
    // Parsed on the first call; later calls return the same list, which GetWagonCategoryByMaterial
    // searches row by row.
    const std::vector<Game::Model::Identifiers::MaterialId>& MaterialIds() const;
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::WagonCategoryId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::MaterialId>> _materialIds;
};

// Links a level of a category to a wagon. The primary key is the id, not the pair of category and
// level, so the table key alone does not keep that pair unique, and the lookup by pair takes the
// first match.
class WagonDefaultLevelDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WagonDefaultLevelDefinition, "Definitions.WagonDefaultLevelDefinition");
    static constexpr std::string_view TableName = "wagon_default_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &WagonDefaultLevelDefinition::IdRaw),
                          MapColumn("level", &WagonDefaultLevelDefinition::Level),
                          MapColumn("category_id", &WagonDefaultLevelDefinition::CategoryIdRaw),
                          MapColumn("wagon_id", &WagonDefaultLevelDefinition::WagonIdRaw)};
    }

    std::string IdRaw;
    // Compared for equality in the lookup by category and level, so a level without its own row
    // gives null and not the nearest lower one.
    std::int32_t Level = 0;
    std::string CategoryIdRaw;
    std::string WagonIdRaw;

    const Game::Model::Identifiers::WagonDefaultLevelId& Id() const;
    const Game::Model::Identifiers::WagonCategoryId& CategoryId() const;
    const Game::Model::Identifiers::WagonId& WagonId() const;
    std::string Key() const override { return IdRaw; }

private:
    // Three separate slots, each filled by its own getter; reading one id does not build the
    // others.
    mutable std::optional<Game::Model::Identifiers::WagonDefaultLevelId> _id;
    mutable std::optional<Game::Model::Identifiers::WagonCategoryId> _categoryId;
    mutable std::optional<Game::Model::Identifiers::WagonId> _wagonId;
};

// The basic-wagon capacity change per category that the upgrade screens show.
struct WagonDepotLevelDiffData {
    // The fields start at zero, which is what Diff() returns for a level without a diff text.
    std::int32_t boxcar = 0;
    std::int32_t container_car = 0;
    std::int32_t flatcar = 0;
    std::int32_t hopper_closed = 0;
    std::int32_t livestock_car = 0;
    std::int32_t tank_car = 0;
};
// Lists the fields that take part in JSON conversion, which Diff() needs to read its column. A
// category added to the struct must be added here too.
QUARROWE_BACKEND_JSON(WagonDepotLevelDiffData, boxcar, container_car, flatcar, hopper_closed, livestock_car, tank_car)

class WagonDepotLevelDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WagonDepotLevelDefinition, "Definitions.WagonDepotLevelDefinition");
    static constexpr std::string_view TableName = "wagon_depot_level";
    static constexpr auto Columns() {
        // The level number is the primary key here, so this row has an integer key, unlike the
        // other wagon tables with their text ids.
        return std::tuple{PrimaryKeyColumn("level", &WagonDepotLevelDefinition::Level),
                          MapColumn("capacity", &WagonDepotLevelDefinition::Capacity),
                          MapColumn("upgrade_cooldown", &WagonDepotLevelDefinition::UpgradeDuration),
                          MapColumn("price", &WagonDepotLevelDefinition::PricesJson),
                          MapColumn("req_era_year", &WagonDepotLevelDefinition::RequiredEraYearRaw),
                          MapColumn("gem_req_era_year", &WagonDepotLevelDefinition::GemRequiredEraYearRaw),
                          MapColumn("gem_price", &WagonDepotLevelDefinition::GemPricesJson),
                          MapColumn("upgrade_categories", &WagonDepotLevelDefinition::UpgradeCategories),
                          MapColumn("building_visual_index", &WagonDepotLevelDefinition::BuildingVisualIndex),
                          MapColumn("rails_visual_index", &WagonDepotLevelDefinition::RailsVisualIndex),
                          MapColumn("rails_count", &WagonDepotLevelDefinition::RailsCount),
                          MapColumn("wagon_capacity_diff", &WagonDepotLevelDefinition::DiffRaw)};
    }

    std::int32_t Level = 0;
    std::int32_t Capacity = 0;
    // Filled from the column "upgrade_cooldown"; the field and column names differ.
    std::int32_t UpgradeDuration = 0;
    // JSON text that UpgradePrice() parses; GemPricesJson is the matching text for GemPrice().
    std::string PricesJson;
    // The normal and the gem upgrade have separate era year columns, so a change to one
    // requirement leaves the other as it was.
    std::string RequiredEraYearRaw;
    std::string GemRequiredEraYearRaw;
    std::string GemPricesJson;
    bool UpgradeCategories = false;
    std::int32_t BuildingVisualIndex = 0;
    std::int32_t RailsVisualIndex = 0;
    std::int32_t RailsCount = 0;
    // JSON text of a WagonDepotLevelDiffData, or empty when the level has no diff to show.
    std::string DiffRaw;

    // Parsed once; an empty column is an empty price.
    const Game::Model::ValueObjects::IPrice& UpgradePrice() const;
    // Parsed and cached like UpgradePrice(), but from its own column and into its own slot.
    const Game::Model::ValueObjects::IPrice& GemPrice() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYear() const;
    // Parsed once; an empty column gives zeros.
    const WagonDepotLevelDiffData& Diff() const;
    // Returns the level by value, so looking up a depot level means looking up its number.
    std::int32_t Key() const override { return Level; }

private:
    // Stored as the concrete collection type, since an optional needs a complete object to hold,
    // while callers see just the IPrice interface.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _upgradePrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
    mutable std::optional<WagonDepotLevelDiffData> _diff;
};

// Queries over the wagon tables; lists are new lists in table order.
class WagonDefinitionExtension {
public:
    // The class is a group of static functions, so creating an object of it is ruled out.
    WagonDefinitionExtension() = delete;
    using Wagons = std::vector<std::shared_ptr<const WagonDefinition>>;
    // The list is a copy, but its shared pointers refer to the table's own rows and keep them
    // alive while the list exists.
    static Wagons GetWagonDefinitions(GameDefinitions& definitions);
    // An era that no wagon names gives an empty list, not an error.
    static Wagons GetWagonDefinitionsByEra(GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId);
    // Takes the era before the category, the reverse of GetWagonCategoryWagons.
    static Wagons GetWagonDefinitionByCategoryAndEra(GameDefinitions& definitions,
                                                     const Game::Model::Identifiers::EraId& eraId,
                                                     const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId);
    // Null when no id text equals the given one.
    static std::shared_ptr<const WagonDefinition> GetFirstOrDefaultWagon(GameDefinitions& definitions,
                                                                         std::string_view id);
    // The category of the wagon row of the train's first cargo wagon; none for a train without a
    // convoy or a cargo wagon, or when that wagon has no row. Defined with the model, which
    // declares the train.
    static std::optional<Game::Model::Identifiers::WagonCategoryId> GetWagonCategoryIdFromTrain(
        GameDefinitions& definitions, const Game::Model::Train::ITrainyardTrain& train);
};

// Queries that start from a category or lead to one; wagon lists are obtained through
// WagonDefinitionExtension.
class WagonCategoryDefinitionExtension {
public:
    WagonCategoryDefinitionExtension() = delete;
    // Null when no category lists the material; the first in table order when several do.
    static std::shared_ptr<const WagonCategoryDefinition> GetWagonCategoryByMaterial(
        GameDefinitions& definitions, const Game::Model::Identifiers::MaterialId& materialId);
    static std::vector<std::shared_ptr<const WagonCategoryDefinition>> GetAllWagonCategories(
        GameDefinitions& definitions);
    // The same result as GetWagonDefinitionByCategoryAndEra, with the category given first.
    static WagonDefinitionExtension::Wagons GetWagonCategoryWagons(
        GameDefinitions& definitions, const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
        const Game::Model::Identifiers::EraId& eraId);
    // One of the category's materials whose material row is of the era, drawn uniformly; none when
    // no material of the category is, or the category has no row.
    static std::optional<Game::Model::Identifiers::MaterialId> GetRandomWagonCategoryMaterialFromEra(
        GameDefinitions& definitions, const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
        const Game::Model::Identifiers::EraId& eraId);
};

// Three ways to find a default level row: by id within a category, by category and level, or by
// wagon. Each scans in table order, returns the first match, and gives null when there is none, so
// callers must check the pointer.
class WagonDefaultLevelDefinitionExtension {
public:
    WagonDefaultLevelDefinitionExtension() = delete;
    // The category acts as an extra condition on the id, so a row of another category is not
    // returned even if its id matches.
    static std::shared_ptr<const WagonDefaultLevelDefinition> GetWagonDefaultLevelDefinitionByCategory(
        GameDefinitions& definitions, const Game::Model::Identifiers::WagonDefaultLevelId& wagonDefaultLevelId,
        const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId);
    static std::shared_ptr<const WagonDefaultLevelDefinition> GetWagonDefaultLevelDefinitionByCategoryAndLevel(
        GameDefinitions& definitions, const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
        std::int32_t level);
    // Goes from a wagon back to its level row; a wagon that no such row names gives null.
    static std::shared_ptr<const WagonDefaultLevelDefinition> GetWagonDefaultLevelDefinitionByWagonId(
        GameDefinitions& definitions, const Game::Model::Identifiers::WagonId& wagonId);
};

} // namespace Definitions
