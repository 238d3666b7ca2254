#pragma once
// "Message:Read": the player opened an unread message on the news board.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Message {

struct MessageReadCommandInput {
    QUARROWE_COMMAND_INPUT_DECLARE(MessageReadCommandInput, "Game.Model.Message.MessageReadCommandInput");
    Identifiers::NewsMessageId MessageDefinitionId;
};

class MessageReadCommand : public Quarrowe::Common::CommandBase<GameModelContext, MessageReadCommandInput> {
    QUARROWE_COMMAND(MessageReadCommand, "Game.Model.Message.MessageReadCommand",
                     Quarrowe::Common::CommandAttribute("Message:Read"));

protected:
    // An id that matches no message throws before anything changes.
    const Quarrowe::Common::ICommandOutputData* Execute(MessageReadCommandInput data) override;
};

} // namespace Game::Model::Message
