#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"

namespace Quarrowe::Common::Backend {

void CommandsExecutor::HandleResponseData(const ResponseData& responseData) {
    const auto* commandResponse = dynamic_cast<const CommandResponseData*>(&responseData);
    if (commandResponse == nullptr) {
        PassToSuccessor(responseData);
        return;
    }
    // A successful answer without commands runs none.
    if (!commandResponse->Data || !commandResponse->Data->Commands) return;
    // A copy: a command may hand over another answer while this one runs.
    const auto envelopes = *commandResponse->Data->Commands;
    for (const auto& envelope : envelopes) {
        if (!envelope) continue;
        std::shared_ptr<ICommandData> record = envelope->CommandData();
        if (!record) {
            Log::Warning("No command data class exists for command '" + envelope->Command().value_or("") + "'!",
                         LogTag);
            continue;
        }
        if (commandResponse->DebugData) {
            if (auto* debug = dynamic_cast<IDebugData*>(record.get())) debug->SetDebugData(*commandResponse->DebugData);
        }
        Process(record, envelope->Id);
    }
}

} // namespace Quarrowe::Common::Backend
