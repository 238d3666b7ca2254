#pragma once
// The first procedural generator, kept beside the one the game uses: one floor template copied
// upward for a count made of fixed, booster and random floors, a roof on top, then the variant
// limit pass and the full columns by child position.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/VariantRegistry.h"

namespace Game::Presentation::World {

class RandomChildBasedOnWeight;

class CityBuildingGenerator : public Engine::Cloneable<CityBuildingGenerator> {
public:
    CityBuildingGenerator() = default;
    CityBuildingGenerator(const CityBuildingGenerator& other);

    Engine::Ref<Engine::Transform> RotationContainer;
    Engine::Ref<Engine::Transform> Street;
    Engine::Ref<Engine::Transform> Lot;
    Engine::Ref<Engine::Transform> Roof;
    // Floor 1, and the template of the others.
    Engine::Ref<Engine::Transform> Floor;
    // Parent of the copies.
    Engine::Ref<Engine::Transform> Floors;
    Engine::Ref<Engine::Transform> ShadowCaster;
    float FloorHeight = 3.0f;
    std::vector<int> VariantLimit;
    std::vector<bool> VariantFullColumn;
    // (min, max), both included when drawn.
    std::pair<int, int> RandomFloors{0, 0};
    bool IsRandomRotationEnabled = false;
    Engine::Vector2 RandomRotationRange;
    float RandomRotationStep = 90.0f;
    int FloorCount = 0;
    int BoosterFloorCount = 0;
    int CurrentBoosterPower = 0;
    bool IsActive = false;

    void Generate();
    void Clear();
    void GenerateFloors();
    void GenerateFloor(int floor);
    void GenerateRoof();
    void GenerateShadowCaster();
    void GenerateLot();
    void GenerateStreet();
    void RandomRotation();
    void ClearRotation();
    void RandomizeFloor(Engine::Transform* floor);
    void RandomizeVariant(RandomChildBasedOnWeight& group);
    // The position of the child's grandparent among its own parent's children; -1 without one.
    static int GetChildIndex(const Engine::Transform* child);

    // The floors drawn, the roof's slot included.
    int DrawnFloors() const noexcept { return _floors; }
    float FirstFloorY() const noexcept { return _firstFloorY; }
    const std::vector<Engine::Ref<Engine::Transform>>& GeneratedFloors() const noexcept { return _generatedFloors; }
    const VariantRegistry& Variants() const noexcept { return _variants; }

    std::string TypeName() const override { return "CityBuildingGenerator"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void FullColumnsByChildPosition();

    float _firstFloorY = 0.0f;
    int _floors = 0;
    std::vector<Engine::Ref<Engine::Transform>> _generatedFloors;
    VariantRegistry _variants{VariantLimit, VariantFullColumn};
};

} // namespace Game::Presentation::World
