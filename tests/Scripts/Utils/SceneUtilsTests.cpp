/*
 * Exercises the static scene, camera, rectangle, vector and rotation helpers against small
 * hierarchies built inside each test. Tests that create objects go through the SceneUtilsTest
 * fixture, which takes its environment from TestSupport::EngineTest, while the vector helpers need
 * no scene and use a plain TEST. Results of projection and rotation maths are compared axis by
 * axis with a tolerance; pointers and exactly representable values are compared for equality. The
 * expectations built around (960, 540) rely on each test starting with a 1920 x 1080 screen.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Utils/CameraUtils.h"
#include "Scripts/Utils/QuaternionExtensions.h"
#include "Scripts/Utils/SceneObjectExtensions.h"
#include "Scripts/Utils/TransformExtensions.h"
#include "Scripts/Utils/UIRectExtensions.h"
#include "Scripts/Utils/VectorExtensions.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Utils::SceneObjectExtensions;

// An empty component: what matters to the searches is which object carries it.
class Marker : public Engine::Cloneable<Marker> {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class SceneUtilsTest : public TestSupport::EngineTest {};

TEST_F(SceneUtilsTest, BreadthFirstSearchPrefersTheShallowestMatch) {
    Transform* root = SceneObject::Create("Root")->Transform();
    Transform* first = SceneObject::Create("First", root)->Transform();
    Transform* deep = SceneObject::Create("Deep", first)->Transform();
    Transform* second = SceneObject::Create("Second", root)->Transform();
    // Deep hangs under First, which was created before Second, so a depth-first walk would meet
    // this marker first. Only a level-by-level walk returns the one on Second.
    Marker* deepMarker = deep->SceneObject()->AddComponent<Marker>();
    Marker* shallowMarker = second->SceneObject()->AddComponent<Marker>();

    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(root), shallowMarker);
    // With Second inactive the default search passes over it and goes on to depth two. The extra
    // true argument below makes inactive objects count again.
    second->SceneObject()->SetActive(false);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(root), deepMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(root, true), shallowMarker);
    // includeSelf off skips the start's own component.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(shallowMarker, true, false), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(shallowMarker, true, true), shallowMarker);
    // Two levels down under an only child.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenBFS<Marker>(first), deepMarker);
    // The searches share the container behind ToScan(), and it has to be empty once they return,
    // even when a match ended the walk early.
    EXPECT_TRUE(SceneObjectExtensions::ToScan().empty());
}

TEST_F(SceneUtilsTest, ParentSearches) {
    Transform* root = SceneObject::Create("Root")->Transform();
    Transform* parent = SceneObject::Create("Parent", root)->Transform();
    Transform* child = SceneObject::Create("Child", parent)->Transform();
    Transform* other = SceneObject::Create("Other", root)->Transform();
    root->SceneObject()->AddComponent<Marker>();

    // Parents are listed nearest first and without the start itself, which is why a root gives an
    // empty list.
    EXPECT_EQ(SceneObjectExtensions::GetAllParents(child), (std::vector<Transform*>{parent, root}));
    EXPECT_TRUE(SceneObjectExtensions::GetAllParents(root).empty());
    // A common parent must lie strictly above both arguments. Parent is an ancestor of child, yet
    // the answer is root, and root paired with parent has none.
    EXPECT_EQ(SceneObjectExtensions::GetCommonParent(parent, child), root);
    EXPECT_EQ(SceneObjectExtensions::GetCommonParent(root, parent), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetCommonParent(child->SceneObject(), other->SceneObject()), root->SceneObject());
    // Name searches leave out their start as well: "Child" sought upwards from child and "Root"
    // sought downwards from root both give null. FindInChildren does reach below the direct
    // children, since Child is two levels under root.
    EXPECT_EQ(SceneObjectExtensions::FindInParent(child, "Root"), root);
    EXPECT_EQ(SceneObjectExtensions::FindInParent(child, "Child"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindInChildren(root->SceneObject(), "Child"), child->SceneObject());
    EXPECT_EQ(Utils::TransformExtensions::FindRecursive(root, "Root"), nullptr);
    // Only root carries a Marker, so this climbs two levels. Started at root the search gives
    // null, because the start's own component does not count.
    EXPECT_NE(SceneObjectExtensions::GetComponentInParentCustom<Marker>(child), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentCustom<Marker>(root), nullptr);
    // A null start is an ordinary miss here, whereas GetAllParents throws for it.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentCustom<Marker>(nullptr), nullptr);
    EXPECT_THROW(SceneObjectExtensions::GetAllParents(nullptr), System::NullReferenceException);
}

TEST_F(SceneUtilsTest, SetActiveRecursiveSetsEachOwnFlag) {
    Transform* root = SceneObject::Create("Root")->Transform();
    Transform* child = SceneObject::Create("Child", root)->Transform();
    Transform* grandchild = SceneObject::Create("Grandchild", child)->Transform();
    Utils::TransformExtensions::SetActiveRecursive(root, false);
    // ActiveSelf is the object's own flag and not the state inherited from a parent, so switching
    // off root alone would not pass for the two below it.
    for (Transform* t : {root, child, grandchild}) EXPECT_FALSE(t->SceneObject()->ActiveSelf()) << t->Name();
    std::vector<Transform*> children;
    Utils::TransformExtensions::GetFirstChildren(root, children);
    // Only direct children are collected, so grandchild is absent, and child is listed although it
    // is inactive by now.
    EXPECT_EQ(children, std::vector<Transform*>{child});
}

TEST_F(SceneUtilsTest, WorldToScreenPositionFallsBackForAMissingCamera) {
    Engine::Ref<Engine::Camera> camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // A point straight ahead lands in the middle of the screen. The z of the result is 0, not the
    // depth of 10.
    ExpectNear(Utils::CameraUtils::WorldToScreenPosition(camera, Vector3(0.0F, 0.0F, 10.0F)),
               Vector3(960.0F, 540.0F, 0.0F));
    // The reference is kept past the destruction, so the calls below receive a destroyed camera
    // rather than a null one. The frame gives the destruction time to complete.
    Engine::Object::Destroy(camera);
    RunFrame();
    // This point is far off to the right, so a working camera could not put it at the centre; the
    // value can only be the fallback.
    ExpectNear(Utils::CameraUtils::WorldToScreenPosition(camera, Vector3(100.0F, 0.0F, 10.0F)),
               Vector3(960.0F, 540.0F, 0.0F));
    // A third argument takes the place of the screen centre as the fallback.
    ExpectNear(Utils::CameraUtils::WorldToScreenPosition(camera, Vector3::zero, Vector3(1.0F, 2.0F, 3.0F)),
               Vector3(1.0F, 2.0F, 3.0F));
    Engine::Screen::SetResolution(800, 600);
    ExpectNear(Utils::CameraUtils::ScreenSpaceCenter(), Vector3(400.0F, 300.0F, 0.0F));
    // The projected variant has no fallback and throws for the same destroyed camera.
    EXPECT_THROW(Utils::CameraUtils::WorldToScreenPointProjected(camera, Vector3::zero),
                 System::MissingReferenceException);
}

TEST_F(SceneUtilsTest, APointBehindTheCameraProjectsToItsOwnSide) {
    Engine::Ref<Engine::Camera> camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Behind and to the right: a plain projection flips it to the left half.
    const Vector3 behindRight(5.0F, 0.0F, -10.0F);
    // Dividing by a negative depth mirrors x, so a point at +5 and depth -10 appears left of the
    // middle at 960.
    EXPECT_LT(camera->WorldToScreenPoint(behindRight).x, 960.0F);
    const Vector2 projected = Utils::CameraUtils::WorldToScreenPointProjected(camera, behindRight);
    EXPECT_GT(projected.x, 960.0F);
    // In front it is the plain projection.
    const Vector3 ahead(1.0F, 1.0F, 10.0F);
    const Vector2 plain(camera->WorldToScreenPoint(ahead).x, camera->WorldToScreenPoint(ahead).y);
    // Exact equality is intended: for a point in front the helper must not alter the camera's
    // result at all.
    EXPECT_EQ(Utils::CameraUtils::WorldToScreenPointProjected(camera, ahead), plain);
}

TEST_F(SceneUtilsTest, OverlayPositionsOfARect) {
    Engine::UIRect* rect = Engine::UIRect::Create("Rect");
    rect->SetSizeDelta(Vector2(100.0F, 50.0F));
    rect->SetPivot(Vector2(0.0F, 0.0F));
    rect->SetLocalScale(Vector3(2.0F, 2.0F, 1.0F));
    rect->SetPosition(Vector3(300.0F, 200.0F, 0.0F));
    // Pivot (0, 0) puts the position at the lower left corner, and scale 2 turns 100 x 50 into 200
    // x 100. The rectangle therefore spans (300, 200) to (500, 300), with its centre at (400, 250)
    // and the middle of its top edge at (400, 300).
    EXPECT_EQ(Utils::UIRectExtensions::GetObjectCenterPositionOnScreen(rect), Vector2(400.0F, 250.0F));
    EXPECT_EQ(Utils::UIRectExtensions::GetObjectUpperPositionOnScreen(rect), Vector2(400.0F, 300.0F));
    EXPECT_EQ(Utils::UIRectExtensions::GetObjectRectOnScreen(rect), Engine::Rect(300.0F, 200.0F, 200.0F, 100.0F));
    EXPECT_THROW(Utils::UIRectExtensions::GetObjectRectOnScreen(nullptr), System::NullReferenceException);
}

TEST(VectorExtensionsTest, ComponentWiseHelpers) {
    using Utils::VectorExtensions;
    EXPECT_EQ(VectorExtensions::WithY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_FLOAT_EQ(VectorExtensions::Sum(Vector3(1, -2, 3.5F)), 2.5F);
    EXPECT_EQ(VectorExtensions::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    // The remainder takes the sign of the dividend: -7 by 3 gives -1 and 7 by -3 gives 1. A zero
    // divisor makes NaN on its own axis and leaves the others intact.
    const Vector3 mod = VectorExtensions::Modulo(Vector3(-7, 7, 5), Vector3(3, -3, 0));
    EXPECT_FLOAT_EQ(mod.x, -1.0F);
    EXPECT_FLOAT_EQ(mod.y, 1.0F);
    EXPECT_TRUE(std::isnan(mod.z));
    EXPECT_EQ(VectorExtensions::Modulo(Vector3(5.5F, -5.5F, 1), 2.0F), Vector3(1.5F, -1.5F, 1));
    // The comparison is strict and yields 1 or 0 per axis, so the equal pair 2 and 2 gives 0.
    EXPECT_EQ(VectorExtensions::IsLarger(Vector3(1, 2, 3), Vector3(0, 2, 4)), Vector3(1, 0, 0));
    EXPECT_EQ(VectorExtensions::ScaleReturnNew(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(VectorExtensions::Divide(Vector3(2, 6, 12), Vector3(2, 3, 4)), Vector3(1, 2, 3));
    // Takes the reciprocal of each axis; a zero becomes infinity instead of raising an error.
    const Vector3 inverted = VectorExtensions::Invert(Vector3(2, 0, -4));
    EXPECT_FLOAT_EQ(inverted.x, 0.5F);
    EXPECT_TRUE(std::isinf(inverted.y));
    EXPECT_TRUE(VectorExtensions::IsNan(Vector2(0, std::numeric_limits<float>::quiet_NaN())));
    EXPECT_FALSE(VectorExtensions::IsNan(Vector3(0, 1, 2)));
    // The offset from the pivot is (1, 0, 0). A turn of 90 degrees about y takes it to (0, 0, -1),
    // and adding the pivot (1, 0, 1) gives (1, 0, 0).
    ExpectNear(VectorExtensions::RotateAroundPoint(Vector3(2, 0, 1), Vector3(1, 0, 1), Vector3(0, 90, 0)),
               Vector3(1, 0, 0));

    // A struct unrelated to Vector3 shows that WithZ accepts other types with x, y and z fields
    // and hands back the same type.
    struct Plain {
        float x, y, z;
    };
    const Plain p = Utils::Vector3Extensions::WithZ(Plain{1, 2, 3}, 7);
    EXPECT_EQ(p.z, 7.0F);
    EXPECT_EQ(p.x, 1.0F);
}

TEST_F(SceneUtilsTest, AverageRotationNormalisesTheSum) {
    Transform* a = SceneObject::Create("A")->Transform();
    Transform* b = SceneObject::Create("B")->Transform();
    a->SetRotation(Engine::Quaternion::Euler(0.0F, 0.0F, 0.0F));
    b->SetRotation(Engine::Quaternion::Euler(0.0F, 90.0F, 0.0F));
    const Engine::Quaternion average = Utils::QuaternionExtensions::AverageRotation({a, b});
    // The component sum of the two rotations is longer than a unit quaternion, about 1.85. Scaled
    // back to length one it is the rotation halfway between 0 and 90 degrees.
    ExpectNear(average.EulerAngles(), Vector3(0.0F, 45.0F, 0.0F));
    // With no rotations there is no sum to normalise, so the result is the identity.
    EXPECT_EQ(Utils::QuaternionExtensions::AverageRotation({}), Engine::Quaternion::identity);
}

} // namespace
} // namespace ScriptsTests
