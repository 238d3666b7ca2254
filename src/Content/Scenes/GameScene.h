#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The game scene: one object per manager behaviour, the screen manager's first.
void BuildGameScene(Engine::Scene scene);

} // namespace Content::Scenes
