#include "Content/Scenes/TrainyardBuildings.h"

#include <string>

#include "Content/Templates/WorldShapes.h"
#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics.h"
#include "Engine/PhysicsRaycaster.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"
#include "Scripts/Game/Presentation/Trainyard/Crosspromo/CV2CrossPromoStatue.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingMeshSwitcherIdentifier.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/CargoCraneBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/CorvaleBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FuelBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/LocomotiveDepotBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/HeadquartersBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/WagonDepotBuilding.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/WarehouseBuilding.h"

namespace Content::Scenes {

namespace {

namespace Buildings = Game::Presentation::Trainyard::Buildings;
using Game::Model::Trainyard::TrainYardBuildingIds;

// The buildings stand in a row behind the rails (which run along x at z = 0); the camera looks
// down on them from the rails' side, so that a ray to a building passes high over any train.
constexpr float BuildingsRowZ = 30.0F;
constexpr float BuildingSpacing = 18.0F;
const Engine::Vector3 BuildingSize{12.0F, 10.0F, 12.0F};
// The camera stands just right of the fuel station, towards the unload points at the rails'
// right end: a cargo train standing at either unload rail shows its marker's centre left of the
// HUD's right column, while the warehouse's marker stays right of the city's population bar. The
// headquarters screen is seen through this camera too.
const Engine::Vector3 CameraPosition{6.0F, 60.0F, -60.0F};
constexpr float CameraPitchDegrees = 45.0F;

using Templates::WorldKind;

// A building is drawn as the box its collider spans, in its kind's colour.
template <class TView>
void AddBuilding(Engine::Transform* parent, const char* name, const Game::Model::Identifiers::TrainYardBuildingId& id,
                 int slot, WorldKind kind) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    // Inactive while its view is set up, so that the view builds its id when it wakes.
    object->SetActive(false);
    object->Transform()->SetPosition(Engine::Vector3(static_cast<float>(slot) * BuildingSpacing, 0.0F, BuildingsRowZ));
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Engine::Vector3(0.0F, BuildingSize.y * 0.5F, 0.0F));
    collider->SetSize(BuildingSize);
    Templates::WorldBoxChild(*object, "Model", kind, BuildingSize);
    auto* view = object->AddComponent<TView>();
    view->BuildingIdRaw = id.Id();
    // The marker stands and the off-screen arrows point over the roof.
    Engine::SceneObject* origin = Engine::SceneObject::Create("MarkerOrigin", Engine::Ref<Engine::Transform>(object->Transform()));
    origin->Transform()->SetLocalPosition(Engine::Vector3(0.0F, BuildingSize.y * 2.0F, 0.0F));
    view->_markerOrigin = Engine::Ref<Engine::Transform>(origin->Transform());
    object->SetActive(true);
}

// The industrial zone: a row of slots further back, one for each factory of the definitions in
// their order; the holder hands them to the industrial zone manager, which builds the player's.
void AddIndustrialZone(Engine::Transform* parent) {
    auto* context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return;
    Engine::SceneObject* zone = Engine::SceneObject::Create(IndustrialZoneName, Engine::Ref<Engine::Transform>(parent));
    zone->SetActive(false);
    auto* holder = zone->AddComponent<Game::Presentation::IndustrialZone::IndustrialZoneSlotsHolder>();
    float x = 0.0F;
    for (const auto& factory : *definitions->Get<::Definitions::FactoryDefinition>()) {
        Engine::SceneObject* object =
            Engine::SceneObject::Create("Slot " + factory->IdRaw, Engine::Ref<Engine::Transform>(zone->Transform()));
        object->Transform()->SetPosition(Engine::Vector3(x, 0.0F, BuildingsRowZ + BuildingSpacing * 2.0F));
        auto* slot = object->AddComponent<Game::Presentation::IndustrialZone::IndustrialZoneSlot>();
        slot->FactoryId = Game::Model::Identifiers::FactoryId(factory->IdRaw);
        auto* meshes = object->AddComponent<Game::Presentation::Trainyard::BuildingMeshSwitcherIdentifier>();
        meshes->LocationType = Game::Presentation::Trainyard::TrainyardLocationsEnum::FACTORY;
        meshes->FactoryId = factory->IdRaw;
        holder->Slots.emplace_back(slot);
        x += BuildingSpacing;
    }
    zone->SetActive(true);
}

