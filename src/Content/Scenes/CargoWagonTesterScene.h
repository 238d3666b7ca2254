#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

inline constexpr const char* CargoWagonTesterScenePath = "Assets/Scenes/Debug/CargoWagonTesterScene.scene";
inline constexpr const char* CargoWagonTesterSceneName = "CargoWagonTesterScene";

// The cargo wagon test scene, which the developer tools load in place of the game's UI and world
// scenes: the wagon models with their cargo visuals under the tester's container, its camera
// pivot, and the panel of its controls (models, cargos, the load slider, the play buttons and the
// row's count). Nothing in a release build.
void BuildCargoWagonTesterScene(Engine::Scene scene);

} // namespace Content::Scenes
