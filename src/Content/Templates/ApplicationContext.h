#pragma once
#include "Engine/SceneObject.h"

namespace Content::Templates {

// The template of the application host, instantiated by the boot component.
inline constexpr const char* ApplicationContextKey = "Assets/Prefabs/ApplicationContext";

void BuildApplicationContext(Engine::SceneObject& root);

} // namespace Content::Templates
