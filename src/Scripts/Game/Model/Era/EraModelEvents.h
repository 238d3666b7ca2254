#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Era {

struct EraModelEvents {
    EraModelEvents() = delete;

    // The current year moved on.
    struct EraYearChangedEvent {
        QUARROWE_VALUE_EVENT(EraYearChangedEvent, "Game.Model.Era.EraModelEvents+EraYearChangedEvent");
    };
    // The player entered a new era; FromEraYearId is the year held before the move.
    struct EraChangedEvent {
        QUARROWE_VALUE_EVENT(EraChangedEvent, "Game.Model.Era.EraModelEvents+EraChangedEvent");
        Identifiers::EraYearId FromEraYearId;
        Identifiers::EraId EraId;
    };
    // Raised by the presentation once an era's map has loaded.
    struct EraMapLoadedEvent {
        QUARROWE_VALUE_EVENT(EraMapLoadedEvent, "Game.Model.Era.EraModelEvents+EraMapLoadedEvent");
        Identifiers::EraId EraId;
    };
};

} // namespace Game::Model::Era
