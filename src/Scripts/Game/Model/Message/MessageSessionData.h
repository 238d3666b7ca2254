#pragma once
// The "message" block: the news messages the backend assigned to the player, in its order.
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Message {

struct MessageData {
    Identifiers::NewsMessageId DefinitionId;
    // Kept as sent; the model does not evaluate it.
    System::DateTime ExpireAt;
    // Absent while unread.
    std::optional<System::DateTime> ReadAt;
    System::DateTime GeneratedAt;

    bool IsUnread() const noexcept { return !ReadAt.has_value(); }
};

QUARROWE_BACKEND_JSON_DECLARE(MessageData);

struct MessageSessionData {
    std::vector<MessageData> Messages;
};

QUARROWE_BACKEND_JSON_DECLARE(MessageSessionData);

} // namespace Game::Model::Message
