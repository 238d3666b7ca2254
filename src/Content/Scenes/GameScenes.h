#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The folders of the UI scene's popup settings: popup templates and background faders.
inline constexpr const char* PopupsFolder = "Popups";
inline constexpr const char* PopupFadersFolder = "PopupFaders";

// The popups parent with the shipped popup settings, at the root of the scene being built; its
// creation starts the popup manager. The start scene has one for the errors of the boot, the UI
// scene its own for the game.
void AddPopupsParent();

// The UI scene: the UI screen container with one UI screen per main screen, each with a panel.
void BuildUIScene(Engine::Scene scene);
// The world scene: the world screen container with one world screen per main screen, the
// region's loaded from its own scene.
void BuildWorldScene(Engine::Scene scene);

} // namespace Content::Scenes
