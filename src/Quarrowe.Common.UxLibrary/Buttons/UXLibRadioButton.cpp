/*
 * Switches a radio button between two holders, one per look, and optionally tells the global graph
 * core about an animated selection.
 */
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"

#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibRadioButton::ShowSelected(bool selected) {
    // Both holders are looked up before either changes, so a missing sub-component throws with the
    // old look intact.
    Engine::UIRect* selectedHolder = SelectedHolder();
    Engine::UIRect* deselectedHolder = DeselectedHolder();
    if (selected) {
        SetHolderActive(selectedHolder, true);
        SetHolderActive(deselectedHolder, false);
    } else {
        SetHolderActive(selectedHolder, false);
        SetHolderActive(deselectedHolder, true);
    }
}

void UXLibRadioButton::Select() {
    ShowSelected(true);
    // The look has already switched by now, so a disabled link costs only the animation.
    if (!Animations.Enabled) return;
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.PlayGlobal(GraphEventNames::SELECT_RADIO_BUTTON_GLOBAL_ANIM);
}

void UXLibRadioButton::SelectImmediately() { ShowSelected(true); }
void UXLibRadioButton::Deselect() { ShowSelected(false); }
void UXLibRadioButton::DeselectImmediately() { ShowSelected(false); }

} // namespace Quarrowe::Common::UxLibrary
