/*
 * Turns the raw text columns of offer and pack rows into typed values on first request and keeps
 * them in the rows' mutable caches. The extension's helpers read a pack through its parsed reward,
 * so they can trigger that first parse too. The vehicle lookups and the stat category share one
 * search that stops at the first match in reward order.
 */
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"

#include "Scripts/Definitions/DefinitionUtils.h"
#include "System/Exception.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using Game::Model::ValueObjects::Item;

const std::vector<SpecialOfferPackId>& SpecialOfferDefinition::Packs() const {
    if (!_packs) {
        std::vector<SpecialOfferPackId> packs;
        if (!PacksRaw.empty()) {
            for (const std::int32_t id : DefinitionUtils::ParseInts(PacksRaw, ';')) packs.emplace_back(id);
        }
        // Set once the whole list is parsed, so a parse that throws leaves the cache unset. An
        // empty column stores an empty list, which counts as parsed.
        _packs = std::move(packs);
    }
    return *_packs;
}

const Game::Model::ValueObjects::ItemCollectionVO& SpecialOfferPackDefinition::Reward() const {
    // Fills the optional from the column text; the dereference below relies on it.
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}

const Game::Model::ValueObjects::ItemCollectionVO& SpecialOfferPackDefinition::BonusRewards() const {
    CachedColumns::CachedPrice(_bonusRewards, BonusRewardsJson);
    return *_bonusRewards;
}

namespace {

// The result points into the pack's cached reward, so it must not outlive the pack. The emptiness
// test comes first because the item list is dereferenced.
const Item* First(const SpecialOfferPackDefinition& pack, bool (*accepts)(ItemCategoryEnum)) {
    if (pack.Reward().IsEmpty()) return nullptr;
    for (const Item& item : *pack.Reward().Items()) {
        if (accepts(item.Id)) return &item;
    }
    return nullptr;
}

} // namespace

std::optional<LocomotiveId> SpecialOfferPackDefinitionExtension::GetLocomotiveId(
    const SpecialOfferPackDefinition& pack) {
    const Item* item = First(pack, [](ItemCategoryEnum c) { return c == ItemCategoryEnum::locomotive; });
    // For a vehicle item, Value is the id and Amount the stat category: Value 42 with Amount 3
    // gives id 42 here and 3 from GetLocomotiveStatCategory.
    return item ? std::optional<LocomotiveId>(LocomotiveId(item->Value)) : std::nullopt;
}

std::optional<PassengerTrainId> SpecialOfferPackDefinitionExtension::GetPassengerTrainId(
    const SpecialOfferPackDefinition& pack) {
    const Item* item = First(pack, [](ItemCategoryEnum c) { return c == ItemCategoryEnum::passenger_train; });
    return item ? std::optional<PassengerTrainId>(PassengerTrainId(item->Value)) : std::nullopt;
}

std::vector<Item> SpecialOfferPackDefinitionExtension::GetMaterialRewards(const SpecialOfferPackDefinition& pack) {
    std::vector<Item> materials;
    if (pack.Reward().IsEmpty()) return materials;
    for (const Item& item : *pack.Reward().Items()) {
        if (item.Id == ItemCategoryEnum::material) materials.push_back(item);
    }
    return materials;
}

std::int32_t SpecialOfferPackDefinitionExtension::GetLocomotiveStatCategory(const SpecialOfferPackDefinition& pack) {
    const Item* item = First(pack, [](ItemCategoryEnum c) {
        return c == ItemCategoryEnum::locomotive || c == ItemCategoryEnum::passenger_train;
    });
    if (item == nullptr)
        throw System::NotSupportedException("Method should be called only on locomotive offers offers");
    return item->Amount;
}

} // namespace Definitions
