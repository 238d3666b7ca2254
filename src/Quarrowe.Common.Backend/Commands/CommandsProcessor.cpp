/*
 * Condenses an executed command's input, output events and attribute into one CommandData and lets
 * the attribute pick the facade call that takes it.
 */
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"

namespace Quarrowe::Common::Backend {

CommandData CommandsProcessor::CreateCommandData(const Common::CommandInput& inputData,
                                                 const Common::ICommandOutputData* outputData,
                                                 const Common::CommandAttribute& commandAttribute) {
    CommandData commandData;
    commandData.Command = std::string(commandAttribute.CommandName());
    // A copy of a view owns its record, so the record outlives the caller's.
    commandData.Parameters = inputData;
    // Null output data, or output data without events, leaves Events at its default.
    if (outputData != nullptr) {
        if (const auto* events = outputData->Events()) commandData.Events = *events;
    }
    commandData.IncludeDebugData = inputData.IncludeDebugData();
    return commandData;
}

void CommandsProcessor::Process(const Common::CommandInput& inputData, const Common::ICommandOutputData& outputData,
                                const Common::CommandAttribute& commandAttribute) {
    // An empty input ends here: no record is built and neither sender is called.
    if (!inputData) return;
    CommandData commandData = CreateCommandData(inputData, &outputData, commandAttribute);
    // The asynchronous branch returns before SendImmediately is read, so that flag has effect only
    // on commands that go into collections.
    if (commandAttribute.IsAsync()) {
        _backendFacade.SendAsyncCommand(std::move(commandData));
        return;
    }
    _backendFacade.SendCommand(std::move(commandData), commandAttribute.SendImmediately());
}

} // namespace Quarrowe::Common::Backend
