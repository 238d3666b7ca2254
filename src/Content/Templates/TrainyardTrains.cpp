#include "Content/Templates/TrainyardTrains.h"

#include "Engine/Math/Vector3.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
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

// A body on two bogies a third of the length from the middle, between the front and rear markers
// half the length ahead of and behind the origin.
template <class TVehicle>
void BuildVehicle(Engine::SceneObject& root, float length) {
    auto* articulation = root.AddComponent<Game::Presentation::Train::Articulation::RailroadArticulation>();
    articulation->BodyTransform = Engine::Ref<Engine::Transform>(Child(root, "Body", 0.0f)->Transform());
    for (const float offset : {length / 3.0f, -length / 3.0f}) {
        articulation->Bogies.emplace_back(Child(root, "Bogie", offset)->Transform());
        articulation->BogieOffsets.push_back(offset);
    }
    auto* vehicle = root.AddComponent<TVehicle>();
    vehicle->Start = Engine::Ref<Engine::Transform>(Child(root, "Start", length / 2.0f)->Transform());
    vehicle->End = Engine::Ref<Engine::Transform>(Child(root, "End", -length / 2.0f)->Transform());
}

} // namespace

void BuildTrainyardTrain(Engine::SceneObject& root) { root.AddComponent<Game::Presentation::Trainyard::TrainyardTrain>(); }

void BuildLocomotiveVehicle(Engine::SceneObject& root) {
    BuildVehicle<Game::Presentation::Train::LocomotiveRailroadVehicle>(root, 16.0f);
}

void BuildCargoWagonVehicle(Engine::SceneObject& root) {
    BuildVehicle<Game::Presentation::Train::CargoRailroadVehicle>(root, 12.5f);
}

void BuildPassengerWagonVehicle(Engine::SceneObject& root) {
    BuildVehicle<Game::Presentation::Train::RailroadVehicle>(root, 14.0f);
}

void RegisterTrainyardTrains() {
    Engine::Templates::Register(TrainyardTrainKey, &BuildTrainyardTrain);
    Engine::Templates::Register(LocomotiveVehicleKey, &BuildLocomotiveVehicle);
    Engine::Templates::Register(CargoWagonVehicleKey, &BuildCargoWagonVehicle);
    Engine::Templates::Register(PassengerWagonVehicleKey, &BuildPassengerWagonVehicle);
}

} // namespace Content::Templates
