#pragma once
#include <memory>
#include <vector>

#include "Quarrowe.Common.Application/EventsLogger/IEventLog.h"

namespace Quarrowe::Common {

// A successful command's result. Commands hand out outputs that outlive the call (in the game, two
// shared instances); a null output means the execution failed.
class ICommandOutputData {
public:
    virtual ~ICommandOutputData() = default;
    // The event records sent along with the command; null when the output carries no list.
    virtual const std::vector<std::shared_ptr<IEventLog>>* Events() const = 0;
};

} // namespace Quarrowe::Common
