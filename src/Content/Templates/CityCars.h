#pragma once
// The ambient car templates the catalog names for the "car" definitions: a scene object with the
// car component and its authored driving ranges.
namespace Engine {
class SceneObject;
}

namespace Content::Templates {

inline constexpr const char* SedanCarKey = "Cars/Sedan";
inline constexpr const char* TruckCarKey = "Cars/Truck";

void BuildSedanCar(Engine::SceneObject& root);
void BuildTruckCar(Engine::SceneObject& root);

// Registers both templates.
void RegisterCityCars();

} // namespace Content::Templates
