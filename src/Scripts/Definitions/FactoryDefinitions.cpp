/*
 * Converts the raw columns of factories, levels, recipes and worker consumables, and answers
 * queries by scanning the recipe and level tables. Row accessors parse on first use and keep the
 * result on the row, so a query's first run also pays for parsing the columns it touches, and
 * malformed text surfaces there. Recipes have no factory column; their factory is derived from the
 * first level id they list. Query results share ownership of the rows instead of copying them.
 */
#include "Scripts/Definitions/FactoryDefinitions.h"

#include "System/Convert.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

// These lists name the members that take part in the JSON form of the diff column read by Diff().
// The nested records come before FactoryLevelDiffData, which contains them.
QUARROWE_BACKEND_JSON(FactoryLevelDiffData::WorkerData, From, To)
QUARROWE_BACKEND_JSON(FactoryLevelDiffData::ProductData, DefinitionId)
QUARROWE_BACKEND_JSON(FactoryLevelDiffData::AmountData, DefinitionId, From, To)
QUARROWE_BACKEND_JSON(FactoryLevelDiffData, Workers, Products, Amounts)

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using CachedColumns::CachedPrice;
using Game::Model::ValueObjects::IPrice;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Game::Model::ValueObjects::SegmentedMaterialVO;

const FactoryId& FactoryDefinition::Id() const { return CachedId(_id, IdRaw); }

const std::vector<UnlockKeyId>& FactoryDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const std::vector<std::int32_t>& FactoryDefinition::SlotGemPriceAmount() const {
    // "10;20;" throws, because the split leaves an empty last entry. The cache then stays unset,
    // and the next call parses the column again.
    if (!_slotGemPriceAmount) _slotGemPriceAmount = DefinitionUtils::ParseInts(SlotGemPriceAmountRaw, ';');
    return *_slotGemPriceAmount;
}

const FactoryLevelId& FactoryLevelDefinition::Id() const { return CachedId(_id, IdRaw); }
const EraYearId& FactoryLevelDefinition::RequiredEraYear() const {
    return CachedId(_requiredEraYear, RequiredEraYearRaw);
}
const FactoryId& FactoryLevelDefinition::FactoryId() const { return CachedId(_factoryId, FactoryIdRaw); }
const FactoryLevelDiffData& FactoryLevelDefinition::Diff() const {
    if (!_diff) {
        // Empty text is not valid JSON, so it has to be sorted out before the reader sees it. The
        // dereference always finds a value: DeserializeObject returns none only for an absent
        // string, and DiffRaw is a plain string that is always present.
        _diff = DiffRaw.empty() ? FactoryLevelDiffData{}
                                : *DefinitionUtils::DeserializeObject<FactoryLevelDiffData>(DiffRaw);
    }
    return *_diff;
}
const IPrice& FactoryLevelDefinition::UpgradePrice() const { return CachedPrice(_upgradePrice, PricesJson); }
const IPrice& FactoryLevelDefinition::GemPrice() const { return CachedPrice(_gemPrice, GemPricesJson); }
const EraYearId& FactoryLevelDefinition::GemRequiredEraYear() const {
    return CachedId(_gemRequiredEraYear, GemRequiredEraYearRaw);
}
const std::vector<UnlockKeyId>& FactoryLevelDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

std::int32_t FactoryLevelDefinition::GetSecondsToGenerateOneWorker() const {
    // Both operands become floats before the division, which keeps the fraction for the rounding
    // and lets a zero MaxWorkers through without an integer division by zero. 100 seconds for 8
    // workers is 12.5 and gives 12; 300 seconds for 8 is 37.5 and gives 38.
    const float seconds = static_cast<float>(FullWorkersRegen) / static_cast<float>(MaxWorkers);
    // Half to even; a level without workers has no finite rate and gives the smallest int.
    return System::Convert::RoundToInt32(seconds);
}

const FactoryRecipeId& FactoryRecipeDefinition::Id() const { return CachedId(_id, IdRaw); }

