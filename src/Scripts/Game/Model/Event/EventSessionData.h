#pragma once
// The "event" block: the runs the player has started, in the order they were received.
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Event {

// One started run; also the payload of the backend's "Event:Start" and "Event:Join".
struct EventData {
    Identifiers::EventId EventDefinitionId;
    Identifiers::EventRunId EventRunDefinitionId;
    // Visible from here; preparation until PrepareFinishAt, progression until ProgressionFinishAt,
    // expiry until ExpireAt.
    System::DateTime StartedAt;
    System::DateTime PrepareFinishAt;
    System::DateTime ProgressionFinishAt;
    System::DateTime ExpireAt;
    // Set once the player has joined the run.
    std::optional<System::DateTime> JoinedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(EventData);

struct EventSessionData {
    using EventData = Event::EventData;
    std::vector<EventData> Events;
};

QUARROWE_BACKEND_JSON_DECLARE(EventSessionData);

} // namespace Game::Model::Event
