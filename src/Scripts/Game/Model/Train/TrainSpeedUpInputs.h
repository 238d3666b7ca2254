#pragma once
// Inputs of the commands that finish a train's route at once for fuel. The commands belong to the
// rolling-stock models and are registered when those are built.
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Train {

// "Locomotive:SpeedUp"
struct LocomotiveSpeedUpInput {
    QUARROWE_COMMAND_INPUT(LocomotiveSpeedUpInput, "Game.Model.Locomotive.LocomotiveSpeedUpInput",
                           LocomotiveReferenceId);
    Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
};

// "PassengerTrain:SpeedUp"
struct PassengerTrainSpeedUpInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainSpeedUpInput, "Game.Model.PassengerTrain.PassengerTrainSpeedUpInput",
                           PassengerTrainReferenceId);
    Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
};

} // namespace Game::Model::Train
