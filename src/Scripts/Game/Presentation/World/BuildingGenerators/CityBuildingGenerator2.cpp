/*
 * Rebuilds a levelled building for a requested number of floors. SetFloors does the work and the
 * other floor-changing calls only compute a count for it: it empties the levels, deals floors out
 * by Upgrades, picks one roof, stacks the levels, redraws the variants and resizes the click box.
 * Levels is rediscovered from the hierarchy on each rebuild, while _floors carries the count
 * between calls. The random turn and the limit pass are separate calls that SetFloors does not
 * make.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLevel.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"
#include "System/String.h"

namespace Game::Presentation::World {

void TurnRandomly(Engine::Transform* container, const Engine::Vector2& range, float step) {
    const float v = Engine::Random::Range(range.x, range.y);
    const float angle = step * std::nearbyint(v / step);
    if (container != nullptr) container->SetLocalRotation(Engine::Quaternion::Euler(0.0f, angle, 0.0f));
}

// The registry is the copy's own, over the copy's limits.
CityBuildingGenerator2::CityBuildingGenerator2(const CityBuildingGenerator2& other)
    : Cloneable(other),
      RotationContainer(other.RotationContainer),
      Street(other.Street),
      Lot(other.Lot),
      Levels(other.Levels),
      MainClickCollider(other.MainClickCollider),
      Upgrades(other.Upgrades),
      HasUpgrades(other.HasUpgrades),
      FloorHeight(other.FloorHeight),
      VariantLimit(other.VariantLimit),
      VariantFullColumn(other.VariantFullColumn),
      IsRandomRotationEnabled(other.IsRandomRotationEnabled),
      RandomRotationRange(other.RandomRotationRange),
      RandomRotationStep(other.RandomRotationStep),
      FloorCount(other.FloorCount),
      BoosterFloorCount(other.BoosterFloorCount),
      CurrentBoosterPower(other.CurrentBoosterPower),
      IsDebugLogOn(other.IsDebugLogOn),
      IsActive(other.IsActive),
      RandomFloors(other.RandomFloors),
      _floors(other._floors) {}

void CityBuildingGenerator2::RemapReferences(const Engine::ReferenceMap& map) {
    map(RotationContainer);
    map(Street);
    map(Lot);
    map(MainClickCollider);
    // The ordered map's iterator gives only const access through second; value() is what allows
    // the reference to be rewritten.
    for (auto it = Levels.begin(); it != Levels.end(); ++it) map(it.value());
}

std::string CityBuildingGenerator2::BuildingName() const { return SceneObject()->Name(); }

void CityBuildingGenerator2::Awake() {
    BindLevels();
    // A collider that is already assigned wins over the search. If none is found, the building
    // still works without one, as SetFloors checks for it again.
    if (!MainClickCollider) {
        MainClickCollider = Engine::Ref<Engine::BoxCollider>(GetComponentInChildren<Engine::BoxCollider>(false));
        if (!MainClickCollider) Log::Error("CityBuildingGenerator2: MainClickCollider not found! Building: " + BuildingName());
    }
}

void CityBuildingGenerator2::SetRelativeFloors(float value) {
    if (!HasUpgrades) {
        Log::Error("CityBuildingGenerator2.SetRelativeFloors: Upgrades is null for " + BuildingName());
        return;
    }
    // clamp would pass NaN through, and converting NaN to int is undefined, so it becomes 0 first.
    // With 8 entries in Upgrades, 0.5 gives 4 floors and 0.99 gives 7; only 1 reaches all 8.
    const float clamped = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
    SetFloors(static_cast<int>(std::floor(clamped * static_cast<float>(Upgrades.size()))));
}

void CityBuildingGenerator2::GenerateRandomFloors() {
    SetFloors(Engine::Random::Range(RandomFloors.first, RandomFloors.second + 1));
}

void CityBuildingGenerator2::SetFloors(int count) {
    _floors = count > 1 ? count : 1;
    const int limit = static_cast<int>(Upgrades.size());
    // With 5 entries, a count of 7 logs an error and becomes 5, so AddFloor on a full building
    // stays at 5. RemoveFloor at 1 asks for 0 and stays at 1.
    if (limit < count) {
        Log::Error(System::String::Format("CityBuildingGenerator: {0} reached max floors: {1} / upgrade limit",
                                          BuildingName(), limit));
        _floors = limit;
    }
    BindLevels();
    // Levels must be emptied here because AddFloor below adds to what a level already has.
    Clear();
    if (IsDebugLogOn)
        Log::Debug(System::String::Format("CityBuildingGenerator: SetFloors: {0}, building: {1}", _floors, BuildingName()));
    // Stays -1 when no level receives a floor, which hides the roofs of levels with indices from 0
    // up. With Upgrades {0, 0, 1, 0} and 4 floors, level 0 gets three, level 1 gets one, and level
    // 1 keeps the roof although the last floor went below it.
    int top = -1;
    // An empty Upgrades (against the template's rules) gives no floor rather than a read past it.
    for (int n = 0; n < std::min(_floors, limit); ++n) {
        const int index = Upgrades[static_cast<std::size_t>(n)];
        const auto found = Levels.find(index);
        if (found == Levels.end() || !found->second) {
            Log::Error(System::String::Format("CityBuildingGenerator: no level with index: {0}, building: {1}", index,
                                              BuildingName()));
            // The entry is used up all the same, so the building then has fewer floors than
            // _floors says.
            continue;
        }
        found->second->AddFloor(FloorHeight);
        top = std::max(top, index);
    }
    for (const auto& [index, level] : Levels) {
        if (Engine::SceneObject* roof = level ? level->Roof.Get() : nullptr) roof->SetActive(index == top);
    }
    // The stack starts at level 0's present height. When that level comes first in Levels, it is
    // put back where it was, so repeated calls do not shift the building.
    const auto base = Levels.find(0);
    float y = base != Levels.end() && base->second ? base->second->Transform()->LocalPosition().y : 0.0f;
    // With FloorHeight 3, a start of 0 and levels of 2 and 1 floors, the levels stand at 0 and 6
    // and y ends at 9. A level without floors takes up no height.
    for (const auto& [index, level] : Levels) {
        if (!level) continue;
        level->Transform()->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
        y += FloorHeight * static_cast<float>(level->Floors);
    }
    // Runs after the stacking, so groups reach the registry with their floors already at their
    // final heights.
    for (const auto& [index, level] : Levels) {
        if (!level) continue;
        if (Engine::SceneObject* floor = level->Floor.Get()) RandomizeFloor(floor->Transform());
        if (Engine::Transform* generated = level->GeneratedFloors.Get()) {
            for (int i = 0; i < generated->ChildCount(); ++i) RandomizeFloor(generated->GetChild(i));
        }
    }
    Randomize();
    if (Engine::BoxCollider* collider = MainClickCollider.Get()) {
        const Engine::Vector3 size = collider->Size();
        // The box grows equally both ways from its centre, which is not moved here. Centred at
        // height 0, a y of 9 needs a size of 18 for its top to reach 9.
        collider->SetSize(Engine::Vector3(size.x, 2.0f * y, size.z));
    } else {
        Log::Error("CityBuildingGenerator2.SetFloors: MainClickCollider is null for " + BuildingName());
    }
}

void CityBuildingGenerator2::BindLevels() {
    const auto levels = SceneObject()->GetComponentsInChildren<BuildingLevel>(true);
    tsl::ordered_map<int, Engine::Ref<BuildingLevel>> bound;
    bound.reserve(levels.size());
    for (BuildingLevel* level : levels) {
        // The first level found with an index keeps it; later ones are left out of Levels and so
        // receive no floors and are not stacked.
        if (bound.contains(level->Index)) {
            Log::Error(System::String::Format("CityBuildingGenerator: Duplicate level index: {0}, building: {1}!!",
                                              level->Index, BuildingName()));
            continue;
        }
        bound.emplace(level->Index, Engine::Ref<BuildingLevel>(level));
    }
    // Insertion order is kept, and SetFloors stacks in that order, so a container sorted by index
    // could change how the building is piled.
    Levels = std::move(bound);
}

// Leaves _floors alone, so AddFloor after Clear continues from the earlier count.
void CityBuildingGenerator2::Clear() {
    if (IsDebugLogOn) Log::Debug("CityBuildingGenerator: Clear");
    BindLevels();
    for (const auto& [index, level] : Levels) {
        if (level) level->SetFloors(0, FloorHeight);
    }
    ClearRotation();
    _variants.Clear();
}

void CityBuildingGenerator2::Randomize() {
    if (!Lot) return;
    for (RandomChildren* group : SceneObject()->GetComponentsInChildren<RandomChildren>(true)) group->ApplyRandom();
}

void CityBuildingGenerator2::RandomizeFloor(Engine::Transform* floor) {
    if (floor == nullptr) return;
    for (RandomChildBasedOnWeight* group : floor->SceneObject()->GetComponentsInChildren<RandomChildBasedOnWeight>(false))
        RandomizeVariant(*group);
}

void CityBuildingGenerator2::RandomizeVariant(RandomChildBasedOnWeight& group) { _variants.RandomizeVariant(group); }

std::vector<RandomChildBasedOnWeight*> CityBuildingGenerator2::GetAllAt(const Engine::Vector3& position) const {
    return _variants.GetAllAt(position);
}

void CityBuildingGenerator2::ApplyLimits() {
    _variants.LimitVariants(BuildingName());
    for (const auto& [index, groups] : _variants.FullColumn()) {
        for (const auto& ref : groups) {
            const RandomChildBasedOnWeight* column = ref.Get();
            if (column == nullptr) continue;
            // Matches groups by world position, where CityBuildingGenerator matches them by child
            // slot.
            for (RandomChildBasedOnWeight* other : GetAllAt(column->Transform()->Position()))
                other->SetIndex(column->ChosenChildIndex());
        }
    }
}

// Has to follow SetFloors, whose call to Clear resets the container's rotation.
void CityBuildingGenerator2::RandomRotation() {
    if (IsRandomRotationEnabled) TurnRandomly(RotationContainer.Get(), RandomRotationRange, RandomRotationStep);
}

void CityBuildingGenerator2::ClearRotation() {
    if (Engine::Transform* container = RotationContainer.Get()) container->SetLocalRotation(Engine::Quaternion::identity);
}

} // namespace Game::Presentation::World
