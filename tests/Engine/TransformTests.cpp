/*
 * Checks transform behaviour on small hierarchies built afresh in the tests: parenting, Euler
 * angles, conversions between local and world space, sibling order, and the world values and
 * revisions a transform keeps between reads. The early tests compare results with hand-worked
 * numbers. The later ones build a four-transform tree, read some of it so that values are kept,
 * apply one change from a shared table, and compare with values recomputed from the local ones.
 * The read has to come before the change, because without it nothing is kept and a stale value
 * could not show. Revisions are gathered in one set for a whole test, so a number that returns on
 * a different tree is caught too.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Space;
using Engine::Transform;
using Engine::Vector3;

// Absolute, per component. It absorbs float rounding from sines and cosines, while the tests on
// kept values compare positions exactly instead.
constexpr float Tolerance = 1e-4F;

// Each component has its own expectation, so a failure names the axis and the other two are still
// checked. A NaN in either vector fails, since no comparison with NaN holds.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // The dot of two unit quaternions is the cosine of half the angle between them, so 1 - 1e-5
    // allows a difference of about 0.5 degrees. The absolute value makes q and -q pass alike, and
    // a NaN fails.
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, expected)), 1.0F - 1e-5F);
}

// Declared ahead because the fixture names it as a return type. An incomplete type is enough for
// that declaration, but the body of MakeTree needs the full struct and so stands after it.
struct Tree;

class TransformTest : public TestSupport::EngineTest {
protected:
    // Without a parent the new transform is a root of the active scene. The tests rely on a new
    // transform starting at local position zero, without rotation and with scale one.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent)->Transform();
    }
    // A root with a child "mid" and a grandchild "leaf", each placed, and a separate root "other".
    Tree MakeTree();
};

// The child's local values have to be recomputed to hold its place. The offset from the parent is
// (-9, 2, 3). Undoing the 90 degree turn gives (-3, 2, -9), and undoing the scale of 2 gives the
// local position (-1.5, 1, -4.5). The local scale becomes 0.5, so that the lossy scale stays 1.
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
    // Ties the stored local position to the parent's own inverse conversion, so the two cannot
    // drift apart while the world position still looks right.
    ExpectNear(child->LocalPosition(), parent->InverseTransformPoint(Vector3(1.0F, 2.0F, 3.0F)));
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(parent->ChildCount(), 1);
}

// The counterpart of the default: the local values stay and the world placement follows from the
// new parent, so the child jumps from (0, 0, 1) to (11, 0, 0).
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

// One row of the round trip: the angles given to the setter, and the angles the getter must return
// for them, in degrees.
struct EulerCase {
    Vector3 set;
    Vector3 read;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EulerCase. It prints the angles that were set, which is enough to tell the rows apart.
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")";
}

// Joins the fixture to a parameter, so each row runs as a test of its own with its own set-up.
class EulerRoundTrip : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAnglesReadBackInTheZeroTo360Range) {
    const EulerCase& c = GetParam();
    Transform* parent = Make("Parent");
    // With a turned parent the world angles and the local angles differ, so the world setter has
    // to convert through the parent's rotation. Under an unturned parent, a mix-up of the two
    // spaces would pass.
    parent->SetEulerAngles(Vector3(10.0F, 20.0F, 30.0F));
    Transform* t = Make("T", parent);
    t->SetEulerAngles(c.set);
    // Looser than the default, since the angles are recovered from a quaternion by inverse
    // trigonometry and lose more precision, above all near an x of 90 degrees.
    ExpectNear(t->EulerAngles(), c.read, 2e-3F);
    ExpectSameRotation(t->Rotation(), Quaternion::Euler(c.set));
    t->SetLocalEulerAngles(c.set);
    ExpectNear(t->LocalEulerAngles(), c.read, 2e-3F);
}

// Angles come back wrapped by full turns: -30 reads as 330, 370 as 10 and -90 as 270. The x values
// stay between -90 and 90, where the same three angles can be recovered. Beyond that range another
// triple describes the same rotation, and a new row would have to expect that one. The row with x
// at 80 comes close to the pole.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{Vector3(30.0F, 45.0F, 60.0F), Vector3(30.0F, 45.0F, 60.0F)},
                                           EulerCase{Vector3(-30.0F, 0.0F, 0.0F), Vector3(330.0F, 0.0F, 0.0F)},
                                           EulerCase{Vector3(0.0F, 370.0F, 0.0F), Vector3(0.0F, 10.0F, 0.0F)},
                                           EulerCase{Vector3(0.0F, -90.0F, 180.0F), Vector3(0.0F, 270.0F, 180.0F)},
                                           EulerCase{Vector3(80.0F, 200.0F, 10.0F), Vector3(80.0F, 200.0F, 10.0F)}));

// Two levels with a turn and a scale make the order of the steps matter. The child's origin shows
// it: its local (0, 1, 0) is doubled by the root's scale and added to (1, 2, 3), which gives (1,
// 4, 3).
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
    // The point conversion and the matrix must agree, as callers may use either for the same
    // transform.
    ExpectNear(child->TransformPoint(point), child->LocalToWorldMatrix().MultiplyPoint3x4(point));
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(point)), point);
    ExpectNear(child->InverseTransformVector(child->TransformVector(point)), point);
    ExpectNear(child->Position(), Vector3(1.0F, 4.0F, 3.0F));
    // A direction is turned but not scaled: under a root with scale 2 the result has length 1, not
    // 2.
    ExpectNear(root->TransformDirection(Vector3(0.0F, 0.0F, 1.0F)), Vector3(1.0F, 0.0F, 0.0F));
}

TEST_F(TransformTest, RotateTranslateRotateAroundAndLookAt) {
    Transform* t = Make("T");
    t->Rotate(Vector3(0.0F, 90.0F, 0.0F));
    // Translate works in the transform's own space unless told otherwise, so the earlier turn
    // decides the direction. The same vector given in world space below moves along +z instead.
    t->Translate(Vector3(0.0F, 0.0F, 1.0F)); // along its own forward, now +x
    ExpectNear(t->Position(), Vector3(1.0F, 0.0F, 0.0F));
    t->Translate(Vector3(0.0F, 0.0F, 1.0F), Engine::Space::World);
    ExpectNear(t->Position(), Vector3(1.0F, 0.0F, 1.0F));

    Transform* orbit = Make("Orbit");
    orbit->SetPosition(Vector3(1.0F, 0.0F, 0.0F));
    // Both the position and the facing are carried round. A positive quarter turn about +y takes
    // +x to -z and +z to +x, so the orbiting transform ends at (0, 0, -1) facing +x.
    orbit->RotateAround(Vector3(0.0F, 0.0F, 0.0F), Vector3(0.0F, 1.0F, 0.0F), 90.0F);
    ExpectNear(orbit->Position(), Vector3(0.0F, 0.0F, -1.0F));
    ExpectNear(orbit->Forward(), Vector3(1.0F, 0.0F, 0.0F));

    Transform* looker = Make("Looker");
    looker->SetPosition(Vector3(0.0F, 0.0F, 0.0F));
    looker->LookAt(Vector3(0.0F, 5.0F, 5.0F));
    ExpectNear(looker->Forward(), Vector3(0.0F, 1.0F, 1.0F).Normalized());
    // Looking up at 45 degrees must not add roll: the right axis stays level because the default
    // up direction is +y.
    ExpectNear(looker->Right(), Vector3(1.0F, 0.0F, 0.0F));
}

// The order of the children after each step is C A B, then C B A, then B C A, then C A B. Moves
// clamp an index out of range, so -5 becomes 0 and 99 becomes 2, while GetChild throws for one.
// Each step starts from the order the last one left, so the steps cannot be rearranged.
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
    // An assertion that ends the test, because the next line indexes the list. It also needs the
    // scene to hold no roots beyond the two made here.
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
    // A transform counts as a child of itself here, so callers who need a strict descendant must
    // test for equality as well.
    EXPECT_TRUE(root->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(grandchild));
    EXPECT_EQ(grandchild->Root(), root);
    // Find takes a path from the transform, one name for each level, and does not search deeper:
    // "Grandchild" alone gives null because it is not a direct child.
    EXPECT_EQ(root->Find("Child/Grandchild"), grandchild);
    EXPECT_EQ(root->Find("Grandchild"), nullptr);

    // Only the direct children are cut loose, and they keep their world place: the child's local x
    // goes from 1 to 6 as it loses a parent at 5. The grandchild stays under the child.
    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(child->Parent(), nullptr);
    ExpectNear(child->Position(), Vector3(6.0F, 0.0F, 0.0F));
    EXPECT_EQ(grandchild->Parent(), child);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    // Must exist before the refused calls, since the count below rests on what it records.
    TestSupport::LogCapture logs;
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    // Accepting this would close a loop, and a walk up the parents would never end. A refusal logs
    // one error, does not throw and leaves the old links in place, hence two errors for the two
    // calls.
    root->SetParent(child);
    root->SetParent(root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(logs.Conditions(Engine::LogType::Error).size(), 2U);
}

// What a computation from the local values gives: the position bit for bit (the same walk), the
// rotation and scale as a product down the chain.
void ExpectFreshWorldValues(const Transform& t) {
    SCOPED_TRACE(t.Name());
    const Transform* parent = t.Parent();
    // A root has no parent to carry its point, so its local position is its world position.
    // Otherwise the parent's own conversion is used, and that may rest on values the parent keeps.
    // To check a whole chain, call this for the ancestors too.
    const Vector3 position = parent != nullptr ? parent->TransformPoint(t.LocalPosition()) : t.LocalPosition();
    EXPECT_EQ(t.Position().x, position.x);
    EXPECT_EQ(t.Position().y, position.y);
    EXPECT_EQ(t.Position().z, position.z);
    Quaternion rotation = t.LocalRotation();
    Vector3 scale = t.LocalScale();
    // Each ancestor's rotation goes on the left, since it applies after those below it. Scales
    // multiply by component, without regard to rotations between the levels: the leaf of MakeTree
    // gets (0.5, 2, 1) times 1.5, which is (0.75, 3, 1.5).
    for (const Transform* up = parent; up != nullptr; up = up->Parent()) {
        rotation = up->LocalRotation() * rotation;
        scale = Vector3::Scale(up->LocalScale(), scale);
    }
    ExpectSameRotation(t.Rotation(), rotation);
    ExpectNear(t.LossyScale(), scale, 1e-6F);
}

using Change = void (*)(Transform& root, Transform& mid, Transform& leaf, Transform& other);
// One named change, held as a plain function pointer so that a lambda without captures can fill
// it. A change may touch only the four transforms it is handed.
struct KeptValueChange {
    const char* name;
    // Receives the transforms in the order root, mid, leaf, other. A row that swaps two of them
    // still compiles, as all have the same type.
    Change change;
    // Only the grandchild's world values change.
    bool leafOnly = false;
};

// Every kind of change of a transform or of its ancestors (local values, parent), over a root with
// a child "mid" and a grandchild "leaf", and a separate root "other".
const KeptValueChange KeptValueChanges[] = {
    {"root local position", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(Vector3(5.0F, 1.0F, 2.0F)); }},
    {"root position", [](Transform& r, Transform&, Transform&, Transform&) { r.SetPosition(Vector3(-3.0F, 0.0F, 7.0F)); }},
    {"root scale", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale(Vector3(2.0F, 3.0F, 0.5F)); }},
    {"root euler angles", [](Transform& r, Transform&, Transform&, Transform&) { r.SetEulerAngles(Vector3(0.0F, 0.0F, 60.0F)); }},
    {"root rotated in world space", [](Transform& r, Transform&, Transform&, Transform&) { r.Rotate(Vector3(0.0F, 35.0F, 0.0F), Space::World); }},
    {"mid local position", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalPosition(Vector3(0.0F, -2.0F, 6.0F)); }},
    {"mid local rotation", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(Quaternion::Euler(0.0F, 30.0F, 10.0F)); }},
    {"mid local euler", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalEulerAngles(Vector3(15.0F, 0.0F, 0.0F)); }},
    {"mid local scale", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalScale(Vector3(4.0F, 1.0F, 1.0F)); }},
    {"mid rotation", [](Transform&, Transform& m, Transform&, Transform&) { m.SetRotation(Quaternion::Euler(0.0F, 0.0F, 45.0F)); }},
    {"mid rotate self", [](Transform&, Transform& m, Transform&, Transform&) { m.Rotate(Vector3(0.0F, 20.0F, 0.0F)); }},
    {"mid rotate about an axis", [](Transform&, Transform& m, Transform&, Transform&) { m.Rotate(Vector3(1.0F, 0.0F, 0.0F), 25.0F); }},
    {"mid translate", [](Transform&, Transform& m, Transform&, Transform&) { m.Translate(Vector3(0.0F, 0.0F, 4.0F)); }},
    {"mid rotate around", [](Transform&, Transform& m, Transform&, Transform&) { m.RotateAround(Vector3(), Vector3(0.0F, 1.0F, 0.0F), 90.0F); }},
    {"mid look at", [](Transform&, Transform& m, Transform&, Transform&) { m.LookAt(Vector3(9.0F, 2.0F, -4.0F)); }},
    {"leaf local position", [](Transform&, Transform&, Transform& l, Transform&) { l.SetLocalPosition(Vector3(7.0F, 7.0F, 7.0F)); }, true},
    {"leaf under another parent", [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(Engine::Ref<Transform>(&o), false); }, true},
    {"mid under another parent", [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(Engine::Ref<Transform>(&o), false); }},
    {"mid under another parent, world placement kept", [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(Engine::Ref<Transform>(&o)); }},
    {"mid made a root", [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(Engine::Ref<Transform>(), false); }},
    {"root under another parent", [](Transform& r, Transform&, Transform&, Transform& o) { r.SetParent(Engine::Ref<Transform>(&o), false); }},
    {"children detached", [](Transform& r, Transform&, Transform&, Transform&) { r.DetachChildren(); }},
    {"new parent moved after a read", [](Transform&, Transform& m, Transform&, Transform& o) {
         // The read between the two steps makes the leaf keep values under its new parent. Only
         // then does the second move test whether a change of the new parent reaches it.
         m.SetParent(Engine::Ref<Transform>(&o), false);
         (void)m.GetChild(0)->Position();
         o.SetLocalPosition(Vector3(0.0F, -8.0F, 1.0F));
     }},
    {"old parent moved after leaving it", [](Transform& r, Transform& m, Transform&, Transform& o) {
         // After the move the old root is no longer an ancestor, so its change must leave no trace
         // in mid or leaf, even though both once took values from it.
         m.SetParent(Engine::Ref<Transform>(&o), false);
         (void)m.GetChild(0)->Position();
         r.SetLocalPosition(Vector3(0.0F, 50.0F, 0.0F));
     }},
};

// Plain pointers into the scene. The struct owns nothing, so copying or dropping it does not
// affect the objects.
struct Tree {
    Transform* root;
    Transform* mid;
    Transform* leaf;
    Transform* other;
};

// The levels differ in place, turn or scale, so using a wrong ancestor gives a visibly different
// result. The root "other" lies far off with scale 3: mid moved under it with its local (0, 4, 0)
// kept lands at (100, 12, 0).
Tree TransformTest::MakeTree() {
    Transform* root = Make("Root");
    root->SetLocalPosition(Vector3(1.0F, 2.0F, 3.0F));
    root->SetLocalRotation(Quaternion::Euler(10.0F, 20.0F, 30.0F));
    root->SetLocalScale(Vector3(1.5F, 1.5F, 1.5F));
    Transform* mid = Make("Mid", root);
    mid->SetLocalPosition(Vector3(0.0F, 4.0F, 0.0F));
    mid->SetLocalRotation(Quaternion::Euler(0.0F, 45.0F, 0.0F));
    Transform* leaf = Make("Leaf", mid);
    leaf->SetLocalPosition(Vector3(2.0F, 0.0F, -1.0F));
    leaf->SetLocalScale(Vector3(0.5F, 2.0F, 1.0F));
    Transform* other = Make("Other");
    other->SetLocalPosition(Vector3(100.0F, 0.0F, 0.0F));
    other->SetLocalRotation(Quaternion::Euler(0.0F, 90.0F, 0.0F));
    other->SetLocalScale(Vector3(3.0F, 3.0F, 3.0F));
    return Tree{root, mid, leaf, other};
}

// World values are kept between reads; every change of the transform or of an ancestor (local
// values, parent) must show at once in a child and a grandchild, whichever of them was read
// before (a grandchild read alone keeps values below transforms that keep none themselves).
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeOfTheTransformOrItsAncestors) {
    struct Reads {
        const char* name;
        bool mid;
        bool leaf;
    };
    // A row with neither read would prove nothing, as no value would be kept before the change.
    const Reads reads[] = {{"both read", true, true}, {"grandchild read", false, true}, {"child read", true, false}};
    for (const KeptValueChange& c : KeptValueChanges) {
        for (const Reads& r : reads) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.name);
            // A new tree for each pair, since the change alters it and kept values would otherwise
            // leak into the next round.
            const Tree tree = MakeTree();
            // Read, so that they are kept, then change.
            for (Transform* t : {r.mid ? tree.mid : nullptr, r.leaf ? tree.leaf : nullptr}) {
                // Null stands for a transform this row leaves unread. Reading it here would fill
                // its kept values and turn the row into "both read".
                if (t == nullptr) continue;
                (void)t->Position();
                (void)t->Rotation();
                (void)t->LossyScale();
            }
            c.change(*tree.root, *tree.mid, *tree.leaf, *tree.other);
            ExpectFreshWorldValues(*tree.mid);
            ExpectFreshWorldValues(*tree.leaf);
        }
    }
}

// A child at its parent's origin stands where the carried point would put it (its parent's place),
// also after the parent moved, beside a sibling read first; under a scale or rotation that is not
// finite it is what the carried point gives (NaN), not the parent's place.
TEST_F(TransformTest, AChildAtItsParentsOriginStandsWhereTheCarriedPointPutsIt) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector3 scale;
        Quaternion rotation;
    };
    const Case cases[] = {
        {"turned and scaled", Vector3(0.5F, 2.0F, -1.0F), Quaternion::Euler(15.0F, 70.0F, -5.0F)},
        {"infinite scale", Vector3(inf, 1.0F, 1.0F), Quaternion::identity},
        {"rotation not a number", Vector3::one, Quaternion(nan, 0.0F, 0.0F, 1.0F)},
    };
    // Exact comparison on purpose: the child's position must match what the conversion gives, to
    // the last step of rounding. NaN is unequal even to itself, so those components need a test of
    // their own.
    const auto expectCarried = [](const Transform& child) {
        const Vector3 carried = child.Parent()->TransformPoint(Vector3::zero);
        const Vector3 position = child.Position();
        for (int i = 0; i < 3; ++i) {
            if (std::isnan(carried[i])) {
                EXPECT_TRUE(std::isnan(position[i])) << i;
            } else {
                EXPECT_EQ(position[i], carried[i]) << i;
            }
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree = MakeTree();
        tree.mid->SetLocalScale(c.scale);
        tree.mid->SetLocalRotation(c.rotation);
        Transform* first = Make("First", tree.mid);
        Transform* second = Make("Second", tree.mid);
        expectCarried(*first);
        expectCarried(*second);
        // Moving the root rather than mid checks that the change passes through a level. The
        // siblings are then read in reverse order, so each is once the first to be read after a
        // change.
        tree.root->SetLocalPosition(Vector3(-7.0F, 0.25F, 9.0F));
        expectCarried(*second);
        expectCarried(*first);
    }
}

// A revision read alone keeps it: every change that reaches the world values moves it, at once
// and to a number no transform showed before; a revision read again with nothing changed is the
// same.
TEST_F(TransformTest, AWorldRevisionMovesWithEveryChangeOfTheWorldValuesOnly) {
    // Which revisions are read before the change, and whether world positions and rotations are
    // read as well. The row with only the grandchild leaves mid's revision unread.
    struct Reads {
        const char* name;
        bool mid;
        bool leaf;
        bool values;
    };
    const Reads reads[] = {{"both revisions", true, true, false},
                           {"grandchild revision", false, true, false},
                           {"child revision", true, false, false},
                           {"both revisions and values", true, true, true}};
    // Lives across all the trees of the test, so a revision must be new among everything recorded
    // here, not just different from the one before.
    std::set<std::uint64_t> seen;
    const auto revision = [](const Transform& t) {
        const std::uint64_t value = t.WorldRevision();
        EXPECT_NE(value, 0U);
        EXPECT_EQ(t.WorldRevision(), value) << "unchanged between two reads";
        return value;
    };
    const auto expectNew = [&seen, &revision](const Transform& t) {
        const std::uint64_t value = revision(t);
        EXPECT_TRUE(seen.insert(value).second) << t.Name() << " shows a revision seen before";
    };
    for (const KeptValueChange& c : KeptValueChanges) {
        for (const Reads& r : reads) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.name);
            const Tree tree = MakeTree();
            // Zero marks a revision that was not read. It cannot be confused with a real one,
            // because the helper above expects those to be nonzero.
            const std::uint64_t mid = r.mid ? revision(*tree.mid) : 0;
            const std::uint64_t leaf = r.leaf ? revision(*tree.leaf) : 0;
            seen.insert({mid, leaf, revision(*tree.other)});
            if (r.values) {
                (void)tree.leaf->Position();
                (void)tree.mid->Rotation();
            }
            c.change(*tree.root, *tree.mid, *tree.leaf, *tree.other);
            // Holds for each row of the table, even where the world placement is kept: a new
            // parent moves the revision although the place stays the same.
            if (r.leaf) expectNew(*tree.leaf);
            if (r.mid && c.leafOnly) {
                // Compared directly instead of through the set, where the unchanged number is
                // already present and would count as a repeat.
                EXPECT_EQ(revision(*tree.mid), mid);
            } else if (r.mid) {
                expectNew(*tree.mid);
            }
        }
    }

    // What changes no world value of the grandchild leaves both revisions as they were.
    const KeptValueChange unchanged[] = {
        {"nothing", [](Transform&, Transform&, Transform&, Transform&) {}},
        {"root set again bit for bit", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(r.LocalPosition()); }},
        {"mid rotation set again", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(m.LocalRotation()); }},
        {"world values read", [](Transform& r, Transform& m, Transform& l, Transform&) {
             (void)r.Position();
             (void)m.LossyScale();
             (void)l.Rotation();
         }},
        {"a root beside the tree moved", [](Transform&, Transform&, Transform&, Transform& o) { o.SetLocalPosition(Vector3(9.0F, 9.0F, 9.0F)); }},
        {"a child added under the grandchild", [](Transform&, Transform&, Transform& l, Transform& o) { o.SetParent(Engine::Ref<Transform>(&l)); }},
    };
    for (const KeptValueChange& c : unchanged) {
        SCOPED_TRACE(c.name);
        const Tree tree = MakeTree();
        const std::uint64_t mid = revision(*tree.mid);
        const std::uint64_t leaf = revision(*tree.leaf);
        c.change(*tree.root, *tree.mid, *tree.leaf, *tree.other);
        EXPECT_EQ(revision(*tree.mid), mid);
        EXPECT_EQ(revision(*tree.leaf), leaf);
    }

    // A zero's sign is a change: the bits differ.
    const Tree tree = MakeTree();
    tree.other->SetLocalPosition(Vector3(0.0F, 1.0F, 1.0F));
    seen.insert(revision(*tree.other));
    // -0.0 equals 0.0 under ==, so a setter that compared with == would skip this write and leave
    // the revision unchanged.
    tree.other->SetLocalPosition(Vector3(-0.0F, 1.0F, 1.0F));
    expectNew(*tree.other);

    // A transform made after another was destroyed never shows the destroyed one's revision, at
    // whatever address it lands.
    for (int i = 0; i < 4; ++i) {
        Transform* gone = Make("Gone", tree.leaf);
        seen.insert(revision(*gone));
        // Destroyed at once, so that the next allocation may get the same address. A revision tied
        // to the address would then repeat.
        Engine::Object::DestroyImmediate(gone->SceneObject());
        expectNew(*Make("Next", tree.leaf));
    }
}

// A copy computes its own world values in its own place, whatever the copied object had kept; the
// copied object's values stay its own.
TEST_F(TransformTest, AnInstantiatedCopyKeepsWorldValuesOfItsOwnPlace) {
    SceneObject* prototype = SceneObject::CreatePrototype("Marker");
    prototype->Transform()->SetLocalPosition(Vector3(1.0F, 0.0F, 0.0F));
    Transform* icon = Make("Icon", prototype->Transform());
    icon->SetLocalPosition(Vector3(0.0F, 2.0F, 0.0F));
    icon->SetLocalScale(Vector3(2.0F, 2.0F, 2.0F));
    // Makes the icon keep world values before it is copied, at (1, 2, 0) under the prototype. If
    // the copy took them over, it would report that place instead of its own.
    const Vector3 before = icon->Position();
    (void)icon->LossyScale();
    const std::uint64_t iconRevision = icon->WorldRevision();
    Transform* holder = Make("Holder");
    holder->SetLocalPosition(Vector3(0.0F, 0.0F, 10.0F));
    holder->SetLocalScale(Vector3(3.0F, 3.0F, 3.0F));

    // The copy keeps the prototype's local values under the holder. Its icon therefore stands at 3
    // times (1, 2, 0) plus (0, 0, 10), which is (3, 6, 10), with a scale of 3 times 2.
    SceneObject* copy = Engine::Instantiate(prototype, Engine::Ref<Transform>(holder));
    Transform* copiedIcon = copy->Transform()->GetChild(0);
    ExpectFreshWorldValues(*copiedIcon);
    ExpectNear(copiedIcon->Position(), Vector3(3.0F, 6.0F, 10.0F));
    ExpectNear(copiedIcon->LossyScale(), Vector3(6.0F, 6.0F, 6.0F));
    const std::uint64_t copyRevision = copiedIcon->WorldRevision();
    EXPECT_NE(copyRevision, iconRevision) << "a copy has a revision of its own";

    holder->SetLocalPosition(Vector3());
    ExpectFreshWorldValues(*copiedIcon);
    EXPECT_EQ(icon->Position().z, before.z) << "the copied object does not follow the copy's parent";
    EXPECT_EQ(icon->WorldRevision(), iconRevision);
    EXPECT_NE(copiedIcon->WorldRevision(), copyRevision);
    const std::uint64_t movedCopyRevision = copiedIcon->WorldRevision();
    // The same check in the other direction: the original icon follows its prototype, and the
    // copy, with no link back, stays where it was.
    prototype->Transform()->SetLocalPosition(Vector3(-5.0F, 0.0F, 0.0F));
    ExpectFreshWorldValues(*icon);
    EXPECT_NE(icon->WorldRevision(), iconRevision);
    ExpectNear(copiedIcon->Position(), Vector3(3.0F, 6.0F, 0.0F));
    EXPECT_EQ(copiedIcon->WorldRevision(), movedCopyRevision) << "the copy does not follow the copied object";
}

// A destroyed object stays reachable until the end of the frame; its tree, cut from the parent,
// gives the values of where it is now, not those it kept under the parent.
TEST_F(TransformTest, ADestroyedSubtreeGivesTheValuesOfItsOwnTree) {
    Transform* root = Make("Root");
    root->SetLocalPosition(Vector3(10.0F, 0.0F, 0.0F));
    Transform* mid = Make("Mid", root);
    mid->SetLocalPosition(Vector3(0.0F, 1.0F, 0.0F));
    Transform* leaf = Make("Leaf", mid);
    leaf->SetLocalPosition(Vector3(0.0F, 0.0F, 1.0F));
    ExpectNear(leaf->Position(), Vector3(10.0F, 1.0F, 1.0F));
    const std::uint64_t revision = leaf->WorldRevision();

    // Unlike DetachChildren, this cut keeps mid's local position, not its world place. The leaf
    // drops from (10, 1, 1) to (0, 1, 1), and its revision has to move with it.
    Engine::Object::DestroyImmediate(mid->SceneObject());
    ExpectFreshWorldValues(*leaf);
    EXPECT_NE(leaf->WorldRevision(), revision);
    ExpectNear(leaf->Position(), Vector3(0.0F, 1.0F, 1.0F));
    // Finishes the frame in which the objects were destroyed. The pointers to mid and leaf must
    // not be used after it.
    RunFrame();
}

TEST_F(TransformTest, TextFormNamesTheObject) { EXPECT_EQ(Make("Marker")->ToString(), "Marker (Transform)"); }

} // namespace
} // namespace EngineTests
