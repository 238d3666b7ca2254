#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The splines manager's input blocker, shown while a camera flight plays.
inline constexpr const char* CameraFlyBlockerName = "CameraFlyBlocker";

// The game scene: one object per manager behaviour, the screen manager's first.
void BuildGameScene(Engine::Scene scene);

} // namespace Content::Scenes
