/*
 * Answers questions about the news messages straight from the session data, with no index or cache
 * beside it. Lookups by id go through FindMessage, which scans the list and throws when nothing
 * matches, so its callers need no check of their own.
 */
#include "Scripts/Game/Model/Message/MessageModel.h"

#include "Scripts/Definitions/MessageDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Exception.h"

namespace Game::Model::Message {

// The first match wins if an id occurs twice. The reference points into the list, so it must not
// be kept across a change to that list.
MessageData& MessageModel::FindMessage(const Identifiers::NewsMessageId& id) const {
    for (MessageData& message : Data().Messages) {
        if (message.DefinitionId == id) return message;
    }
    throw System::ArgumentOutOfRangeException();
}

Identifiers::NewsMessageId MessageModel::GetFirstUnreadMessage(
    const std::vector<std::shared_ptr<const ::Definitions::MessageDefinition>>& definitions) const {
    if (definitions.empty()) throw System::InvalidOperationException("Sequence contains no elements");
    // Follows the order of the definitions, not of the messages, and stops at the first hit. With
    // A read, B unread and C without a message the result is B and C is never looked up; were B
    // read too, C would throw.
    for (const auto& definition : definitions) {
        if (FindMessage(definition->Id()).IsUnread()) return definition->Id();
    }
    return definitions.front()->Id();
}

std::vector<MessageData> MessageModel::GetUnreadMessages() const {
    std::vector<MessageData> unread;
    for (const MessageData& message : Data().Messages) {
        if (message.IsUnread()) unread.push_back(message);
    }
    return unread;
}

bool MessageModel::IsMessageUnread(const Identifiers::NewsMessageId& id) const { return FindMessage(id).IsUnread(); }

void MessageModel::SetMessageAsRead(const Identifiers::NewsMessageId& id) {
    MessageData& message = FindMessage(id);
    message.ReadAt = Context()->ServerTime();
}

System::DateTime MessageModel::GetGeneratedAt(const Identifiers::NewsMessageId& id) const {
    return FindMessage(id).GeneratedAt;
}

} // namespace Game::Model::Message