// The promotional statue at the end of the row; it shows itself only while the player holds its
// decoration.
void AddCrossPromoStatue(Engine::Transform* parent, int slot) {
    Engine::SceneObject* object = Engine::SceneObject::Create("CV2CrossPromoStatue", parent);
    object->Transform()->SetPosition(Engine::Vector3(static_cast<float>(slot) * BuildingSpacing, 0.0F, BuildingsRowZ));
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Engine::Vector3(0.0F, BuildingSize.y * 0.5F, 0.0F));
    collider->SetSize(BuildingSize);
    Templates::WorldBoxChild(*object, "Model", WorldKind::Statue, Engine::Vector3(4.0F, BuildingSize.y, 4.0F));
    object->AddComponent<Game::Presentation::Trainyard::Crosspromo::CV2CrossPromoStatue>();
}

} // namespace

Engine::SceneObject* AddWorldMainCamera() {
    Engine::SceneObject* camera = Engine::SceneObject::Create(WorldMainCameraName);
    camera->SetTag(Engine::Camera::MainCameraTag);
    PlaceAtWorldStartView(*camera->Transform());
    camera->AddComponent<Engine::Camera>();
    camera->AddComponent<Engine::PhysicsRaycaster>();
    // The live virtual camera (the world camera's) places it; a cut, so that it never drifts.
    camera->AddComponent<Engine::CameraBrain>()->SetDefaultBlend({Engine::CameraBlendStyle::Cut, 0.0F});
    return camera;
}

void PlaceAtWorldStartView(Engine::Transform& transform) {
    transform.SetPosition(CameraPosition);
    transform.SetRotation(Engine::Quaternion::Euler(CameraPitchDegrees, 0.0F, 0.0F));
}

void AddTrainyardBuildings(Engine::Transform& trainyard) {
    Engine::Transform* row =
        Engine::SceneObject::Create(TrainyardBuildingsName, Engine::Ref<Engine::Transform>(&trainyard))->Transform();
    AddBuilding<Buildings::WarehouseBuilding>(row, "Warehouse", TrainYardBuildingIds::Warehouse, -3,
                                              WorldKind::Warehouse);
    AddBuilding<Buildings::LocomotiveDepotBuilding>(row, "LocomotiveDepot", TrainYardBuildingIds::LocomotiveDepot, -2,
                                                    WorldKind::LocomotiveDepot);
    AddBuilding<Buildings::WagonDepotBuilding>(row, "WagonDepot", TrainYardBuildingIds::WagonDepot, -1,
                                               WorldKind::WagonDepot);
    AddBuilding<Buildings::FuelBuilding>(row, "FuelStation", TrainYardBuildingIds::FuelingStation, 0,
                                         WorldKind::FuelStation);
    AddBuilding<Buildings::PassengerStationBuilding>(row, "PassengerStation", TrainYardBuildingIds::PassengerStation, 1,
                                                     WorldKind::PassengerStation);
    AddBuilding<Buildings::CargoCraneBuilding>(row, "CargoCrane", TrainYardBuildingIds::CargoCrane, 2,
                                               WorldKind::CargoCrane);
    // The dispatch building has no building id of its own.
    AddBuilding<Buildings::CorvaleBuilding>(row, "DispatchBuilding", Game::Model::Identifiers::TrainYardBuildingId(""),
                                            3, WorldKind::DispatchBuilding);
    AddBuilding<Buildings::SupplyDepotBuilding>(row, "SupplyDepot", TrainYardBuildingIds::SupplyDepot, 4,
                                                WorldKind::SupplyDepot);
    AddBuilding<Buildings::HeadquartersBuilding>(row, "Headquarters", TrainYardBuildingIds::Headquarters, 5,
                                                 WorldKind::Headquarters);
    AddIndustrialZone(row);
    AddCrossPromoStatue(row, 6);
}

} // namespace Content::Scenes
