#pragma once
// The diagnostic log command: its text goes to the backend at once under "Game:Heartbeat", and
// running it changes no model.
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model {

struct LogCommandInput {
    QUARROWE_COMMAND_INPUT(LogCommandInput, "Game.Model.LogCommandInput", Message);
    std::string Message;
};

class LogCommand : public Quarrowe::Common::CommandBase<GameModelContext, LogCommandInput> {
    QUARROWE_COMMAND(LogCommand, "Game.Model.LogCommand",
                     Quarrowe::Common::CommandAttribute("Game:Heartbeat").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LogCommandInput) override { return CommandOutput::Server(); }
};

} // namespace Game::Model
