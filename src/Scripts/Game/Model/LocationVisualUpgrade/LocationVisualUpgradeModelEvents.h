/*
 * Declares the event that LocationVisualUpgradeModel raises after it adds or takes a stage,
 * carrying the location's id but not the new count, which a handler reads from the model.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::LocationVisualUpgrade {

struct LocationVisualUpgradeModelEvents {
    // The struct is just a scope for its event type, so it can't be constructed.
    LocationVisualUpgradeModelEvents() = delete;

    // The location's count of pending stages changed.
    struct LocationVisualUpgradeChangedEvent {
        QUARROWE_VALUE_EVENT(LocationVisualUpgradeChangedEvent,
                             "Game.Model.LocationVisualUpgrade.LocationVisualUpgradeModelEvents+"
                             "LocationVisualUpgradeChangedEvent");
        Identifiers::LocationId LocationId;
    };
};

} // namespace Game::Model::LocationVisualUpgrade
