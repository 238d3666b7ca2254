#include "Content/Templates/TrainyardTrains.h"

#include <string>

#include "Content/Templates/WorldShapes.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/Train/Camera/TrainCameraPointData.h"
#include "Scripts/Game/Presentation/Train/Cargo/PopScaleCargo.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamHeavySmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Sound/LocomotiveSoundBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/LocomotiveRailroadVehicle.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Content::Templates {

namespace {

Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name, float z) {
    Engine::SceneObject* child = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
    child->Transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, z));
    return child;
}

constexpr float BodyWidth = 3.5f;
constexpr float BodyHeight = 4.5f;

// A body on two bogies a third of the length from the middle, between the front and rear markers
// half the length ahead of and behind the origin. The body's box takes the taps on the vehicle
// (through the world camera's physics raycaster) and moves with the body along the rails; it is
// drawn as that box in the vehicle kind's colour.
template <class TVehicle>
void BuildVehicle(Engine::SceneObject& root, float length, WorldKind kind) {
    auto* articulation = root.AddComponent<Game::Presentation::Train::Articulation::RailroadArticulation>();
    Engine::SceneObject* body = Child(root, "Body", 0.0f);
    articulation->BodyTransform = Engine::Ref<Engine::Transform>(body->Transform());
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Engine::Vector3(0.0f, BodyHeight * 0.5f, 0.0f));
    collider->SetSize(Engine::Vector3(BodyWidth, BodyHeight, length));
    AddWorldBox(*body, kind, Engine::Vector3(BodyWidth, BodyHeight, length),
                Engine::Vector3(0.0f, BodyHeight * 0.5f, 0.0f));
    for (const float offset : {length / 3.0f, -length / 3.0f}) {
        articulation->Bogies.emplace_back(Child(root, "Bogie", offset)->Transform());
        articulation->BogieOffsets.push_back(offset);
    }
    auto* vehicle = root.AddComponent<TVehicle>();
    vehicle->Start = Engine::Ref<Engine::Transform>(Child(root, "Start", length / 2.0f)->Transform());
    vehicle->End = Engine::Ref<Engine::Transform>(Child(root, "End", -length / 2.0f)->Transform());
}

namespace Effects = Game::Presentation::Train::Effects;
using Game::Model::ValueObjects::Sounds;

// A smoke effect of the chimney with its particles; the rig starts it stopped.
template <class TSmoke>
void AddSmoke(Engine::SceneObject& chimney, const char* name) {
    Engine::SceneObject* object = Child(chimney, name, 0.0f);
    auto* smoke = object->AddComponent<TSmoke>();
    smoke->Smoke = Engine::Ref<Engine::ParticleSystem>(object->AddComponent<Engine::ParticleSystem>());
}

// The purchase film's camera: three points passing the locomotive, front to back, then the place
// it stops at beside the cab.
void AddCinematicCameraData(Engine::SceneObject& root) {
    auto* data = root.AddComponent<Game::Presentation::Train::Camera::CinematicCameraData>();
    data->BuyLocoGroups = {"BuyLoco"};
    const Engine::Vector3 points[] = {{9.0f, 3.0f, 14.0f}, {-7.0f, 4.0f, 6.0f}, {-9.0f, 3.0f, -8.0f}};
    int index = 1;
    for (const Engine::Vector3& at : points) {
        Engine::SceneObject* point = Child(root, ("BuyLoco0" + std::to_string(index++)).c_str(), 0.0f);
        point->Transform()->SetLocalPosition(at);
        point->AddComponent<Game::Presentation::Train::Camera::TrainCameraPointData>();
    }
    Engine::SceneObject* ending = Child(root, "BuyEnding", 0.0f);
    ending->Transform()->SetLocalPosition(Engine::Vector3(7.0f, 2.5f, -4.0f));
    data->BuyEndingPoint =
        Engine::Ref<Game::Presentation::Train::Camera::TrainCameraPointData>(
            ending->AddComponent<Game::Presentation::Train::Camera::TrainCameraPointData>());
}

