/*
 * Leaves the debug scene empty: the builder adds no objects.
 */
#include "Content/Scenes/DebugScene.h"

namespace Content::Scenes {

void BuildDebugScene(Engine::Scene) {}

} // namespace Content::Scenes
