#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Locomotive {

struct LocomotiveModelEvents {
    LocomotiveModelEvents() = delete;
    // The backend has given a bought locomotive its reference id.
    struct LocomotiveAssignIdEvent {
        QUARROWE_VALUE_EVENT(LocomotiveAssignIdEvent,
                             "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveAssignIdEvent");
        Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
        Identifiers::LocomotiveId LocomotiveDefinitionId;
    };
};

} // namespace Game::Model::Locomotive
