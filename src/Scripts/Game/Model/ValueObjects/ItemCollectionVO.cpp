/*
 * Holds a reward or price as a shared, possibly absent list of items and computes on it. Scaling,
 * doubling and merging fill a fresh vector and wrap it in a new collection, so holders of the old
 * list see no change; Remove instead writes through the shared pointer. An absent list counts as
 * empty in the category checks and the merge, while the material queries and Remove throw on it.
 */
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

#include <algorithm>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Convert.h"
#include "System/Exception.h"

namespace Game::Model::ValueObjects {

using Definitions::ItemCategoryEnum;
using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

namespace {

// Order, category, value and doubleable flag carry over, an absent value included; the weight is
// not passed on and falls back to 0. An absent list stays absent instead of becoming an empty one.
template <class Amount>
ItemCollectionVO MapAmounts(const ItemList& items, Amount amount) {
    if (!items) return ItemCollectionVO();
    std::vector<Item> result;
    result.reserve(items->size());
    for (const Item& item : *items) result.emplace_back(item, amount(item.Amount), item.IsDoubleable);
    return ItemCollectionVO(std::move(result));
}

// Amount and doubleable flag play no part, and since only the text is compared, an absent value
// matches an empty one.
bool SameKind(const Item& a, const Item& b) { return a.Id == b.Id && a.Value == b.Value; }

} // namespace

ItemCollectionVO::ItemCollectionVO(std::vector<Item> items)
    : _items(std::make_shared<std::vector<Item>>(std::move(items))) {}

ItemCollectionVO::ItemCollectionVO(const Item& item) {
    // An item of category none leaves the pointer null, so HasMaterial, GetMaterialAmount and
    // Remove throw on such a collection.
    if (item.Id != ItemCategoryEnum::none) _items = std::make_shared<std::vector<Item>>(std::vector<Item>{item});
}

bool ItemCollectionVO::CanBeDoubled() const {
    // IsEmpty must come first: it also covers the null list, which the scan would dereference.
    return !IsEmpty() &&
           std::any_of(_items->begin(), _items->end(), [](const Item& item) { return item.IsDoubleable; });
}

ItemCollectionVO ItemCollectionVO::GetDouble() const {
    if (!CanBeDoubled()) throw System::Exception("Can't double this!");
    std::vector<Item> result;
    result.reserve(_items->size());
    for (const Item& item : *_items) {
        if (item.IsDoubleable) {
            // This constructor call leaves the doubleable flag false, so doubling works once: 10
            // becomes 20, and GetDouble on the result throws because nothing doubleable is left.
            result.emplace_back(item.Id, item.Value, Detail::WrappingMultiply(item.Amount, 2));
        } else {
            // Copied whole, so its weight survives, unlike that of a doubled item.
            result.push_back(item);
        }
    }
    return ItemCollectionVO(std::move(result));
}

ItemCollectionVO ItemCollectionVO::Multiply(std::int32_t value) const {
    return MapAmounts(_items, [value](std::int32_t amount) { return Detail::WrappingMultiply(amount, value); });
}

ItemCollectionVO ItemCollectionVO::MultiplyFRound(float value) const {
    return MapAmounts(_items, [value](std::int32_t amount) {
        // With value 0.5, amount 5 gives 2.5 and rounds to 2, while 7 gives 3.5 and rounds to 4.
        // Amounts above 16,777,216 may lose their last digits in the cast to float.
        return System::Convert::RoundToInt32(value * static_cast<float>(amount));
    });
}

ItemCollectionVO ItemCollectionVO::MultiplyFFloor(float value) const {
    return MapAmounts(_items, [value](std::int32_t amount) {
        return System::Convert::FloorToInt32(value * static_cast<float>(amount));
    });
}

ItemCollectionVO ItemCollectionVO::MultiplyFCeiling(float value) const {
    return MapAmounts(_items, [value](std::int32_t amount) {
        return System::Convert::CeilToInt32(value * static_cast<float>(amount));
    });
}

// Given items come first in the result. Held A 5 and B 3 with given A 2 and C 1 yield A 7, C 1, B
// 3.
ItemCollectionVO ItemCollectionVO::AddItems(const std::vector<Item>& itemsToAdd) const {
    std::vector<Item> result;
    result.reserve(itemsToAdd.size() + (_items ? _items->size() : 0));
    for (const Item& toAdd : itemsToAdd) {
        const Item* held = nullptr;
        if (_items) {
            const auto found =
                std::find_if(_items->begin(), _items->end(), [&](const Item& item) { return SameKind(item, toAdd); });
            if (found != _items->end()) held = &*found;
        }
        const std::int32_t amount = held ? Detail::WrappingAdd(held->Amount, toAdd.Amount) : toAdd.Amount;
        result.emplace_back(toAdd.Id, toAdd.Value, amount);
    }
    if (_items) {
        // Against the result as it grows: a second held item of one kind is not carried over.
        for (const Item& item : *_items) {
            if (std::none_of(result.begin(), result.end(), [&](const Item& r) { return SameKind(r, item); })) {
                result.emplace_back(item.Id, item.Value, item.Amount);
            }
        }
    }
    return ItemCollectionVO(std::move(result));
}

bool ItemCollectionVO::HasItems(ItemCategoryEnum category) const {
    return _items && std::any_of(_items->begin(), _items->end(), [&](const Item& item) { return item.Id == category; });
}

bool ItemCollectionVO::HasItemsExcept(ItemCategoryEnum category) const {
    return _items && std::any_of(_items->begin(), _items->end(), [&](const Item& item) { return item.Id != category; });
}

const std::vector<Item>& ItemCollectionVO::PresentItems() const {
    if (!_items) throw System::NullReferenceException();
    return *_items;
}

bool ItemCollectionVO::HasMaterial(const Identifiers::MaterialId& materialId) const {
    // Items store the material id as text, so the id is converted once, ahead of the scan.
    const std::string text = materialId.ToString();
    const auto& items = PresentItems();
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.Id == ItemCategoryEnum::material && item.Value == text; });
}

