#pragma once
// The network processor the game's command processor hands every executed, non-local command to:
// it becomes a CommandData and goes to the single-command sender when its attribute says
// asynchronous, else to the collection sender with its send-immediately flag. Main thread only;
// what a sender throws reaches the command processor's caller.
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/IBackendFacade.h"

namespace Quarrowe::Common::Backend {

class CommandsProcessor : public Common::INetworkCommandProcessor {
public:
    // The facade must outlive the processor.
    explicit CommandsProcessor(IBackendFacade& backendFacade) : _backendFacade(backendFacade) {}

    void Process(const Common::CommandInput& inputData, const Common::ICommandOutputData& outputData,
                 const Common::CommandAttribute& commandAttribute) override;

    // The record Process hands on.
    static CommandData CreateCommandData(const Common::CommandInput& inputData,
                                         const Common::ICommandOutputData* outputData,
                                         const Common::CommandAttribute& commandAttribute);

private:
    IBackendFacade& _backendFacade;
};

} // namespace Quarrowe::Common::Backend
