/*
 * Groups notifications about locomotives under one struct whose deleted constructor leaves it as
 * nothing but a scope for the nested types. Each event carries identifiers instead of locomotive
 * data, so a listener has to look up the current state itself. The choice of identifier matters,
 * because a reference names one owned locomotive while a LocomotiveId names its definition.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Locomotive {

struct LocomotiveModelEvents {
    LocomotiveModelEvents() = delete;

    // A stat or the durability changed.
    struct LocomotiveStatChangedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveStatChangedEvent,
                             "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveStatChangedEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    struct LocomotiveDurabilityRestoredWithConsumableEvent {
        QUARROWE_VALUE_EVENT(
            LocomotiveDurabilityRestoredWithConsumableEvent,
            "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveDurabilityRestoredWithConsumableEvent");
        // Holds the definition, not the reference, so two owned locomotives of the same definition
        // cannot be told apart from this event alone.
        Identifiers::LocomotiveId LocomotiveId;
    };
    // The train's wagons went back to the depot.
    struct CargoTrainDisassembleEvent {
        QUARROWE_VALUE_EVENT(CargoTrainDisassembleEvent,
                             "Game.Model.Locomotive.LocomotiveModelEvents+CargoTrainDisassembleEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // A cargo train was dispatched with its wagons.
    struct TrainAssembleEvent {
        QUARROWE_VALUE_EVENT(TrainAssembleEvent, "Game.Model.Locomotive.LocomotiveModelEvents+TrainAssembleEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // A rewarded locomotive received its reference.
    struct LocomotiveAssignIdEvent {
        QUARROWE_VALUE_EVENT(LocomotiveAssignIdEvent,
                             "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveAssignIdEvent");
        // The new reference travels with the definition it was given to, so a listener can match
        // both without a lookup.
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
        Identifiers::LocomotiveId LocomotiveDefinitionId;
    };
};

} // namespace Game::Model::Locomotive
