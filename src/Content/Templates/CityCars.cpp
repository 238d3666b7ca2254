#include "Content/Templates/CityCars.h"

#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"

namespace Content::Templates {

using Game::Presentation::World::CarBehaviour;

void BuildSedanCar(Engine::SceneObject& root) {
    Engine::SceneObject::Create("Body", root.Transform());
    root.AddComponent<CarBehaviour>();
}

// Heavier: slower to pick up and to brake, and it keeps closer to its lane.
void BuildTruckCar(Engine::SceneObject& root) {
    Engine::SceneObject::Create("Body", root.Transform());
    auto* car = root.AddComponent<CarBehaviour>();
    car->XOffsetRange = {-1.0f, 1.0f};
    car->AccelerationSpeed = 10.0f;
    car->DecelerationSpeed = 20.0f;
}

void RegisterCityCars() {
    Engine::Templates::Register(SedanCarKey, &BuildSedanCar);
    Engine::Templates::Register(TruckCarKey, &BuildTruckCar);
}

} // namespace Content::Templates
