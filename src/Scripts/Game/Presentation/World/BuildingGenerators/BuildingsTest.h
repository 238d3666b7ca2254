#pragma once
// A test screen of the building workshop: a button per building template, each filling a grid of
// CitySize copies spaced Offset apart with that building.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

class BuildingsTest : public Engine::Cloneable<BuildingsTest> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> BuildingTypes;
    // Copies along x and along z.
    Engine::Vector2 CitySize;
    float Offset = 10.0f;
    Engine::Ref<Engine::SceneObject> ButtonTemplate;
    Engine::Ref<Engine::Transform> Container;

    // Every copy of the test object goes at the end of the frame.
    void Clear();
    void Spawn(int index);

    std::string TypeName() const override { return "BuildingsTest"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(BuildingTypes);
        map(ButtonTemplate);
        map(Container);
    }

protected:
    void Start() override;
};

} // namespace Game::Presentation::World
