#pragma once
// The records of one owned locomotive and one owned passenger train as the presentation reads them.
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Train {

struct LocomotiveSessionData {
    LocomotiveSessionData() = delete;
    struct LocomotiveData {
        Identifiers::LocomotiveId DefinitionId;
        Identifiers::LocomotiveStatId StatDefinitionId;
        // None while the locomotive is on no job.
        Identifiers::JobId JobDefinitionId;
        bool WasSpedUp = false;
    };
};

struct PassengerTrainSessionData {
    PassengerTrainSessionData() = delete;
    struct PassengerTrainData {
        Identifiers::PassengerTrainId DefinitionId;
        Identifiers::PassengerTrainStatId StatDefinitionId;
        bool WasSpedUp = false;
    };
};

} // namespace Game::Model::Train
