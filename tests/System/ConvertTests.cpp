/*
 * Pins down how Convert turns floating values, wide integers and text into other types, above all
 * at the edges of their ranges. Two families treat bad numbers differently: the Cast, Round, Floor
 * and Ceil calls return the smallest integer for NaN, infinity or overflow, while the To calls
 * throw. Text follows invariant rules, with separate exceptions for malformed and too large input.
 * TryToBoolean reports failure through its result where ToBoolean throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "System/Convert.h"
#include "System/Exception.h"

namespace {

using System::Convert;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ConvertTests, CastTruncatesTowardZero) {
    EXPECT_EQ(Convert::CastToInt32(2.9), 2);
    EXPECT_EQ(Convert::CastToInt32(-2.9), -2);
    EXPECT_EQ(Convert::CastToInt32(-0.5f), 0);
    // The range applies to the truncated value, so a fraction beyond the largest or smallest
    // integer still converts.
    EXPECT_EQ(Convert::CastToInt32(2147483647.9), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(Convert::CastToInt32(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(Convert::CastToInt64(-1e18), -1000000000000000000LL);
}

TEST(ConvertTests, CastOfNaNInfinityOrOutOfRangeGivesTheSmallestValue) {
    const auto min32 = std::numeric_limits<std::int32_t>::min();
    const auto min64 = std::numeric_limits<std::int64_t>::min();
    for (double value : {kNaN, kInf, -kInf, 2147483648.0, -2147483649.0, 1e300}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Convert::CastToInt32(value), min32);
        // As a float, -2147483649.0 rounds to -2147483648, which is in range; the expected result
        // is the same either way.
        EXPECT_EQ(Convert::CastToInt32(static_cast<float>(value)), min32);
        EXPECT_EQ(Convert::RoundToInt32(value), min32);
        EXPECT_EQ(Convert::FloorToInt32(value), min32);
        EXPECT_EQ(Convert::CeilToInt32(value), min32);
    }
    for (double value : {kNaN, kInf, -kInf, 9223372036854775808.0, 1e300}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Convert::CastToInt64(value), min64);
        EXPECT_EQ(Convert::RoundToInt64(value), min64);
    }
    // This value is in range and converts exactly, so the result alone cannot tell it from a
    // failed cast.
    EXPECT_EQ(Convert::CastToInt64(-9223372036854775808.0), min64);
    EXPECT_EQ(Convert::CastToInt64(std::numeric_limits<float>::quiet_NaN()), min64);
}

TEST(ConvertTests, RoundingHelpers) {
    // The two rules differ only on ties whose even neighbour is nearer to zero: 2.5 gives 2 or 3,
    // while 1.5 gives 2 under both. The -0.0 compares equal to 0.0, so the sign of zero is not
    // checked.
    struct Case {
        double value;
        double even;
        double away;
    };
    const Case cases[] = {
        {0.5, 0.0, 1.0},    {1.5, 2.0, 2.0},    {2.5, 2.0, 3.0}, {-0.5, -0.0, -1.0},
        {-1.5, -2.0, -2.0}, {-2.5, -2.0, -3.0}, {2.4, 2.0, 2.0}, {2.6, 3.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Convert::RoundHalfToEven(c.value), c.even);
        EXPECT_EQ(Convert::RoundHalfAwayFromZero(c.value), c.away);
        EXPECT_EQ(Convert::RoundHalfToEven(static_cast<float>(c.value)), static_cast<float>(c.even));
        EXPECT_EQ(Convert::RoundHalfAwayFromZero(static_cast<float>(c.value)), static_cast<float>(c.away));
        // RoundToInt32 follows the half-to-even column.
        EXPECT_EQ(Convert::RoundToInt32(c.value), static_cast<int>(c.even));
    }
    EXPECT_EQ(Convert::FloorToInt32(-0.5f), -1);
    EXPECT_EQ(Convert::CeilToInt32(-0.5f), 0);
    EXPECT_EQ(Convert::CeilToInt32(10.000001), 11);
    EXPECT_EQ(Convert::FloorToInt64(-1.5), -2);
    EXPECT_EQ(Convert::CeilToInt64(1.5), 2);
}

TEST(ConvertTests, ToInt32OfAFloatingValueRoundsHalfToEvenAndChecksRange) {
    EXPECT_EQ(Convert::ToInt32(2.5), 2);
    EXPECT_EQ(Convert::ToInt32(3.5), 4);
    EXPECT_EQ(Convert::ToInt32(-2.5f), -2);
    // The range check comes after rounding. 2147483647.4 rounds down to the largest int, while
    // 2147483647.5 is a tie that goes to the even 2147483648 and throws. At the other end
    // -2147483648.5 goes to the even smallest int, and -2147483648.6 rounds past it.
    EXPECT_EQ(Convert::ToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(Convert::ToInt32(-2147483648.5), -2147483647 - 1);
    for (double value : {kNaN, kInf, 2147483647.5, -2147483648.6, 1e10}) {
        SCOPED_TRACE(value);
        try {
            (void)Convert::ToInt32(value);
            ADD_FAILURE() << "no exception";
        } catch (const System::OverflowException& e) {
            EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
        }
    }
    EXPECT_THROW((void)Convert::ToInt32(std::int64_t{1} << 31), System::OverflowException);
    EXPECT_EQ(Convert::ToInt32(std::int64_t{-5}), -5);
    // Doubles near 1e18 are 128 apart, so the added 0.5 is already lost before the call.
    EXPECT_EQ(Convert::ToInt64(1e18 + 0.5), 1000000000000000000LL);
    EXPECT_THROW((void)Convert::ToInt64(9223372036854775808.0), System::OverflowException);
    EXPECT_THROW((void)Convert::ToInt64(std::numeric_limits<float>::quiet_NaN()), System::OverflowException);
}

TEST(ConvertTests, TextConversionsAreInvariant) {
    EXPECT_EQ(Convert::ToInt32(" -12 "), -12);
    EXPECT_EQ(Convert::ToInt64("9000000000"), 9000000000LL);
    EXPECT_EQ(Convert::ToDouble("1.5"), 1.5);
    EXPECT_EQ(Convert::ToSingle("0.25"), 0.25f);
    // The invariant "," separates groups; it is never a decimal point.
    EXPECT_EQ(Convert::ToDouble("1,5"), 15.0);
    // Group separators are not accepted after the decimal point.
    EXPECT_THROW((void)Convert::ToDouble("1.5,0"), System::FormatException);
    // The text is a well-formed number that is merely too large, hence overflow and not a format
    // error.
    EXPECT_THROW((void)Convert::ToInt32("3000000000"), System::OverflowException);
}

TEST(ConvertTests, ToBooleanReadsTrueAndFalseInAnyCase) {
    EXPECT_TRUE(Convert::ToBoolean("True"));
    EXPECT_TRUE(Convert::ToBoolean(" TRUE "));
    EXPECT_FALSE(Convert::ToBoolean("false"));
    // Unicode white space (a no-break space here) and NUL characters around are trimmed, in any mix.
    using namespace std::string_literals;
    EXPECT_TRUE(Convert::ToBoolean("\u00A0True\u3000"));
    // The s suffix keeps the full length; as a plain literal the text would end at its first NUL.
    EXPECT_FALSE(Convert::ToBoolean("\0 \0False\t\0 "s));
    // The last two texts carry a stray byte that is not valid UTF-8. A no-break space is the pair
    // C2 A0, so neither half alone may be trimmed as white space.
    for (const char* text : {"1", "0", "yes", "", "Tru", "True\xC2", "\xA0True"}) {
        SCOPED_TRACE(text);
        try {
            (void)Convert::ToBoolean(text);
            ADD_FAILURE() << "no exception";
        } catch (const System::FormatException& e) {
            EXPECT_STREQ(e.what(), "String was not recognized as a valid Boolean.");
        }
        // Starts as true so that the check below proves the failed call wrote false.
        bool result = true;
        EXPECT_FALSE(Convert::TryToBoolean(text, result));
        EXPECT_FALSE(result);
    }
}

} // namespace
