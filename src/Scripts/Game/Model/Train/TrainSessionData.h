#pragma once
// The record of one owned passenger train as the presentation reads it (a locomotive's is the
// locomotive model's LocomotiveData).
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Train {

struct PassengerTrainSessionData {
    PassengerTrainSessionData() = delete;
    struct PassengerTrainData {
        Identifiers::PassengerTrainId DefinitionId;
        Identifiers::PassengerTrainStatId StatDefinitionId;
        bool WasSpedUp = false;
    };
};

} // namespace Game::Model::Train
