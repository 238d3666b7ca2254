#pragma once
// The trainyard's train template and the vehicle templates the catalog names: a locomotive, a
// cargo wagon and a passenger coach, each a vehicle view on two bogies between its front and rear markers. The
// same three serve as the asset manager's fallbacks for a vehicle whose asset does not load.
namespace Engine {
class SceneObject;
}

namespace Content::Templates {

inline constexpr const char* TrainyardTrainKey = "Assets/Prefabs/Trainyard/TrainyardTrain";
inline constexpr const char* LocomotiveVehicleKey = "Assets/Prefabs/Vehicles/Locomotive";
inline constexpr const char* CargoWagonVehicleKey = "Assets/Prefabs/Vehicles/CargoWagon";
inline constexpr const char* PassengerWagonVehicleKey = "Assets/Prefabs/Vehicles/PassengerWagon";

void BuildTrainyardTrain(Engine::SceneObject& root);
void BuildLocomotiveVehicle(Engine::SceneObject& root);
void BuildCargoWagonVehicle(Engine::SceneObject& root);
void BuildPassengerWagonVehicle(Engine::SceneObject& root);

// Registers the four templates.
void RegisterTrainyardTrains();

} // namespace Content::Templates
