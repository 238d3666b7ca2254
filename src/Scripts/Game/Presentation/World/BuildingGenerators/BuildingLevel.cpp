/*
 * SetFloors rebuilds the whole level for a floor count: it drops the old copies, makes new ones
 * from the template floor, stretches the wall part, then sets up the roofs and the shadow.
 * AddFloor goes the same way, so adding one floor remakes them all and draws the roofs anew. The
 * scene parts are optional, and a missing one is skipped.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLevel.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedTiling.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"
#include "System/String.h"

namespace Game::Presentation::World {

CityBuildingGenerator2* BuildingLevel::Generator() const { return GetComponentInParent<CityBuildingGenerator2>(true); }

void BuildingLevel::RemapReferences(const Engine::ReferenceMap& map) {
    map(RoofBelow);
    map(Floor);
    map(Scalable);
    map(GeneratedFloors);
    map(Roof);
    map(ShadowCaster);
    map(_instancedTilings);
}

void BuildingLevel::SetFloors(int count, float floorHeight) {
    const CityBuildingGenerator2* generator = Generator();
    const bool debug = generator != nullptr && generator->IsDebugLogOn;
    // Copies and the upper roof are spaced by the generator's floor height, while the wall part is
    // stretched by the argument. Without a generator above this object both use the argument.
    const float generatorFloorHeight = generator != nullptr ? generator->FloorHeight : floorHeight;
    if (debug) Log::Debug(System::String::Format("BuildingLevel {0} set floors {1}", SceneObject()->Name(), count));
    Floors = count;
    // Has to run before the new copies are made, as it destroys every child of GeneratedFloors.
    DestroyGeneratedFloors(floorHeight);
    if (Engine::SceneObject* floor = Floor.Get()) {
        // A count of 0 hides the template floor. Otherwise it is shown before it is copied, so the
        // copies start out visible too.
        floor->SetActive(Floors > 0);
        if (Floors > 0) {
            if (debug) Log::Debug(System::String::Format("BuildingLevel {0} show floor {1}", SceneObject()->Name(), 0));
            // Starts at 1 because the template itself is floor 0: with 3 floors of height 3 the
            // copies stand at 3 and 6, and the roof goes to 9.
            for (int i = 1; i < Floors; ++i) {
                Engine::SceneObject* copy = Engine::Instantiate(floor, GeneratedFloors);
                copy->Transform()->SetLocalPosition(Engine::Vector3(0.0f, generatorFloorHeight * static_cast<float>(i), 0.0f));
                copy->SetName(System::String::Format("Floor_{0}", i));
                if (debug) Log::Debug(System::String::Format("BuildingLevel {0} added floor {1}", SceneObject()->Name(), i));
            }
        }
    }
    if (Engine::Transform* scalable = Scalable.Get()) {
        Engine::Vector3 scale = scalable->LocalScale();
        scale.y = static_cast<float>(Floors) * floorHeight;
        scalable->SetLocalScale(scale);
        // The tilings are searched for once and then reused. While none has been found, each call
        // searches again, and only active ones count.
        if (_instancedTilings.empty()) {
            for (InstancedTiling* tiling : scalable->SceneObject()->GetComponentsInChildren<InstancedTiling>(false))
                _instancedTilings.emplace_back(tiling);
        }
        // Comes after the new scale is set, so the tilings refresh against the stretched wall.
        for (const auto& tiling : _instancedTilings) {
            if (InstancedTiling* live = tiling.Get()) live->Refresh();
        }
    }
    if (Engine::SceneObject* roofBelow = RoofBelow.Get()) {
        // Switched on before the draw, since RandomizeRoof reaches only active groups.
        roofBelow->SetActive(Floors > 0);
        RandomizeRoof(roofBelow);
    }
    if (Engine::SceneObject* roof = Roof.Get()) {
        roof->SetActive(Floors > 0);
        RandomizeRoof(roof);
        roof->Transform()->SetLocalPosition(Engine::Vector3(0.0f, generatorFloorHeight * static_cast<float>(Floors), 0.0f));
    }
    // Scaled by the number of floors, not by a height, so the caster's unit scale stands for one
    // floor.
    if (Engine::Transform* shadow = ShadowCaster.Get())
        shadow->SetLocalScale(Engine::Vector3(1.0f, static_cast<float>(Floors), 1.0f));
}

// Also sets the wall part back to the height of one floor, but leaves the Floors count as it is.
// SetFloors overwrites that scale with its own further on.
void BuildingLevel::DestroyGeneratedFloors(float floorHeight) {
    if (Engine::Transform* generated = GeneratedFloors.Get()) Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(generated);
    if (Engine::Transform* scalable = Scalable.Get()) {
        Engine::Vector3 scale = scalable->LocalScale();
        scale.y = floorHeight;
        scalable->SetLocalScale(scale);
    }
}

void BuildingLevel::RandomizeRoof(Engine::SceneObject* roof) {
    if (roof == nullptr) return;
    for (RandomChildren* group : roof->GetComponentsInChildren<RandomChildren>(false)) group->ApplyRandom();
}

} // namespace Game::Presentation::World
