#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/BackendDate.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::Backend::ParseBackendDate;

constexpr auto Styles = System::DateTimeStyles::AdjustToUniversal | System::DateTimeStyles::AssumeUniversal;

// The value or the failure text of a read, so both sides compare as one.
struct Outcome {
    std::optional<System::DateTime> value;
    std::string failure;
};

template <class Read>
Outcome Capture(Read read) {
    try {
        return {read(), {}};
    } catch (const System::Exception& e) {
        return {std::nullopt, std::string(e.TypeName()) + ": " + e.Message()};
    }
}

void ExpectSameAsTheGeneralParser(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    const Outcome general = Capture([&] { return System::DateTime::Parse(text, Styles); });
    const Outcome backend = Capture([&] { return ParseBackendDate(text); });
    ASSERT_EQ(backend.value.has_value(), general.value.has_value()) << backend.failure << " / " << general.failure;
    if (general.value) {
        EXPECT_EQ(backend.value->Ticks(), general.value->Ticks());
        EXPECT_EQ(backend.value->Kind(), general.value->Kind());
    } else {
        EXPECT_EQ(backend.failure, general.failure);
    }
}

// The backend's own form is read without the general parser; every text, in that form or near
// it, must read exactly as the general parser reads it, failures included.
TEST(BackendDate, EveryFormReadsAsTheGeneralParserReadsIt) {
    const char* const texts[] = {
        "2026-12-20T13:41:55Z",         "0001-01-01T00:00:00Z",      "9999-12-31T23:59:59Z",
        "2024-02-29T12:00:00Z", // leap year
        "2000-02-29T00:00:00Z", // divisible by 400
        "1900-02-29T00:00:00Z", // not a leap year
        "2023-02-29T00:00:00Z",         "2026-04-31T00:00:00Z",      "2026-04-30T00:00:00Z", "2026-00-10T00:00:00Z",
        "2026-13-10T00:00:00Z",         "2026-01-00T00:00:00Z",      "2026-01-32T00:00:00Z", "0000-01-01T00:00:00Z",
        "2026-01-01T24:00:00Z",         "2026-01-01T23:60:00Z",      "2026-01-01T23:59:60Z",
        "2026-12-20T13:41:55",    // no zone: assumed UTC
        "2026-12-20T13:41:55.5Z", // fractions
        "2026-12-20T13:41:55.1234567Z",
        "2026-12-20T13:41:55+02:00", // offsets
        "2026-12-20T13:41:55-05:30",    "2026-12-20T13:41:55+00:00", "2026-12-20t13:41:55z", "2026-12-20 13:41:55Z",
        " 2026-12-20T13:41:55Z",        "2026-12-20T13:41:55Z ",     "2026-1a-20T13:41:55Z", "2026-12-20T13:4 :55Z",
        "+026-12-20T13:41:55Z",         "2026/12/20T13:41:55Z",      "2026-12-20",           "",
        "not a date at all!!!",
    };
    for (const char* text : texts) ExpectSameAsTheGeneralParser(text);
}

TEST(BackendDate, EveryDayOfLeapAndCommonYearsReadsAsTheGeneralParserReadsIt) {
    for (const int year : {1, 1900, 2000, 2023, 2024, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 28; day <= 32; ++day) {
                char text[32];
                std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", year, month, day, day % 24,
                              (day * 7) % 60, (day * 13) % 60);
                ExpectSameAsTheGeneralParser(text);
            }
        }
    }
}

// The backend's own form over the whole calendar (every 29th day, a different time of day each),
// against the date-time built from its fields.
TEST(BackendDate, TheWrittenFormReadsEveryYearAsTheDateTimeOfItsFields) {
    System::DateTime day(1, 1, 1, System::DateTimeKind::Utc);
    int step = 0;
    while (day.Year() <= 9999) {
        const int hour = step % 24;
        const int minute = (step * 7) % 60;
        const int second = (step * 13) % 60;
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", day.Year(), day.Month(), day.Day(), hour,
                      minute, second);
        const System::DateTime expected(day.Year(), day.Month(), day.Day(), hour, minute, second,
                                        System::DateTimeKind::Utc);
        const System::DateTime read = ParseBackendDate(text);
        if (read.Ticks() != expected.Ticks() || read.Kind() != System::DateTimeKind::Utc) {
            ADD_FAILURE() << text;
            break;
        }
        if (day.Ticks() > System::DateTime::MaxTicks - 29 * System::TimeSpan::TicksPerDay) break;
        day = day.AddDays(29);
        ++step;
    }
    EXPECT_GT(step, 125'000);
}

} // namespace
