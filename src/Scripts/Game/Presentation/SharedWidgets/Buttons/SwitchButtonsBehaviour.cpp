/*
 * Plays the toggle animation for the new position, or falls back to the immediate change when
 * animations are off.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"

namespace Game::Presentation::SharedWidgets {

void SwitchButtonsBehaviour::ChangeToOn() {
    if (!Animations.Enabled) {
        ChangeToOnImmediately();
        return;
    }
    // Set before Play, so the graph has the current sound setting when the animation starts.
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.Play(ToggleOnAnim);
}

void SwitchButtonsBehaviour::ChangeToOff() {
    if (!Animations.Enabled) {
        ChangeToOffImmediately();
        return;
    }
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.Play(ToggleOffAnim);
}

} // namespace Game::Presentation::SharedWidgets
