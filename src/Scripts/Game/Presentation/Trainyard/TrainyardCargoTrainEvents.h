#pragma once
// The cargo trains' trainyard events that the model raises too: an automation line or a mega job
// took a locomotive, or gave one back. Declared apart so that the models need nothing else of the
// presentation.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Trainyard {

struct TrainyardCargoTrainEvents {
    TrainyardCargoTrainEvents() = delete;

    // The locomotive left the trainyard's reach (its depot rail or its despawn road).
    struct LocomotiveUsedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveUsedEvent,
                             "Game.Presentation.Trainyard.TrainyardCargoTrainEvents+LocomotiveUsedEvent");
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // The locomotive is free again and parks in its depot.
    struct LocomotiveMadeAvailableEvent {
        QUARROWE_VALUE_EVENT(LocomotiveMadeAvailableEvent,
                             "Game.Presentation.Trainyard.TrainyardCargoTrainEvents+LocomotiveMadeAvailableEvent");
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
};

} // namespace Game::Presentation::Trainyard