const std::optional<SegmentedMaterialVO>& FactoryRecipeDefinition::Price() const {
    if (!_price) {
        // The outer optional records that the column was read, the inner one whether there is a
        // price. An empty column is thus remembered as "no price" and not examined again.
        _price = PriceRaw.empty() ? std::nullopt : DefinitionUtils::DeserializeObject<SegmentedMaterialVO>(PriceRaw);
    }
    return *_price;
}

// The column may hold either a bare JSON array of items or the JSON form of an item collection;
// both end up as the same list. An empty column gives none, while a collection without items gives
// an empty list, so callers have to check for both, as GetProductName does.
const std::optional<std::vector<Item>>& FactoryRecipeDefinition::Product() const {
    if (!_product) {
        std::optional<std::vector<Item>> product;
        if (!ProductRaw.empty()) {
            const auto json = Engine::JsonReader::Parse<Quarrowe::Common::Backend::Json>(ProductRaw);
            if (json.is_array()) {
                product = json.get<std::vector<Item>>();
            } else {
                ItemCollectionVO collection;
                from_json(json, collection);
                // The items are copied out because the collection is local to this block.
                product = collection.Items() ? *collection.Items() : std::vector<Item>{};
            }
        }
        // Stored only after parsing has succeeded; an exception above leaves the column unread for
        // the next call.
        _product = std::move(product);
    }
    return *_product;
}

const std::vector<FactoryLevelId>& FactoryRecipeDefinition::FactoryLevelIds() const {
    if (!_factoryLevelIds) {
        std::vector<FactoryLevelId> ids;
        for (const std::string& part : DefinitionUtils::ParseStrings(LevelsRaw, ';')) ids.emplace_back(part);
        _factoryLevelIds = std::move(ids);
    }
    return *_factoryLevelIds;
}

// Only the first listed level is consulted, so the levels of one recipe must all belong to the
// same factory. "2_iron_mill;3_iron_mill" gives "iron_mill": the cut is at the first underscore,
// and later ones stay part of the factory id.
FactoryId FactoryRecipeDefinition::GetFactoryId() const {
    const auto& levels = FactoryLevelIds();
    if (levels.empty()) return {};
    const std::string& first = levels.front().Id();
    const auto underscore = first.find('_');
    if (underscore == std::string::npos) return {};
    return FactoryId(first.substr(underscore + 1));
}

// Compares whole level ids, with no notion of "this level or higher": a recipe listing
// "1_mill;2_mill" does not match "3_mill". A recipe has to list each level that can make it.
bool FactoryRecipeDefinition::CanBeMadeInFactoryLevel(const FactoryLevelId& factoryLevelId) const {
    for (const FactoryLevelId& id : FactoryLevelIds()) {
        if (id == factoryLevelId) return true;
    }
    return false;
}

const FactoryWorkerConsumableId& FactoryWorkerConsumableDefinition::Id() const { return CachedId(_id, IdRaw); }
const MaterialId& FactoryWorkerConsumableDefinition::MaterialId() const { return CachedId(_materialId, MaterialIdRaw); }

std::string FactoryRecipeDefinitionExtensions::GetProductName(const FactoryRecipeDefinition& recipe) {
    const auto& product = recipe.Product();
    // A recipe with no product and one with an empty item list both give empty text, so
    // GetAllFactoryProductsFirstRecipes puts them in one group.
    if (!product || product->empty()) return {};
    return product->front().Value;
}

FactoryDefinitionExtension::Recipes FactoryDefinitionExtension::GetHighestAvailableRecipesForFactory(
    GameDefinitions& definitions, const FactoryLevelId& factoryLevelId) {
    // Returns each recipe that lists this level, with no ranking by order id and no reduction to
    // one per product.
    return GetRecipesForFactoryLevel(definitions, factoryLevelId);
}

FactoryDefinitionExtension::Recipes FactoryDefinitionExtension::GetAllRecipesForFactory(GameDefinitions& definitions,
                                                                                        const FactoryId& factoryId) {
    Recipes recipes;
    for (const auto& row : *definitions.Get<FactoryRecipeDefinition>()) {
        if (row->GetFactoryId() == factoryId) recipes.push_back(row);
    }
    return recipes;
}

