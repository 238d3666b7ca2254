/*
 * Declares the notifications about passenger trains as small value events that carry ids and no
 * stats, durability or job data. A receiver that needs the train's current values has to look them
 * up by the id it gets. Four of the events name one owned train by its reference, while the
 * consumable restore names only the definition.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::PassengerTrain {

// Serves purely as a scope for the event types; the deleted constructor keeps it from being
// instantiated.
struct PassengerTrainModelEvents {
    PassengerTrainModelEvents() = delete;
    // A stat or the durability changed.
    struct PassengerTrainStatChangedEvent {
        QUARROWE_VALUE_EVENT(PassengerTrainStatChangedEvent,
                             "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainStatChangedEvent");
        Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
    // With only the definition id, a receiver cannot tell which of two owned trains of the same
    // definition was restored.
    struct PassengerTrainDurabilityRestoredWithConsumableEvent {
        QUARROWE_VALUE_EVENT(
            PassengerTrainDurabilityRestoredWithConsumableEvent,
            "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainDurabilityRestoredWithConsumableEvent");
        Identifiers::PassengerTrainId PassengerTrainDefinitionId;
    };
    // The backend has given a bought passenger train its reference id.
    struct PassengerTrainAssignIdEvent {
        // Carries both ids, so a receiver that knows the train only by its definition can link it
        // to the new reference.
        QUARROWE_VALUE_EVENT(PassengerTrainAssignIdEvent,
                             "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainAssignIdEvent");
        Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
        Identifiers::PassengerTrainId PassengerTrainDefinitionId;
    };
    // Sent on a passenger job.
    struct PassengerTrainAssembleEvent {
        QUARROWE_VALUE_EVENT(PassengerTrainAssembleEvent,
                             "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainAssembleEvent");
        Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
    struct PassengerTrainParkToDepotEvent {
        QUARROWE_VALUE_EVENT(PassengerTrainParkToDepotEvent,
                             "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainParkToDepotEvent");
        Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
};

} // namespace Game::Model::PassengerTrain
