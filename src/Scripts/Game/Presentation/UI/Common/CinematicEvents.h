#pragma once
// A cinematic starts and ends; the cinematic stripes raise them.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::UI::Common {

struct CinematicEvents {
    CinematicEvents() = delete;
    struct CinematicShow {
        QUARROWE_VALUE_EVENT(CinematicShow, "Game.Presentation.UI.Common.CinematicEvents+CinematicShow");
        bool InTestENV = false;
    };
    struct CinematicHide {
        QUARROWE_VALUE_EVENT(CinematicHide, "Game.Presentation.UI.Common.CinematicEvents+CinematicHide");
        bool InTestENV = false;
    };
};

} // namespace Game::Presentation::UI::Common
