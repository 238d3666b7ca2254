/*
 * Pins the texts that time spans, grouped numbers, shortened numbers and unit conversions produce,
 * together with a few numeric and date helpers. Most tests run a table of literal cases, with a
 * trace that names the failing input. The float texts are also compared with the general formatter
 * over thousands of values, so a change to the direct formatting code has to keep both the tables
 * and that equality.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>
#include <utility>

#include <gtest/gtest.h>

#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"
#include "Scripts/Utils/DateTimeUtils.h"
#include "Scripts/Utils/MathUtils.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/NumberFormat.h"

namespace {

using System::TimeSpan;

TEST(TimeSpanUtils, AutoFormatShowsAtMostTwoUnits) {
    // The two largest units are shown and the rest is cut, not rounded: 900 ms gives 0s, and 1d 1h
    // 1m 1s loses its minutes and seconds. Negative spans give 0s, and days are not capped.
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
    // INT32_MIN is listed because its magnitude has no positive int, so negating the value before
    // grouping would overflow.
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

TEST(NumberExtensions, FloatsRoundHalfAwayFromZeroBeforeGrouping) {
    // Rounding comes before grouping, so 999999.5 becomes 1000000 and gains a third group. A value
    // that rounds to zero loses its sign: -0.4 gives 0.
    const std::pair<float, const char*> cases[] = {
        {1234.5f, "1 235"}, {2.4f, "2"},   {2.5f, "3"},
        {-2.5f, "-3"},      {-5.0f, "-5"}, {-1234.0f, "-1 234"},
        {0.0f, "0"},        {-0.4f, "0"},  {999999.5f, "1 000 000"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Utils::NumberExtensions::ToCV3Format(value), expected);
    }
    EXPECT_EQ(Utils::NumberExtensions::ToCV3Format(-5), "-5");
}

// The grouped and the two-decimal texts of floats are written without the general formatter;
// they must give its text for every float, ties and double roundings included.
TEST(NumberExtensions, FloatTextsMatchTheGeneralFormatter) {
    // Chosen by hand: ties, both zeros, a value just under a tie (0.49999997), carries into a new
    // digit (999.995), and magnitudes from the smallest subnormal to near the largest float.
    std::vector<float> values{0.0f,        -0.0f,      0.5f,       1.5f,        2.5f,         -2.5f,
                              0.49999997f, 0.995f,     0.005f,     -0.004f,     -0.005f,      999.995f,
                              1234566.5f,  1234567.5f, 9999999.5f, 16777217.0f, 123456789.0f, 1e-6f,
                              1e-8f,       1e-30f,     1e30f,      3.4e38f,     -3.4e38f,     1.17549435e-38f,
                              1.4e-45f,    0.125f,     0.375f,     99.995f,     -99.995f,     7.0f};
    // The fixed seed lets a failing value turn up again on the next run with the same standard
    // library.
    std::mt19937 random(20260401);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> small(-1000.0f, 1000.0f);
    while (values.size() < 3000) {
        const std::uint32_t raw = bits(random);
        float value = 0.0f;
        // Raw bit patterns spread the values over all exponents, and infinities and NaNs are
        // dropped. The draws from -1000 to 1000 keep ordinary sizes well represented.
        std::memcpy(&value, &raw, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        values.push_back(small(random));
    }
    for (const float value : values) {
        SCOPED_TRACE(System::ToString(value, "R"));
        EXPECT_EQ(Utils::NumberExtensions::ToCV3Format(value),
                  System::ToString(value, "n", Utils::NumberExtensions::CV3NumberFormatInfo()));
        // From 1000 up Humanize shortens with a suffix, so only smaller values have the plain
        // two-decimal text. Negative numbers of any size are included because they are not
        // shortened.
        if (value < 1000.0f) {
            EXPECT_EQ(Utils::NumberExtensions::Humanize(value), System::ToString(value, "0.00"));
        }
    }
}

TEST(NumberExtensions, HumanizeShortensByPowersOfAThousand) {
    using Utils::HumanizeParameters;
    using Utils::NumberExtensions;
    struct Case {
        float number;
        HumanizeParameters parameters;
        const char* expected;
    };
    // The unit is picked before rounding, so 999.999 gives 1000.00 and not 1.00K. The true flag
    // cuts the scaled number to a whole one: 2.5 becomes 2.00K. A forced exponent of 6 divides
    // 1500 by a million, which shows as 0.00M, while 4 falls back to the thousands.
    const Case cases[] = {
        {999.0f, HumanizeParameters::Empty(), "999.00"},
        {999.999f, HumanizeParameters::Empty(), "1000.00"},
        {1000.0f, HumanizeParameters::Empty(), "1.00K"},
        {1234567.0f, HumanizeParameters::Empty(), "1.23M"},
        {1e12f, HumanizeParameters::Empty(), "1.00T"},
        {1e27f, HumanizeParameters::Empty(), "1.00a"},
        {1e30f, HumanizeParameters::Empty(), "1.00b"},
        {2500.0f, {"0.00", 0, true}, "2.00K"},
        {1500.0f, {"0.00", 6, false}, "0.00M"},
        {1500.0f, {"0.00", 4, false}, "1.50K"},
        {1500.0f, {"0.00", 2, false}, "1.50K"}, // below the smallest forced exponent: ignored
        {-1234567.0f, HumanizeParameters::Empty(), "-1234567.00"},
        {12.7f, {"0", 0, true}, "12"},
        {999999.0f, HumanizeParameters::Empty(), "1000.00K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(NumberExtensions::Humanize(c.number, c.parameters), c.expected);
    }
    EXPECT_EQ(NumberExtensions::Humanize(1000.0f), "1.00K");
    // With the flag 2.999 is cut to 2; without it the format rounds 2.999 to 3.0.
    EXPECT_EQ(NumberExtensions::Humanize(2999, true), "2.00K");
    EXPECT_EQ(NumberExtensions::Humanize(2999, "0.0", false), "3.0K");
    EXPECT_EQ(NumberExtensions::Humanize(1234567.0), "1.23M");
    EXPECT_EQ(NumberExtensions::Humanize(1e27, "0.0"), "1.0a");
    EXPECT_EQ(NumberExtensions::Humanize(999.5, "0"), "1000");
    // The extremes stay defined.
    EXPECT_EQ(NumberExtensions::Humanize(1e38f), "100.00d");
    // For these extremes the exact text is left open; only some text is required.
    EXPECT_FALSE(NumberExtensions::Humanize(1e300).empty());
    EXPECT_FALSE(NumberExtensions::Humanize(1500.0f, {"0.00", 2147483647, false}).empty());
}

TEST(NumberExtensions, HumanizeTimeShowsSecondsMinutesAndHours) {
    // Seconds have two whole digits and three decimals, while minutes and hours are not padded.
    // The form is chosen before rounding, so 59.9996 shows 60.000 and not 1:00.000. Hours do not
    // turn into days: 90000 seconds are 25 hours.
    const std::pair<float, const char*> cases[] = {
        {5.5f, "05.500"},          {59.9996f, "60.000"},       {60.0f, "1:00.000"}, {75.25f, "1:15.250"},
        {3600.0f, "1:0:00.000"},   {3725.5f, "1:2:05.500"},    {0.0f, "00.000"},    {3599.0f, "59:59.000"},
        {90000.0f, "25:0:00.000"}, {1e9f, "277777:46:40.000"},
    };
    for (const auto& [time, expected] : cases) {
        SCOPED_TRACE(time);
        EXPECT_EQ(Utils::NumberExtensions::HumanizeTime(time), expected);
    }
}

TEST(NumberExtensions, PowTreatsZeroAndNegativeExponentsApart) {
    // An exponent of 0 gives 1, but a negative one gives the base itself: 10 to the -3 is 10.
    const std::tuple<int, int, int> cases[] = {
        {10, 0, 1}, {10, 1, 10}, {10, -3, 10}, {10, 3, 1000}, {2, 10, 1024}, {-3, 3, -27}, {0, 5, 0},
    };
    for (const auto& [base, exponent, expected] : cases) {
        SCOPED_TRACE(std::to_string(base) + "^" + std::to_string(exponent));
        EXPECT_EQ(Utils::NumberExtensions::Pow(base, exponent), expected);
    }
}

TEST(ConversionExtension, ImperialUnitsRoundUpAndGroup) {
    using Game::Presentation::ConversionExtension;
    using Type = ConversionExtension::MeasurementType;
    // The cast value 9 gets no conversion and is not rounded up either: 1234.4 gives 1 234, not 1
    // 235.
    const std::tuple<float, Type, const char*> cases[] = {
        {100.0f, Type::Speed, "63"},
        {10.0f, Type::Length, "33"},
        {10.0f, Type::Weight, "23 000"},
        {100.0f, Type::TractionEffort, "22 500"},
        {1000.0f, Type::Power, "1 340"},
        {0.0f, Type::Weight, "0"},
        {1234.4f, static_cast<Type>(9), "1 234"},
    };
    for (const auto& [value, type, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ConversionExtension::ToImperialUnit(value, type), expected);
    }
    EXPECT_EQ(ConversionExtension::ToImperialUnit(100, Type::Speed), "63");
}

TEST(DateTimeUtils, MinAndMaxPickByTicksWithTheirTieRules) {
    const System::DateTime utc(2024, 1, 1, System::DateTimeKind::Utc);
    const System::DateTime local(2024, 1, 1, System::DateTimeKind::Local);
    const System::DateTime later(2024, 1, 2);
    EXPECT_EQ(Utils::DateTimeUtils::Min(utc, later), utc);
    EXPECT_EQ(Utils::DateTimeUtils::Max(utc, later), later);
    // Both values have the same ticks, so only the kind shows which one was returned: Min keeps
    // its first argument on a tie and Max its second.
    EXPECT_EQ(Utils::DateTimeUtils::Min(utc, local).Kind(), System::DateTimeKind::Utc);
    EXPECT_EQ(Utils::DateTimeUtils::Max(utc, local).Kind(), System::DateTimeKind::Local);
}

TEST(MathUtils, RemapClampsAndHandlesAnEmptyRange) {
    struct Case {
        float oldMin, oldMax, newMin, newMax, value, expected;
    };
    // When the old range is empty the result is the new minimum, whatever the value. A reversed
    // old range works too: 2.5 lies three quarters of the way from 10 to 0, which gives 75.
    const Case cases[] = {
        {0, 0, 5, 10, 3, 5},    {0, 0, 5, 10, -100, 5},    {0, 10, 0, 100, 15, 100},
        {0, 10, 0, 100, -1, 0}, {0, 10, 0, 100, 2.5f, 25}, {10, 0, 0, 100, 2.5f, 75},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Utils::MathUtils::Remap(c.oldMin, c.oldMax, c.newMin, c.newMax, c.value), c.expected);
    }
}

} // namespace
