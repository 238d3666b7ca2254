#pragma once
// A list of materials, held by reference: copies share the list. Operations other
// than ClearItems and Remove return a new MaterialItems.
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::ValueObjects {

using MaterialList = std::shared_ptr<std::vector<Material>>;

class MaterialItems {
public:
    // May be set to null (absent).
    MaterialList Items;

    MaterialItems() : Items(std::make_shared<std::vector<Material>>()) {}
    // Takes the list itself.
    explicit MaterialItems(MaterialList items) : Items(std::move(items)) {}
    explicit MaterialItems(std::vector<Material> items)
        : Items(std::make_shared<std::vector<Material>>(std::move(items))) {}
    // One material per item, of the item's value and amount, whatever the item's category.
    explicit MaterialItems(const ItemCollectionVO& items);
    explicit MaterialItems(const Material& material) : MaterialItems(std::vector<Material>{material}) {}

    // An absent list gives an empty one.
    MaterialItems Multiply(std::int32_t value) const;
    MaterialItems MultiplyFFloor(float value) const;
    MaterialItems MultiplyFCeiling(float value) const;

    // The material items of the list, as materials.
    MaterialItems AddItems(const std::vector<Item>& itemsToAdd) const;
    // One entry per given material, plus the first held entry of its id; held entries of other ids
    // are not carried over.
    MaterialItems AddItems(const std::vector<Material>& itemsToAdd) const;

    bool HasMaterial(const Identifiers::MaterialId& materialId) const;
    std::int32_t GetMaterialAmount(const Identifiers::MaterialId& materialId) const;

    // Only the first entry's amount is looked at.
    bool IsEmpty() const;
    // No entry has an amount of at least 1.
    bool IsEmptyOrZeroItems() const;

    void ClearItems() { Items = std::make_shared<std::vector<Material>>(); }
    // As ItemCollectionVO::Remove, matching by id.
    void Remove(const Material& itemToRemove);
};

// {"Items": [{"DefinitionId": id, "Amount": n}, ...]}, an absent list as null; an absent id as null.
void to_json(Quarrowe::Common::Backend::Json& j, const MaterialItems& items);
// The same form back; a JSON null list is absent, a missing "Items" key leaves the list as it is.
void from_json(const Quarrowe::Common::Backend::Json& j, MaterialItems& items);

} // namespace Game::Model::ValueObjects
