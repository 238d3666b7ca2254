#pragma once
// The supply depot's commands: the unlock (issued by the unlock-key engine) and the timed upgrade.
// None tests the price or the timer: the supply-depot screen offers each only when it applies. An
// upgrade or a claim with no next level is refused before anything is paid: no output, not sent.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"

namespace Game::Model::SupplyDepot {

// The unlock engine builds this input; it is the command's own.
using SupplyDepotUnlockInput = UnlockKey::SupplyDepotUnlockInput;

struct SupplyDepotUpgradeInput {
    QUARROWE_COMMAND_INPUT(SupplyDepotUpgradeInput, "Game.Model.SupplyDepot.Commands.SupplyDepotUpgradeInput");
};
struct SupplyDepotUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(SupplyDepotUpgradeForGemsInput,
                           "Game.Model.SupplyDepot.Commands.SupplyDepotUpgradeForGemsInput");
};
struct SupplyDepotSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(SupplyDepotSpeedUpUpgradeInput,
                           "Game.Model.SupplyDepot.Commands.SupplyDepotSpeedUpUpgradeInput");
};
struct SupplyDepotFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(SupplyDepotFinishUpgradeInput,
                           "Game.Model.SupplyDepot.Commands.SupplyDepotFinishUpgradeInput");
};

// The depot at the lowest level of the level table.
class SupplyDepotUnlockCommand : public Quarrowe::Common::CommandBase<GameModelContext, SupplyDepotUnlockInput> {
    QUARROWE_COMMAND(SupplyDepotUnlockCommand, "Game.Model.SupplyDepot.Commands.SupplyDepotUnlockCommand",
                     Quarrowe::Common::CommandAttribute("SupplyDepot:Unlock").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SupplyDepotUnlockInput data) override;
};

// Pays the next level's material price and starts the timer.
class SupplyDepotUpgradeCommand : public Quarrowe::Common::CommandBase<GameModelContext, SupplyDepotUpgradeInput> {
    QUARROWE_COMMAND(SupplyDepotUpgradeCommand, "Game.Model.SupplyDepot.Commands.SupplyDepotUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("SupplyDepot:Upgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SupplyDepotUpgradeInput data) override;
};

// Pays the next level's gem price and starts the same timer.
class SupplyDepotUpgradeForGemsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, SupplyDepotUpgradeForGemsInput> {
    QUARROWE_COMMAND(SupplyDepotUpgradeForGemsCommand,
                     "Game.Model.SupplyDepot.Commands.SupplyDepotUpgradeForGemsCommand",
                     Quarrowe::Common::CommandAttribute("SupplyDepot:UpgradeForGems"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SupplyDepotUpgradeForGemsInput data) override;
};

// Pays gems for the whole seconds left and ends the timer now; the level is still to be claimed.
class SupplyDepotSpeedUpUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, SupplyDepotSpeedUpUpgradeInput> {
    QUARROWE_COMMAND(SupplyDepotSpeedUpUpgradeCommand,
                     "Game.Model.SupplyDepot.Commands.SupplyDepotSpeedUpUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("SupplyDepot:SpeedUpUpgrade").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SupplyDepotSpeedUpUpgradeInput data) override;
};

// Claims the next level.
class SupplyDepotFinishUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, SupplyDepotFinishUpgradeInput> {
    QUARROWE_COMMAND(SupplyDepotFinishUpgradeCommand, "Game.Model.SupplyDepot.Commands.SupplyDepotFinishUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("SupplyDepot:FinishUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SupplyDepotFinishUpgradeInput data) override;
};

} // namespace Game::Model::SupplyDepot
