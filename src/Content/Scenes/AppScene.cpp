#include "Content/Scenes/AppScene.h"

namespace Content::Scenes {

void BuildAppScene(Engine::Scene) {}

} // namespace Content::Scenes
