#pragma once
// The game's content as the engine finds it: scenes, templates and built-in resources, registered by code.

namespace Content {

// Path of the boot scene the client loads first.
inline constexpr const char* AppScenePath = "Assets/Scenes/AppScene.scene";
// The start scene (the loading bar), the game scene (the manager behaviours) and the two game
// scenes loaded by path beside it.
inline constexpr const char* StartScenePath = "Assets/Scenes/StartScene.scene";
inline constexpr const char* GameScenePath = "Assets/Scenes/GameScene.scene";
inline constexpr const char* UIScenePath = "Assets/Scenes/UIScene.scene";
inline constexpr const char* WorldScenePath = "Assets/Scenes/WorldScene.scene";
// Path of the developer scene loaded on top for testers.
inline constexpr const char* DebugScenePath = "Assets/Scenes/DebugScene.scene";

// Registers every scene, template and resource. Call it once per fresh engine (an engine reset
// forgets registrations); calling it again replaces the same entries.
void RegisterAll();

} // namespace Content
