#pragma once
// The player's news messages, for the board and the HUD badge.
#include <memory>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Message/MessageSessionData.h"
#include "System/DateTime.h"

namespace Definitions {
class MessageDefinition;
}

namespace Game::Model::Message {

class IMessageModel : public virtual IReadOnlyModel {
public:
    // The model's own list.
    virtual const std::vector<MessageData>& GetMessages() const = 0;
    // The first of the definitions whose message is unread, else the first definition.
    // InvalidOperationException for an empty list; ArgumentOutOfRangeException for a definition
    // that has no message.
    virtual Identifiers::NewsMessageId GetFirstUnreadMessage(
        const std::vector<std::shared_ptr<const ::Definitions::MessageDefinition>>& definitions) const = 0;
    // A new list, in list order.
    virtual std::vector<MessageData> GetUnreadMessages() const = 0;
    // The three below throw ArgumentOutOfRangeException for an id that matches no message.
    virtual bool IsMessageUnread(const Identifiers::NewsMessageId& id) const = 0;
    // Sets ReadAt to the server time, again for a message already read. Raises no event.
    virtual void SetMessageAsRead(const Identifiers::NewsMessageId& id) = 0;
    virtual System::DateTime GetGeneratedAt(const Identifiers::NewsMessageId& id) const = 0;
};

} // namespace Game::Model::Message
