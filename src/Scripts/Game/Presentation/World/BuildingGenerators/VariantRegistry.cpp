/*
 * Files each variant group under the child index it shows, and redraws randomly picked groups
 * while an index is shown more often than its limit. RandomizeVariant adds a group to _withLimit
 * and, for a full-column index, to _fullColumn as well; LimitVariants first takes the group out of
 * both lists of the crowded index, then draws again. Groups are held by handle, so one that is
 * gone reads as null and is skipped or dropped.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/VariantRegistry.h"

#include <algorithm>
#include <cmath>

#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"
#include "System/String.h"

namespace Game::Presentation::World {

namespace {

constexpr int MaxPasses = 100;
constexpr int MaxRerolls = 100;
constexpr float SameColumn = 0.1f;

} // namespace

// The limits and flags are read through pointers to the caller's vectors, so both must outlive the
// registry, and edits to them count from the next call. Any negative result means no limit, while
// 0 is a real limit that allows no group.
int VariantRegistry::Limit(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _limits->size() ? (*_limits)[static_cast<std::size_t>(index)]
                                                                            : -1;
}

bool VariantRegistry::IsFullColumn(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _fullColumns->size() &&
           (*_fullColumns)[static_cast<std::size_t>(index)];
}

std::size_t VariantRegistry::CountShowing(int index) const {
    const auto found = _withLimit.find(index);
    return found == _withLimit.end() ? 0 : found->second.size();
}

void VariantRegistry::Clear() {
    _fullColumn.clear();
    _withLimit.clear();
}

void VariantRegistry::RandomizeVariant(RandomChildBasedOnWeight& group) {
    group.ApplyRandom();
    const int index = group.ChosenChildIndex();
    // The index is read after the draw; if ApplyRandom refused to draw, the group is filed under
    // the index it already had.
    _withLimit[index].emplace_back(&group);
    if (IsFullColumn(index)) _fullColumn[index].emplace_back(&group);
}

void VariantRegistry::Remove(Map& map, int index, const RandomChildBasedOnWeight* group) {
    auto found = map.find(index);
    if (found == map.end()) return;
    // The iterators of tsl::ordered_map expose values as const; value() gives the list that can be
    // changed.
    Groups& groups = found.value();
    const auto at = std::find_if(groups.begin(), groups.end(), [group](const auto& ref) { return ref.Get() == group; });
    if (at != groups.end()) groups.erase(at);
}

void VariantRegistry::LimitVariants(const std::string& buildingName) {
    std::vector<int> indexes;
    // The keys are copied first because a redraw can insert a new index into _withLimit, which may
    // invalidate its iterators. An index first shown during the pass is not visited.
    for (const auto& [index, groups] : _withLimit) indexes.push_back(index);
    for (const int k : indexes) {
        const int limit = Limit(k);
        for (int pass = 0; pass < MaxPasses && limit >= 0 && CountShowing(k) > static_cast<std::size_t>(limit); ++pass) {
            const Groups& showing = _withLimit[k];
            RandomChildBasedOnWeight* group =
                showing[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(showing.size())))].Get();
            if (group == nullptr) {
                // Remove compares resolved pointers, so null takes out the first dead handle; the
                // count falls by one and the pass is spent.
                Remove(_withLimit, k, nullptr);
                continue;
            }
            bool accepted = false;
            for (int reroll = 0; reroll < MaxRerolls && !accepted; ++reroll) {
                Remove(_withLimit, k, group);
                Remove(_fullColumn, k, group);
                RandomizeVariant(*group);
                const int m = group->ChosenChildIndex();
                const int limitOfM = Limit(m);
                // The count is taken after the group was filed under m and so includes it: with a
                // limit of 3 the draw is accepted at a count of 2 and refused at 3.
                accepted = !IsFullColumn(m) && (limitOfM < 0 || CountShowing(m) < static_cast<std::size_t>(limitOfM));
            }
            if (!accepted) {
                Log::Error(System::String::Format(
                    "CityBuildingGenerator: Could not find variant for index: {0} with limit: {1}, variant:{2} building: {3}", k,
                    limit, group->SceneObject()->Name(), buildingName));
            }
        }
        if (limit >= 0 && CountShowing(k) > static_cast<std::size_t>(limit)) {
            Log::Error(System::String::Format(
                "CityBuildingGenerator: failed to limit variants for index: {0} with limit: {1}, building: {2}", k, limit,
                buildingName));
        }
    }
}

std::vector<RandomChildBasedOnWeight*> VariantRegistry::GetAllAt(const Engine::Vector3& position) const {
    std::vector<RandomChildBasedOnWeight*> found;
    found.reserve(16);
    for (const auto& [index, groups] : _withLimit) {
        for (const auto& ref : groups) {
            RandomChildBasedOnWeight* group = ref.Get();
            if (group == nullptr) continue;
            const Engine::Vector3 at = group->Transform()->Position();
            if (std::fabs(at.x - position.x) < SameColumn && std::fabs(at.z - position.z) < SameColumn) found.push_back(group);
        }
    }
    return found;
}

} // namespace Game::Presentation::World
