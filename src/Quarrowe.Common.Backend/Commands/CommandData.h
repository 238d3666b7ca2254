#pragma once
// One client command as the backend receives it, alone or inside a numbered collection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/EventsLogger/IEventLog.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {

// The collection queue as it stood when a send-immediately command was queued.
struct CommandDebugData {
    std::int32_t CollectionsInQueue = 0;
    // "id-count" per queued collection, joined by ",": "7-3,8-1".
    std::string CollectionsInQueueIds;
};
QUARROWE_BACKEND_JSON_DECLARE(CommandDebugData);

// An input record asks the transport for timing data with the trait
// `static constexpr bool IncludeDebugData = true;` (CommandInput::IncludeDebugData reads it).
class CommandData {
public:
    std::string Command;
    System::DateTime Time;
    // Held as given and written only when the record goes out; absent is left out.
    Common::CommandInput Parameters;
    // Absent when the command's output carries no list.
    std::optional<std::vector<std::shared_ptr<Common::IEventLog>>> Events;
    std::optional<CommandDebugData> Debug;
    // Never written.
    bool IncludeDebugData = false;
};
void to_json(Json& j, const CommandData& value);

// The parameters of the heartbeat: written as {}.
struct HeartbeatParameters {
    QUARROWE_COMMAND_INPUT_DECLARE(HeartbeatParameters, "Quarrowe.Common.Backend.HeartbeatParameters");
};

} // namespace Quarrowe::Common::Backend
