#include "Quarrowe.Common.Backend/Commands/CommandData.h"

namespace Quarrowe::Common::Backend {

void to_json(Json& j, const CommandData& value) {
    j = Json::object();
    j["Command"] = value.Command;
    j["Time"] = BackendJson::WriteDate(value.Time);
    if (value.Parameters) j["Parameters"] = value.Parameters.ToJson();
    if (value.Events) {
        Json events = Json::array();
        for (const auto& event : *value.Events) {
            if (event) {
                events.push_back(Json{{"EventName", event->EventName()}});
            } else {
                events.push_back(nullptr);
            }
        }
        j["Events"] = std::move(events);
    }
    BackendJson::Write(j, "Debug", value.Debug);
}

} // namespace Quarrowe::Common::Backend
