/*
 * Checks the text made from a time span in each of four formats, driven by one table that lists a
 * span with its four expected strings. Smaller tests cover a format value outside the enumeration
 * and appending to a string that already has content.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"

namespace {

using Quarrowe::Common::Utils::FormatExtensions;
using Quarrowe::Common::Utils::TimeSpanExtensions;
using Quarrowe::Common::Utils::TimeSpanFormat;
using System::TimeSpan;

struct Case {
    TimeSpan span;
    const char* highestTwo;
    const char* highestNonZero;
    const char* highestOnly;
    const char* full;
};

TEST(TimeSpanExtensions, FormatsEachSpanInTheFourFormats) {
    // HighestTwo keeps a zero in second place while HighestNonZero drops it, so one hour and three
    // seconds gives 1h 0m against 1h. Neither skips ahead to a later unit. Full pads every unit
    // after the first to two digits, and 900 milliseconds are cut to 0s, not rounded up.
    const Case cases[] = {
        {TimeSpan(0, 1, 0, 3), "1h 0m", "1h", "1h", "1h 00m 03s"},
        {TimeSpan::Zero, "0s", "0s", "0s", "0s"},
        {TimeSpan(2, 5, 3, 9), "2d 5h", "2d 5h", "2d", "2d 05h 03m 09s"},
        {TimeSpan(2, 0, 3, 9), "2d 0h", "2d", "2d", "2d 00h 03m 09s"},
        {TimeSpan(0, 5, 3, 9), "5h 3m", "5h 3m", "5h", "5h 03m 09s"},
        {TimeSpan(0, 0, 3, 9), "3m 9s", "3m 9s", "3m", "3m 09s"},
        {TimeSpan(0, 0, 3, 0), "3m 0s", "3m", "3m", "3m 00s"},
        {TimeSpan(0, 0, 0, 9), "9s", "9s", "9s", "9s"},
        {TimeSpan::FromMilliseconds(900), "0s", "0s", "0s", "0s"},
        {TimeSpan(123, 23, 59, 59), "123d 23h", "123d 23h", "123d", "123d 23h 59m 59s"},
        // Components carry the span's sign; Full prints none.
        {-TimeSpan(1, 5, 0, 0), "-1d -5h", "-1d -5h", "-1d", "1d 05h 00m 00s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(TimeSpanExtensions::Format(c.span), c.highestTwo);
        EXPECT_EQ(TimeSpanExtensions::Format(c.span, TimeSpanFormat::HighestNonZero), c.highestNonZero);
        EXPECT_EQ(TimeSpanExtensions::Format(c.span, TimeSpanFormat::HighestOnly), c.highestOnly);
        EXPECT_EQ(TimeSpanExtensions::Format(c.span, TimeSpanFormat::Full), c.full);
        // The shorthand must agree with the default format.
        EXPECT_EQ(FormatExtensions::FormatTime(c.span), c.highestTwo);
    }
}

TEST(TimeSpanExtensions, UnknownFormatValueBehavesAsHighestTwo) {
    // No enumerator is used here; the cast value must fall back instead of failing.
    EXPECT_EQ(TimeSpanExtensions::Format(TimeSpan(0, 1, 0, 3), static_cast<TimeSpanFormat>(42)), "1h 0m");
}

TEST(TimeSpanExtensions, AppendFormatAddsToTheBuffer) {
    std::string buffer = "in ";
    TimeSpanExtensions::AppendFormat(buffer, TimeSpan(0, 0, 3, 9));
    EXPECT_EQ(buffer, "in 3m 9s");
}

} // namespace
