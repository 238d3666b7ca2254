/*
 * Builds and registers the factory building: a box to tap, a world box of the same shape and the
 * factory's view on one root.
 */
#include "Content/Templates/FactoryBuildings.h"

#include "Content/Templates/WorldShapes.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryBuilding.h"

namespace Content::Templates {

void BuildFactoryBuilding(Engine::SceneObject& root) {
    root.SetName("Factory");
    auto* collider = root.AddComponent<Engine::BoxCollider>();
    // Half the height of 10 lifts the centre to 5, so the box stands on y = 0 and reaches 6 units
    // to each side.
    collider->SetCenter(Engine::Vector3(0.0F, 5.0F, 0.0F));
    collider->SetSize(Engine::Vector3(12.0F, 10.0F, 12.0F));
    AddWorldBox(root, WorldKind::Factory, collider->Size(), collider->Center());
    root.AddComponent<Game::Presentation::Trainyard::Buildings::FactoryBuilding>();
}

void RegisterFactoryBuildings() { Engine::Templates::Register(FactoryBuildingKey, &BuildFactoryBuilding); }

} // namespace Content::Templates
