#pragma once
// The answer to a command collection and to a single command: the envelope with the server
// commands the backend sends back.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"

namespace Quarrowe::Common::Backend {

struct CommandsCollectionData {
    // Not compared with the id of the collection sent.
    std::int32_t Id = 0;
    // Absent when the answer carried none; a null element stays null and runs nothing.
    std::optional<std::vector<std::shared_ptr<CommandDataEnvelope>>> Commands;
};

class CommandResponseData : public ResponseDataOf<CommandsCollectionData> {};

// Server commands read only through the converter of the executor that is to run them: an answer
// has no reading of its own without one.
void from_json(const Json& j, CommandsCollectionData& value, const CommandDataConverter& converter);
void from_json(const Json& j, CommandResponseData& value, const CommandDataConverter& converter);

} // namespace Quarrowe::Common::Backend
