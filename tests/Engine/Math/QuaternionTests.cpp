/*
 * Verifies rotations by what they do to vectors and by the angle between them, rather than by
 * comparing raw components. Euler angles get the closest look: their turning direction, their
 * order, and reading them back near and at the poles. The remaining tests cover building rotations
 * from directions or an axis, interpolation, and degenerate input. A quaternion and its negation
 * describe the same rotation, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "System/Exception.h"

namespace Engine {
namespace {

// The tolerance is tight because the inputs are unit-sized; the actual vector is printed with six
// decimals to make small errors visible.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString(6);
}

struct BasisCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionEuler, RotatesBasisVectorsLeftHanded) {
    const BasisCase cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, // yaw right
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down}, // positive pitch looks down
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{0, 0, 90}, Vector3::right, Vector3::up}, // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        // Z first, then X, then Y: roll turns right into up, pitch 90 turns up into forward, yaw 90 turns that right.
        {{90, 90, 90}, Vector3::right, Vector3::right},
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    // Each row turns one axis onto another, so a flipped sign or a swapped order shows up as a
    // wrong axis, not as a small error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler.ToString() + " * " + c.input.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionEuler, ComposesYawPitchRoll) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {89, -30, 200}, {135, 45, 60}};
    for (const auto& e : angles) {
        SCOPED_TRACE(e.ToString());
        // The rightmost factor acts first, so this spells out roll, then pitch, then yaw. Changing
        // the order of the factors gives a different rotation for these angles.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), composed), 1e-3f);
    }
}

// One row of the round-trip table. When exactReadBack is false, readBack is left empty and
// ignored, and the angles need just describe the same rotation.
struct EulerCase {
    Vector3 input;
    Vector3 readBack;
    bool exactReadBack;
};

class QuaternionEulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerRoundTrip, ReadsBackTheSameRotationInZeroTo360) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.input);
    Vector3 e = q.EulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f) << e.ToString(5);
        EXPECT_LT(e[i], 360.0f) << e.ToString(5);
    }
    // Different angle triples can mean the same rotation, so the read-back angles are turned into
    // a quaternion again and compared by angle. This holds for the rows close to the poles as
    // well.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f) << e.ToString(5);
    if (c.exactReadBack) {
        for (int i = 0; i < 3; ++i) {
            // Measured around the circle, so a reading of 359.999 is close to an expected 0.
            float diff = Mathf::Abs(Mathf::DeltaAngle(e[i], c.readBack[i]));
            EXPECT_LT(diff, 2e-3f) << "component " << i << " read " << e.ToString(5);
        }
    }
}

// Negative inputs return with 360 added, so -30 reads as 330. For pitch 120 the mirror is 180 -
// 120 = 60, with yaw 30 + 180 = 210 and roll 180. At pitch 90 the roll is reported as 0 and folded
// into yaw: 30 - 40 = -10, read as 350; at pitch -90 it is 30 + 40 = 70.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}, true}, EulerCase{{30, 45, 60}, {30, 45, 60}, true},
                      EulerCase{{-30, -45, -60}, {330, 315, 300}, true}, EulerCase{{10, 400, -10}, {10, 40, 350}, true},
                      EulerCase{{89.5f, 10, 20}, {89.5f, 10, 20}, true},
                      EulerCase{{-89.5f, 200, 300}, {270.5f, 200, 300}, true},
                      // Pitch beyond 90 reads back as its mirror with yaw and roll turned half-way.
                      EulerCase{{120, 30, 0}, {60, 210, 180}, true}, EulerCase{{180, 0, 0}, {0, 180, 180}, true},
                      EulerCase{{-120, 0, 45}, {300, 180, 225}, true}, EulerCase{{270, 15, 0}, {270, 15, 0}, true},
                      // Gimbal lock: only yaw minus roll (pitch 90) or yaw plus roll (pitch -90) is defined.
                      EulerCase{{90, 30, 0}, {90, 30, 0}, true}, EulerCase{{90, 30, 40}, {90, 350, 0}, true},
                      EulerCase{{-90, 30, 40}, {270, 70, 0}, true}, EulerCase{{89.99f, 50, 25}, {}, false},
                      EulerCase{{90.01f, -20, 80}, {}, false}, EulerCase{{-89.98f, 123, 321}, {}, false}));

TEST(QuaternionLookRotation, PointsForwardAlongTheView) {
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)), 1e-3f);
    // Looking down by 45 degrees is a positive pitch, which matches the sign convention of the
    // Euler table.
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0)), 1e-3f);
    // The second argument steers the roll: the rotated up vector must land on it when it is
    // perpendicular to the view.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(rolled * Vector3::up, Vector3::right);
    // A zero direction gives no view to face, and the result is the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero).Equals(Quaternion::identity));
    // Up parallel to the view: forward still lands on the view.
    ExpectNear(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down);
}

TEST(QuaternionFromToRotation, TurnsOneDirectionOntoTheOther) {
    // The up to down pair is the hard case: the cross product of opposite vectors is zero, so it
    // yields no axis and another one has to be chosen. The last pair differs just in length, which
    // must not matter.
    const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                                {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                                {Vector3::up, Vector3::down},
                                {Vector3::right, Vector3::right * 5.0f}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[0].ToString() + " -> " + p[1].ToString());
        // Both sides are normalised because a rotation keeps length, so it could not turn a vector
        // of length 1 into one of length 5.
        ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].Normalized(), p[1].Normalized());
    }
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(12, -70, 33);
    EXPECT_LT(Quaternion::Angle(Quaternion::Inverse(q) * q, Quaternion::identity), 1e-3f);
    // Undoing the rotation on a vector also shows that its length survives both steps.
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
}

TEST(QuaternionSlerp, HalfWayIsHalfTheAngle) {
    Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_LT(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 1e-3f);
    Quaternion flipped = Quaternion::Euler(0, 90, 0);
    // Negating all four components keeps the rotation but puts it on the far side of the sphere.
    // Interpolation must flip the sign back to take the short way; otherwise the halfway point
    // would be a turn of -135 degrees instead of 45.
    flipped = Quaternion(-flipped.x, -flipped.y, -flipped.z, -flipped.w);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(Quaternion::identity, flipped, 0.5f), Quaternion::Euler(0, 45, 0)),
              1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(Quaternion::identity, flipped, 0.5f), Quaternion::Euler(0, 45, 0)),
              1e-3f);
    // The factor 3 is clamped to 1, so the result stops at the end rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(Quaternion::identity, flipped, 3.0f), flipped), 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsByDegrees) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.0f, 1e-2f);
    // The allowed 100 degrees exceed the 90 that remain, so the result is the target itself and
    // does not swing past it.
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity, target, 100.0f) == target);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // The axis has length 5 and is normalised first, so it reads back as (0, 0.6, 0.8).
    Quaternion q = Quaternion::AngleAxis(70.0f, Vector3(0, 3, 4));
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3(0, 0.6f, 0.8f));
    // Just the angle is checked, since a turn of zero degrees fits any axis.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // A zero axis cannot be normalised, so the rotation falls back to the identity whatever the
    // angle.
    EXPECT_TRUE(Quaternion::AngleAxis(30.0f, Vector3::zero).Equals(Quaternion::identity));
}

TEST(Quaternion, EqualityAndAngleTreatSignsAsTheEngine) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == q);
    // The equality operator respects the sign, so it can call two equal rotations different. Use
    // Angle, which ignores the sign, to ask whether two quaternions turn things the same way.
    EXPECT_FALSE(q == negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f);
}

TEST(Quaternion, DefaultIsZeroAndNormalizeOfZeroIsIdentity) {
    // A default quaternion is not the identity and is no valid rotation until it is assigned.
    // Normalising it gives the identity rather than a division by zero.
    Quaternion q;
    EXPECT_EQ(q.w, 0.0f);
    EXPECT_TRUE(Quaternion::Normalize(q).Equals(Quaternion::identity));
    Quaternion scaled(0, 0, 0, 2);
    EXPECT_TRUE(scaled.Normalized().Equals(Quaternion::identity));
    // Valid indices run from 0 to 3, in the order x, y, z, w.
    EXPECT_THROW(q[4], System::IndexOutOfRangeException);
}

TEST(Quaternion, TextFormHasFiveDecimals) {
    // Five decimals here, against two in the default text of the vectors.
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

} // namespace
} // namespace Engine