FactoryDefinitionExtension::Recipes FactoryDefinitionExtension::GetAllFactoryProductsFirstRecipes(
    GameDefinitions& definitions, const FactoryId& factoryId) {
    // The two lists run in parallel: firsts[k] is the recipe chosen so far for products[k]. For
    // rows A with order 5, B with order 2 and A with order 3, the third row replaces the first,
    // and the result is A(3), B(2).
    std::vector<std::string> products;
    Recipes firsts;
    for (const auto& recipe : GetAllRecipesForFactory(definitions, factoryId)) {
        const std::string product = FactoryRecipeDefinitionExtensions::GetProductName(*recipe);
        std::size_t group = 0;
        while (group < products.size() && products[group] != product) ++group;
        if (group == products.size()) {
            // Both lists must grow together, or group would point at another product's recipe.
            products.push_back(product);
            firsts.push_back(recipe);
        } else if (recipe->OrderId < firsts[group]->OrderId) {
            // Replacing in place keeps the product's position. The strict comparison above leaves
            // the earlier row in place when order ids are equal.
            firsts[group] = recipe;
        }
    }
    return firsts;
}

FactoryDefinitionExtension::Recipes FactoryDefinitionExtension::GetRecipesForFactoryLevel(
    GameDefinitions& definitions, const FactoryLevelId& factoryLevelId) {
    Recipes recipes;
    for (const auto& row : *definitions.Get<FactoryRecipeDefinition>()) {
        // A row is added at most once, even if its column repeats the level, since the check stops
        // at the first match.
        if (row->CanBeMadeInFactoryLevel(factoryLevelId)) recipes.push_back(row);
    }
    return recipes;
}

FactoryDefinitionExtension::Levels
FactoryDefinitionExtension::GetAllFactoryLevelDefinitionsWithDiffProductsWhereLevelHigherThan(
    GameDefinitions& definitions, const FactoryId& factoryId, std::int32_t fromLevel) {
    Levels levels;
    for (const auto& row : *definitions.Get<FactoryLevelDefinition>()) {
        // fromLevel itself is excluded: 2 admits levels 3 and up. Diff() stands last so that its
        // JSON is parsed only for rows of this factory above that level. The result follows table
        // order, which need not be level order.
        if (row->FactoryId() == factoryId && row->Level > fromLevel && !row->Diff().Products.empty())
            levels.push_back(row);
    }
    return levels;
}

std::shared_ptr<const FactoryLevelDefinition> FactoryDefinitionExtension::GetFactoryLevelDefinition(
    GameDefinitions& definitions, const FactoryId& factoryId, std::int32_t level) {
    for (const auto& row : *definitions.Get<FactoryLevelDefinition>()) {
        // If two rows share factory and level, the earlier one in the table wins.
        if (row->FactoryId() == factoryId && row->Level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<const FactoryLevelDefinition> FactoryDefinitionExtension::GetHighestFactoryLevelDefinition(
    GameDefinitions& definitions, const FactoryId& factoryId) {
    std::shared_ptr<const FactoryLevelDefinition> highest;
    for (const auto& row : *definitions.Get<FactoryLevelDefinition>()) {
        // The first matching row is taken whatever its level, so no starting value is needed. On
        // equal levels the earlier row stays, and a factory without level rows gives a null
        // pointer.
        if (row->FactoryId() == factoryId && (!highest || row->Level > highest->Level)) highest = row;
    }
    return highest;
}

std::shared_ptr<const FactoryLevelDefinition> FactoryDefinitionExtension::GetFirstFactoryLevelDefinition(
    GameDefinitions& definitions, const FactoryId& factoryId) {
    std::shared_ptr<const FactoryLevelDefinition> lowest;
    for (const auto& row : *definitions.Get<FactoryLevelDefinition>()) {
        // Finds the smallest level present, without assuming that numbering starts at 0 or 1. Ties
        // and a factory without rows end as in GetHighestFactoryLevelDefinition.
        if (row->FactoryId() == factoryId && (!lowest || row->Level < lowest->Level)) lowest = row;
    }
    return lowest;
}

} // namespace Definitions