std::int32_t ItemCollectionVO::GetMaterialAmount(const Identifiers::MaterialId& materialId) const {
    const std::string text = materialId.ToString();
    // Entries of the same material add up: amounts 3 and 4 give 7. Remove, by contrast, touches a
    // single entry.
    std::int32_t sum = 0;
    for (const Item& item : PresentItems()) {
        if (item.Id == ItemCategoryEnum::material && item.Value == text) sum = Detail::WrappingAdd(sum, item.Amount);
    }
    return sum;
}

std::int32_t ItemCollectionVO::GetEventMaterialAmount(const Identifiers::MaterialId& materialId) const {
    return GetMaterialAmount(materialId);
}

void ItemCollectionVO::Remove(const Item& itemToRemove) {
    if (!_items) throw System::NullReferenceException();
    auto& items = *_items;
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.Value == itemToRemove.Value; });
    // Removing something that is not held is a silent no-op.
    if (found == items.end()) return;
    // Taking 7 from 5 gives -2 and throws before anything is written. Taking 5 from 5 keeps an
    // entry of amount 0, so IsEmpty stays false. The write also clears the entry's doubleable flag
    // and weight.
    const std::int32_t remaining = Detail::WrappingSubtract(found->Amount, itemToRemove.Amount);
    if (remaining < 0) throw System::Exception("ItemCollectionVO, YOU CANT HAVE AMOUNT LESS THAN 0!");
    *found = Item(*found, remaining, false);
}

void ItemCollectionVO::GetMaterialIds(std::unordered_set<Identifiers::MaterialId>& ids) const {
    // The set is only added to, so one set can gather ids over several collections; repeated ids
    // collapse in it.
    if (IsEmpty()) return;
    for (const Item& item : *_items) {
        if (item.Id == ItemCategoryEnum::material) ids.insert(Identifiers::MaterialId(item.Value));
    }
}

void to_json(Json& j, const ItemCollectionVO& collection) {
    j = Json::object();
    // An absent list writes no key at all, whereas an empty one writes an empty array.
    if (collection.Items()) j["Items"] = *collection.Items();
}

void from_json(const Json& j, ItemCollectionVO& collection) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for ItemCollectionVO.");
    // The optional keeps an absent list apart from an empty one.
    std::optional<std::vector<Item>> items;
    BackendJson::Read(j, "Items", items);
    // Assigning a new collection swaps the pointer, so other copies keep their old list.
    collection = items ? ItemCollectionVO(std::move(*items)) : ItemCollectionVO();
}

} // namespace Game::Model::ValueObjects
