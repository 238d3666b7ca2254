#pragma once
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/ICommandOutputData.h"

namespace Quarrowe::Common {

// Takes an executed command that is not local-only on to the backend. The input may be kept (a
// copy of it owns its record); the output and the attribute are valid for the call.
class INetworkCommandProcessor {
public:
    virtual ~INetworkCommandProcessor() = default;
    virtual void Process(const CommandInput& inputData, const ICommandOutputData& outputData,
                         const CommandAttribute& commandAttribute) = 0;
};

} // namespace Quarrowe::Common
