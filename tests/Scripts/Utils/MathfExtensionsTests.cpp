/*
 * Fixes the numeric results of the rounding helpers, where single precision, ties and out-of-range
 * values decide the outcome. Two tables carry a second column computed in double, which shows the
 * inputs for which float arithmetic changes the answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Utils/MathfExtensions.h"

namespace {

using Utils::MathfExtensions;

// The result is floor(value + 0.51) with the sum rounded to float. 4.49f is slightly below 4.49,
// so the double sum is about 4.9999998 and floors to 4; the float sum rounds up to 5.0 and gives
// 5.
TEST(MathfExtensions, RoundLikePHPAddsPointFiftyOneInSinglePrecision) {
    struct Case {
        float value;
        int expected;
        int inDouble; // floor(value + 0.51) taken in double: where it differs, the float sum holds
    };
    const Case cases[] = {
        {2.48f, 2, 2}, {2.49f, 3, 3},   {2.5f, 3, 3},  {-0.5f, 0, 0},    {-0.52f, -1, -1},
        {0.0f, 0, 0},  {10.0f, 10, 10}, {4.49f, 5, 4}, {-4.51f, -4, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathfExtensions::RoundLikePHP(c.value), c.expected);
        // Checks the table and not the helper: it proves that the double result really is the one
        // listed.
        EXPECT_EQ(static_cast<int>(std::floor(static_cast<double>(c.value) + 0.51)), c.inDouble);
    }
}

TEST(MathfExtensions, RoundLikePHPOfNonFiniteGivesTheSmallestInt) {
    EXPECT_EQ(MathfExtensions::RoundLikePHP(NAN), INT32_MIN);
    EXPECT_EQ(MathfExtensions::RoundLikePHP(INFINITY), INT32_MIN);
    // Finite, but above the int maximum of 2147483647, so it ends like NaN and infinity.
    EXPECT_EQ(MathfExtensions::RoundLikePHP(3e9f), INT32_MIN);
}

// 0.35f times 10 is exactly 3.5 in float and goes to the even 4, giving 0.4. In double the product
// stays just below 3.5 and gives 0.3.
TEST(MathfExtensions, ToOneDecimalRoundsTiesOfTheFloatProductToEven) {
    struct Case {
        float value;
        float expected;
        float inDouble; // the same steps in double, where value * 10 is not a tie
    };
    const Case cases[] = {
        {0.25f, 0.2f, 0.2f}, {0.35f, 0.4f, 0.3f}, {1.25f, 1.2f, 1.2f}, {-0.25f, -0.2f, -0.2f},
        {0.05f, 0.0f, 0.1f}, {0.45f, 0.4f, 0.4f}, {0.15f, 0.2f, 0.2f}, {1.26f, 1.3f, 1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathfExtensions::ToOneDecimal(c.value), c.expected);
        EXPECT_EQ(static_cast<float>(std::nearbyint(static_cast<double>(c.value) * 10.0) / 10.0), c.inDouble);
    }
}

// Rounds up to a multiple of the step, towards positive infinity: 11 / 5 = 2.2 becomes 3 steps,
// 15, while -5.5 / 5 = -1.1 becomes -1 step, -5. For NaN, the smallest int times 5 wraps back to
// the smallest int.
TEST(MathfExtensions, CeilToNearestStep) {
    const std::pair<float, int> fives[] = {{10, 10}, {11, 15}, {-3, 0}, {0, 0}, {0.1f, 5}, {-5.5f, -5}};
    for (const auto& [value, expected] : fives) EXPECT_EQ(MathfExtensions::CeilToNearestFive(value), expected) << value;
    EXPECT_EQ(MathfExtensions::CeilToNearestHundred(101), 200);
    EXPECT_EQ(MathfExtensions::CeilToNearestHundred(100), 100);
    EXPECT_EQ(MathfExtensions::CeilToNearestThousand(1), 1000);
    EXPECT_EQ(MathfExtensions::CeilToNearestThousand(-999), 0);
    // The count is the smallest int for NaN; the product wraps in 32 bits.
    EXPECT_EQ(MathfExtensions::CeilToNearestFive(NAN), INT32_MIN);
}

} // namespace
