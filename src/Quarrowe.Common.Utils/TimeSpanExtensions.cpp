#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"

#include <charconv>
#include <cstdlib>

namespace Quarrowe::Common::Utils {

namespace {

void AppendNumber(std::string& out, int value, int minDigits = 1) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto n = static_cast<int>(end - digits); n < minDigits; ++n) out += '0';
    out.append(digits, end);
}

void AppendUnit(std::string& out, int value, std::string_view letter) {
    AppendNumber(out, value);
    out += letter;
}

// Index 0..3 of the first non-zero unit among days, hours, minutes; 3 (seconds) when all are 0.
int FirstUnit(System::TimeSpan span) {
    if (span.Days() != 0) return 0;
    if (span.Hours() != 0) return 1;
    if (span.Minutes() != 0) return 2;
    return 3;
}

int UnitValue(System::TimeSpan span, int unit) {
    switch (unit) {
    case 0: return span.Days();
    case 1: return span.Hours();
    case 2: return span.Minutes();
    default: return span.Seconds();
    }
}

constexpr std::string_view kLetters[] = {TimeSpanExtensions::Days, TimeSpanExtensions::Hours,
                                         TimeSpanExtensions::Minutes, TimeSpanExtensions::Seconds};

void AppendHighest(std::string& out, System::TimeSpan span, bool withLower, bool dropZeroLower) {
    const int first = FirstUnit(span);
    AppendUnit(out, UnitValue(span, first), kLetters[first]);
    if (!withLower || first == 3) return;
    const int lower = UnitValue(span, first + 1);
    if (dropZeroLower && lower == 0) return;
    out += ' ';
    AppendUnit(out, lower, kLetters[first + 1]);
}

void AppendFull(std::string& out, System::TimeSpan span) {
    const int first = FirstUnit(span);
    for (int unit = first; unit <= 3; ++unit) {
        if (unit != first) out += ' ';
        // Components of one span share its sign, so the magnitude of each is its absolute value.
        AppendNumber(out, std::abs(UnitValue(span, unit)), unit == first ? 1 : 2);
        out += kLetters[unit];
    }
}

} // namespace

void TimeSpanExtensions::AppendFormat(std::string& out, System::TimeSpan span, TimeSpanFormat format) {
    switch (format) {
    case TimeSpanFormat::HighestNonZero: AppendHighest(out, span, true, true); break;
    case TimeSpanFormat::HighestOnly: AppendHighest(out, span, false, false); break;
    case TimeSpanFormat::Full: AppendFull(out, span); break;
    case TimeSpanFormat::HighestTwo:
    default: AppendHighest(out, span, true, false); break;
    }
}

std::string TimeSpanExtensions::Format(System::TimeSpan span, TimeSpanFormat format) {
    std::string out;
    AppendFormat(out, span, format);
    return out;
}

std::string TimeSpanExtensions::FormatHighestTwo(System::TimeSpan span) {
    return Format(span, TimeSpanFormat::HighestTwo);
}
std::string TimeSpanExtensions::FormatHighestNonZero(System::TimeSpan span) {
    return Format(span, TimeSpanFormat::HighestNonZero);
}
std::string TimeSpanExtensions::FormatHighestOnly(System::TimeSpan span) {
    return Format(span, TimeSpanFormat::HighestOnly);
}
std::string TimeSpanExtensions::FormatFull(System::TimeSpan span) { return Format(span, TimeSpanFormat::Full); }

} // namespace Quarrowe::Common::Utils
