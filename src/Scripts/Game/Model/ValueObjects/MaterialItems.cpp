/*
 * Does for plain materials what the item collection does for items, matching by id instead of
 * category and text. Scaling and adding build new lists; Remove edits the shared one in place. The
 * material queries, Remove and the conversion from an item collection throw on an absent list,
 * while scaling, adding and the emptiness checks accept it.
 */
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

#include <algorithm>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Convert.h"
#include "System/Exception.h"

namespace Game::Model::ValueObjects {

namespace {

// Ids and order are kept. Unlike the item collection's scaling, an absent list comes out as a
// present, empty one, so the result can be queried without throwing.
template <class Amount>
MaterialItems MapAmounts(const MaterialList& items, Amount amount) {
    std::vector<Material> result;
    if (items) {
        result.reserve(items->size());
        for (const Material& m : *items) result.emplace_back(m.DefinitionId, amount(m.Amount));
    }
    return MaterialItems(std::move(result));
}

// Gives the read queries one place that turns a null list into an exception before it is
// dereferenced.
const std::vector<Material>& Present(const MaterialList& items) {
    if (!items) throw System::NullReferenceException();
    return *items;
}

} // namespace

// Delegating to the default constructor first makes the empty list that the body then fills;
// without it Items would be null here.
MaterialItems::MaterialItems(const ItemCollectionVO& items) : MaterialItems() {
    if (!items.Items()) throw System::NullReferenceException();
    Items->reserve(items.Items()->size());
    for (const Item& item : *items.Items()) Items->emplace_back(Identifiers::MaterialId(item.Value), item.Amount);
}

MaterialItems MaterialItems::Multiply(std::int32_t value) const {
    return MapAmounts(Items, [value](std::int32_t amount) { return Detail::WrappingMultiply(amount, value); });
}

MaterialItems MaterialItems::MultiplyFFloor(float value) const {
    return MapAmounts(Items, [value](std::int32_t amount) {
        // Value 1.5 and amount 5 give 7.5, hence 7 here and 8 in MultiplyFCeiling.
        return System::Convert::FloorToInt32(value * static_cast<float>(amount));
    });
}

MaterialItems MaterialItems::MultiplyFCeiling(float value) const {
    return MapAmounts(Items, [value](std::int32_t amount) {
        return System::Convert::CeilToInt32(value * static_cast<float>(amount));
    });
}

MaterialItems MaterialItems::AddItems(const std::vector<Item>& itemsToAdd) const {
    std::vector<Material> materials;
    for (const Item& item : itemsToAdd) {
        // ToMaterial returns the empty material for other categories, so without this filter they
        // would end up as entries with no id.
        if (item.Id == Definitions::ItemCategoryEnum::material) materials.push_back(item.ToMaterial());
    }
    return AddItems(materials);
}

// The result follows the given list. Held A 5 and B 3 with given A 2 and C 1 yield A 7 and C 1.
MaterialItems MaterialItems::AddItems(const std::vector<Material>& itemsToAdd) const {
    std::vector<Material> result;
    result.reserve(itemsToAdd.size());
    for (const Material& toAdd : itemsToAdd) {
        std::int32_t amount = toAdd.Amount;
        // An absent list counts as holding nothing, so the given amounts pass through unchanged.
        if (Items) {
            const auto found = std::find_if(Items->begin(), Items->end(),
                                            [&](const Material& m) { return m.DefinitionId == toAdd.DefinitionId; });
            if (found != Items->end()) amount = Detail::WrappingAdd(found->Amount, amount);
        }
        result.emplace_back(toAdd.DefinitionId, amount);
    }
    return MaterialItems(std::move(result));
}

bool MaterialItems::HasMaterial(const Identifiers::MaterialId& materialId) const {
    const auto& items = Present(Items);
    return std::any_of(items.begin(), items.end(), [&](const Material& m) { return m.DefinitionId == materialId; });
}

std::int32_t MaterialItems::GetMaterialAmount(const Identifiers::MaterialId& materialId) const {
    // Unlike AddItems, which takes the first match, this sums all entries of the id.
    std::int32_t sum = 0;
    for (const Material& m : Present(Items)) {
        if (m.DefinitionId == materialId) sum = Detail::WrappingAdd(sum, m.Amount);
    }
    return sum;
}

bool MaterialItems::IsEmpty() const { return !Items || Items->empty() || Items->front().Amount == 0; }

// Looks at every entry, so amounts 0 and 5 count as having items here although IsEmpty returns
// true for them. Negative amounts count as nothing.
bool MaterialItems::IsEmptyOrZeroItems() const {
    return !Items || std::none_of(Items->begin(), Items->end(), [](const Material& m) { return m.Amount >= 1; });
}

void MaterialItems::Remove(const Material& itemToRemove) {
    if (!Items) throw System::NullReferenceException();
    const auto found = std::find_if(Items->begin(), Items->end(),
                                    [&](const Material& m) { return m.DefinitionId == itemToRemove.DefinitionId; });
    if (found == Items->end()) return;
    // Taking 7 from 5 gives -2 and throws before the write, so the list stays as it was.
    const std::int32_t remaining = Detail::WrappingSubtract(found->Amount, itemToRemove.Amount);
    if (remaining < 0) throw System::Exception("ItemCollectionVO, YOU CANT HAVE AMOUNT LESS THAN 0!");
    // Copies sharing the list see the new amount. An entry that reaches 0 stays, so HasMaterial
    // still finds it.
    found->Amount = remaining;
}

void to_json(Quarrowe::Common::Backend::Json& j, const MaterialItems& items) {
    j = Quarrowe::Common::Backend::Json::object();
    if (!items.Items) {
        // Written out as null because from_json ignores a missing key: leaving it out would let
        // the reader keep its previous list.
        j["Items"] = nullptr;
        return;
    }
    // The array is assigned before the loop, so an empty list still writes an empty array and
    // stays distinct from an absent one.
    auto& list = j["Items"] = Quarrowe::Common::Backend::Json::array();
    for (const Material& material : *items.Items) {
        Quarrowe::Common::Backend::Json entry = Quarrowe::Common::Backend::Json::object();
        // Null keeps an absent id apart from an id with empty text.
        if (material.DefinitionId) {
            entry["DefinitionId"] = material.DefinitionId.Id();
        } else {
            entry["DefinitionId"] = nullptr;
        }
        entry["Amount"] = material.Amount;
        list.push_back(std::move(entry));
    }
}

void from_json(const Quarrowe::Common::Backend::Json& j, MaterialItems& items) {
    using Quarrowe::Common::Backend::BackendJson;
    const Quarrowe::Common::Backend::Json* member = BackendJson::Find(j, "Items");
    if (member == nullptr) return;
    if (member->is_null()) {
        items.Items = nullptr;
        return;
    }
    // Read into a local first, so an exception while reading leaves the target's list untouched.
    std::vector<Material> list;
    BackendJson::ReadValue(*member, list);
    // A new list replaces the pointer, so copies that shared the old one are not affected.
    items.Items = std::make_shared<std::vector<Material>>(std::move(list));
}

} // namespace Game::Model::ValueObjects