// The locomotive's rig, which the convoy drives (so it is not self-driven): the chimney's idle and
// running steam, the engine's sounds for each engine kind, and the purchase film's camera.
void AddLocomotiveRig(Engine::SceneObject& root, float length) {
    auto* rig = root.AddComponent<Game::Presentation::Train::Kinematics::KinematicTrain>();
    rig->DebugUpdate = false;
    rig->ShowGizmos = false;
    Engine::SceneObject* chimney = Child(root, "Chimney", length / 3.0f);
    chimney->Transform()->SetLocalPosition(Engine::Vector3(0.0f, 4.5f, length / 3.0f));
    AddSmoke<Effects::SteamNormalSmokeBehaviour>(*chimney, "IdleSmoke");
    AddSmoke<Effects::SteamHeavySmokeBehaviour>(*chimney, "RunningSmoke");
    Engine::SceneObject* engine = Child(root, "EngineSound", 0.0f);
    auto* sound = engine->AddComponent<Effects::LocomotiveSoundBehaviour>();
    sound->AudioSource = Engine::Ref<Engine::AudioSource>(engine->AddComponent<Engine::AudioSource>());
    sound->SteamDispatchAudio = Sounds::train_steam_start;
    sound->SteamAudioLoop = Sounds::train_steam;
    sound->DieselDispatchAudio = Sounds::train_diesel_start;
    sound->DieselAudioLoop = Sounds::train_diesel;
    sound->ElectricDispatchAudio = Sounds::train_electric_start;
    sound->ElectricAudioLoop = Sounds::train_electric;
    AddCinematicCameraData(root);
}

// A load that any material shows: three crates that appear one after another as the wagon fills,
// each growing and rising into place.
void AddLoad(Engine::SceneObject& root) {
    Engine::SceneObject* load = Child(root, "Load", 0.0f);
    auto* cargo = load->AddComponent<Game::Presentation::Train::Cargo::PopScaleCargo>();
    cargo->IsVisibleForAllMaterials = true;
    cargo->EmptyScale = Engine::Vector3(0.2f, 0.2f, 0.2f);
    cargo->FullScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    cargo->PositionY = Engine::Vector2(1.0f, 1.8f);
    for (const float z : {3.5f, 0.0f, -3.5f}) {
        Engine::SceneObject* crate = Child(*load, "Crate", z);
        AddWorldBox(*crate, WorldKind::Crate, Engine::Vector3(2.5f, 1.5f, 3.0f),
                    Engine::Vector3(0.0f, BodyHeight, 0.0f));
        crate->SetActive(false);
        cargo->Objects.emplace_back(crate);
    }
}

} // namespace

void BuildTrainyardTrain(Engine::SceneObject& root) { root.AddComponent<Game::Presentation::Trainyard::TrainyardTrain>(); }

void BuildLocomotiveVehicle(Engine::SceneObject& root) {
    constexpr float length = 16.0f;
    BuildVehicle<Game::Presentation::Train::LocomotiveRailroadVehicle>(root, length, WorldKind::Locomotive);
    AddLocomotiveRig(root, length);
}

void BuildCargoWagonVehicle(Engine::SceneObject& root) {
    BuildVehicle<Game::Presentation::Train::CargoRailroadVehicle>(root, 12.5f, WorldKind::CargoWagon);
    AddLoad(root);
}

void BuildPassengerWagonVehicle(Engine::SceneObject& root) {
    BuildVehicle<Game::Presentation::Train::RailroadVehicle>(root, 14.0f, WorldKind::PassengerWagon);
}

void RegisterTrainyardTrains() {
    Engine::Templates::Register(TrainyardTrainKey, &BuildTrainyardTrain);
    Engine::Templates::Register(LocomotiveVehicleKey, &BuildLocomotiveVehicle);
    Engine::Templates::Register(CargoWagonVehicleKey, &BuildCargoWagonVehicle);
    Engine::Templates::Register(PassengerWagonVehicleKey, &BuildPassengerWagonVehicle);
}

} // namespace Content::Templates
