#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

constexpr float Tolerance = 1e-4F;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, expected)), 1.0F - 1e-5F);
}

class TransformTest : public TestSupport::EngineTest {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent)->Transform();
    }
};

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementByDefault) {
    Transform* parent = Make("Parent");
    parent->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    parent->SetEulerAngles(Vector3(0.0F, 90.0F, 0.0F));
    parent->SetLocalScale(Vector3(2.0F, 2.0F, 2.0F));
    Transform* child = Make("Child");
    child->SetPosition(Vector3(1.0F, 2.0F, 3.0F));
    child->SetEulerAngles(Vector3(0.0F, 45.0F, 0.0F));

    child->SetParent(parent);
    ExpectNear(child->Position(), Vector3(1.0F, 2.0F, 3.0F));
    ExpectSameRotation(child->Rotation(), Quaternion::Euler(0.0F, 45.0F, 0.0F));
    ExpectNear(child->LossyScale(), Vector3(1.0F, 1.0F, 1.0F));
    ExpectNear(child->LocalPosition(), parent->InverseTransformPoint(Vector3(1.0F, 2.0F, 3.0F)));
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(TransformTest, SetParentWithoutWorldPositionStaysKeepsTheLocalValues) {
    Transform* parent = Make("Parent");
    parent->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    parent->SetEulerAngles(Vector3(0.0F, 90.0F, 0.0F));
    Transform* child = Make("Child");
    child->SetLocalPosition(Vector3(0.0F, 0.0F, 1.0F));

    child->SetParent(parent, false);
    ExpectNear(child->LocalPosition(), Vector3(0.0F, 0.0F, 1.0F));
    // One unit along the parent's forward, which is +x after a 90 degree turn about Y.
    ExpectNear(child->Position(), Vector3(11.0F, 0.0F, 0.0F));
    ExpectNear(child->Forward(), Vector3(1.0F, 0.0F, 0.0F));
}

struct EulerCase {
    Vector3 set;
    Vector3 read;
};
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")";
}

class EulerRoundTrip : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAnglesReadBackInTheZeroTo360Range) {
    const EulerCase& c = GetParam();
    Transform* parent = Make("Parent");
    parent->SetEulerAngles(Vector3(10.0F, 20.0F, 30.0F));
    Transform* t = Make("T", parent);
    t->SetEulerAngles(c.set);
    ExpectNear(t->EulerAngles(), c.read, 2e-3F);
    ExpectSameRotation(t->Rotation(), Quaternion::Euler(c.set));
    t->SetLocalEulerAngles(c.set);
    ExpectNear(t->LocalEulerAngles(), c.read, 2e-3F);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{Vector3(30.0F, 45.0F, 60.0F), Vector3(30.0F, 45.0F, 60.0F)},
                                           EulerCase{Vector3(-30.0F, 0.0F, 0.0F), Vector3(330.0F, 0.0F, 0.0F)},
                                           EulerCase{Vector3(0.0F, 370.0F, 0.0F), Vector3(0.0F, 10.0F, 0.0F)},
                                           EulerCase{Vector3(0.0F, -90.0F, 180.0F), Vector3(0.0F, 270.0F, 180.0F)},
                                           EulerCase{Vector3(80.0F, 200.0F, 10.0F), Vector3(80.0F, 200.0F, 10.0F)}));

TEST_F(TransformTest, PointsAndDirectionsRoundTripThroughANestedHierarchy) {
    Transform* root = Make("Root");
    root->SetPosition(Vector3(1.0F, 2.0F, 3.0F));
    root->SetEulerAngles(Vector3(0.0F, 90.0F, 0.0F));
    root->SetLocalScale(Vector3(2.0F, 2.0F, 2.0F));
    Transform* child = Make("Child", root);
    child->SetLocalPosition(Vector3(0.0F, 1.0F, 0.0F));
    child->SetLocalEulerAngles(Vector3(30.0F, 0.0F, 0.0F));

    const Vector3 point(0.5F, -1.0F, 2.0F);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(point)), point);
    ExpectNear(child->TransformPoint(point), child->LocalToWorldMatrix().MultiplyPoint3x4(point));
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(point)), point);
    ExpectNear(child->InverseTransformVector(child->TransformVector(point)), point);
    ExpectNear(child->Position(), Vector3(1.0F, 4.0F, 3.0F));
    ExpectNear(root->TransformDirection(Vector3(0.0F, 0.0F, 1.0F)), Vector3(1.0F, 0.0F, 0.0F));
}

