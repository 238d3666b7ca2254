#pragma once
// Amounts by material, in the order the materials were first added.
#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::ValueObjects {

class MaterialGroup {
public:
    void Add(const Material& material);
    template <class Range>
    void Add(const Range& materials) {
        for (const Material& material : materials) Add(material);
    }
    // Every amount becomes value x amount rounded up, in single precision.
    void Multiply(float value);
    void RemoveAll(const Identifiers::MaterialId& materialId) { _amounts.erase(materialId); }

    std::vector<Material> ToArray() const;
    // Enumerates the same sequence as ToArray.
    auto begin() const { return Iterator(_amounts.begin()); }
    auto end() const { return Iterator(_amounts.end()); }

private:
    using Map = tsl::ordered_map<Identifiers::MaterialId, std::int32_t>;

    class Iterator {
    public:
        explicit Iterator(Map::const_iterator it) : _it(it) {}
        Material operator*() const { return Material(_it->first, _it->second); }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Map::const_iterator _it;
    };

    Map _amounts;
};

} // namespace Game::Model::ValueObjects
