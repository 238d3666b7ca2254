/*
 * Checks DateTime from construction through arithmetic, zone conversion, formatting and parsing,
 * mostly by comparing results with hand-worked values. DateTime takes the current time and the
 * local offset from the process-wide WallClock, so the first fixture installs a manual clock
 * before a test and resets it afterwards. Expected Local values therefore depend on the offset in
 * force at that moment, and a test that moves the clock or changes the offset alters what its
 * later lines see. The second fixture goes back to the default clock and steers it through the TZ
 * environment variable, which it restores when done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/WallClock.h"

namespace {

using System::DateTime;
using System::DateTimeKind;
using System::DateTimeStyles;
using System::TimeSpan;
using System::WallClock;

// The quotes make the dashes, the T and the colons literal text, and the closing K writes or reads
// the zone suffix. There is no fraction specifier, so milliseconds are lost on writing.
constexpr std::string_view BackendFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ssK";

// Runs f and passes only if it throws E, or a class derived from E, with exactly this message. An
// unrelated exception type is not caught here and fails the test through the framework instead. E
// has to be named by the caller, while F is deduced.
template <typename E, typename F>
void ExpectThrowsWith(F&& f, const std::string& message) {
    try {
        f();
        // Reached only when f returned normally. The failure is recorded without leaving the
        // helper, so a table-driven caller goes on to its next case.
        ADD_FAILURE() << "nothing was thrown";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

// Use this instead of a plain EXPECT_EQ when the kind matters: operator== on DateTime looks at the
// ticks alone, so a Utc and a Local value with equal ticks would pass as equal.
void ExpectSame(const DateTime& actual, const DateTime& expected) {
    // The "o" form prints all seven fraction digits, so even a difference of one tick shows up in
    // the failure text.
    EXPECT_EQ(actual.Ticks(), expected.Ticks()) << actual.ToString("o") << " vs " << expected.ToString("o");
    EXPECT_EQ(actual.Kind(), expected.Kind());
}

// Every test runs against a manual wall clock: 2024-01-31 08:15 UTC, local zone UTC+02:00.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned handle refers to the clock that DateTime now reads, which is how a test can
        // move time after this point.
        clock = WallClock::UseManual(DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    }
    // The clock is process-wide state. Without the reset, a test outside this fixture would still
    // see the manual time.
    void TearDown() override { WallClock::Reset(); }

    // Kept for tests that advance the time or change the offset. A test that calls UseManual again
    // replaces the installed clock, and this handle then no longer steers DateTime.
    std::shared_ptr<System::ManualWallClock> clock;
};

TEST_F(DateTimeTest, ComponentsOfACivilDate) {
    const DateTime value(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 123);
    // A leap day gives the highest possible day number for the end of February: 31 + 29 = 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.DayOfWeek(), System::DayOfWeek::Thursday);
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    ExpectSame(value.Date(), DateTime(2024, 2, 29, DateTimeKind::Utc));
    // The five-argument TimeSpan starts with days, unlike the three-argument one used elsewhere,
    // which starts with hours.
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), System::DayOfWeek::Monday);
    EXPECT_EQ(System::ToString(System::DayOfWeek::Saturday), "Saturday");
    EXPECT_EQ(System::ToString(DateTimeKind::Utc), "Utc");
}

TEST_F(DateTimeTest, FixedPointsOfTheCalendar) {
    // Compares ticks because the kinds differ: a date built without a kind is Unspecified, while
    // the epoch constant is Utc.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch.Ticks());
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
    // A millisecond holds 10,000 ticks, so adding 9,999 to the last millisecond of year 9999 lands
    // on the very last tick and not one beyond it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999), DateTime::MaxValue);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // A default-constructed value is tick 0, the first instant of year 1, so it cannot be told
    // apart from a real date at that instant.
    EXPECT_EQ(DateTime(), DateTime::MinValue);
    const DateTime epochPlusOne = DateTime::FromUnixTimeSeconds(1);
    EXPECT_EQ(epochPlusOne.Second(), 1);
    EXPECT_EQ(epochPlusOne.Year(), 1970);
}

TEST_F(DateTimeTest, ConstructorsCheckTheirRanges) {
    const std::string badDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
    // One violation per row: year below and above the range, 29 February in a common year, month
    // 13, day 0 and a 31st in a 30-day month. All share one message, whichever part is wrong.
    const int dates[][3] = {{0, 1, 1}, {10000, 1, 1}, {2023, 2, 29}, {2024, 13, 1}, {2024, 1, 0}, {2024, 4, 31}};
    for (const auto& date : dates) {
        SCOPED_TRACE(std::to_string(date[0]) + "-" + std::to_string(date[1]) + "-" + std::to_string(date[2]));
        ExpectThrowsWith<System::ArgumentOutOfRangeException>([&] { DateTime(date[0], date[1], date[2]); }, badDate);
    }
    // 24:00 is not accepted as another way to write midnight of the next day; hours stop at 23.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>(
        [] { DateTime(2024, 1, 1, 24, 0, 0); },
        "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, -1), System::ArgumentOutOfRangeException);
    // Milliseconds are reported with a message of their own, apart from the one for hour, minute
    // and second.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { DateTime(2024, 1, 1, 0, 0, 0, 1000); },
                                                          "Valid values are between 0 and 999, inclusive.");
    const std::string badTicks = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
    // A single integer argument is a tick count, not a year. The two tick checks sit exactly one
    // step outside each end of the range.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { DateTime(-1); }, badTicks);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { DateTime(DateTime::MaxTicks + 1); }, badTicks);
    // The tick count is valid here, so the exception can only come from the kind, which is forced
    // to a value the constructor must refuse.
    ExpectThrowsWith<System::ArgumentException>([] { DateTime(0, static_cast<DateTimeKind>(3)); },
                                                "Invalid DateTimeKind value.");
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    // Covers each branch of the Gregorian rule: 2000 divides by 400 and is a leap year, 1900
    // divides by 100 but not by 400 and is not, 2024 divides by 4, and 2023 does not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 11), 30);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { DateTime::DaysInMonth(2024, 13); },
                                                          "Month must be between one and twelve.");
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { DateTime::IsLeapYear(0); },
                                                          "Year must be between 1 and 9999.");
    // The constructor has to apply the same century rule as IsLeapYear, otherwise 29 February
    // would be accepted or refused in the wrong years.
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(1900, 2, 29), System::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, AddMonthsClampsTheDayToTheMonthsLength) {
    // Day 31 forces clamping in every shorter month. The time of day and the Local kind are there
    // to show that both survive the addition.
    const DateTime jan31(2024, 1, 31, 10, 20, 30, DateTimeKind::Local);
    // The day is clamped against the target month, not step by step: adding 2 to 31 January gives
    // 31 March, although February lies between. Adding 13 reaches February 2025, which has only 28
    // days, and -13 crosses two year ends back to December 2022.
    const std::pair<int, DateTime> cases[] = {
        {1, DateTime(2024, 2, 29, 10, 20, 30, DateTimeKind::Local)},
        {13, DateTime(2025, 2, 28, 10, 20, 30, DateTimeKind::Local)},
        {2, DateTime(2024, 3, 31, 10, 20, 30, DateTimeKind::Local)},
        {3, DateTime(2024, 4, 30, 10, 20, 30, DateTimeKind::Local)},
        {-1, DateTime(2023, 12, 31, 10, 20, 30, DateTimeKind::Local)},
        {-11, DateTime(2023, 2, 28, 10, 20, 30, DateTimeKind::Local)},
        {-12, DateTime(2023, 1, 31, 10, 20, 30, DateTimeKind::Local)},
        {-13, DateTime(2022, 12, 31, 10, 20, 30, DateTimeKind::Local)},
        {0, jan31},
    };
    for (const auto& [months, expected] : cases) {
        SCOPED_TRACE(months);
        ExpectSame(jan31.AddMonths(months), expected);
    }
    // Years clamp in the same way as months: 29 February 2024 becomes the 28th in 2025 but stays
    // the 29th in 2028.
    ExpectSame(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    ExpectSame(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    // The argument limit has its own message, distinct from the one for a result outside the
    // calendar. 120,000 months equal 10,000 years, so both limits describe the same distance.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([&] { (void)jan31.AddMonths(120'001); },
                                                          "Months value must be between +/-120000.");
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([&] { (void)jan31.AddYears(-10'001); },
                                                          "Years value must be between +/-10000.");
    const std::string arithmetic = "The added or subtracted value results in an un-representable DateTime.";
    // Here the argument itself is small and allowed; it is the resulting date that leaves years 1
    // to 9999.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { (void)DateTime::MaxValue.AddMonths(1); }, arithmetic);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { (void)DateTime::MinValue.AddYears(-1); }, arithmetic);
}

TEST_F(DateTimeTest, ArithmeticAtTheEdgesOfTheCalendar) {
    const std::string arithmetic = "The added or subtracted value results in an un-representable DateTime.";
    // The smallest possible step, so the operators are tested right at the boundary.
    const TimeSpan tick = TimeSpan::FromTicks(1);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { (void)DateTime::MaxValue.AddTicks(1); }, arithmetic);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { (void)DateTime::MinValue.AddTicks(-1); }, arithmetic);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([&] { (void)(DateTime::MaxValue + tick); }, arithmetic);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([&] { (void)(DateTime::MinValue - tick); }, arithmetic);
    // Extreme spans must end in a range exception and never wrap round to a date that looks valid.
    // Subtracting the most negative span moves forward in time, which is why it is paired with
    // MaxValue.
    EXPECT_THROW(DateTime::MinValue + TimeSpan::MaxValue, System::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, System::ArgumentOutOfRangeException);
    // The difference is signed, and the whole calendar fits into a TimeSpan in both directions.
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan::FromTicks(DateTime::MaxTicks));
    EXPECT_EQ(DateTime::MinValue - DateTime::MaxValue, TimeSpan::FromTicks(-DateTime::MaxTicks));
    // Evaluated from left to right, so the subtraction comes first and the intermediate value
    // stays in range. Adding the tick first would throw.
    EXPECT_EQ(DateTime::MaxValue - tick + tick, DateTime::MaxValue);
    // An amount larger than the whole calendar is refused with another message than an ordinary
    // overflow of the result.
    ExpectThrowsWith<System::ArgumentOutOfRangeException>([] { (void)DateTime::MinValue.AddDays(1e10); },
                                                          "Value to add was out of range.");
    // Comparisons with NaN are false, so a check written only as "too small or too large" would
    // let it through. It has to be refused explicitly or by a negated range test.
    EXPECT_THROW(DateTime::UnixEpoch.AddSeconds(std::nan("")), System::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::UnixEpoch.AddHours(-INFINITY), System::ArgumentOutOfRangeException);
    // A million days is roughly 2,738 years, so going back from 1970 ends before year 1.
    EXPECT_THROW(DateTime::UnixEpoch.AddDays(-1e6), System::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, DoubleAddsRoundToWholeMilliseconds) {
    const DateTime start = DateTime::UnixEpoch;
    // A tie goes away from zero: half a millisecond becomes a full one, 10,000 ticks, while 0.4
    // becomes nothing.
    EXPECT_EQ(start.AddMilliseconds(0.5) - start, TimeSpan::FromTicks(10'000));
    EXPECT_EQ(start.AddMilliseconds(0.4) - start, TimeSpan::Zero);
    // 0.0625 s is 62.5 ms, a tie that a double holds exactly. It becomes 63 ms or 630,000 ticks,
    // and the negative case mirrors it at -63 ms.
    EXPECT_EQ(start.AddSeconds(0.0625) - start, TimeSpan::FromTicks(630'000));
    EXPECT_EQ(start.AddSeconds(-0.0625) - start, TimeSpan::FromTicks(-630'000));
    // 0.0001 s is 0.1 ms and vanishes. Code that needs finer steps has to use AddTicks.
    EXPECT_EQ(start.AddSeconds(0.0001) - start, TimeSpan::Zero);
    EXPECT_EQ(start.AddMinutes(1.5) - start, TimeSpan(0, 1, 30));
    EXPECT_EQ(start.AddHours(-0.25) - start, TimeSpan(0, -15, 0));
    EXPECT_EQ(start.AddDays(-0.5) - start, TimeSpan(-12, 0, 0));
    EXPECT_EQ(start.AddSeconds(30.5).Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, ComparisonsIgnoreKind) {
    const std::int64_t ticks = DateTime(2024, 5, 1).Ticks();
    // Three values with identical ticks that differ only in kind.
    const DateTime utc(ticks, DateTimeKind::Utc), local(ticks, DateTimeKind::Local), plain(ticks);
    EXPECT_EQ(utc, local);
    EXPECT_TRUE(utc.Equals(plain));
    EXPECT_EQ(DateTime::Compare(utc, local), 0);
    // Equal values must hash alike, or unordered containers would miss them. The kind therefore
    // must not enter the hash.
    EXPECT_EQ(std::hash<DateTime>{}(utc), std::hash<DateTime>{}(local));
    const DateTime laterUnspecified(ticks + 1);
    EXPECT_LT(utc, laterUnspecified);
    EXPECT_GT(laterUnspecified, local);
    EXPECT_EQ(laterUnspecified.CompareTo(utc), 1);
    // SpecifyKind only relabels the value. The ticks stay as they are, in contrast to ToLocalTime
    // and ToUniversalTime, which shift them by the offset.
    ExpectSame(DateTime::SpecifyKind(utc, DateTimeKind::Local), local);
}

TEST_F(DateTimeTest, TheWallClockIsInjected) {
    ExpectSame(DateTime::UtcNow(), DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Utc));
    // 08:15 UTC plus the fixture's two hours gives 10:15 local.
    ExpectSame(DateTime::Now(), DateTime(2024, 1, 31, 10, 15, 0, DateTimeKind::Local));
    ExpectSame(DateTime::Today(), DateTime(2024, 1, 31, DateTimeKind::Local));
    // UTC moves to 22:15 on the same day, but local time is 00:15 on 1 February, so Today must
    // take its date from local time.
    clock->Advance(TimeSpan(14, 0, 0));
    ExpectSame(DateTime::UtcNow(), DateTime(2024, 1, 31, 22, 15, 0, DateTimeKind::Utc));
    ExpectSame(DateTime::Today(), DateTime(2024, 2, 1, DateTimeKind::Local)); // local midnight has passed
    // Changing the offset leaves the instant alone: 22:15 UTC is now 17:15 local, back on 31
    // January.
    clock->SetLocalOffset(TimeSpan(-5, 0, 0));
    ExpectSame(DateTime::Now(), DateTime(2024, 1, 31, 17, 15, 0, DateTimeKind::Local));
    clock->Set(DateTime(2030, 6, 1));
    EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
}

TEST_F(DateTimeTest, LocalConversionUsesTheInjectedOffset) {
    const DateTime utc(2024, 6, 1, 23, 30, 0, DateTimeKind::Utc);
    // 23:30 plus two hours crosses midnight, so the date changes along with the hour.
    ExpectSame(utc.ToLocalTime(), DateTime(2024, 6, 2, 1, 30, 0, DateTimeKind::Local));
    // Converting a value that already has the target kind must not shift it a second time; the
    // Local case below checks the same.
    ExpectSame(utc.ToUniversalTime(), utc);
    const DateTime local(2024, 6, 2, 1, 30, 0, DateTimeKind::Local);
    ExpectSame(local.ToUniversalTime(), utc);
    ExpectSame(local.ToLocalTime(), local);
    // Unspecified counts as local time going to UTC and as UTC going to local time.
    const DateTime plain(2024, 6, 1, 12, 0, 0);
    // The same unlabelled noon moves in opposite directions: 12:00 - 2 h = 10:00 going to UTC and
    // 12:00 + 2 h = 14:00 going to local time. Converting back and forth is therefore no identity
    // for such values.
    ExpectSame(plain.ToUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc));
    ExpectSame(plain.ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0, DateTimeKind::Local));
    // Results beyond the calendar are clamped.
    ExpectSame(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(),
               DateTime(DateTime::MaxTicks, DateTimeKind::Local));
    // Treated as local time, the first instant minus two hours would be negative, so it stops at
    // tick 0. Unlike the Add methods, conversions do not throw at the edges.
    ExpectSame(DateTime::MinValue.ToUniversalTime(), DateTime(0, DateTimeKind::Utc));
    clock->SetLocalOffset(TimeSpan(0, -210, 0)); // UTC-03:30
    // An offset that is not a whole number of hours: 23:30 - 3:30 = 20:00.
    ExpectSame(utc.ToLocalTime(), DateTime(2024, 6, 1, 20, 0, 0, DateTimeKind::Local));
}

TEST_F(DateTimeTest, UnixTimeHelpers) {
    ExpectSame(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    ExpectSame(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc));
    // The last second that still belongs to year 9999; one more is refused further down.
    ExpectSame(DateTime::FromUnixTimeSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'706'688'900);
    // The 250 ms remain in the millisecond count, whereas the seconds version drops any part of a
    // second.
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 15, 0, 250, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1'706'688'900'250);
    // Whole units toward the past, also before the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    // A local time is converted first.
    EXPECT_EQ(DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
    ExpectThrowsWith<System::ArgumentOutOfRangeException>(
        [] { DateTime::FromUnixTimeSeconds(253'402'300'800); },
        "Valid values are between -62135596800 and 253402300799, inclusive.");
    // One millisecond before the start of year 1, so the lower limit is checked to the exact unit.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(-62'135'596'800'001), System::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, KindDecidesTheZoneSuffix) {
    const DateTime utc(2024, 1, 31, 8, 15, 0, DateTimeKind::Utc);
    // 1,234,567 ticks of 100 ns are 0.1234567 s, which uses all seven fraction digits.
    const DateTime precise = utc.AddTicks(1'234'567);
    // The three kinds give three suffixes for the same ticks: Z for Utc, nothing for Unspecified,
    // and the clock's offset for Local. The case of the letter o makes no difference.
    EXPECT_EQ(precise.ToString("o"), "2024-01-31T08:15:00.1234567Z");
    EXPECT_EQ(DateTime::SpecifyKind(precise, DateTimeKind::Unspecified).ToString("O"), "2024-01-31T08:15:00.1234567");
    EXPECT_EQ(DateTime::SpecifyKind(precise, DateTimeKind::Local).ToString("o"), "2024-01-31T08:15:00.1234567+02:00");
    EXPECT_EQ(utc.ToString(BackendFormat), "2024-01-31T08:15:00Z");
    EXPECT_EQ(utc.ToLocalTime().ToString(BackendFormat), "2024-01-31T10:15:00+02:00");
    // MinValue is Unspecified, so K adds nothing here.
    EXPECT_EQ(DateTime::MinValue.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK"), "0001-01-01T00:00:00.000");
    EXPECT_EQ(utc.AddMilliseconds(123).ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK"), "2024-01-31T08:15:00.123Z");
    // -330 minutes are -5:30, so the UTC time 08:15 becomes 02:45. The minutes in the suffix must
    // be written without a second sign.
    clock->SetLocalOffset(TimeSpan(0, -330, 0));
    EXPECT_EQ(utc.ToLocalTime().ToString("yyyy-MM-ddTHH:mm:ss.fffzzz"), "2024-01-31T02:45:00.000-05:30");
    // z shows +00:00 for a Utc value and the local offset otherwise.
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToString("zzz"), "-05:30");
}

TEST_F(DateTimeTest, CustomSpecifiers) {
    // Month, day, minute and second have one digit each, so padded and unpadded specifiers give
    // different text, and 14 h separates the 24-hour from the 12-hour clock.
    const DateTime value(2005, 3, 7, 14, 7, 9, 45, DateTimeKind::Utc);
    // A format of one letter alone is read as a standard format, so a percent sign marks a single
    // custom specifier. Lowercase f keeps trailing zeros and uppercase F drops them: 45 ms gives
    // 0450000 against 045. Two quoted runs side by side simply join, so 'o''clock' yields oclock
    // without an apostrophe.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy", "2005"},
        {"yy", "05"},
        {"%y", "5"},
        {"yyyyy", "02005"},
        {"MM", "03"},
        {"%M", "3"},
        {"MMM", "Mar"},
        {"MMMM", "March"},
        {"dd", "07"},
        {"%d", "7"},
        {"ddd", "Mon"},
        {"dddd", "Monday"},
        {"HH", "14"},
        {"%H", "14"},
        {"hh", "02"},
        {"%h", "2"},
        {"mm", "07"},
        {"%m", "7"},
        {"ss", "09"},
        {"%s", "9"},
        {"tt", "PM"},
        {"%t", "P"},
        {"fff", "045"},
        {"FFF", "045"},
        {"FFFFFFF", "045"},
        {"fffffff", "0450000"},
        {"%f", "0"},
        {"%K", "Z"},
        {"%z", "+0"},
        {"zz", "+00"},
        {"gg", "A.D."},
        {"HH:mm:ss", "14:07:09"},
        {"dd/MM/yyyy", "07/03/2005"},
        {"'at' H", "at 14"},
        {"\"h\"H", "h14"},
        {"\\h\\h H", "hh 14"},
        {"H 'o''clock'", "14 oclock"},
        {"yyyy-MM-dd", "2005-03-07"},
    };
    for (const auto& [format, expected] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(value.ToString(format), expected);
    }
    // On the 12-hour clock both hour 0 and hour 12 print as 12, and only the AM/PM mark tells them
    // apart.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 5, 0).ToString("h:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 5, 0).ToString("h:mm tt"), "12:05 PM");
    // A whole second with an optional fraction drops the dot as well.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 5, 0).ToString("ss.FFF"), "00");
    // With a fraction present the dot stays, and the two trailing zeros of 500 are trimmed.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 5, 0).AddMilliseconds(500).ToString("ss.FFF"), "00.5");
}

TEST_F(DateTimeTest, StandardFormats) {
    // A Local value at +02:00, so it is visible which formats convert to UTC and which do not.
    const DateTime value(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Local);
    // Only U converts, turning 14:07 into 12:07. The r and u formats print GMT or Z after the
    // unconverted local time, so callers must convert to UTC first if the suffix is to be true.
    const std::pair<const char*, const char*> cases[] = {
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"o", "2024-03-05T14:07:09.0450000+02:00"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"s", "2024-03-05T14:07:09"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"U", "Tuesday, 05 March 2024 12:07:09"},
        {"y", "2024 March"},
    };
    for (const auto& [format, expected] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(value.ToString(format), expected);
    }
    // No format and an empty format both mean G.
    EXPECT_EQ(value.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(value.ToString(""), value.ToString());
}

TEST_F(DateTimeTest, BadFormatsThrowFormatException) {
    const DateTime value(2024, 3, 5);
    // Unknown single letters, eight fraction digits where seven is the limit, a percent sign with
    // no specifier after it, and a backslash with nothing to escape.
    for (const char* format : {"x", "q", "ffffffff", "FFFFFFFF", "%", "%%", "HH\\"}) {
        SCOPED_TRACE(format);
        ExpectThrowsWith<System::FormatException>([&] { (void)value.ToString(format); },
                                                  "Input string was not in a correct format.");
    }
    // An unclosed quote is reported separately and names the quote character that is missing its
    // partner.
    ExpectThrowsWith<System::FormatException>([&] { (void)value.ToString("HH 'open"); },
                                              "Cannot find a matching quote character for the character '''.");
}

TEST_F(DateTimeTest, RoundTripFormsKeepTicksAndKind) {
    // A fraction of seven digits, so losing even one tick in the text would show.
    const DateTime base = DateTime(2024, 1, 31, 8, 15, 0).AddTicks(1'234'567);
    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        SCOPED_TRACE(System::ToString(kind));
        const DateTime value = DateTime::SpecifyKind(base, kind);
        const std::string text = value.ToString("o");
        // RoundtripKind is needed for the Utc case: with the default styles a text ending in Z
        // comes back as a Local value.
        ExpectSame(DateTime::Parse(text, DateTimeStyles::RoundtripKind), value);
        ExpectSame(DateTime::ParseExact(text, "o", DateTimeStyles::RoundtripKind), value);
    }
    // The fraction of the last tick is seven nines. It must be read exactly, since rounding it up
    // would leave the calendar.
    for (const DateTime edge : {DateTime::MinValue, DateTime::MaxValue}) {
        ExpectSame(DateTime::ParseExact(edge.ToString("o"), "o"), edge);
    }
}

TEST_F(DateTimeTest, BackendDatesReadBackAsUtc) {
    const DateTime written(2026, 12, 20, 13, 41, 55, DateTimeKind::Utc);
    const std::string text = written.AddMilliseconds(789).ToString(BackendFormat);
    EXPECT_EQ(text, "2026-12-20T13:41:55Z"); // milliseconds dropped
    // For a Z suffix both styles give the same Utc value. They part ways when the text has a
    // numeric offset, which only AdjustToUniversal turns into Utc.
    ExpectSame(DateTime::ParseExact(text, BackendFormat, DateTimeStyles::RoundtripKind), written);
    ExpectSame(DateTime::ParseExact(text, BackendFormat, DateTimeStyles::AdjustToUniversal), written);
    // 15:41:55 at +02:00 is 13:41:55 UTC, the same instant as the written value.
    ExpectSame(DateTime::ParseExact("2026-12-20T15:41:55+02:00", BackendFormat, DateTimeStyles::AdjustToUniversal),
               written);
    ExpectSame(DateTime::Parse("2026-12-20T13:41:55.789Z", DateTimeStyles::AdjustToUniversal),
               written.AddMilliseconds(789));
    // The default styles return local time, so the explicit conversion is what restores the Utc
    // value.
    ExpectSame(DateTime::Parse("2026-12-20T13:41:55Z").ToUniversalTime(), written);
}

TEST_F(DateTimeTest, ZoneHandlingFollowsTheStyles) {
    const std::string zulu = "2024-06-01T10:00:00Z";
    const std::string offset = "2024-06-01T10:00:00-04:00";
    const std::string plain = "2024-06-01T10:00:00";
    const DateTime at10(2024, 6, 1, 10, 0, 0);
    // Points at the strings declared above, which outlive the table.
    struct Case {
        const std::string* text;
        DateTimeStyles styles;
        DateTime expected;
    };
    // Both helpers build a time on 1 June 2024 from the hour alone, so the table shows just hour
    // and kind.
    const auto local = [](int h) { return DateTime(2024, 6, 1, h, 0, 0, DateTimeKind::Local); };
    const auto utc = [](int h) { return DateTime(2024, 6, 1, h, 0, 0, DateTimeKind::Utc); };
    // The fixture's offset is +02:00. The text 10:00-04:00 is 14:00 UTC and thus 16:00 local, and
    // RoundtripKind still gives Local for it because only Z maps to Utc. A text without a zone
    // stays Unspecified and unshifted, even with AdjustToUniversal, unless an Assume style says
    // how to read it: as local time 10:00 is 08:00 UTC, as UTC it is 12:00 local.
    const Case cases[] = {
        {&zulu, DateTimeStyles::None, local(12)},
        {&zulu, DateTimeStyles::RoundtripKind, utc(10)},
        {&zulu, DateTimeStyles::AdjustToUniversal, utc(10)},
        {&offset, DateTimeStyles::None, local(16)},
        {&offset, DateTimeStyles::RoundtripKind, local(16)},
        {&offset, DateTimeStyles::AdjustToUniversal, utc(14)},
        {&plain, DateTimeStyles::None, at10},
        {&plain, DateTimeStyles::RoundtripKind, at10},
        {&plain, DateTimeStyles::AdjustToUniversal, at10},
        {&plain, DateTimeStyles::AssumeLocal, local(10)},
        {&plain, DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal, utc(8)},
        {&plain, DateTimeStyles::AssumeUniversal, local(12)},
        {&plain, DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal, utc(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.text + " styles " + std::to_string(static_cast<int>(c.styles)));
        ExpectSame(DateTime::Parse(*c.text, c.styles), c.expected);
    }
    // The two assumptions contradict each other, which is an error in the call and not in the
    // text.
    EXPECT_THROW(DateTime::Parse(plain, DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal),
                 System::ArgumentException);
    DateTime ignored;
    // Even the Try form throws for an impossible combination of styles; it returns false only for
    // text it cannot read.
    EXPECT_THROW(DateTime::TryParse(plain, ignored, DateTimeStyles::RoundtripKind | DateTimeStyles::AdjustToUniversal),
                 System::ArgumentException);
}

TEST_F(DateTimeTest, ParseAcceptsTheCommonForms) {
    const DateTime expected(2024, 1, 31, 8, 15, 0);
    // Texts without a zone give Unspecified values, those with one are converted to the fixture's
    // local time: 09:15 at +01 is 08:15 UTC and so 10:15 local. With slashes and the year last,
    // the month comes first. For the rounding rows, .12345665 is 1,234,566.5 ticks and goes to the
    // even 1,234,566, while .999999951 rounds up to a full second and carries 08:14:59 into
    // 08:15:00.
    const std::pair<const char*, DateTime> cases[] = {
        {"2024-01-31T08:15:00", expected},
        {"2024-01-31 08:15:00", expected},
        {"  2024-1-31T08:15  ", expected},
        {"2024-01-31T08 : 15", expected},
        {"2024-01-31T08:15:00.5", expected.AddMilliseconds(500)},
        {"2024-01-31T08:15:00.1234567", expected.AddTicks(1'234'567)},
        // Digits past the seventh round to the nearest tick, halves to even.
        {"2024-01-31T08:15:00.12345678", expected.AddTicks(1'234'568)},
        {"2024-01-31T08:15:00.123456749", expected.AddTicks(1'234'567)},
        {"2024-01-31T08:15:00.12345665", expected.AddTicks(1'234'566)},
        {"2024-01-31T08:15:00.123456651", expected.AddTicks(1'234'567)},
        {"2024-01-31T08:14:59.999999951", expected},
        {"2024-01-31T06:15:00.123456789Z", DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Local).AddTicks(1'234'568)},
        {"2024-01-31", DateTime(2024, 1, 31)},
        {"2024/01/31 08:15", expected},
        {"01/31/2024 08:15:00", expected},
        {"1/31/2024 8:15 AM", expected},
        {"01/31/2024 08:15:00 PM", expected.AddHours(12)},
        {"01/31/2024", DateTime(2024, 1, 31)},
        {"2024-01-31T10:15:00+0200", DateTime(2024, 1, 31, 10, 15, 0, DateTimeKind::Local)},
        {"2024-01-31T09:15:00+01", DateTime(2024, 1, 31, 10, 15, 0, DateTimeKind::Local)},
        {"2024-01-31T06:15:00 Z", DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Local)},
        {"2024-01-31T06:15 Z", DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Local)},
        {"2024-01-31T09:15:00 +01:00", DateTime(2024, 1, 31, 10, 15, 0, DateTimeKind::Local)},
        {"2024-1-5 8:5:3", DateTime(2024, 1, 5, 8, 5, 3)},
        {"Wed, 31 Jan 2024 08:15:00 GMT", DateTime(2024, 1, 31, 10, 15, 0, DateTimeKind::Local)},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        ExpectSame(DateTime::Parse(text), value);
    }
}

TEST_F(DateTimeTest, ParseFailures) {
    // Some of these are well formed but still invalid: 31 January 2024 was a Wednesday, not a
    // Tuesday, an offset of 15 hours is too large, and eight nines at the end of year 9999 would
    // round up past the last tick.
    for (const char* text :
         {"", "   ", "not a date", "2024-13-01", "2024-02-30", "2024-01-31T25:00:00", "2024-01-31T08:15:00Zjunk",
          "31.01.2024", "9999-12-31T23:59:59.99999999", "2024-01-31T08:15:00+15:00", "Tue, 31 Jan 2024 08:15:00 GMT",
          // Two digits for each time field after the 'T'; a fraction needs a digit.
          "2024-1-5T8:5:3", "2024-01-31T8:15:00", "2024-01-31T08:5", "2024-01-31T08:15:0", "2024-01-31T08:15:00.Z",
          "2024-01-31T08:15:00.", "2024-01-31T081:15:00"}) {
        SCOPED_TRACE(text);
        ExpectThrowsWith<System::FormatException>([&] { DateTime::Parse(text); },
                                                  "String was not recognized as a valid DateTime.");
        // Starts from a value other than MinValue, so the check below proves that a failed
        // TryParse overwrites the result.
        DateTime result = DateTime::UnixEpoch;
        EXPECT_FALSE(DateTime::TryParse(text, result));
        ExpectSame(result, DateTime::MinValue);
    }
    // 23:00 at -05:00 is 04:00 UTC on the first day of year 10000. The text is valid but its
    // instant is not, hence the different message.
    ExpectThrowsWith<System::FormatException>(
        [] { DateTime::Parse("9999-12-31T23:00:00-05:00", DateTimeStyles::AdjustToUniversal); },
        "The UTC representation of the date falls outside the year range 1-9999.");
    // Asking for local time does not avoid the error, because the instant in UTC has to be
    // representable first.
    ExpectThrowsWith<System::FormatException>(
        [] { DateTime::Parse("9999-12-31T23:00:00-05:00"); },
        "The UTC representation of the date falls outside the year range 1-9999.");
}

TEST_F(DateTimeTest, ParseExactMatchesTheWholeText) {
    // Missing parts, text left over after the suffix, a one-digit hour, a leading space and an
    // offset with a single digit each fail, although Parse is more lenient about outer spaces.
    for (const char* text : {"2024-01-31", "2024-01-31T08:15", "2024-01-31T08:15:00ZZ", "2024-01-31T8:15:00Z",
                             " 2024-01-31T08:15:00Z", "2024-01-31T08:15:00+2"}) {
        SCOPED_TRACE(text);
        ExpectThrowsWith<System::FormatException>([&] { DateTime::ParseExact(text, BackendFormat); },
                                                  "String was not recognized as a valid DateTime.");
        DateTime result;
        EXPECT_FALSE(DateTime::TryParseExact(text, BackendFormat, result));
    }
    // An exact format reads no more fraction digits than it has letters.
    EXPECT_THROW(DateTime::ParseExact("2024-01-31T08:15:00.12345678", "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF"),
                 System::FormatException);
    // AllowWhiteSpaces lifts the ban on outer spaces but changes nothing about the zone, so
    // RoundtripKind is still needed to keep Utc.
    ExpectSame(DateTime::ParseExact(" 2024-01-31T08:15:00Z ", BackendFormat,
                                    DateTimeStyles::AllowWhiteSpaces | DateTimeStyles::RoundtripKind),
               DateTime(2024, 1, 31, 8, 15, 0, DateTimeKind::Utc));
    // The day name must agree with the date.
    EXPECT_THROW(DateTime::ParseExact("Tue, 31 Jan 2024", "ddd, dd MMM yyyy"), System::FormatException);
    // Names are matched without regard to case.
    ExpectSame(DateTime::ParseExact("Wed, 31 january 2024", "ddd, dd MMMM yyyy"), DateTime(2024, 1, 31));
    // Two-digit years follow the invariant window.
    EXPECT_EQ(DateTime::ParseExact("29-01-01", "yy'-'MM'-'dd").Year(), 2029);
    EXPECT_EQ(DateTime::ParseExact("30-01-01", "yy'-'MM'-'dd").Year(), 1930);
    // Without a date the wall clock's local date is used, unless told not to.
    ExpectSame(DateTime::ParseExact("18:30", "HH:mm"), DateTime(2024, 1, 31, 18, 30, 0));
    // Without the current date, the missing year, month and day all become 1.
    ExpectSame(DateTime::ParseExact("18:30", "HH:mm", DateTimeStyles::NoCurrentDateDefault),
               DateTime(1, 1, 1, 18, 30, 0));
    // No year has ten digits: the reader refuses the text rather than overflow.
    for (const char* format : {"yyyyyyyyyy", "yyyyyyyyyyyyyyyyyyyy"}) {
        SCOPED_TRACE(format);
        // As many nines as the format has letters, so the length matches and only the size of the
        // number can cause the failure.
        const std::string text(std::string_view(format).size(), '9');
        ExpectThrowsWith<System::FormatException>([&] { DateTime::ParseExact(text, format); },
                                                  "String was not recognized as a valid DateTime.");
    }
    // Nine digits are fine as long as the value is a valid year. Month and day are absent and
    // become 1, not today's.
    ExpectSame(DateTime::ParseExact("000002024", "yyyyyyyyy"), DateTime(2024, 1, 1));
    // A faulty format gets a different message from text that does not match, so the two mistakes
    // can be told apart.
    ExpectThrowsWith<System::FormatException>([] { DateTime::ParseExact("x", "q"); }, "Format specifier was invalid.");
    ExpectThrowsWith<System::FormatException>([] { DateTime::ParseExact("x", "'x"); }, "Format specifier was invalid.");
    DateTime result;
    // An empty format makes the Try form return false and not throw.
    EXPECT_FALSE(DateTime::TryParseExact("x", "", result));
}

TEST_F(DateTimeTest, ClocksCanBeSwappedWhileOtherThreadsRead) {
    // The only two instants the readers may ever see. Anything else would mean a read caught the
    // clock halfway through a swap.
    const DateTime first(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), second(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    WallClock::UseManual(first, TimeSpan::Zero);
    std::atomic<bool> stop{false};
    // Readers only count, and the main thread checks the total after the join. Both flags are
    // atomic because several threads touch them.
    std::atomic<int> strays{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            // A reader that starts late may find stop already set and read nothing, so the test
            // does not rely on a minimum number of reads.
            while (!stop.load()) {
                const DateTime now = DateTime::UtcNow();
                if (now != first && now != second) ++strays;
            }
        });
    }
    // Each call installs a new manual clock while readers may still be using the old one, so the
    // old clock has to stay alive until those reads finish.
    for (int i = 0; i < 2'000; ++i) WallClock::UseManual(i % 2 ? second : first, TimeSpan::Zero);
    // Must come before the joins, or the readers would loop forever. The joins in turn must finish
    // before the captured locals go out of scope.
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(strays.load(), 0);
}

// The default source reads the system clock and the C library's zone. The zone is set through TZ
// with POSIX rules, so the test needs no zone database and does not depend on the machine's zone.
class SystemWallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Selects the default source explicitly, so the outcome does not depend on which test ran
        // before.
        WallClock::Reset();
        // Copies the text, because the pointer from getenv may become invalid once setenv changes
        // the variable.
        if (const char* tz = std::getenv("TZ")) saved = tz;
    }
    void TearDown() override {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // did not exist is removed again instead of being set to an empty string.
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library reread TZ; otherwise it could keep using the test's zone.
        tzset();
    }
    // Changes the zone for the whole process, so tests using it must not run alongside other
    // threads that read local time or the environment.
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

    // Empty means that TZ was not set when the test began.
    std::optional<std::string> saved;
};

TEST_F(SystemWallClockTest, ReadsTheSystemClock) {
    // The tested reading is enclosed by two direct ones and must lie between them, which avoids
    // any fixed tolerance.
    const auto before = std::chrono::system_clock::now();
    const DateTime now = DateTime::UtcNow();
    const auto after = std::chrono::system_clock::now();
    // Brings both readings down to the same whole milliseconds as DateTime reports. Equality is
    // allowed because all three may fall into one millisecond.
    const auto toUnixMs = [](auto point) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch()).count();
    };
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_LE(toUnixMs(before), now.ToUnixTimeMilliseconds());
    EXPECT_GE(toUnixMs(after), now.ToUnixTimeMilliseconds());
}

TEST_F(SystemWallClockTest, TakesTheZoneFromTheProcess) {
    // POSIX offsets count westward, so CET-1 means UTC+1. Summer time runs from the last Sunday in
    // March to the last Sunday in October, ending at 3 o'clock.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // The offset depends on the date being converted and not on today's: noon UTC becomes 13:00 in
    // January and 14:00 in July.
    ExpectSame(winter.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0, DateTimeKind::Local));
    ExpectSame(summer.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local));
    ExpectSame(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
    // The printed offset also belongs to the value's own date, so this holds in whatever season
    // the test runs.
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToString("zzz"), "+02:00");
    // Angle brackets allow a zone name with a sign and digits. The positive 3:30 lies west of
    // Greenwich, hence -210 minutes.
    UseZone("<-0330>3:30");
    EXPECT_EQ(WallClock::CurrentOffset(), TimeSpan(0, -210, 0));
}

} // namespace
