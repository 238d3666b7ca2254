#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Location {

struct LocationModelEvents {
    LocationModelEvents() = delete;

    // A location was unlocked or disabled, or its visual index rose.
    struct LocationChangedEvent {
        QUARROWE_VALUE_EVENT(LocationChangedEvent, "Game.Model.Location.LocationModelEvents+LocationChangedEvent");
        Identifiers::LocationId LocationId;
    };
    // A pending scenery upgrade of the location was collected.
    struct LocationUpgradeCollectedEvent {
        QUARROWE_VALUE_EVENT(LocationUpgradeCollectedEvent,
                             "Game.Model.Location.LocationModelEvents+LocationUpgradeCollectedEvent");
        Identifiers::LocationId LocationId;
    };
};

} // namespace Game::Model::Location
