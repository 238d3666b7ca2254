#pragma once
// The wagon depot's upgrade commands. None tests the price or the timer: the depot screens offer
// each only when it applies.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::WagonDepot {

struct WagonDepotUpgradeInput {
    QUARROWE_COMMAND_INPUT(WagonDepotUpgradeInput, "Game.Model.WagonDepot.Commands.WagonDepotUpgradeInput");
};
struct WagonDepotUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(WagonDepotUpgradeForGemsInput,
                           "Game.Model.WagonDepot.Commands.WagonDepotUpgradeForGemsInput");
};
struct WagonDepotSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(WagonDepotSpeedUpUpgradeInput,
                           "Game.Model.WagonDepot.Commands.WagonDepotSpeedUpUpgradeInput");
};
struct WagonDepotFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(WagonDepotFinishUpgradeInput, "Game.Model.WagonDepot.Commands.WagonDepotFinishUpgradeInput");
};

// Pays the next level's material price and starts the timer.
class WagonDepotUpgradeCommand : public Quarrowe::Common::CommandBase<GameModelContext, WagonDepotUpgradeInput> {
    QUARROWE_COMMAND(WagonDepotUpgradeCommand, "Game.Model.WagonDepot.Commands.WagonDepotUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("WagonDepot:Upgrade"));

protected:
    // Without a next level there is no price to pay: no output, nothing sent.
    const Quarrowe::Common::ICommandOutputData* Execute(WagonDepotUpgradeInput data) override;
};

// Pays the next level's gem price and starts the timer.
class WagonDepotUpgradeForGemsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WagonDepotUpgradeForGemsInput> {
    QUARROWE_COMMAND(WagonDepotUpgradeForGemsCommand, "Game.Model.WagonDepot.Commands.WagonDepotUpgradeForGemsCommand",
                     Quarrowe::Common::CommandAttribute("WagonDepot:UpgradeForGems"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WagonDepotUpgradeForGemsInput data) override;
};

// Pays gems for the whole seconds left and ends the timer now; the level is still to be claimed.
class WagonDepotSpeedUpUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WagonDepotSpeedUpUpgradeInput> {
    QUARROWE_COMMAND(WagonDepotSpeedUpUpgradeCommand, "Game.Model.WagonDepot.Commands.WagonDepotSpeedUpUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("WagonDepot:SpeedUpUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WagonDepotSpeedUpUpgradeInput data) override;
};

// Claims the next level; fails with "There is no more wagon depot level!" at the last one.
class WagonDepotFinishUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WagonDepotFinishUpgradeInput> {
    QUARROWE_COMMAND(WagonDepotFinishUpgradeCommand, "Game.Model.WagonDepot.Commands.WagonDepotFinishUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("WagonDepot:FinishUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WagonDepotFinishUpgradeInput data) override;
};

} // namespace Game::Model::WagonDepot
