#pragma once
// Duration texts with the unit letters d, h, m and s.
#include <string>
#include <string_view>

#include "System/Enum.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Utils {

// Any value outside the four members behaves as HighestTwo.
enum class TimeSpanFormat : int { HighestTwo = 0, HighestNonZero = 1, HighestOnly = 2, Full = 3 };
SYSTEM_ENUM(TimeSpanFormat, HighestTwo, HighestNonZero, HighestOnly, Full)

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    static constexpr std::string_view Days = "d";
    static constexpr std::string_view Hours = "h";
    static constexpr std::string_view Minutes = "m";
    static constexpr std::string_view Seconds = "s";

    // The first non-zero of days, hours and minutes decides where the text starts; seconds
    // otherwise. HighestTwo: that unit and the next lower one ("2d 5h", "5h 0m", "9s").
    // HighestNonZero: the same without a lower unit of 0 ("2d", "3m 9s"). HighestOnly: that unit
    // alone. Full: down to seconds, every unit after the first two digits ("5h 03m 09s"), no sign.
    // The first three print each number with its own sign.
    static std::string Format(System::TimeSpan span, TimeSpanFormat format = TimeSpanFormat::HighestTwo);
    static std::string FormatHighestTwo(System::TimeSpan span);
    static std::string FormatHighestNonZero(System::TimeSpan span);
    static std::string FormatHighestOnly(System::TimeSpan span);
    static std::string FormatFull(System::TimeSpan span);

    // Format appended to a buffer the caller reuses (per-frame timers).
    static void AppendFormat(std::string& out, System::TimeSpan span,
                             TimeSpanFormat format = TimeSpanFormat::HighestTwo);
};

} // namespace Quarrowe::Common::Utils
