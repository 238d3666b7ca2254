/*
 * Checks 4x4 transforms against results worked out another way, mainly by quaternion and vector
 * arithmetic. A parameterised test builds matrices from position, rotation and scale, maps points
 * through them and back, and takes the parts out again. The other tests cover element layout,
 * product order, singular input and the two projections.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Matrix4x4.h"
#include "System/Exception.h"

namespace Engine {
namespace {

// Compares per component and prints the whole vector on failure, so one bad axis can be seen in
// context.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString(6);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString(6);
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class Matrix4x4Trs : public ::testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4Trs, MapsPointsAsScaleRotateTranslateAndInvertsBack) {
    const TrsCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    const Vector3 points[] = {Vector3::zero, Vector3(1, 2, 3), Vector3(-4, 0.5f, 7)};
    Matrix4x4 inverse = m.Inverse();
    for (const auto& p : points) {
        SCOPED_TRACE(p.ToString());
        Vector3 world = m.MultiplyPoint3x4(p);
        // The expected point is built without the matrix: scale first, then rotate, then add the
        // position. Any other order fails for the row that has both a rotation and an uneven
        // scale.
        ExpectNear(world, q * Vector3::Scale(c.scale, p) + c.position);
        ExpectNear(m.MultiplyPoint(p), world);
        ExpectNear(inverse.MultiplyPoint3x4(world), p);
        // A direction is scaled and rotated but not moved, so the position is absent here.
        ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p));
    }
    EXPECT_TRUE(m * inverse == Matrix4x4::identity);
    EXPECT_TRUE(inverse * m == Matrix4x4::identity);
    ExpectNear(m.GetPosition(), c.position);
    // The scale is read back as lengths, so its sign is lost: (-1, 2, 1) returns as (1, 2, 1).
    ExpectNear(m.LossyScale(), Vector3(Mathf::Abs(c.scale.x), Mathf::Abs(c.scale.y), Mathf::Abs(c.scale.z)));
    // A mirroring scale cannot be told apart from the rotation once both are in the matrix, so the
    // rotation is compared just for positive scales.
    if (c.scale.x > 0 && c.scale.y > 0 && c.scale.z > 0) {
        EXPECT_LT(Quaternion::Angle(m.Rotation(), q), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Matrix4x4Trs,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
                                           TrsCase{{-5, 0, 10}, {30, -45, 60}, {2, 0.5f, 3}},
                                           TrsCase{{0, 100, 0}, {120, 10, 200}, {1, 1, 1}},
                                           TrsCase{{3, 3, 3}, {10, 20, 30}, {-1, 2, 1}}));

TEST(Matrix4x4, SingularInverseIsZero) {
    // Flattening y makes the determinant 0. No inverse exists, and the call returns a matrix of
    // zeros instead of dividing by zero, so callers can't rely on an exception.
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.Determinant(), 0.0f);
    Matrix4x4 inverse = flat.Inverse();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse[i], 0.0f);
    EXPECT_TRUE(Matrix4x4::identity.Inverse().IsIdentity());
}

TEST(Matrix4x4, ElementsAreAddressedByRowAndColumn) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    // The first index is the row and the second the column, with the translation in column 3. The
    // single index runs down the columns: 14 = 2 + 3 * 4 is row 2, column 3.
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.m13, 8.0f);
    EXPECT_EQ(m[14], 9.0f);
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.m30, 5.0f);
    EXPECT_EQ(m.GetRow(3).x, 5.0f);
    EXPECT_EQ(m.GetColumn(3).z, 9.0f);
    EXPECT_EQ(m.Transpose()(3, 0), 7.0f);
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m31, 4.0f);
    // Row 2 crosses column 1 at m21, so this replaces the 3 that SetColumn stored there.
    m.SetRow(2, Vector4(6, 6, 6, 6));
    EXPECT_EQ(m.m21, 6.0f);
    EXPECT_THROW(m(4, 0), System::IndexOutOfRangeException);
    EXPECT_THROW(m(0, -1), System::IndexOutOfRangeException);
    EXPECT_THROW(m[16], System::IndexOutOfRangeException);
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst) {
    Matrix4x4 translate = Matrix4x4::Translate(Vector3(10, 0, 0));
    Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Rotating first turns forward into (1, 0, 0), and the move then gives 11. With the factors
    // swapped, (10, 0, 1) is rotated as a whole and ends at (1, 0, -10).
    ExpectNear((translate * rotate).MultiplyPoint(Vector3::forward), Vector3(11, 0, 0));
    ExpectNear((rotate * translate).MultiplyPoint(Vector3::forward), Vector3(1, 0, -10));
    // The fourth component of 1 is what lets the translation take effect.
    Vector4 v = translate * Vector4(1, 2, 3, 1);
    EXPECT_TRUE(v.Equals(Vector4(11, 2, 3, 1)));
}

TEST(Matrix4x4, PerspectiveMapsTheDepthRangeToClipSpace) {
    // The camera looks along negative z, so the near plane at -1 maps to depth -1 and the far
    // plane at -100 maps to 1. MultiplyPoint must divide by w for this to hold.
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
    // 90 degrees vertically: the top edge at the near plane is y = 1; aspect 2 halves x.
    ExpectNear(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // Near and far are given as positive distances, but the points in front of the camera have
    // negative z.
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    ExpectNear(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(4, 2, -10.5f)), Vector3(1, 1, 1));
}

} // namespace
} // namespace Engine
