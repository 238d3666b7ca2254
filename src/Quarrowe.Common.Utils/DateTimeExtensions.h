#pragma once
#include <cstdint>

#include "System/DateTime.h"

namespace Quarrowe::Common::Utils {

class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // Whole seconds, same kind: the send time of command records.
    static System::DateTime TruncateToSeconds(System::DateTime date);
    // Ticks minus (ticks mod resolution), same kind. A resolution of 0 throws
    // ArgumentOutOfRangeException (the division has no result).
    static System::DateTime Truncate(System::DateTime date, std::int64_t resolution);
};

} // namespace Quarrowe::Common::Utils
