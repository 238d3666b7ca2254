/*
 * Plays the press animation that matches the button's interactable state, then leaves the click
 * itself to the base toggle.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchStateButtonBehaviour.h"

#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"

namespace Game::Presentation::SharedWidgets {

void SwitchStateButtonBehaviour::OnClick() {
    using Quarrowe::Common::UxLibrary::GraphEventNames;
    if (Animations.Enabled)
        Animations.PlayGlobal(Interactable() ? GraphEventNames::PLAY_CLICK_GLOBAL_ANIM
                                             : GraphEventNames::PLAY_DISABLED_GLOBAL_ANIM);
    // Runs with or without animations, so toggling does not depend on the graph.
    UXLibToggleButton::OnClick();
}

} // namespace Game::Presentation::SharedWidgets
