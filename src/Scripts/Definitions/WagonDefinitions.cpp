/*
 * Implements the typed getters of the wagon rows and the queries that search their tables. Getters
 * convert a raw column on first use and keep the result in the row, except the category type,
 * which is converted on each call. Queries scan a table from its start and compare those typed
 * ids, so a scan also fills the caches of the rows it visits. List queries return an empty list
 * when nothing matches, and single-row queries return null. The random material query goes from a
 * category row to its material ids and on to the material rows.
 */
#include "Scripts/Definitions/WagonDefinitions.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using Game::Model::ValueObjects::IPrice;

namespace {

// Builds the id on the first call and then returns the same object, so later changes to raw are
// not seen. Each cache must be paired with its own column. The reference points into the row's
// optional and must not outlive the row.
template <class Id>
const Id& Cached(std::optional<Id>& cache, const std::string& raw) {
    if (!cache) cache = Id(raw);
    return *cache;
}

} // namespace

const WagonId& WagonDefinition::Id() const { return Cached(_id, IdRaw); }
const WagonCategoryId& WagonDefinition::CategoryId() const { return Cached(_categoryId, CategoryIdRaw); }
const WagonTypeId& WagonDefinition::TypeId() const { return Cached(_typeId, TypeIdRaw); }
const EraId& WagonDefinition::EraId() const { return Cached(_eraId, EraIdRaw); }
const RegularContentOfferId& WagonDefinition::RegularContentOfferId() const {
    if (!_offerId) {
        // Cached() takes plain text, so the nullable column is handled here: NULL becomes a
        // default id, which is cached like any other.
        _offerId = RegularContentOfferIdRaw ? Game::Model::Identifiers::RegularContentOfferId(*RegularContentOfferIdRaw)
                                            : Game::Model::Identifiers::RegularContentOfferId();
    }
    return *_offerId;
}

const WagonCategoryId& WagonCategoryDefinition::Id() const { return Cached(_id, IdRaw); }
WagonCategoryTypeEnum WagonCategoryDefinition::WagonCategoryType() const {
    // The category's id is itself the enum member name, so a new category row also needs a
    // matching enum member.
    return Quarrowe::Common::Utils::EnumUtils::ToEnum<WagonCategoryTypeEnum>(std::string_view(IdRaw), IdRaw);
}
const std::vector<MaterialId>& WagonCategoryDefinition::MaterialIds() const {
    // The column holds material ids separated by semicolons.
    if (!_materialIds) _materialIds = DefinitionUtils::ParseMaterialIdsList(MaterialsRaw, ';');
    return *_materialIds;
}

const WagonDefaultLevelId& WagonDefaultLevelDefinition::Id() const { return Cached(_id, IdRaw); }
const WagonCategoryId& WagonDefaultLevelDefinition::CategoryId() const { return Cached(_categoryId, CategoryIdRaw); }
const WagonId& WagonDefaultLevelDefinition::WagonId() const { return Cached(_wagonId, WagonIdRaw); }

