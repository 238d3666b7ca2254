/*
 * Compares the results of the float and integer vector types with values that can be worked out by
 * hand. Each test builds its own vectors and shares no state, so the tests can run in any order.
 * Results that go through a square root or trigonometry are mostly checked within a tolerance.
 * Since operator== accepts vectors that lie closer together than about 1e-5, many checks call
 * Equals instead, and the equality rule has a test of its own.
 */
#include <climits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Vector4.h"
#include "System/Exception.h"

namespace Engine {
namespace {

// The tolerance applies to each component, not to the distance between the points. A failure
// prints the vector with precision 6, because the default two decimals would hide a difference
// near 1e-5.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString(6);
}

// A length of 1e-5 or less gives the zero vector instead of a division by a tiny number. The
// lengths 1e-6 and 1e-5 give zero, while 2e-5 already gives a full unit vector.
TEST(Vector3Normalize, GivesZeroAtOrBelowTheThreshold) {
    EXPECT_TRUE(Vector3(1e-6f, 0.0f, 0.0f).Normalized().Equals(Vector3::zero));
    EXPECT_TRUE(Vector3(1e-5f, 0.0f, 0.0f).Normalized().Equals(Vector3::zero));
    EXPECT_TRUE(Vector3(2e-5f, 0.0f, 0.0f).Normalized().Equals(Vector3::right));
    // Normalize changes the vector in place. The length is sqrt(9 + 16) = 5, so the components
    // become 3/5 = 0.6 and 4/5 = 0.8.
    Vector3 v(3.0f, 0.0f, 4.0f);
    v.Normalize();
    EXPECT_TRUE(v.Equals(Vector3(0.6f, 0.0f, 0.8f)));
    EXPECT_TRUE(Vector2(1e-6f, 1e-6f).Normalized().Equals(Vector2::zero));
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).Normalized().Equals(Vector4::zero));
}

// Equality asks whether the squared distance is strictly below 1e-10. For 9.9e-6 the square is
// about 9.8e-11, which counts as equal.
TEST(Vector3Equality, IsApproximateBySquaredDistance) {
    EXPECT_TRUE(Vector3(9.9e-6f, 0.0f, 0.0f) == Vector3::zero);
    // Exactly the threshold: squared distance equal to 1e-5 * 1e-5 is not below it.
    EXPECT_FALSE(Vector3(1e-5f, 0.0f, 0.0f) == Vector3::zero);
    EXPECT_FALSE(Vector3(1.0001e-5f, 0.0f, 0.0f) == Vector3::zero);
    // The components add up: twice 4.9e-11 is 9.8e-11, just below the limit, while twice 5.04e-11
    // on the next line is just above it. A test of each component alone would accept both.
    EXPECT_TRUE(Vector3(7e-6f, 7e-6f, 0.0f) == Vector3::zero);
    EXPECT_FALSE(Vector3(7.1e-6f, 7.1e-6f, 0.0f) == Vector3::zero);
    // Floats near 100 are about 7.6e-6 apart, so 100.0001f is still a distinct value roughly 1e-4
    // away, well beyond the threshold.
    EXPECT_TRUE(Vector3(100.0f, 0.0f, 0.0f) != Vector3(100.0001f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector2(9e-6f, 0.0f) == Vector2::zero);
    EXPECT_FALSE(Vector2(1e-5f, 0.0f) == Vector2::zero);
    // The float 1e-5f is slightly less than 1e-5, so its single-precision square is 9.99999944e-11
    // and not 1e-10. The boundary cases above depend on this exact value.
    EXPECT_EQ(Vector3::kEpsilon * Vector3::kEpsilon, 9.99999944e-11f);
}

// The angle is positive when the cross product of the two directions points along the axis.
// Forward cross right is up, so the first case gives +90, and turning the axis to down flips the
// sign.
TEST(Vector3SignedAngle, IsPositiveForAClockwiseTurnAboutUp) {
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f);
    // Opposite directions have a zero cross product, so the axis cannot decide the sign. The
    // expected answer is then +180.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::back, Vector3::up), 180.0f);
    EXPECT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::zero, Vector3::up), 0.0f);
    // The 2D form takes no axis and counts a counterclockwise turn, from right to up, as positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
}

// A zero vector has no direction, and the expected angle is 0 rather than NaN. Lengths cancel out:
// for (2, 0, 0) and (-3, 0, 0) the cosine is -6 / (2 * 3) = -1, which is 180 degrees.
TEST(Vector3Angle, IsZeroForADegenerateVector) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 1, 0), Vector3::right), 45.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(2, 0, 0), Vector3(-3, 0, 0)), 180.0f);
}

TEST(Vector3Slerp, HalfWayTurnsTheDirectionAndLerpsTheLength) {
    // Half of a 90 degree turn puts sin 45 = 0.7071 on both axes and keeps the length at 1. A
    // straight lerp would give 0.5 on both and a shorter vector.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(0.70710678f, 0.0f, 0.70710678f));
    // Length and direction are blended separately: the length is (2 + 4) / 2 = 3 and the angle is
    // half of 90 degrees.
    Vector3 mixed = Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f);
    EXPECT_NEAR(mixed.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mixed, Vector3::right), 45.0f, 1e-3f);
    // Opposite directions still pass through a perpendicular at half-way.
    Vector3 opposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // Many directions are perpendicular to right, so only the length and the dot product are
    // checked, not a particular vector.
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right), 0.0f, 1e-5f);
    // A factor of 2 is clamped to 1 and ends at the target.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward);
    // Zero gives no direction to turn from, so the result is the plain lerp, half of (0, 2, 0).
    ExpectNear(Vector3::Slerp(Vector3::zero, Vector3(0, 2, 0), 0.5f), Vector3(0, 1, 0));
}

