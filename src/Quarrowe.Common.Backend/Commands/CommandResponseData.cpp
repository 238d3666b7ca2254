/*
 * Parses an answer in two layers, the response envelope first and then the command collection
 * under "Data", handing the caller's converter down to each command.
 */
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"

namespace Quarrowe::Common::Backend {

void from_json(const Json& j, CommandsCollectionData& value, const CommandDataConverter& converter) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for CommandsCollectionData.");
    BackendJson::Read(j, "Id", value.Id);
    const Json* commands = BackendJson::Find(j, "Commands");
    if (commands == nullptr || commands->is_null()) {
        value.Commands.reset();
        return;
    }
    if (!commands->is_array()) throw System::FormatException("Expected a JSON array of server commands.");
    // Filled aside and moved in at the end, so an item that throws leaves value.Commands as it
    // was. An empty array gives an empty list, not the absent state that a missing or null
    // "Commands" gives.
    std::vector<std::shared_ptr<CommandDataEnvelope>> envelopes;
    envelopes.reserve(commands->size());
    for (const Json& item : *commands) {
        envelopes.push_back(item.is_null() ? nullptr : converter.Read(item));
    }
    value.Commands = std::move(envelopes);
}

void from_json(const Json& j, CommandResponseData& value, const CommandDataConverter& converter) {
    ReadEnvelope(j, value);
    const Json* data = BackendJson::Find(j, "Data");
    // A missing "Data" returns without touching value.Data here, while an explicit null clears it.
    if (data == nullptr) return;
    if (data->is_null()) {
        value.Data.reset();
        return;
    }
    CommandsCollectionData collection;
    from_json(*data, collection, converter);
    value.Data = std::move(collection);
}

} // namespace Quarrowe::Common::Backend
