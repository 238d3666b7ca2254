#include <gtest/gtest.h>

#include "Scripts/Utils/DateTimeUtils.h"
#include "Scripts/Utils/MathUtils.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/NumberFormat.h"

namespace {

using System::TimeSpan;

TEST(TimeSpanUtils, AutoFormatShowsAtMostTwoUnits) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromMilliseconds(900), "0s"},
        {TimeSpan(0, 0, 59), "59s"},
        {TimeSpan(0, 1, 0), "1m 0s"},
        {TimeSpan(1, 0, 0), "1h 0m"},
        {TimeSpan(1, 0, 0, 0), "1d 0h"},
        {TimeSpan(1, 1, 1, 1), "1d 1h"},
        {TimeSpan(0, 0, -5), "0s"},
        {TimeSpan::Zero, "0s"},
        {TimeSpan(0, 59, 59), "59m 59s"},
        {TimeSpan(400, 23, 0, 0), "400d 23h"},
        {TimeSpan(-1, -2, 0, 0), "0s"},
    };
    for (const auto& [span, expected] : cases) {
        SCOPED_TRACE(span.ToString());
        EXPECT_EQ(Utils::TimeSpanUtils::ToAutoFormattedString(span), expected);
    }
}

TEST(NumberExtensions, GroupsThousandsBySpace) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1234567, "1 234 567"},
        {-1000, "-1 000"},
        {-999, "-999"},
        {100000, "100 000"},
        {INT32_MIN, "-2 147 483 648"},
        {INT32_MAX, "2 147 483 647"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Utils::NumberExtensions::ToCV3Format(value), expected);
        // Same text as the runtime's "N0" with a space as group separator.
        System::NumberFormatInfo info;
        info.NumberGroupSeparator = " ";
        EXPECT_EQ(System::ToString(value, "N0", info), expected);
    }
}

TEST(DateTimeUtils, MinAndMaxPickByTicksWithTheirTieRules) {
    const System::DateTime utc(2024, 1, 1, System::DateTimeKind::Utc);
    const System::DateTime local(2024, 1, 1, System::DateTimeKind::Local);
    const System::DateTime later(2024, 1, 2);
    EXPECT_EQ(Utils::DateTimeUtils::Min(utc, later), utc);
    EXPECT_EQ(Utils::DateTimeUtils::Max(utc, later), later);
    EXPECT_EQ(Utils::DateTimeUtils::Min(utc, local).Kind(), System::DateTimeKind::Utc);
    EXPECT_EQ(Utils::DateTimeUtils::Max(utc, local).Kind(), System::DateTimeKind::Local);
}

TEST(MathUtils, RemapClampsAndHandlesAnEmptyRange) {
    struct Case {
        float oldMin, oldMax, newMin, newMax, value, expected;
    };
    const Case cases[] = {
        {0, 0, 5, 10, 3, 5},    {0, 0, 5, 10, -100, 5},    {0, 10, 0, 100, 15, 100},
        {0, 10, 0, 100, -1, 0}, {0, 10, 0, 100, 2.5f, 25}, {10, 0, 0, 100, 2.5f, 75},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Utils::MathUtils::Remap(c.oldMin, c.oldMax, c.newMin, c.newMax, c.value), c.expected);
    }
}

} // namespace
