#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The developer scene testers get on top of the game; it holds nothing of its own yet.
void BuildDebugScene(Engine::Scene scene);

} // namespace Content::Scenes
