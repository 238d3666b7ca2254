#include <gtest/gtest.h>

#include <cmath>

#include "Quarrowe.Common.Utils/DateTimeExtensions.h"
#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "Quarrowe.Common.Utils/TimeUtils.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::Utils::DateTimeExtensions;
using Quarrowe::Common::Utils::FormatExtensions;
using Quarrowe::Common::Utils::TimeUtils;
using System::DateTime;
using System::DateTimeKind;

TEST(FormatExtensions, TryParseIntTakesDigitsWithSignAndBlanksOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"+12", true, 12}, {" -7 ", true, -7}, {"1,000", false, 0},      {"12.0", false, 0},
        {"", false, 0},    {"abc", false, 0},  {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 99;
        EXPECT_EQ(FormatExtensions::TryParseInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST(FormatExtensions, TryParseFloatUsesThePointAndNoGroupSeparator) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {{"1,5", false, 0.0f},       {" 7 ", true, 7.0f},           {"1.5e3", true, 1500.0f},
                          {"-0.25", true, -0.25f},    {"1 000", false, 0.0f},        {"", false, 0.0f},
                          {"1,000.25", false, 0.0f},  {"nan", false, 0.0f},          {"infinity", false, 0.0f},
                          {"+Infinity", false, 0.0f}, {"-Infinity", true, -INFINITY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 99.0f;
        EXPECT_EQ(FormatExtensions::TryParseFloat(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST(FormatExtensions, TryParseDateTimeFailsToTheMinimumDate) {
    DateTime value = DateTime::UnixEpoch;
    EXPECT_FALSE(FormatExtensions::TryParseDateTime("not a date", value));
    EXPECT_EQ(value, DateTime::MinValue);
    EXPECT_TRUE(FormatExtensions::TryParseDateTime("2024-01-31T08:15:00", value));
    EXPECT_EQ(value, DateTime(2024, 1, 31, 8, 15, 0));
}

TEST(DateTimeExtensions, TruncationKeepsTheKind) {
    const DateTime utc = DateTime(2024, 1, 31, 8, 15, 7, DateTimeKind::Utc).AddTicks(1234567);
    const DateTime truncated = DateTimeExtensions::TruncateToSeconds(utc);
    EXPECT_EQ(truncated, DateTime(2024, 1, 31, 8, 15, 7));
    EXPECT_EQ(truncated.Kind(), DateTimeKind::Utc);
    const DateTime toMinute = DateTimeExtensions::Truncate(utc, System::TimeSpan::TicksPerMinute);
    EXPECT_EQ(toMinute, DateTime(2024, 1, 31, 8, 15, 0));
    EXPECT_THROW(DateTimeExtensions::Truncate(utc, 0), System::ArgumentOutOfRangeException);
}

TEST(TimeUtils, UnixTimeStampsRoundTrip) {
    const DateTime date = TimeUtils::UnixTimeStampToDateTime(1700000000.5);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date, DateTime(2023, 11, 14, 22, 13, 20, 500));
    EXPECT_DOUBLE_EQ(TimeUtils::DateTimeToUnixTimeStamp(date), 1700000000.5);
    EXPECT_EQ(TimeUtils::UnixTimeStampToDateTime(0, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

} // namespace
