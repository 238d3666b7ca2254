/*
 * Matches a player's messages to their table rows by comparing typed ids, which each row converts
 * from text once and then keeps.
 */
#include "Scripts/Definitions/MessageDefinition.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Message/MessageSessionData.h"

namespace Definitions {

const Game::Model::Identifiers::NewsMessageId& MessageDefinition::Id() const {
    if (!_id) _id = Game::Model::Identifiers::NewsMessageId(IdRaw);
    return *_id;
}

std::vector<std::shared_ptr<const MessageDefinition>> MessageDefinitionExtension::GetDefinitionsById(
    GameDefinitions& definitions, const std::vector<Game::Model::Message::MessageData>& messages) {
    std::vector<std::shared_ptr<const MessageDefinition>> result;
    const auto rows = definitions.Get<MessageDefinition>();
    for (const auto& message : messages) {
        // The scan goes on after a match, and a message listed twice adds its row twice, so result
        // positions need not line up with message positions.
        for (const auto& row : *rows) {
            if (row->Id() == message.DefinitionId) result.push_back(row);
        }
    }
    return result;
}

} // namespace Definitions
