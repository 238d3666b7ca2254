#pragma once
// What popups tell the HUD: the HUD state to show while a popup is open, recorded under the
// popup's name, and that the popup gave it back.
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"

namespace Game::Presentation {

struct HUDStateChanged {
    QUARROWE_VALUE_EVENT(HUDStateChanged, "Game.Presentation.UI.HUD.HUDStateChanged");
    std::string PopupName;
    HUDState State = HUDState::None;
};

// The HUD forgets the popup's state and shows that of the last popup it still records, or its own
// main state.
struct HUDStateRestored {
    QUARROWE_VALUE_EVENT(HUDStateRestored, "Game.Presentation.UI.HUD.HUDStateRestored");
    std::string PopupName;
    HUDState State = HUDState::None;
};

} // namespace Game::Presentation
