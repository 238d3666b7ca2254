#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

inline constexpr const char* TestDepotScenePath = "Assets/Scenes/Debug/TestDepotScene.scene";
inline constexpr const char* TestDepotSceneName = "TestDepotScene";

// The test depot, which the developer tools load in place of the game's UI and world scenes: its
// controller switches to the DebugDepot screen, whose panel lists every locomotive and passenger
// train of the definitions with a button that shows or hides the list. Nothing in a release build.
void BuildTestDepotScene(Engine::Scene scene);

} // namespace Content::Scenes
