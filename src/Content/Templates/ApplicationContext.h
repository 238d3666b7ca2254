#pragma once
#include "Engine/SceneObject.h"

namespace Content::Templates {

// The template of the application host, instantiated by the boot component.
inline constexpr const char* ApplicationContextKey = "Assets/Prefabs/ApplicationContext";

void BuildApplicationContext(Engine::SceneObject& root);

// The in-game debug console's template, instantiated by the boot component.
inline constexpr const char* InGameConsoleKey = "Assets/Prefabs/InGameConsole";

void BuildInGameConsole(Engine::SceneObject& root);

} // namespace Content::Templates
