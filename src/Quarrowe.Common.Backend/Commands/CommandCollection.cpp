/*
 * Guards the transactional mode of a command batch and writes the batch as JSON for the backend.
 */
#include "Quarrowe.Common.Backend/Commands/CommandCollection.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

// The mode covers the whole batch, so it is fixed by the first command; setting even the same
// value then throws.
void CommandCollection::SetTransactionalFlag(bool transactional) {
    if (IsNotEmpty())
        throw System::InvalidOperationException("Can't change non-empty collection's transactional mode!");
    _transactional = transactional;
}

void to_json(Json& j, const CommandCollection& value) {
    j = Json::object();
    j["Id"] = value.Id;
    j["Time"] = BackendJson::WriteDate(value.Time);
    Json commands = Json::array();
    // The array keeps the order of Commands; an empty batch writes [].
    for (const CommandData& command : value.Commands) {
        Json item;
        to_json(item, command);
        commands.push_back(std::move(item));
    }
    j["Commands"] = std::move(commands);
    j["Transactional"] = value.Transactional();
}

} // namespace Quarrowe::Common::Backend
