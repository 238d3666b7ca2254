#pragma once
// What the HUD's account button tells others.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::UI::HUD {

// Raised when the account button turns into its countdown; the account tooltip closes on it.
struct NuvoIdHUDChangedToTimer {
    QUARROWE_VALUE_EVENT(NuvoIdHUDChangedToTimer, "Game.Presentation.UI.HUD.NuvoIdHUDChangedToTimer");
};

} // namespace Game::Presentation::UI::HUD
