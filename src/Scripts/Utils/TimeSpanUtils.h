#pragma once
// The countdown text of nearly every timer on screen.
#include <string>

#include "System/TimeSpan.h"

namespace Utils {

class TimeSpanUtils {
public:
    TimeSpanUtils() = delete;

    // At most two units, the first rule that holds: days >= 1 "{d}d {h}h"; hours >= 1
    // "{h}h {m}m"; minutes >= 1 "{m}m {s}s"; seconds >= 1 "{s}s"; otherwise (under a second, zero,
    // any negative span) "0s". The lower unit is printed even when 0 ("1h 0m").
    static std::string ToAutoFormattedString(System::TimeSpan span);
    // The same text appended to a buffer the caller reuses.
    static void AppendAutoFormattedString(std::string& out, System::TimeSpan span);
};

} // namespace Utils
