/*
 * Writes a client command as its wire JSON, without absent parameters or events, and defines the
 * JSON forms of its debug data and the heartbeat parameters.
 */
#include "Quarrowe.Common.Backend/Commands/CommandData.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Quarrowe::Common::Backend {

void to_json(Json& j, const CommandData& value) {
    j = Json::object();
    j["Command"] = value.Command;
    j["Time"] = BackendJson::WriteDate(value.Time);
    if (value.Parameters) j["Parameters"] = value.Parameters.ToJson();
    // A list that is present but empty is still written, as [].
    if (value.Events) {
        Json events = Json::array();
        for (const auto& event : *value.Events) {
            if (event) {
                events.push_back(Json{{"EventName", event->EventName()}});
            } else {
                // A null entry keeps its place, so positions in the array match those in the list.
                events.push_back(nullptr);
            }
        }
        j["Events"] = std::move(events);
    }
    BackendJson::Write(j, "Debug", value.Debug);
}

QUARROWE_BACKEND_JSON_DEFINE(CommandDebugData, CollectionsInQueue, CollectionsInQueueIds)
QUARROWE_COMMAND_INPUT_DEFINE(HeartbeatParameters);

} // namespace Quarrowe::Common::Backend
