#pragma once
#include <string>

namespace Quarrowe::Common {

// The record of an event attached to a command's output, sent along with the command.
class IEventLog {
public:
    virtual ~IEventLog() = default;
    virtual const std::string& EventName() const = 0;
};

} // namespace Quarrowe::Common
