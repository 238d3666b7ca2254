#pragma once
#include "Engine/SceneObject.h"

namespace Content::Templates {

// The crates of the trainyard's rail platforms, held by each platform.
inline constexpr const char* CrateKey = "Assets/Prefabs/Crate";
inline constexpr const char* CratePremiumKey = "Assets/Prefabs/CratePremium";

void BuildCrate(Engine::SceneObject& root);
void BuildCratePremium(Engine::SceneObject& root);
void RegisterCrates();

} // namespace Content::Templates
