#pragma once
// The HUD of the UI scene: its canvas, the HUD manager's sixteen holders and the panels, bars and
// buttons inside them, with every field the scene editor would set.
namespace Engine {
class UIRect;
}

namespace Content::Templates {

// Draws above the screens and the popups, so that what a popup keeps of the HUD (its amounts, the
// universal panel) shows and takes taps over it; a popup hides the rest by its HUD state.
constexpr int HudSortingOrder = 52;

// Fills the given HUD canvas (inactive while it is filled, so that its components wake with their
// fields set) and activates it.
void BuildHud(Engine::UIRect& canvas);

} // namespace Content::Templates