TEST_F(TransformTest, RotateTranslateRotateAroundAndLookAt) {
    Transform* t = Make("T");
    t->Rotate(Vector3(0.0F, 90.0F, 0.0F));
    t->Translate(Vector3(0.0F, 0.0F, 1.0F)); // along its own forward, now +x
    ExpectNear(t->Position(), Vector3(1.0F, 0.0F, 0.0F));
    t->Translate(Vector3(0.0F, 0.0F, 1.0F), Engine::Space::World);
    ExpectNear(t->Position(), Vector3(1.0F, 0.0F, 1.0F));

    Transform* orbit = Make("Orbit");
    orbit->SetPosition(Vector3(1.0F, 0.0F, 0.0F));
    orbit->RotateAround(Vector3(0.0F, 0.0F, 0.0F), Vector3(0.0F, 1.0F, 0.0F), 90.0F);
    ExpectNear(orbit->Position(), Vector3(0.0F, 0.0F, -1.0F));
    ExpectNear(orbit->Forward(), Vector3(1.0F, 0.0F, 0.0F));

    Transform* looker = Make("Looker");
    looker->SetPosition(Vector3(0.0F, 0.0F, 0.0F));
    looker->LookAt(Vector3(0.0F, 5.0F, 5.0F));
    ExpectNear(looker->Forward(), Vector3(0.0F, 1.0F, 1.0F).Normalized());
    ExpectNear(looker->Right(), Vector3(1.0F, 0.0F, 0.0F));
}

TEST_F(TransformTest, SiblingOrderAndBounds) {
    Transform* parent = Make("Parent");
    Transform* a = Make("A", parent);
    Transform* b = Make("B", parent);
    Transform* c = Make("C", parent);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    c->SetSiblingIndex(-5);
    EXPECT_EQ(parent->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    b->SetSiblingIndex(99);
    EXPECT_EQ(parent->GetChild(2), b);
    EXPECT_THROW(parent->GetChild(3), System::ArgumentOutOfRangeException);
    EXPECT_THROW(parent->GetChild(-1), System::ArgumentOutOfRangeException);
}

TEST_F(TransformTest, RootsHaveASiblingOrderInTheirScene) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    b->SetAsFirstSibling();
    auto roots = Engine::Scene::Active().GetRootSceneObjects();
    ASSERT_EQ(roots.size(), 2U);
    EXPECT_EQ(roots[0]->Transform(), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, HierarchyQueriesAndDetachChildren) {
    Transform* root = Make("Root");
    root->SetPosition(Vector3(5.0F, 0.0F, 0.0F));
    Transform* child = Make("Child", root);
    Transform* grandchild = Make("Grandchild", child);
    child->SetLocalPosition(Vector3(1.0F, 0.0F, 0.0F));

    EXPECT_TRUE(grandchild->IsChildOf(root));
    EXPECT_TRUE(root->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(grandchild));
    EXPECT_EQ(grandchild->Root(), root);
    EXPECT_EQ(root->Find("Child/Grandchild"), grandchild);
    EXPECT_EQ(root->Find("Grandchild"), nullptr);

    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(child->Parent(), nullptr);
    ExpectNear(child->Position(), Vector3(6.0F, 0.0F, 0.0F));
    EXPECT_EQ(grandchild->Parent(), child);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    TestSupport::LogCapture logs;
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    root->SetParent(child);
    root->SetParent(root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(logs.Conditions(Engine::LogType::Error).size(), 2U);
}

TEST_F(TransformTest, TextFormNamesTheObject) { EXPECT_EQ(Make("Marker")->ToString(), "Marker (Transform)"); }

} // namespace
} // namespace EngineTests
