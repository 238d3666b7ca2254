#pragma once
// The list of items that every reward and most prices are. Copies of a collection share its list:
// Remove changes the list every copy sees, while ClearItems and SetItems give only the collection
// at hand a new list. Every other operation returns a new collection and leaves this one alone.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"

namespace Game::Model::ValueObjects {

class ItemCollectionVO final : public IReward, public IPrice {
public:
    // An absent list.
    ItemCollectionVO() = default;
    // A new list of these items.
    explicit ItemCollectionVO(std::vector<Item> items);
    // Shares the given list (absent when null).
    explicit ItemCollectionVO(ItemList items) : _items(std::move(items)) {}
    // An absent list for an item of category none, else a new list holding the item.
    explicit ItemCollectionVO(const Item& item);

    const ItemList& Items() const override { return _items; }
    void SetItems(ItemList items) override { _items = std::move(items); }

    bool IsEmpty() const override { return !_items || _items->empty(); }
    bool CanBeDoubled() const override;
    // Doubleable items with twice the amount (no longer doubleable, weight 0), the rest copied;
    // "Can't double this!" when nothing can be doubled.
    ItemCollectionVO GetDouble() const override;

    ItemCollectionVO Multiply(std::int32_t value) const override;
    // value x amount in single precision, rounded half to even, down or up.
    ItemCollectionVO MultiplyFRound(float value) const;
    ItemCollectionVO MultiplyFFloor(float value) const;
    ItemCollectionVO MultiplyFCeiling(float value) const;

    // The given items merged with this collection's items of the same category and value, then
    // this collection's other items; a new list, not doubleable, weight 0.
    ItemCollectionVO AddItems(const std::vector<Item>& itemsToAdd) const override;

    bool HasItems(Definitions::ItemCategoryEnum category) const override;
    bool HasItemsExcept(Definitions::ItemCategoryEnum category) const;

    // These four expect a present list (NullReferenceException otherwise).
    bool HasMaterial(const Identifiers::MaterialId& materialId) const override;
    std::int32_t GetMaterialAmount(const Identifiers::MaterialId& materialId) const override;
    std::int32_t GetEventMaterialAmount(const Identifiers::MaterialId& materialId) const override;
    // The first entry of the same value (any category) loses the amount, in place; a result below
    // 0 throws and leaves the list as it was.
    void Remove(const Item& itemToRemove);

    void GetMaterialIds(std::unordered_set<Identifiers::MaterialId>& ids) const;
    // A new empty list for this collection only.
    void ClearItems() { _items = std::make_shared<std::vector<Item>>(); }

    // Record equality: the same list (or both absent).
    friend bool operator==(const ItemCollectionVO& a, const ItemCollectionVO& b) noexcept {
        return a._items == b._items;
    }

private:
    const std::vector<Item>& PresentItems() const;

    ItemList _items;
};

// {"Items": [...]}; a JSON null list is absent.
void to_json(Quarrowe::Common::Backend::Json& j, const ItemCollectionVO& collection);
void from_json(const Quarrowe::Common::Backend::Json& j, ItemCollectionVO& collection);

} // namespace Game::Model::ValueObjects
