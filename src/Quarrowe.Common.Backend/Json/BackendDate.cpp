#include "Quarrowe.Common.Backend/Json/BackendDate.h"

#include <cstddef>

namespace Quarrowe::Common::Backend {

namespace {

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
            const char c = text[i];
            if (c < '0' || c > '9') digits = false;
            value = value * 10 + (c - '0');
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
    if (day > System::DateTime::DaysInMonth(year, month)) return false;
    result = System::DateTime(year, month, day, hour, minute, second, System::DateTimeKind::Utc);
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
