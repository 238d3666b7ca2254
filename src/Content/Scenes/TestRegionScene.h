#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

inline constexpr const char* TestRegionScenePath = "Assets/Scenes/Debug/TestRegionScene.scene";
inline constexpr const char* TestRegionSceneName = "TestRegionScene";

// The region test scene, which the developer tools load in place of the game's UI and world
// scenes: its own station and developer region screens, a button per region of the definitions,
// and the debug HUD of locations and of the region test track over the region it opens. Nothing in
// a release build.
void BuildTestRegionScene(Engine::Scene scene);

} // namespace Content::Scenes
