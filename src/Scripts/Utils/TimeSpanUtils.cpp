/*
 * Formats a time span by testing its components from days down to seconds and printing the first
 * positive one with the next smaller unit, cutting off the rest without rounding.
 */
#include "Scripts/Utils/TimeSpanUtils.h"

#include <charconv>

namespace Utils {

namespace {
void AppendUnit(std::string& out, int value, char letter) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code is not checked.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
    out += letter;
}
} // namespace

void TimeSpanUtils::AppendAutoFormattedString(std::string& out, System::TimeSpan span) {
    // A span of 25 hours 30 minutes has Days 1 and Hours 1 and prints "1d 1h".
    if (span.Days() >= 1) {
        AppendUnit(out, span.Days(), 'd');
        out += ' ';
        AppendUnit(out, span.Hours(), 'h');
    } else if (span.Hours() >= 1) {
        AppendUnit(out, span.Hours(), 'h');
        out += ' ';
        AppendUnit(out, span.Minutes(), 'm');
    } else if (span.Minutes() >= 1) {
        AppendUnit(out, span.Minutes(), 'm');
        out += ' ';
        AppendUnit(out, span.Seconds(), 's');
    } else if (span.Seconds() >= 1) {
        AppendUnit(out, span.Seconds(), 's');
    } else {
        out += "0s";
    }
}

std::string TimeSpanUtils::ToAutoFormattedString(System::TimeSpan span) {
    std::string out;
    AppendAutoFormattedString(out, span);
    return out;
}

} // namespace Utils
