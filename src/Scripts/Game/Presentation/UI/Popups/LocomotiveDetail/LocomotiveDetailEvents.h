#pragma once
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::UI::Popups {

struct LocomotiveDetailEvents {
    LocomotiveDetailEvents() = delete;

    // An owned or buyable vehicle is shown; LocomotiveId is its locomotive's definition id, else its
    // passenger train's.
    class LocomotiveDetailLoaded {
    public:
        QUARROWE_OBJECT_EVENT(LocomotiveDetailLoaded,
                              "Game.Presentation.UI.Popups.LocomotiveDetail.LocomotiveDetailEvents+LocomotiveDetailLoaded");
        std::string LocomotiveId;
    };
};

} // namespace Game::Presentation::UI::Popups
