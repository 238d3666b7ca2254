/*
 * Ties the news messages' session data to the interface that other code asks the context for. The
 * base holds the record and the methods work on it directly, so a read mark set here shows in the
 * next query.
 */
#pragma once
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Model/Message/MessageSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Message {

class MessageModel final : public ModelBase<MessageSessionData>, public IMessageModel {
public:
    QUARROWE_TYPE_NAME(MessageModel, "Game.Model.Message.MessageModel");
    // Names the block of the player's data that fills this model; without that block the list
    // starts empty.
    static constexpr ModelAttribute Model{"message"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IMessageModel>;

    // No copy is made, so the caller sees later changes to the list, unlike with
    // GetUnreadMessages.
    const std::vector<MessageData>& GetMessages() const override { return Data().Messages; }
    Identifiers::NewsMessageId GetFirstUnreadMessage(
        const std::vector<std::shared_ptr<const ::Definitions::MessageDefinition>>& definitions) const override;
    std::vector<MessageData> GetUnreadMessages() const override;
    bool IsMessageUnread(const Identifiers::NewsMessageId& id) const override;
    void SetMessageAsRead(const Identifiers::NewsMessageId& id) override;
    System::DateTime GetGeneratedAt(const Identifiers::NewsMessageId& id) const override;

private:
    // Const, yet it returns a writable message, because Data() does; SetMessageAsRead relies on
    // this.
    MessageData& FindMessage(const Identifiers::NewsMessageId& id) const;
};

} // namespace Game::Model::Message
