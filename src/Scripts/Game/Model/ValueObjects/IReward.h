/*
 * Sets out what rewards and prices offer over a shared item list: lookups by material or category,
 * and operations that hand back a new collection.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Model::ValueObjects {

// A forward declaration is enough for the return types below; code that calls those methods needs
// the full type.
class ItemCollectionVO;

// A list that may be absent (null) or shared between copies of one collection.
using ItemList = std::shared_ptr<std::vector<Item>>;

class IReward {
public:
    virtual ~IReward() = default;
    // The reference may be to a null pointer, so test it before reading the list.
    virtual const ItemList& Items() const = 0;
    virtual void SetItems(ItemList items) = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool HasMaterial(const Identifiers::MaterialId& materialId) const = 0;
    virtual std::int32_t GetMaterialAmount(const Identifiers::MaterialId& materialId) const = 0;
    virtual std::int32_t GetEventMaterialAmount(const Identifiers::MaterialId& materialId) const = 0;
    virtual bool HasItems(Definitions::ItemCategoryEnum category) const = 0;
    virtual ItemCollectionVO GetDouble() const = 0;
    virtual bool CanBeDoubled() const = 0;
};

// The members it has in common with IReward have identical signatures, so one class can implement
// both interfaces with a single override for each.
class IPrice {
public:
    virtual ~IPrice() = default;
    virtual const ItemList& Items() const = 0;
    virtual void SetItems(ItemList items) = 0;
    virtual bool HasMaterial(const Identifiers::MaterialId& materialId) const = 0;
    virtual std::int32_t GetMaterialAmount(const Identifiers::MaterialId& materialId) const = 0;
    virtual bool IsEmpty() const = 0;
    virtual ItemCollectionVO Multiply(std::int32_t value) const = 0;
    virtual ItemCollectionVO AddItems(const std::vector<Item>& itemsToAdd) const = 0;
};

} // namespace Game::Model::ValueObjects
