#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Event {

struct EventModelEvents {
    EventModelEvents() = delete;

    // A run was stored or replaced, or one of its phases ended.
    struct EventChangedEvent {
        QUARROWE_VALUE_EVENT(EventChangedEvent, "Game.Model.Event.EventModelEvents+EventChangedEvent");
        Identifiers::EventId EventId;
        Identifiers::EventRunId EventRunId;
    };
};

} // namespace Game::Model::Event
