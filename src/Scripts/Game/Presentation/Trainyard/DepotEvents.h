#pragma once
// What the depot show-room hears from the cameras.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Trainyard {

struct DepotEvents {
    DepotEvents() = delete;

    // The purchase cinematic's camera sequence has ended (played out or skipped).
    struct EndCinematicCameraEvent {
        QUARROWE_VALUE_EVENT(EndCinematicCameraEvent, "Game.Presentation.Trainyard.DepotEvents+EndCinematicCameraEvent");
    };
};

} // namespace Game::Presentation::Trainyard
