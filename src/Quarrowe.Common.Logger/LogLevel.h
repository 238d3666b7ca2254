#pragma once
#include "System/Enum.h"

namespace Quarrowe::Common::Logger {

// A sink's threshold: a message passes when its type's rank in Writer::WeightedLogTypeArray is at
// most this number.
enum class LogLevel : int { None = 0, Fatal = 1, Error = 2, Warning = 3, Debug = 4 };
SYSTEM_ENUM(LogLevel, None, Fatal, Error, Warning, Debug)

} // namespace Quarrowe::Common::Logger
