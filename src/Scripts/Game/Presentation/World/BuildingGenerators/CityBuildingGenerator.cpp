/*
 * Raises a building by copying one floor template upward, then sets the roof and the shadow caster
 * to the resulting height. GenerateFloors stores _floors and _firstFloorY, which the roof and
 * shadow steps read, so it has to run before them. Variant draws go through the registry while
 * floors are made; the limit pass and the full columns follow once every floor exists. Clear
 * undoes the previous run first, so Generate can be repeated.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator.h"

#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"

namespace Game::Presentation::World {

namespace {

void DrawRandomChildren(const Engine::Transform* under) {
    if (under == nullptr) return;
    for (RandomChildren* group : under->SceneObject()->GetComponentsInChildren<RandomChildren>(false)) group->ApplyRandom();
}

} // namespace

// _variants is left out of the list, so its in-class initializer builds a new registry from this
// copy's own VariantLimit and VariantFullColumn, which are declared before it. Any field added to
// the class must be added here by hand, or copies will hold its default.
CityBuildingGenerator::CityBuildingGenerator(const CityBuildingGenerator& other)
    : Cloneable(other),
      RotationContainer(other.RotationContainer),
      Street(other.Street),
      Lot(other.Lot),
      Roof(other.Roof),
      Floor(other.Floor),
      Floors(other.Floors),
      ShadowCaster(other.ShadowCaster),
      FloorHeight(other.FloorHeight),
      VariantLimit(other.VariantLimit),
      VariantFullColumn(other.VariantFullColumn),
      RandomFloors(other.RandomFloors),
      IsRandomRotationEnabled(other.IsRandomRotationEnabled),
      RandomRotationRange(other.RandomRotationRange),
      RandomRotationStep(other.RandomRotationStep),
      FloorCount(other.FloorCount),
      BoosterFloorCount(other.BoosterFloorCount),
      CurrentBoosterPower(other.CurrentBoosterPower),
      IsActive(other.IsActive),
      _firstFloorY(other._firstFloorY),
      _floors(other._floors),
      _generatedFloors(other._generatedFloors) {}

void CityBuildingGenerator::RemapReferences(const Engine::ReferenceMap& map) {
    map(RotationContainer);
    map(Street);
    map(Lot);
    map(Roof);
    map(Floor);
    map(Floors);
    map(ShadowCaster);
    // Clear destroys what this list refers to, so a copy that kept the source's references would
    // destroy the source's floors.
    map(_generatedFloors);
}

void CityBuildingGenerator::Generate() {
    Clear();
    GenerateFloors();
    GenerateRoof();
    GenerateShadowCaster();
    GenerateLot();
    GenerateStreet();
    RandomRotation();
}

void CityBuildingGenerator::Clear() {
    for (const auto& floor : _generatedFloors) {
        if (Engine::Transform* live = floor.Get()) Engine::Object::Destroy(live->SceneObject());
    }
    // The second pass reaches children of Floors that are not in _generatedFloors. The template
    // may stand among them and must survive, since the next run copies it.
    if (Engine::Transform* floors = Floors.Get()) {
        for (int i = 0; i < floors->ChildCount(); ++i) {
            Engine::Transform* child = floors->GetChild(i);
            if (child != Floor.Get()) Engine::Object::Destroy(child->SceneObject());
        }
    }
    _generatedFloors.clear();
    _variants.Clear();
    if (Engine::Transform* roof = Roof.Get()) roof->SetLocalPosition(Engine::Vector3(0.0f, 2.0f * FloorHeight, 0.0f));
    ClearRotation();
}

void CityBuildingGenerator::GenerateFloors() {
    // The upper bound of the integer draw is exclusive, hence the + 1. With a booster product of
    // 2, FloorCount 3 and RandomFloors (0, 2), the result is 5, 6 or 7.
    _floors = BoosterFloorCount * CurrentBoosterPower + FloorCount +
              Engine::Random::Range(RandomFloors.first, RandomFloors.second + 1);
    Engine::Transform* floor = Floor.Get();
    if (floor == nullptr) return;
    _firstFloorY = floor->LocalPosition().y;
    // The template is floor 1 and the last number is the roof's slot, so 5 floors make copies 2, 3
    // and 4. A count below 3 makes none.
    for (int i = 2; i <= _floors - 1; ++i) GenerateFloor(i);
    // The template draws after the copying, so the copies are taken before its new choice, and
    // each has made its own draw in GenerateFloor.
    RandomizeFloor(floor);
    // Limits come before columns, so a column imposes the index its group holds after the limit
    // pass.
    _variants.LimitVariants(SceneObject()->Name());
    FullColumnsByChildPosition();
}

void CityBuildingGenerator::GenerateFloor(int floor) {
    Engine::Transform* original = Floor.Get();
    if (original == nullptr) return;
    Engine::SceneObject* copy = Engine::Instantiate(original->SceneObject(), Floors);
    // With _firstFloorY 1 and FloorHeight 3, floor 3 stands at 1 + 3 x 2 = 7.
    copy->Transform()->SetLocalPosition(
        Engine::Vector3(0.0f, _firstFloorY + FloorHeight * static_cast<float>(floor - 1), 0.0f));
    _generatedFloors.emplace_back(copy->Transform());
    RandomizeFloor(copy->Transform());
}

// A group shown in a full column imposes its index on the group in the same slot of every floor.
// A group whose grandparent is not found (index -1) imposes nothing.
void CityBuildingGenerator::FullColumnsByChildPosition() {
    std::vector<Engine::Transform*> floors;
    if (Engine::Transform* floor = Floor.Get()) floors.push_back(floor);
    for (const auto& generated : _generatedFloors) {
        if (Engine::Transform* live = generated.Get()) floors.push_back(live);
    }
    for (const auto& [index, groups] : _variants.FullColumn()) {
        for (const auto& ref : groups) {
            const RandomChildBasedOnWeight* column = ref.Get();
            if (column == nullptr) continue;
            // The slot is a child index within a floor, which presumes that a group sits exactly
            // two levels below a direct child of its floor.
            const int slot = GetChildIndex(column->Transform());
            if (slot < 0) continue;
            for (Engine::Transform* floor : floors) {
                // Floors may have fewer children than the column's own floor; those without this
                // slot are passed over.
                if (slot >= floor->ChildCount()) continue;
                if (auto* group = floor->GetChild(slot)->SceneObject()->GetComponentInChildren<RandomChildBasedOnWeight>(false))
                    group->SetIndex(column->ChosenChildIndex());
            }
        }
    }
}

int CityBuildingGenerator::GetChildIndex(const Engine::Transform* child) {
    const Engine::Transform* parent = child != nullptr ? child->Parent() : nullptr;
    const Engine::Transform* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    // A grandparent at the root has no parent to be counted under, so it is treated like a missing
    // one.
    if (grandparent == nullptr || grandparent->Parent() == nullptr) return -1;
    return grandparent->GetSiblingIndex();
}

void CityBuildingGenerator::GenerateRoof() {
    Engine::Transform* roof = Roof.Get();
    if (roof == nullptr) return;
    // One FloorHeight above the highest floor: with _firstFloorY 1, FloorHeight 3 and 5 floors,
    // the copies stand at 4, 7 and 10 and the roof at 13.
    roof->SetLocalPosition(Engine::Vector3(0.0f, _firstFloorY + FloorHeight * static_cast<float>(_floors - 1), 0.0f));
    DrawRandomChildren(roof);
}

void CityBuildingGenerator::GenerateShadowCaster() {
    Engine::Transform* shadow = ShadowCaster.Get();
    if (shadow == nullptr) return;
    Engine::Vector3 position = shadow->LocalPosition();
    position.y = 0.0f;
    shadow->SetLocalPosition(position);
    Engine::Vector3 scale = shadow->LocalScale();
    // The same height as the roof's, used as a scale, so it matches for a mesh one unit tall with
    // its base at its origin. The x and z scales are kept.
    scale.y = _firstFloorY + FloorHeight * static_cast<float>(_floors - 1);
    shadow->SetLocalScale(scale);
}

void CityBuildingGenerator::GenerateLot() { DrawRandomChildren(Lot.Get()); }

void CityBuildingGenerator::GenerateStreet() { DrawRandomChildren(Street.Get()); }

void CityBuildingGenerator::RandomRotation() {
    if (IsRandomRotationEnabled) TurnRandomly(RotationContainer.Get(), RandomRotationRange, RandomRotationStep);
}

void CityBuildingGenerator::ClearRotation() {
    if (Engine::Transform* container = RotationContainer.Get()) container->SetLocalRotation(Engine::Quaternion::identity);
}

// Draws go through the registry instead of straight to the group, because the limit pass and the
// full columns work from the registry.
void CityBuildingGenerator::RandomizeFloor(Engine::Transform* floor) {
    if (floor == nullptr) return;
    for (RandomChildBasedOnWeight* group : floor->SceneObject()->GetComponentsInChildren<RandomChildBasedOnWeight>(false))
        RandomizeVariant(*group);
}

void CityBuildingGenerator::RandomizeVariant(RandomChildBasedOnWeight& group) { _variants.RandomizeVariant(group); }

} // namespace Game::Presentation::World
