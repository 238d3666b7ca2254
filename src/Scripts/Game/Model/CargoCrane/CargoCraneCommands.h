#pragma once
// The cargo crane's commands: the rail an arriving cargo train takes and the four steps of the
// timed upgrade. None validates: the trainyard and the crane screens send each only when it applies.
#include <optional>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"

namespace Game::Model::CargoCrane {

using Trainyard::CargoCraneFinishUpgradeInput;
using Trainyard::CargoCraneSpeedUpUpgradeInput;
using Trainyard::CargoCraneUpgradeForGemsInput;
using Trainyard::CargoCraneUpgradeInput;

struct CargoCraneReserveRailInput {
    QUARROWE_COMMAND_INPUT(CargoCraneReserveRailInput, "Game.Model.CargoCrane.CargoCraneReserveRailInput", RailId,
                           LocomotiveReference, JobData, RailPoint);
    Identifiers::RailId RailId;
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    // The train's job; none for a train without one.
    std::optional<Job::JobData> JobData;
    // Used while the command runs; the wire form carries its rail id only.
    Locomotive::RailPointReference RailPoint;
};

#define CORVALE_CARGO_CRANE_COMMAND(Name, Input, Attribute)                         \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {    \
        QUARROWE_COMMAND(Name, "Game.Model.CargoCrane.Commands." #Name, Attribute); \
                                                                                    \
    protected:                                                                      \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override;   \
    }

// The locomotive's train takes the rail until further notice; a cargo job clears the locomotive's
// sped-up flag; the rail point is reserved.
CORVALE_CARGO_CRANE_COMMAND(CargoCraneReserveRailCommand, CargoCraneReserveRailInput,
                            Quarrowe::Common::CommandAttribute("CargoCrane:ReserveRail"));
// Pays the next level's material price and starts the timer. Without a next level: no output.
CORVALE_CARGO_CRANE_COMMAND(CargoCraneUpgradeCommand, CargoCraneUpgradeInput,
                            Quarrowe::Common::CommandAttribute("CargoCrane:Upgrade"));
// Pays the next level's gem price and starts the timer. Without a next level: no output.
CORVALE_CARGO_CRANE_COMMAND(CargoCraneUpgradeForGemsCommand, CargoCraneUpgradeForGemsInput,
                            Quarrowe::Common::CommandAttribute("CargoCrane:UpgradeForGems"));
// Pays gems for the whole seconds left and ends the timer now; the level is still to be claimed.
CORVALE_CARGO_CRANE_COMMAND(CargoCraneSpeedUpUpgradeCommand, CargoCraneSpeedUpUpgradeInput,
                            Quarrowe::Common::CommandAttribute("CargoCrane:SpeedUpUpgrade"));
// Applies the next level. At the last level: no output.
CORVALE_CARGO_CRANE_COMMAND(CargoCraneFinishUpgradeCommand, CargoCraneFinishUpgradeInput,
                            Quarrowe::Common::CommandAttribute("CargoCrane:FinishUpgrade"));

#undef CORVALE_CARGO_CRANE_COMMAND

} // namespace Game::Model::CargoCrane
