#pragma once
// The variant groups a building generator drew since its last clear, by the child index each
// shows (all of them, and apart those whose index is a full-column index), and the limit pass over
// them. Both generators keep one; the messages name the generator's building.
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"

namespace Game::Presentation::World {

class RandomChildBasedOnWeight;

class VariantRegistry {
public:
    using Groups = std::vector<Engine::Ref<RandomChildBasedOnWeight>>;
    using Map = tsl::ordered_map<int, Groups>;

    // Limits and full-column flags by variant index; an index beyond them has no limit and is no
    // full-column index.
    VariantRegistry(const std::vector<int>& limits, const std::vector<bool>& fullColumns) noexcept
        : _limits(&limits), _fullColumns(&fullColumns) {}
    VariantRegistry(const VariantRegistry&) = delete;
    VariantRegistry& operator=(const VariantRegistry&) = delete;

    // The group draws and is registered under the index it now shows.
    void RandomizeVariant(RandomChildBasedOnWeight& group);
    // Re-rolls groups of an index shown more often than its limit allows (step 1 and 2 of the pass).
    void LimitVariants(const std::string& buildingName);
    // Every registered group less than 0.1 away in x and in z, at any height; a group registered
    // twice is listed twice.
    std::vector<RandomChildBasedOnWeight*> GetAllAt(const Engine::Vector3& position) const;
    void Clear();

    const Map& WithLimit() const noexcept { return _withLimit; }
    const Map& FullColumn() const noexcept { return _fullColumn; }
    int Limit(int index) const;
    bool IsFullColumn(int index) const;
    std::size_t CountShowing(int index) const;

private:
    static void Remove(Map& map, int index, const RandomChildBasedOnWeight* group);

    const std::vector<int>* _limits;
    const std::vector<bool>* _fullColumns;
    Map _withLimit;
    Map _fullColumn;
};

} // namespace Game::Presentation::World
