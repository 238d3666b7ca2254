#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The boot scene. It holds the boot component once the application host exists; until then it is
// empty.
void BuildAppScene(Engine::Scene scene);

} // namespace Content::Scenes
