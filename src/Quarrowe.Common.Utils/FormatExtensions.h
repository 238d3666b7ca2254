#pragma once
// Duration text and the invariant parsing of tunables and identifiers. The parsers never throw:
// a failure is false with the value named at each.
#include <cstdint>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Utils {

class FormatExtensions {
public:
    FormatExtensions() = delete;

    static std::string FormatTime(System::TimeSpan span) {
        return TimeSpanExtensions::Format(span, TimeSpanFormat::HighestTwo);
    }

    // White space around, an optional leading sign, decimal digits; false and 0 otherwise.
    static bool TryParseInt(std::string_view text, std::int32_t& result) noexcept;
    // Adds "." as decimal point, an exponent and the exact symbols "NaN", "Infinity" and
    // "-Infinity"; no group separator ("1,5" fails); false and 0.
    static bool TryParseFloat(std::string_view text, float& result) noexcept;
    // The invariant culture's date and time forms; false and DateTime::MinValue.
    static bool TryParseDateTime(std::string_view text, System::DateTime& result) noexcept;
};

} // namespace Quarrowe::Common::Utils
