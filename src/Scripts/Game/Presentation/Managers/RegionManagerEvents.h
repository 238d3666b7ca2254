#pragma once
// The region manager's events. Declared apart from the manager so that the model, which raises
// them, needs nothing else of the presentation.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Managers {

struct RegionManagerEvents {
    RegionManagerEvents() = delete;

    // A location whose show-new cinematic may be due.
    struct LocationToShowNewEvent {
        QUARROWE_VALUE_EVENT(LocationToShowNewEvent,
                             "Game.Presentation.Managers.RegionManagerEvents+LocationToShowNewEvent");
        Game::Model::Identifiers::LocationId LocationId;
    };
};

} // namespace Game::Presentation::Managers
