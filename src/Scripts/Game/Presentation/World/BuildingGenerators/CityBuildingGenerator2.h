#pragma once
// The generator of a residential city building that grows floor by floor: a stack of levels, each
// receiving the floors its entries of Upgrades name (entry n is the level of floor n + 1), stacked
// in hierarchy order, with the roof of the highest level reached, redrawn variant groups and a tap
// box as high as the stack. The city's building view calls SetRelativeFloors with population over
// maximum population; everything runs on demand, nothing per frame.
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/VariantRegistry.h"

namespace Game::Presentation::World {

class BuildingLevel;
class RandomChildBasedOnWeight;

class CityBuildingGenerator2 : public Engine::Cloneable<CityBuildingGenerator2> {
public:
    CityBuildingGenerator2() = default;
    CityBuildingGenerator2(const CityBuildingGenerator2& other);

    Engine::Ref<Engine::Transform> RotationContainer;
    Engine::Ref<Engine::Transform> Street;
    Engine::Ref<Engine::Transform> Lot;
    // By Index, in hierarchy order; rebuilt by BindLevels.
    tsl::ordered_map<int, Engine::Ref<BuildingLevel>> Levels;
    Engine::Ref<Engine::BoxCollider> MainClickCollider;
    // Entry n: the Index of the level that receives floor n + 1. Absent is not the same as empty.
    std::vector<int> Upgrades;
    bool HasUpgrades = true;
    float FloorHeight = 3.0f;
    std::vector<int> VariantLimit;
    std::vector<bool> VariantFullColumn;
    bool IsRandomRotationEnabled = false;
    Engine::Vector2 RandomRotationRange;
    float RandomRotationStep = 90.0f;
    int FloorCount = 0;
    int BoosterFloorCount = 0;
    int CurrentBoosterPower = 0;
    bool IsDebugLogOn = false;
    bool IsActive = false;
    // (min, max), both included when drawn.
    std::pair<int, int> RandomFloors{1, 1};

    int Floors() const noexcept { return _floors; }
    void SetFloorsValue(int floors) noexcept { _floors = floors; }

    // floor(clamp(value, 0, 1) x the length of Upgrades) floors.
    void SetRelativeFloors(float value);
    // 0 and 1 both give one floor; more than Upgrades allows is cut to its length.
    void SetFloors(int count);
    void AddFloor() { SetFloors(_floors + 1); }
    void RemoveFloor() { SetFloors(_floors - 1); }
    void ClearAll() { SetFloors(0); }
    void GenerateRandomFloors();

    void Clear();
    void BindLevels();
    // With a lot set, every random-children group of the building draws.
    void Randomize();
    void RandomizeFloor(Engine::Transform* floor);
    void RandomizeVariant(RandomChildBasedOnWeight& group);
    // The limit pass, then the full columns by position (nothing in the game calls it).
    void ApplyLimits();
    std::vector<RandomChildBasedOnWeight*> GetAllAt(const Engine::Vector3& position) const;
    void RandomRotation();
    void ClearRotation();

    const VariantRegistry& Variants() const noexcept { return _variants; }

    std::string TypeName() const override { return "CityBuildingGenerator2"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    std::string BuildingName() const;

    int _floors = 0;
    VariantRegistry _variants{VariantLimit, VariantFullColumn};
};

// The random turn both generators and the builder share: the container turned about its up axis
// by step x the nearest whole number (halves to even) of a draw in the range over the step. The
// draw is made with or without a container.
void TurnRandomly(Engine::Transform* container, const Engine::Vector2& range, float step);

} // namespace Game::Presentation::World
