#pragma once
// One level of a procedural building: its first floor doubles as the template of the copies
// above it; its wall part stretches, its roofs show and its shadow scales with the floors it has.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

class CityBuildingGenerator2;
class InstancedTiling;

class BuildingLevel : public Engine::Cloneable<BuildingLevel> {
public:
    int Index = 0;
    Engine::Ref<Engine::SceneObject> RoofBelow;
    Engine::Ref<Engine::SceneObject> Floor;
    Engine::Ref<Engine::Transform> Scalable;
    Engine::Ref<Engine::Transform> GeneratedFloors;
    Engine::Ref<Engine::SceneObject> Roof;
    Engine::Ref<Engine::Transform> ShadowCaster;
    int Floors = 0;

    void SetFloors(int count, float floorHeight);
    void AddFloor(float floorHeight) { SetFloors(Floors + 1, floorHeight); }
    // The copies go at the end of the frame; until then they are still children.
    void DestroyGeneratedFloors(float floorHeight);
    // Every active random-children group under the roof draws.
    void RandomizeRoof(Engine::SceneObject* roof);

    std::string TypeName() const override { return "BuildingLevel"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    CityBuildingGenerator2* Generator() const;

    std::vector<Engine::Ref<InstancedTiling>> _instancedTilings;
};

} // namespace Game::Presentation::World
