/*
 * Keeps one running amount per material id and lists the totals in insertion order.
 */
#include "Scripts/Game/Model/ValueObjects/MaterialGroup.h"

#include "System/Convert.h"

namespace Game::Model::ValueObjects {

void MaterialGroup::Add(const Material& material) {
    auto found = _amounts.find(material.DefinitionId);
    if (found == _amounts.end()) {
        _amounts.emplace(material.DefinitionId, material.Amount);
    } else {
        // The map's iterator gives read-only access through second; value() is the way to write.
        found.value() = Detail::WrappingAdd(found->second, material.Amount);
    }
}

void MaterialGroup::Multiply(float value) {
    for (auto it = _amounts.begin(); it != _amounts.end(); ++it) {
        // Each call rounds anew: 3 times 1.5 becomes 5, and again 8, not 7.
        it.value() = System::Convert::CeilToInt32(value * static_cast<float>(it->second));
    }
}

std::vector<Material> MaterialGroup::ToArray() const {
    std::vector<Material> result;
    result.reserve(_amounts.size());
    for (const auto& [id, amount] : _amounts) result.emplace_back(id, amount);
    return result;
}

} // namespace Game::Model::ValueObjects