TEST(Vector3RotateTowards, StepsByTheAngleAndTheLength) {
    // The third argument is an angle in radians and the fourth a change of length. PI / 4 covers
    // 45 of the 90 degrees, and 0.5 takes the length from 1 towards 2 as far as 1.5.
    Vector3 v = Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, Mathf::PI / 4.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(v, Vector3::forward), 45.0f, 1e-3f);
    EXPECT_NEAR(v.Magnitude(), 1.5f, 1e-5f);
    // Both steps exceed what is left, and the result stops at the target without overshooting.
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right);
}

TEST(Vector3, ProjectionsAndReflection) {
    // The axis need not have unit length: dot 8 divided by squared length 4 gives 2, and 2 * (0,
    // 2, 0) is (0, 4, 0).
    ExpectNear(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    // A zero axis must not lead to a division by zero. Project then gives zero, and ProjectOnPlane
    // returns its input unchanged.
    EXPECT_TRUE(Vector3::Project(Vector3(3, 4, 5), Vector3::zero).Equals(Vector3::zero));
    ExpectNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero).Equals(Vector3(3, 4, 5)));
    // The part along the normal is reversed: the dot product is -1, so twice the normal is added
    // to (1, -1, 0).
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f).Equals(Vector3(0, 1, 0)));
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 30.0f).Equals(Vector3(0, 0, 10)));
    // A negative step moves away from the target.
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), -1.0f), Vector3(0, 0, -1));
}

TEST(Vector3, LerpClampsAndMinMaxAreComponentWise) {
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f).Equals(Vector3::one));
    EXPECT_TRUE(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f).Equals(Vector3(2, 2, 2)));
    EXPECT_TRUE(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)).Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)).Equals(Vector3(4, 5, 6)));
    EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)).Equals(Vector3(2, 6, 12)));
}

TEST(Vector3SmoothDamp, ReachesTheTarget) {
    Vector3 position(0, 0, 0);
    Vector3 velocity;
    Vector3 target(3, -4, 12);
    // These 600 frames of 1/60 s make 10 s, forty times the smoothing time, so what is left falls
    // below the tolerance. The same velocity variable must go into each call, since it carries the
    // motion from one frame to the next.
    for (int frame = 0; frame < 600; ++frame)
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    ExpectNear(position, target, 1e-4f);
    Vector3 still;
    // With no time passed and no distance to cover, the position must stay put and the velocity
    // must stay zero instead of becoming NaN.
    EXPECT_TRUE(Vector3::SmoothDamp(target, target, still, 0.25f, Mathf::Infinity, 0.0f).Equals(target));
    EXPECT_TRUE(still.Equals(Vector3::zero));
}

TEST(Vectors, IndexersCheckTheRange) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_THROW(v[3], System::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], System::IndexOutOfRangeException);
    EXPECT_THROW(Vector2()[2], System::IndexOutOfRangeException);
    EXPECT_THROW(Vector4()[4], System::IndexOutOfRangeException);
    EXPECT_THROW(Vector2Int()[2], System::IndexOutOfRangeException);
    EXPECT_THROW(Vector3Int()[3], System::IndexOutOfRangeException);
}

// Going to fewer components drops the last ones, and going to more fills them with 0.
TEST(Vectors, ConvertBetweenSizes) {
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_TRUE(flat.Equals(Vector2(1, 2)));
    Vector3 raised = Vector2(1, 2);
    EXPECT_TRUE(raised.Equals(Vector3(1, 2, 0)));
    Vector4 four = Vector3(1, 2, 3);
    EXPECT_TRUE(four.Equals(Vector4(1, 2, 3, 0)));
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(back.Equals(Vector3(1, 2, 3)));
    Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_TRUE(fromInt.Equals(Vector2(3, -4)));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
}

TEST(Vectors, TextFormsUseTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // The tie 0.125 rounds away from zero to 0.13, and -0.001 rounds to zero and prints without a
    // minus sign.
    EXPECT_EQ(Vector3(-0.5f, 0.125f, -0.001f).ToString(), "(-0.50, 0.13, 0.00)");
    EXPECT_EQ(Vector2(1.5f, -2).ToString(), "(1.50, -2.00)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
}

// Sums and products wrap at 32 bits: INT_MAX + 1 gives INT_MIN, and INT_MAX * 2 gives -2. Ties
// round to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2.
TEST(VectorInts, ArithmeticWrapsAndRoundsHalfToEven) {
    Vector2Int big(INT_MAX, INT_MIN);
    Vector2Int wrapped = big + Vector2Int(1, -1);
    EXPECT_EQ(wrapped, Vector2Int(INT_MIN, INT_MAX));
    EXPECT_EQ(Vector3Int(INT_MAX, 0, 0) * 2, Vector3Int(-2, 0, 0));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
    // Floor goes down and not towards zero, so -0.5 becomes -1. NaN has no integer value, and
    // INT_MIN is the expected answer for it.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, NAN)), Vector3Int(-1, 1, INT_MIN));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    Vector3Int clamped(5, -5, 0);
    clamped.Clamp(Vector3Int(-1, -1, -1), Vector3Int(1, 1, 1));
    EXPECT_EQ(clamped, Vector3Int(1, -1, 0));
    // The repeated (1, 2) is stored once. The swapped pair (2, 1) must stay a separate entry, even
    // if both should hash alike.
    std::unordered_set<Vector2Int> cells{Vector2Int(1, 2), Vector2Int(2, 1), Vector2Int(1, 2)};
    EXPECT_EQ(cells.size(), 2u);
}

} // namespace
} // namespace Engine
