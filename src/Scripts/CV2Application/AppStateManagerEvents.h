#pragma once
// The boot state machine's events, declared apart from it so that the presentation, which listens
// to them, needs nothing else of the application shell.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace CV2Application {

struct AppStateManagerEvents {
    AppStateManagerEvents() = delete;
    // Raised once per boot when the game scenes are in place.
    struct GameStartedEvent {
        QUARROWE_OBJECT_EVENT(GameStartedEvent, "CV2Application.AppStateManager+GameStartedEvent");
    };
};

} // namespace CV2Application
