#pragma once
// The diagnostic log command: model code fills its input with a text and processes it like any
// command; it changes nothing locally and goes to the backend at once as "Game:Heartbeat", with
// the collection queue's state as its debug block.
#include <string>
#include <utility>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/Game/Model/EmptyCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace CV2Application {

struct LogCommandInput {
    QUARROWE_COMMAND_INPUT(LogCommandInput, "CV2Application.LogCommandInput", Message);
    std::string Message;

    LogCommandInput() = default;
    explicit LogCommandInput(std::string message) : Message(std::move(message)) {}
};

class LogCommand final : public Game::Model::EmptyCommand<Game::Model::GameModelContext, LogCommandInput> {
    QUARROWE_COMMAND(LogCommand, "CV2Application.LogCommand", Quarrowe::Common::CommandAttribute("Game:Heartbeat").SetSendImmediately(true));
};

} // namespace CV2Application
