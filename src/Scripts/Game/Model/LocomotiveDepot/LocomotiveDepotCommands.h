#pragma once
// The locomotive depot's upgrade commands. None validates: the depot screens offer each only when
// it applies.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"

namespace Game::Model::LocomotiveDepot {

using Trainyard::LocomotiveDepotFinishUpgradeInput;
using Trainyard::LocomotiveDepotSpeedUpUpgradeInput;
using Trainyard::LocomotiveDepotUpgradeForGemsInput;
using Trainyard::LocomotiveDepotUpgradeInput;

// Pays the next level's material price and starts the timer.
class LocomotiveDepotUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveDepotUpgradeInput> {
    QUARROWE_COMMAND(LocomotiveDepotUpgradeCommand, "Game.Model.LocomotiveDepot.LocomotiveDepotUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("LocomotiveDepot:Upgrade"));

protected:
    // Without a next level there is no price to pay: no output, nothing sent.
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveDepotUpgradeInput data) override;
};

// Pays the next level's gem price and starts the timer.
class LocomotiveDepotUpgradeForGemsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveDepotUpgradeForGemsInput> {
    QUARROWE_COMMAND(LocomotiveDepotUpgradeForGemsCommand,
                     "Game.Model.LocomotiveDepot.LocomotiveDepotUpgradeForGemsCommand",
                     Quarrowe::Common::CommandAttribute("LocomotiveDepot:UpgradeForGems"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveDepotUpgradeForGemsInput data) override;
};

// Pays gems for the whole seconds left and ends the timer now; the level is still to be claimed.
class LocomotiveDepotSpeedUpUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveDepotSpeedUpUpgradeInput> {
    QUARROWE_COMMAND(LocomotiveDepotSpeedUpUpgradeCommand,
                     "Game.Model.LocomotiveDepot.LocomotiveDepotSpeedUpUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("LocomotiveDepot:SpeedUpUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveDepotSpeedUpUpgradeInput data) override;
};

// Settles the locomotives' durability at the old rate, applies the level and restarts their
// regeneration at the new one.
class LocomotiveDepotFinishUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveDepotFinishUpgradeInput> {
    QUARROWE_COMMAND(LocomotiveDepotFinishUpgradeCommand,
                     "Game.Model.LocomotiveDepot.LocomotiveDepotFinishUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("LocomotiveDepot:FinishUpgrade"));

protected:
    // At the last level there is nothing to apply: no output, nothing sent.
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveDepotFinishUpgradeInput data) override;
};

} // namespace Game::Model::LocomotiveDepot
