#include "Quarrowe.Common.Backend/Json/BackendDate.h"

#include <cstddef>
#include <cstdint>

namespace Quarrowe::Common::Backend {

namespace {

// The form the backend writes, "yyyy-MM-ddTHH:mm:ssZ", with every field in range, read without
// the general parser; false for any other text, which the general parser then reads.
bool TryReadWrittenForm(std::string_view text, System::DateTime& result) {
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    // Unsigned throughout: a byte below '0' wraps to a large digit, which the check refuses.
    unsigned notDigits = 0;
    const auto digit = [&](std::size_t at) {
        const unsigned value = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        notDigits |= value > 9 ? 1U : 0U;
        return value;
    };
    const auto two = [&](std::size_t at) { return digit(at) * 10 + digit(at + 1); };
    const unsigned year = two(0) * 100 + two(2);
    const unsigned month = two(5);
    const unsigned day = two(8);
    const unsigned hour = two(11);
    const unsigned minute = two(14);
    const unsigned second = two(17);
    if (notDigits != 0 || year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    static constexpr unsigned monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr unsigned daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const unsigned leapDay = month == 2 && leap ? 1 : 0;
    if (day > monthLengths[month - 1] + leapDay) return false;
    // Days from 0001-01-01: the whole years before, their leap days, then this year's.
    const unsigned before = year - 1;
    const std::uint64_t days = std::uint64_t{before} * 365 + before / 4 - before / 100 + before / 400 +
                               daysBeforeMonth[month - 1] + (month > 2 && leap ? 1 : 0) + day - 1;
    // Every field is in range, so the ticks are too (the latest is 9999-12-31T23:59:59).
    const std::uint64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
    result = System::DateTime(static_cast<std::int64_t>(seconds) * System::TimeSpan::TicksPerSecond,
                              System::DateTimeKind::Utc);
    return true;
}

} // namespace

System::DateTime ParseBackendDate(std::string_view text) {
    System::DateTime result;
    if (TryReadWrittenForm(text, result)) return result;
    return System::DateTime::Parse(text,
                                   System::DateTimeStyles::AdjustToUniversal | System::DateTimeStyles::AssumeUniversal);
}

} // namespace Quarrowe::Common::Backend
