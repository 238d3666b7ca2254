/*
 * Builds two ambient car templates, a box body with the driving component on the root, and
 * registers both builders under their keys.
 */
#include "Content/Templates/CityCars.h"

#include "Content/Templates/WorldShapes.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"

namespace Content::Templates {

using Game::Presentation::World::CarBehaviour;

void BuildSedanCar(Engine::SceneObject& root) {
    WorldBoxChild(root, "Body", WorldKind::Car, Engine::Vector3(1.8f, 1.5f, 4.0f));
    root.AddComponent<CarBehaviour>();
}

// Heavier: slower to pick up and to brake, and it keeps closer to its lane.
void BuildTruckCar(Engine::SceneObject& root) {
    WorldBoxChild(root, "Body", WorldKind::Car, Engine::Vector3(2.4f, 3.0f, 7.0f));
    auto* car = root.AddComponent<CarBehaviour>();
    // These assignments replace the component's initial ranges, so they come after AddComponent.
    // The sedan sets none and drives with the values CarBehaviour starts with.
    car->XOffsetRange = {-1.0f, 1.0f};
    car->AccelerationSpeed = 10.0f;
    car->DecelerationSpeed = 20.0f;
}

void RegisterCityCars() {
    Engine::Templates::Register(SedanCarKey, &BuildSedanCar);
    Engine::Templates::Register(TruckCarKey, &BuildTruckCar);
}

} // namespace Content::Templates
