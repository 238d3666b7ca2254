#pragma once
// "Locomotive:ReassembleTrain": recomputes a train's wagon capacity after a power upgrade or a
// wagon depot upgrade changed what its wagons carry.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::CargoCrane::Commands {

struct LocomotiveReassembleTrainInput {
    QUARROWE_COMMAND_INPUT(LocomotiveReassembleTrainInput,
                           "Game.Model.CargoCrane.Commands.LocomotiveReassembleTrainInput", LocomotiveReference);
    Identifiers::LocomotiveReferenceId LocomotiveReference;
};

// A locomotive that is no train has no wagon level to compute from: no output, nothing sent.
class LocomotiveReassembleTrainCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveReassembleTrainInput> {
    QUARROWE_COMMAND(LocomotiveReassembleTrainCommand,
                     "Game.Model.CargoCrane.Commands.LocomotiveReassembleTrainCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:ReassembleTrain"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveReassembleTrainInput data) override;
};

} // namespace Game::Model::CargoCrane::Commands
