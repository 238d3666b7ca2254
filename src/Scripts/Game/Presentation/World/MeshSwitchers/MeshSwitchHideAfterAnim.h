#pragma once
// Marks a scene object inside a mesh variant that is shown only while a mesh-switch animation runs.
#include "Engine/Component.h"

namespace Game::Presentation::World {

class MeshSwitchHideAfterAnim final : public Engine::Cloneable<MeshSwitchHideAfterAnim> {};

} // namespace Game::Presentation::World
