#pragma once
// The factory building the catalog names for each factory of the industrial zone, also the asset
// manager's fallback for a factory whose asset does not load: a tap target carrying the factory's
// view.
namespace Engine {
class SceneObject;
}

namespace Content::Templates {

inline constexpr const char* FactoryBuildingKey = "Assets/Prefabs/Trainyard/Factory";

void BuildFactoryBuilding(Engine::SceneObject& root);
void RegisterFactoryBuildings();

} // namespace Content::Templates
