#pragma once
// Presentation events about the jobs the player sees.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Job {

struct JobEvents {
    JobEvents() = delete;
    // The passenger station's job step has just rebuilt its job cards.
    struct PassengerJobsShown {
        QUARROWE_VALUE_EVENT(PassengerJobsShown, "Game.Presentation.Events.JobEvents+PassengerJobsShown");
    };
};

} // namespace Game::Presentation::Job
