#include "Quarrowe.Common.Backend/Json/BackendDate.h"

#include <cstddef>
#include <cstdint>

namespace Quarrowe::Common::Backend {

namespace {

// Days from 0001-01-01 to the given valid date of the proleptic Gregorian calendar: whole
// arithmetic on a year that starts in March, so that a leap day ends it.
std::int64_t DaysFromFirstDay(int year, int month, int day) noexcept {
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Day 0 of that count is 0000-03-01, 306 days before 0001-01-01.
    return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 306;
}

// The form the backend writes, "yyyy-MM-ddTHH:mm:ssZ", with every field in range, read without
// the general parser; false for any other text, which the general parser then reads.
bool TryReadWrittenForm(std::string_view text, System::DateTime& result) {
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    bool digits = true;
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (digit > 9) digits = false;
            value = value * 10 + static_cast<int>(digit);
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    if (!digits || year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    static constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > monthLengths[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    // Every field is in range, so the ticks are too (the latest is 9999-12-31T23:59:59).
    const std::int64_t seconds =
        DaysFromFirstDay(year, month, day) * 86'400 + std::int64_t{hour} * 3'600 + minute * 60 + second;
    result = System::DateTime(seconds * System::TimeSpan::TicksPerSecond, System::DateTimeKind::Utc);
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
