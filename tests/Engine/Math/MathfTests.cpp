/*
 * Fixes the exact numeric behaviour of the scalar helpers: rounding, comparison, clamping, angles,
 * interpolation, damping and number formatting. Many checks sit on values where two plausible
 * implementations would differ, such as ties, NaN, the limits of int and the smallest denormal
 * float. The damping tests run a loop of simulated frames, because the velocity is passed by
 * reference and carries state from one call to the next.
 */
#include "Engine/Math/Mathf.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "System/Exception.h"

namespace Engine {
namespace {

struct IntCase {
    float input;
    int expected;
};

TEST(MathfRoundToInt, TiesGoToTheEvenNeighbour) {
    // 0.49999997 is the float just below 0.5. Adding 0.5 and flooring would give 1, since the
    // float sum rounds up to 1.0, so this row rules out that shortcut.
    const IntCase cases[] = {{0.5f, 0},   {1.5f, 2},        {2.5f, 2},       {-0.5f, 0}, {-1.5f, -2},
                             {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-3.7f, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected);
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected));
    }
}

TEST(MathfRoundToInt, UnrepresentableValuesGiveTheSmallestInt) {
    // Casting a float outside the range of int is undefined in C++, so these inputs need handling
    // before any cast. 2147483648 is 2^31, one more than the largest int.
    const float inputs[] = {NAN, INFINITY, -INFINITY, 3e9f, -3e9f, 2147483648.0f};
    for (float f : inputs) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Mathf::RoundToInt(f), INT_MIN);
        EXPECT_EQ(Mathf::FloorToInt(f), INT_MIN);
        EXPECT_EQ(Mathf::CeilToInt(f), INT_MIN);
    }
    // These are the ends of the range that still convert: -2^31 is exact, and 2147483520 is the
    // largest float below 2^31.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(2147483520.0f), 2147483520);
}

TEST(MathfFloorCeil, RoundTowardsTheirSide) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
}

TEST(MathfApproximately, UsesTheDenormalEpsilonNearZero) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298464e-45f);
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero the difference must be strictly below eight times Epsilon, so 7 passes and 8
    // fails.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::Epsilon * 8.0f));
    // The machine epsilon would call these equal; the engine does not.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
}

TEST(MathfApproximately, IsRelativeForLargeValues) {
    // Further from zero the tolerance grows with the values, at about one millionth of the larger
    // one: at 1000000 a gap of 0.5 passes and a gap of 2 fails.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1000000.0f, 1000002.0f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000005f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.000002f));
    EXPECT_TRUE(Mathf::Approximately(-1.0f, -1.0000005f));
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, ClampLetsNanThrough) {
    // Comparisons with NaN are false, so neither limit applies and the NaN comes out. The check
    // needs isnan because NaN does not equal itself.
    EXPECT_TRUE(std::isnan(Mathf::Clamp(NAN, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(NAN)));
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
}

TEST(Mathf, MinMaxKeepTheEnginesNanOrder) {
    // The order of arguments matters: when the comparison is false the second argument is
    // returned, so a NaN in first place is dropped and a NaN in second place is kept.
    EXPECT_EQ(Mathf::Min(NAN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Min(1.0f, NAN)));
    EXPECT_EQ(Mathf::Max(NAN, 1.0f), 1.0f);
}

TEST(Mathf, AbsOfTheSmallestIntThrows) {
    EXPECT_EQ(Mathf::Abs(-7), 7);
    // The positive counterpart, 2147483648, does not fit in an int.
    EXPECT_THROW(Mathf::Abs(INT_MIN), System::OverflowException);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Exactly half a turn stays positive and does not become -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is start plus part of the short turn, 350 + 20 * 0.5, and is not wrapped back to
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // The factor clamps to 1, so the full turn of -20 is applied: 10 - 20 = -10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the remaining 20 degrees returns the target as it was given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    // Negative input wraps upward into the range, unlike fmod, which would return -30.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30.0f, 360.0f), 330.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // The wave has a period of twice the length: 3 is one past the peak at 2, so it has come back
    // down to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
}

TEST(Mathf, InterpolationHelpers) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would mean dividing by zero; the answer is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfSmoothDamp, ReachesTheTargetAndStops) {
    float value = 0.0f;
    float velocity = 0.0f;
    // 600 steps of 1/60 are ten seconds, far longer than the smoothing time of 0.3.
    for (int frame = 0; frame < 600; ++frame)
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(MathfSmoothDamp, NeverOvershootsAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.1f, 5.0f, 0.1f);
        ASSERT_LE(value, 10.0f);
        // A top speed of 5 over a step of 0.1 allows 0.5 per frame; the small extra absorbs float
        // rounding.
        ASSERT_LE(value - previous, 5.0f * 0.1f + 1e-4f);
        previous = value;
    }
    // Exact equality is intended: the value must land on the target, not just come near it.
    EXPECT_EQ(value, 10.0f);
}

TEST(MathfSmoothDamp, APausedFrameAtTheTargetKeepsAFiniteVelocity) {
    float velocity = 0.0f;
    // The time step is zero. A velocity found by dividing no movement by no time would be NaN and
    // would spoil each later frame.
    float value = Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDampAngle, TurnsThroughTheWrap) {
    float angle = 350.0f;
    float velocity = 0.0f;
    float next = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.05f);
    // The short way from 350 to 10 leads up through 360, so the first step must increase the
    // angle.
    EXPECT_GT(next, 350.0f);
    for (int frame = 0; frame < 400; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.05f);
    // The angle settles near 370 rather than 10, so it is compared through DeltaAngle.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

TEST(Mathf, ConstantsAreTheEnginesFloats) {
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::PI, static_cast<float>(M_PI));
}

struct FormatCase {
    float value;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, RoundsSevenSignificantDigitsHalfAwayFromZero) {
    // The value is first cut to seven significant digits, then rounded to the decimals asked for.
    // 1.005f is stored slightly below 1.005 but reads as 1.005000, so it gives 1.01; 16777216
    // becomes 16777220. A result that rounds to zero loses its minus sign.
    const FormatCase cases[] = {
        {1.0f, 2, "1.00"},         {0.125f, 2, "0.13"},         {-0.125f, 2, "-0.13"},
        {1.005f, 2, "1.01"},       {-0.001f, 2, "0.00"},        {-0.0f, 2, "0.00"},
        {0.0f, 3, "0.000"},        {123456.7f, 2, "123456.70"}, {99.999f, 2, "100.00"},
        {0.0049f, 2, "0.00"},      {0.006f, 2, "0.01"},         {2.5f, 0, "3"},
        {1e-10f, 5, "0.00000"},    {0.70710677f, 5, "0.70711"}, {NAN, 2, "NaN"},
        {INFINITY, 2, "Infinity"}, {-INFINITY, 1, "-Infinity"}, {16777216.0f, 1, "16777220.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected);
    }
}

} // namespace
} // namespace Engine
