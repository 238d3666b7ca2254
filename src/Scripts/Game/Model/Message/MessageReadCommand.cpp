/*
 * Marks one message as read through IMessageModel and then tells the listeners, in that order.
 */
#include "Scripts/Game/Model/Message/MessageReadCommand.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "System/Exception.h"

namespace Game::Model::Message {

const Quarrowe::Common::ICommandOutputData* MessageReadCommand::Execute(MessageReadCommandInput data) {
    Context()->Require<IMessageModel>().SetMessageAsRead(data.MessageDefinitionId);
    // The model raises no event itself, so this is what announces the change. It comes after the
    // mark, so a listener asking again gets the new state.
    Context()->EventAggregator()->Trigger(MessagesEvents::MessagesReadStatusChangesEvent{});
    return CommandOutput::Server();
}

QUARROWE_COMMAND_INPUT_DEFINE(MessageReadCommandInput, MessageDefinitionId);

} // namespace Game::Model::Message
