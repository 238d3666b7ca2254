#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"

#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"

namespace Quarrowe::Common::Backend {

void from_json(const Json& j, CommandsCollectionData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for CommandsCollectionData.");
    BackendJson::Read(j, "Id", value.Id);
    const Json* commands = BackendJson::Find(j, "Commands");
    if (commands == nullptr || commands->is_null()) {
        value.Commands.reset();
        return;
    }
    if (!commands->is_array()) throw System::FormatException("Expected a JSON array of server commands.");
    std::vector<std::shared_ptr<CommandDataEnvelope>> envelopes;
    envelopes.reserve(commands->size());
    for (const Json& item : *commands) {
        envelopes.push_back(item.is_null() ? nullptr : CommandDataConverter::Default().Read(item));
    }
    value.Commands = std::move(envelopes);
}

} // namespace Quarrowe::Common::Backend
