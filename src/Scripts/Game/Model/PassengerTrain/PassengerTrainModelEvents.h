#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::PassengerTrain {

struct PassengerTrainModelEvents {
    PassengerTrainModelEvents() = delete;
    // The backend has given a bought passenger train its reference id.
    struct PassengerTrainAssignIdEvent {
        QUARROWE_VALUE_EVENT(PassengerTrainAssignIdEvent,
                             "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainAssignIdEvent");
        Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
        Identifiers::PassengerTrainId PassengerTrainDefinitionId;
    };
};

} // namespace Game::Model::PassengerTrain
