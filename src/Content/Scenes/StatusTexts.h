#pragma once
// The always-present status texts of the game's UI scene, on their own canvas above the popups:
// the lost-connection banner, the floating notification text and the game info line.
namespace Engine {
class UIRect;
}

namespace Content::Scenes {

// At the root of the scene being built.
void AddStatusTexts();
// The loading text "LoadingText" on the preloader's progress bar.
void AddPreloaderText(Engine::UIRect& loadingBar);

} // namespace Content::Scenes
