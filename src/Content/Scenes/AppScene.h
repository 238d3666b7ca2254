#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The boot scene: one object with the boot component, which creates the application host from
// its template.
void BuildAppScene(Engine::Scene scene);

} // namespace Content::Scenes