const IPrice& WagonDepotLevelDefinition::UpgradePrice() const {
    // The cache slot goes in with the text; the two prices need separate slots, or one would be
    // returned for the other.
    return DefinitionUtils::ParsePrice(_upgradePrice, PricesJson);
}
const IPrice& WagonDepotLevelDefinition::GemPrice() const {
    return DefinitionUtils::ParsePrice(_gemPrice, GemPricesJson);
}
const EraYearId& WagonDepotLevelDefinition::RequiredEraYear() const {
    return Cached(_requiredEraYear, RequiredEraYearRaw);
}
const EraYearId& WagonDepotLevelDefinition::GemRequiredEraYear() const {
    return Cached(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const WagonDepotLevelDiffData& WagonDepotLevelDefinition::Diff() const {
    if (!_diff)
        _diff = DiffRaw.empty() ? WagonDepotLevelDiffData{}
                                : *DefinitionUtils::DeserializeObject<WagonDepotLevelDiffData>(DiffRaw);
    return *_diff;
}

WagonDefinitionExtension::Wagons WagonDefinitionExtension::GetWagonDefinitions(GameDefinitions& definitions) {
    // The result is held in a local so that both iterators below come from the same list. The copy
    // shares the row objects and does not duplicate them.
    const auto rows = definitions.Get<WagonDefinition>();
    return Wagons(rows->begin(), rows->end());
}

WagonDefinitionExtension::Wagons WagonDefinitionExtension::GetWagonDefinitionsByEra(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId) {
    Wagons wagons;
    for (const auto& row : *definitions.Get<WagonDefinition>()) {
        if (row->EraId() == eraId) wagons.push_back(row);
    }
    return wagons;
}

WagonDefinitionExtension::Wagons WagonDefinitionExtension::GetWagonDefinitionByCategoryAndEra(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId,
    const WagonCategoryId& wagonCategoryId) {
    Wagons wagons;
    for (const auto& row : *definitions.Get<WagonDefinition>()) {
        if (row->EraId() == eraId && row->CategoryId() == wagonCategoryId) wagons.push_back(row);
    }
    return wagons;
}

std::shared_ptr<const WagonDefinition> WagonDefinitionExtension::GetFirstOrDefaultWagon(GameDefinitions& definitions,
                                                                                        std::string_view id) {
    for (const auto& row : *definitions.Get<WagonDefinition>()) {
        // Compares the raw text, so the caller needs no typed id and no id is built for the rows
        // passed over.
        if (row->IdRaw == id) return row;
    }
    return nullptr;
}

std::shared_ptr<const WagonCategoryDefinition> WagonCategoryDefinitionExtension::GetWagonCategoryByMaterial(
    GameDefinitions& definitions, const MaterialId& materialId) {
    for (const auto& row : *definitions.Get<WagonCategoryDefinition>()) {
        const auto& materials = row->MaterialIds();
        // When several categories list the material, the first in table order is returned.
        if (std::find(materials.begin(), materials.end(), materialId) != materials.end()) return row;
    }
    return nullptr;
}

std::vector<std::shared_ptr<const WagonCategoryDefinition>> WagonCategoryDefinitionExtension::GetAllWagonCategories(
    GameDefinitions& definitions) {
    const auto rows = definitions.Get<WagonCategoryDefinition>();
    return {rows->begin(), rows->end()};
}

WagonDefinitionExtension::Wagons WagonCategoryDefinitionExtension::GetWagonCategoryWagons(
    GameDefinitions& definitions, const WagonCategoryId& wagonCategoryId, const EraId& eraId) {
    // The arguments change places here: this method takes the category first, the called one takes
    // the era first.
    return WagonDefinitionExtension::GetWagonDefinitionByCategoryAndEra(definitions, eraId, wagonCategoryId);
}

std::optional<MaterialId> WagonCategoryDefinitionExtension::GetRandomWagonCategoryMaterialFromEra(
    GameDefinitions& definitions, const WagonCategoryId& wagonCategoryId, const EraId& eraId) {
    const auto category = definitions.Find<WagonCategoryDefinition>(wagonCategoryId.Id());
    if (category == nullptr) return std::nullopt;
    std::vector<MaterialId> candidates;
    for (const auto& materialId : category->MaterialIds()) {
        const auto material = definitions.Find<MaterialDefinition>(materialId.Id());
        // A material id without a row is skipped, not treated as an error. An id listed twice in
        // the category enters twice and so has twice the chance.
        if (material != nullptr && material->EraId() == eraId) candidates.push_back(materialId);
    }
    // Has to come before the draw, because an empty list has no valid index.
    if (candidates.empty()) return std::nullopt;
    // The upper bound must be exclusive: three candidates give Range(0, 3), which may yield 0, 1
    // or 2, while 3 would be past the end.
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<const WagonDefaultLevelDefinition>
WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByCategory(
    GameDefinitions& definitions, const WagonDefaultLevelId& wagonDefaultLevelId,
    const WagonCategoryId& wagonCategoryId) {
    for (const auto& row : *definitions.Get<WagonDefaultLevelDefinition>()) {
        // Both conditions must hold, so an existing level id paired with another category gives
        // null.
        if (row->CategoryId() == wagonCategoryId && row->Id() == wagonDefaultLevelId) return row;
    }
    return nullptr;
}

std::shared_ptr<const WagonDefaultLevelDefinition>
WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByCategoryAndLevel(
    GameDefinitions& definitions, const WagonCategoryId& wagonCategoryId, std::int32_t level) {
    for (const auto& row : *definitions.Get<WagonDefaultLevelDefinition>()) {
        // If two rows share a category and level, the earlier one wins.
        if (row->CategoryId() == wagonCategoryId && row->Level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<const WagonDefaultLevelDefinition>
WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByWagonId(GameDefinitions& definitions,
                                                                              const WagonId& wagonId) {
    for (const auto& row : *definitions.Get<WagonDefaultLevelDefinition>()) {
        // Gives the first row that refers to the wagon; a wagon that no default level row names
        // gives null.
        if (row->WagonId() == wagonId) return row;
    }
    return nullptr;
}

} // namespace Definitions
