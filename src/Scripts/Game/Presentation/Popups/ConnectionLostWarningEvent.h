#pragma once
// The event that shows the connection-lost warning, in the container of the warning's widget
// (the widget itself comes with the shared widgets).
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/DateTime.h"

namespace Game::Presentation::Popups {

struct ConnectionLostWarningBehaviour {
    ConnectionLostWarningBehaviour() = delete;
    struct ConnectionLostWarningEvent {
        QUARROWE_VALUE_EVENT(ConnectionLostWarningEvent,
                             "Game.Presentation.Popups.ConnectionLostWarningBehaviour+ConnectionLostWarningEvent");
        // When the warning is due.
        System::DateTime LostConnectionWarningTime;
    };
};

} // namespace Game::Presentation::Popups
