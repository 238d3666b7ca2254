/*
 * Checks TimeSpan's construction, arithmetic, formatting and parsing, mostly through tables of
 * inputs and exact tick counts. Two rounding rules are kept apart: the double factories round to
 * whole milliseconds with halves away from zero, while scaling rounds ticks with halves to even.
 * Failures are checked by exception type and often by message, since overflow, NaN and malformed
 * text each have their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace {

using System::TimeSpan;

// Lets expected tick counts be written as a number of milliseconds.
constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;

// E is named by the caller and F is deduced. An exception of an unrelated type is not caught here,
// so it leaves the helper and fails the test.
template <typename E, typename F>
void ExpectThrowsWith(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

const std::string TooLong = "TimeSpan overflowed because the duration is too long.";

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    // The arguments are days, hours, minutes, seconds and milliseconds; the three-argument form
    // used below starts at hours.
    const TimeSpan span(1, 2, 3, 4, 5);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    // Fifty days are 4'320'000'000 milliseconds, more than 32 bits can hold, so a narrow
    // intermediate would show here.
    EXPECT_EQ(TimeSpan(50, 0, 0, 0).Days(), 50);
    EXPECT_EQ(TimeSpan(50, 0, 0, 0).Hours(), 0);
}

TEST(TimeSpan, TotalsAreFractional) {
    // Components may exceed their usual range: 90 minutes simply carry over into an hour and a
    // half.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000'000).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000).TotalMilliseconds(), 1.5);
    // Whole seconds survive the reciprocal multiplication, so truncating casts stay exact.
    for (int seconds : {1, 3, 7, 59, 86'399, 1'000'003}) {
        SCOPED_TRACE(seconds);
        // The cast cuts off the fraction, so a total even slightly below the whole second would
        // come out one too small.
        EXPECT_EQ(static_cast<int>(TimeSpan(0, 0, seconds).TotalSeconds()), seconds);
    }
}

TEST(TimeSpan, ComponentConstructorRejectsTooLongDurations) {
    // The constructor reports a range error with the same text that the factories and operators
    // use for their OverflowException.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { TimeSpan(INT32_MAX, 0, 0, 0); }, TooLong);
    EXPECT_EQ(TimeSpan(0, 0, -1).Ticks(), -TimeSpan::TicksPerSecond);
}

struct Rounding {
    const char* name;
    // Each factory is called through a pointer taking a double, so a single loop covers all units.
    TimeSpan (*factory)(double);
    double value;
    std::int64_t ticks;
};

TEST(TimeSpan, DoubleFactoriesRoundToWholeMillisecondsHalfAwayFromZero) {
    // Halves show the rule: 2.5 ms becomes 3, where rounding to even would give 2. 0.0625 s is
    // exactly 62.5 ms and becomes 63, and its negative becomes -63.
    const Rounding cases[] = {
        {"ms 0.4", TimeSpan::FromMilliseconds, 0.4, 0},
        {"ms 0.5", TimeSpan::FromMilliseconds, 0.5, 1 * Ms},
        {"ms -0.5", TimeSpan::FromMilliseconds, -0.5, -1 * Ms},
        {"ms 2.5", TimeSpan::FromMilliseconds, 2.5, 3 * Ms},
        {"s 0.0625", TimeSpan::FromSeconds, 0.0625, 63 * Ms},
        {"s -0.0625", TimeSpan::FromSeconds, -0.0625, -63 * Ms},
        {"s 0.0001", TimeSpan::FromSeconds, 0.0001, 0},
        {"s 1.5", TimeSpan::FromSeconds, 1.5, 1'500 * Ms},
        {"min 1.5", TimeSpan::FromMinutes, 1.5, 90'000 * Ms},
        {"h 0.5", TimeSpan::FromHours, 0.5, 1'800'000 * Ms},
        {"d 1/3", TimeSpan::FromDays, 1.0 / 3, 28'800'000 * Ms},
        {"d -1", TimeSpan::FromDays, -1, -TimeSpan::TicksPerDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.factory(c.value).Ticks(), c.ticks);
    }
}

TEST(TimeSpan, DoubleFactoriesRejectNaNAndOverflow) {
    ExpectThrowsWith<System::ArgumentException>([] { TimeSpan::FromSeconds(std::nan("")); },
                                                "TimeSpan does not accept floating point Not-a-Number values.");
    // Infinity is treated as too long, not as an invalid number like NaN.
    ExpectThrowsWith<System::OverflowException>([] { TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()); },
                                                TooLong);
    ExpectThrowsWith<System::OverflowException>([] { TimeSpan::FromDays(-1e10); }, TooLong);
    // The half added for rounding counts against the limit.
    EXPECT_EQ(TimeSpan::FromMilliseconds(922'337'203'685'476.0).Ticks(), 922'337'203'685'476 * Ms);
    // This many whole milliseconds would still fit into 64-bit ticks, ending in 4'770'000 against
    // a maximum ending in 4'775'807, yet it is refused. The last accepted value is one less, and
    // the negative side mirrors it.
    EXPECT_THROW(TimeSpan::FromMilliseconds(922'337'203'685'477.0), System::OverflowException);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-922'337'203'685'476.0).Ticks(), -922'337'203'685'476 * Ms);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-922'337'203'685'477.0), System::OverflowException);
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
    const TimeSpan tick = TimeSpan::FromTicks(1);
    ExpectThrowsWith<System::OverflowException>([&] { (void)(TimeSpan::MaxValue + tick); }, TooLong);
    ExpectThrowsWith<System::OverflowException>([&] { (void)(TimeSpan::MinValue - tick); }, TooLong);
    // The negative range reaches one tick further than the positive one, so the minimum has no
    // counterpart. Duration fails on it for the same reason.
    ExpectThrowsWith<System::OverflowException>([] { (void)-TimeSpan::MinValue; },
                                                "Negating the minimum value of a twos complement number is invalid.");
    EXPECT_THROW(TimeSpan::MinValue.Duration(), System::OverflowException);
    // The order matters: subtracting first keeps the intermediate in range, while adding first
    // would throw.
    EXPECT_EQ(TimeSpan::MaxValue - tick + tick, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromTicks(-5).Duration(), TimeSpan::FromTicks(5));
    EXPECT_EQ((-TimeSpan::MaxValue).Ticks(), INT64_MIN + 1);
    TimeSpan sum = TimeSpan::FromSeconds(1);
    sum += TimeSpan::FromSeconds(2);
    sum -= TimeSpan::FromMilliseconds(500);
    EXPECT_EQ(sum, TimeSpan::FromMilliseconds(2'500));
}

TEST(TimeSpan, ScalingRoundsTicksHalfToEven) {
    // 1.5 ticks go to 2, and 2.5 on the next line also goes to 2, the even neighbour. In the same
    // way 0.5 goes to 0 and -1.5 to -2.
    EXPECT_EQ((TimeSpan::FromTicks(3) / 2.0).Ticks(), 2);
    EXPECT_EQ((TimeSpan::FromTicks(5) / 2.0).Ticks(), 2);
    EXPECT_EQ((TimeSpan::FromTicks(1) * 0.5).Ticks(), 0);
    EXPECT_EQ((TimeSpan::FromTicks(-3) * 0.5).Ticks(), -2);
    EXPECT_EQ(2.0 * TimeSpan::FromSeconds(1.5), TimeSpan::FromSeconds(3));
    // Dividing one span by another gives a plain ratio: 180 s / 40 s = 4.5.
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(3) / TimeSpan::FromSeconds(40), 4.5);
    // INT64_MAX becomes 2^63 as a double, which maps back to MaxValue.
    EXPECT_EQ(TimeSpan::MaxValue * 1.0, TimeSpan::MaxValue);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, System::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(1) / 0.0, System::OverflowException);
    // Zero divided by zero is NaN in floating point, yet it is reported as an overflow; only a NaN
    // factor, as below, is an argument error.
    EXPECT_THROW(TimeSpan::Zero / 0.0, System::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(1) * std::nan(""), System::ArgumentException);
}

TEST(TimeSpan, ComparisonsAndHashFollowTicks) {
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(1)), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(1).CompareTo(TimeSpan::FromSeconds(60)), 0);
    // Equal spans must hash alike, however they were built, to work as keys in unordered
    // containers.
    EXPECT_EQ(std::hash<TimeSpan>{}(TimeSpan::FromMinutes(1)), std::hash<TimeSpan>{}(TimeSpan::FromSeconds(60)));
}

struct Text {
    TimeSpan value;
    const char* format;
    const char* expected;
};

TEST(TimeSpan, FormatsStandardAndCustomText) {
    const TimeSpan sample(1, 2, 3, 4, 500);
    // "c" prints days and fraction only when they are not zero, and the fraction then with seven
    // digits. "g" drops trailing zeros, and "G" always prints days and all seven digits. Among
    // custom formats, "f" keeps zeros where "F" drops them, so "ss\\.FFF" on whole seconds leaves
    // a bare dot.
    const Text cases[] = {
        {TimeSpan::Zero, "c", "00:00:00"},
        {TimeSpan::FromMilliseconds(1'500), "c", "00:00:01.5000000"},
        {TimeSpan(1, 2, 3, 4), "c", "1.02:03:04"},
        {-TimeSpan(1, 2, 3, 4, 5), "c", "-1.02:03:04.0050000"},
        {TimeSpan::FromTicks(1), "c", "00:00:00.0000001"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(-25, 0, 0), "T", "-1.01:00:00"},
        {sample, "g", "1:2:03:04.5"},
        {TimeSpan(0, 5, 6), "g", "0:05:06"},
        {-TimeSpan(0, 5, 6), "g", "-0:05:06"},
        {sample, "G", "1:02:03:04.5000000"},
        {TimeSpan::Zero, "G", "0:00:00:00.0000000"},
        {sample, "hh\\:mm\\:ss", "02:03:04"},
        {-TimeSpan(0, 1, 30), "mm\\:ss", "01:30"}, // custom formats print no sign
        {sample, "%d", "1"},
        {sample, "dd\\.hh", "01.02"},
        {sample, "%h", "2"},
        {sample, "'in 'd' days'", "in 1 days"},
        {sample, "\"left \"ss", "left 04"},
        {sample, "fff", "500"},
        {sample, "FFF", "5"},
        {TimeSpan(0, 0, 4), "ss\\.FFF", "04."},
        {TimeSpan::FromTicks(1'234'567), "fffffff", "1234567"},
        {TimeSpan::MaxValue, "dddddddd", "10675199"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(sample.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(sample.ToString(""), sample.ToString());
}

TEST(TimeSpan, BadFormatsThrowFormatException) {
    const TimeSpan sample(1, 2, 3, 4, 500);
    // Literals such as the colon must be escaped or quoted, and runs are limited to two "h", seven
    // "f" and eight "d". A single letter is read as a standard format, so "d" fails here while
    // "%d" works.
    for (const char* format : {"hh:mm", "hhh", "ffffffff", "ddddddddd", "%", "%%", "x", "d", "'open", "ss\\", "h-m"}) {
        SCOPED_TRACE(format);
        ExpectThrowsWith<System::FormatException>([&] { (void)sample.ToString(format); },
                                                  "Input string was not in a correct format.");
    }
}

TEST(TimeSpan, ParseReadsTheConstantFormBack) {
    // Includes both extremes. The digits of MinValue without their minus sign are too large, as
    // the overflow cases further down show, so the sign has to be taken into account when the
    // range is checked.
    for (const TimeSpan value :
         {TimeSpan::Zero, TimeSpan::FromTicks(1), TimeSpan::FromTicks(-1), TimeSpan(1, 2, 3, 4, 5),
          -TimeSpan(400, 23, 59, 59, 999), TimeSpan::MaxValue, TimeSpan::MinValue}) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(TimeSpan::Parse(value.ToString()), value);
    }
}

TEST(TimeSpan, ParseAcceptsShorterForms) {
    // A bare number counts days, two parts are hours and minutes, and a fourth colon-separated
    // part puts days in front. The fraction is decimal, so .5 is 500 ms, and surrounding white
    // space is ignored.
    const std::pair<const char*, TimeSpan> cases[] = {
        {"3", TimeSpan(3, 0, 0, 0)},
        {"01:02", TimeSpan(1, 2, 0)},
        {"1:02:03", TimeSpan(1, 2, 3)},
        {"1.02:03", TimeSpan(1, 2, 3, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"00:00:01.5", TimeSpan::FromMilliseconds(1'500)},
        {"-00:00:01", TimeSpan::FromSeconds(-1)},
        {"  12:00:00\t", TimeSpan(12, 0, 0)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimeSpan::Parse(text), expected);
    }
}

TEST(TimeSpan, ParseFailures) {
    for (const char* text : {"", " ", "abc", "1:", "-", "1.2.3", "1:2:3:4:5", "01:02 x", "+1", "1.02"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeSpan::Parse(text), System::FormatException);
        // Starts from a value other than zero, so the check below proves that a failed TryParse
        // resets its output.
        TimeSpan result = TimeSpan::FromSeconds(9);
        EXPECT_FALSE(TimeSpan::TryParse(text, result));
        EXPECT_EQ(result, TimeSpan::Zero);
    }
    // These are well formed but hold a part or a total out of range, such as hour 24 or an eighth
    // fraction digit. Parse tells them apart from malformed text by throwing OverflowException,
    // while TryParse answers false for both.
    for (const char* text :
         {"24:00:00", "00:60:00", "00:00:60", "00:00:00.12345678", "10675199.02:48:05.4775808", "99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeSpan::Parse(text), System::OverflowException);
        TimeSpan result;
        EXPECT_FALSE(TimeSpan::TryParse(text, result));
    }
}

} // namespace
