/*
 * Turns a tab's selection changes into events on its own graph and leaves the drawing to it.
 */
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"

#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibTabButton::Select() {
    // Written before the event is sent, so the flag is in place when the graph starts.
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.Play(GraphEventNames::PLAY_SELECT_ANIM, true);
}

void UXLibTabButton::SelectImmediately() { Animations.Play("OnSelectImmediately", true); }
void UXLibTabButton::Deselect() { Animations.Play(GraphEventNames::PLAY_DESELECT_ANIM, true); }
void UXLibTabButton::DeselectImmediately() { Animations.Play("OnDeselectImmediately", true); }

} // namespace Quarrowe::Common::UxLibrary
