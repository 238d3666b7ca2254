/*
 * Covers the plane, ray, rectangle and bounds types with small shapes whose answers can be worked
 * out by hand. Ray queries return a hit flag and write a distance through a reference, and the
 * tests check that distance on some misses too. Edge rules differ between the shapes: rectangles
 * exclude their maximum edge, while bounds include their faces.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"

namespace Engine {
namespace {

TEST(PlaneRaycast, HitsInFrontAndMissesParallelOrBehind) {
    Plane ground(Vector3::up, Vector3::zero);
    float enter = -1.0f;
    // The ray normalises its direction, so the distance is measured along the slope: 10 units down
    // at 45 degrees is 10 * sqrt(2) = 14.142.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 1)), enter));
    EXPECT_NEAR(enter, 14.1421356f, 1e-4f);

    // Reset to a value no correct call leaves behind here, so the check below proves that a
    // parallel miss writes 0.
    enter = -1.0f;
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::forward), enter));
    EXPECT_EQ(enter, 0.0f);

    // The plane lies behind this ray. The call reports a miss but still writes the signed
    // distance, so callers must test the result before using it.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);

    // Starting on the plane: distance 0 is not a hit.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(3, 0, 3), Vector3::down), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST(Plane, DistanceSideAndClosestPoint) {
    // The normal of length 2 is scaled to 1. Distance is minus the dot product of normal and
    // point, here -5, so a point at height 8 lies 8 - 5 = 3 above the plane.
    Plane plane(Vector3(0, 2, 0), Vector3(0, 5, 0));
    EXPECT_TRUE(plane.Normal().Equals(Vector3::up));
    EXPECT_EQ(plane.Distance(), -5.0f);
    EXPECT_EQ(plane.GetDistanceToPoint(Vector3(1, 8, 1)), 3.0f);
    EXPECT_TRUE(plane.GetSide(Vector3(0, 6, 0)));
    // A point on the plane itself does not count as being on the positive side.
    EXPECT_FALSE(plane.GetSide(Vector3(0, 5, 0)));
    EXPECT_TRUE(plane.ClosestPointOnPlane(Vector3(1, 8, 1)).Equals(Vector3(1, 5, 1)));
    EXPECT_FALSE(plane.SameSide(Vector3(0, 6, 0), Vector3(0, 4, 0)));
    // The order of the three points sets the normal: forward cross right is up, and swapping the
    // last two would turn it down.
    Plane through(Vector3::zero, Vector3::forward, Vector3::right);
    EXPECT_TRUE(through.Normal() == Vector3::up);
    EXPECT_EQ(plane.Flipped().GetDistanceToPoint(Vector3(1, 8, 1)), -3.0f);
    EXPECT_EQ(plane.ToString(), "(normal:(0.00, 1.00, 0.00), distance:-5.00)");
}

TEST(Ray, NormalisesItsDirection) {
    Ray ray(Vector3(1, 1, 1), Vector3(0, 0, 5));
    EXPECT_TRUE(ray.Direction().Equals(Vector3::forward));
    EXPECT_TRUE(ray.GetPoint(2.0f).Equals(Vector3(1, 1, 3)));
    EXPECT_EQ(ray.ToString(), "Origin: (1.00, 1.00, 1.00), Dir: (0.00, 0.00, 1.00)");
}

TEST(Rect, ContainsIsMaxExclusiveAndTouchingRectsDoNotOverlap) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(9.99f, 4.99f)));
    EXPECT_FALSE(r.Contains(Vector2(10, 2)));
    EXPECT_FALSE(r.Contains(Vector2(2, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // Covers the same area as r, but with negative sizes. It takes part in Overlaps and Contains
    // when the extra flag is true.
    Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 2, 0), true));
    EXPECT_FALSE(inverted.Contains(Vector3(5, 2, 0)));
}

TEST(Rect, EdgesAndDerivedValues) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_TRUE(r.Center().Equals(Vector2(3, 6)));
    EXPECT_TRUE(r.Max().Equals(Vector2(5, 10)));
    // Moving the left edge keeps the right edge at 5, so the width grows from 4 to 5. SetCenter
    // then keeps the size, which puts the minimum at (-5/2, -8/2).
    r.SetXMin(0);
    EXPECT_EQ(r.width, 5.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    r.SetCenter(Vector2::zero);
    EXPECT_TRUE(r.Min().Equals(Vector2(-2.5f, -4.0f)));
    EXPECT_TRUE(Rect::PointToNormalized(Rect(0, 0, 4, 4), Vector2(1, 3)).Equals(Vector2(0.25f, 0.75f)));
    EXPECT_EQ(Rect(0, 0, 1, 2).ToString(), "(x:0.00, y:0.00, width:1.00, height:2.00)");
}

TEST(Bounds, EncapsulateContainsAndClosestPoint) {
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_TRUE(b.Extents().Equals(Vector3::one));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // Growing to include a point moves just the faces that need it: x now runs from -1 to 5, so
    // the centre shifts to 2.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(b.Min().Equals(Vector3(-1, -1, -1)));
    EXPECT_TRUE(b.Max().Equals(Vector3(5, 1, 1)));
    EXPECT_TRUE(b.Center().Equals(Vector3(2, 0, 0)));
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(b.Max().Equals(Vector3(5, 11, 1)));
    EXPECT_TRUE(b.ClosestPoint(Vector3(0, 0, 0)).Equals(Vector3(0, 0, 0)));
    // Each axis is clamped on its own: 10 goes to 5, -10 goes to -1, and 0.5 is already inside.
    EXPECT_TRUE(b.ClosestPoint(Vector3(10, -10, 0.5f)).Equals(Vector3(5, -1, 0.5f)));
    EXPECT_EQ(b.SqrDistance(Vector3(7, 0, 0)), 4.0f);
}

TEST(Bounds, IntersectsWhenTouching) {
    Bounds a(Vector3::zero, Vector3(2, 2, 2));
    // The first box ends at x = 1 and the second starts there; a shared face is enough.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float distance = 0.0f;
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3::zero, Vector3::forward), distance));
    EXPECT_FLOAT_EQ(distance, 9.0f);
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3::zero, Vector3::back), distance));
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(0, 5, 0), Vector3::forward), distance));
    // From inside the box the ray still hits, but the entry face lies one unit behind the origin,
    // so the distance is negative.
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(0, 0, 10), Vector3::right), distance));
    EXPECT_FLOAT_EQ(distance, -1.0f);
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(-5, 0, 5), Vector3(1, 0, 1))));
}

} // namespace
} // namespace Engine
