#pragma once
// Raised by the game's popup base when one of its popups opens or closes.
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::UI::Popup {

struct OnPopupOpened {
    QUARROWE_VALUE_EVENT(OnPopupOpened, "Game.Presentation.UI.Popup.OnPopupOpened");
    std::string PopupName;
    std::string PopupId;
};

struct OnPopupClosed {
    QUARROWE_VALUE_EVENT(OnPopupClosed, "Game.Presentation.UI.Popup.OnPopupClosed");
    std::string PopupName;
    std::string PopupId;
};

} // namespace Game::Presentation::UI::Popup
