/*
 * Covers static helpers for components, transforms, layers, navigation areas and rectangles, plus
 * the AlignUp component. Most cases share one small tree with two objects named "Target" at
 * different depths, so the result of a name search reveals its order. Changes made by a test stay
 * within that test, since the tree is built anew in SetUp. Null, empty and destroyed inputs are
 * told apart, because the helpers answer them in different ways.
 */
#include <gtest/gtest.h>

#include "Engine/NavMesh.h"
#include "Engine/Renderer.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/AlignUp.h"
#include "Quarrowe.Common.Utils/ComponentExtensions.h"
#include "Quarrowe.Common.Utils/Find.h"
#include "Quarrowe.Common.Utils/LayerUtils.h"
#include "Quarrowe.Common.Utils/NavMeshUtils.h"
#include "Quarrowe.Common.Utils/SceneObjectExtensions.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Quarrowe.Common.Utils/TransformUtils.h"
#include "Quarrowe.Common.Utils/UIRectExtensions.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Quarrowe::Common::Utils::ComponentExtensions;
using Quarrowe::Common::Utils::TransformExtensions;

// Counts the enable and disable callbacks, which shows whether a call really changed the active
// flag or left it alone.
class Counter : public Engine::Cloneable<Counter> {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Root
//   A
//     B
//       Target (deep)
//   Target (shallow, second child)
class SceneHelpersTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = SceneObject::Create("Root")->Transform();
        // Sibling order follows creation order, so A must be created before the shallow Target.
        // Index checks and depth-first searches rely on A being child 0.
        a = SceneObject::Create("A", root)->Transform();
        b = SceneObject::Create("B", a)->Transform();
        deep = SceneObject::Create("Target", b)->Transform();
        shallow = SceneObject::Create("Target", root)->Transform();
    }
    Transform* root = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* deep = nullptr;
    Transform* shallow = nullptr;
};

TEST_F(SceneHelpersTest, SetActiveOnlyChangesADifferentFlag) {
    Counter* counter = SceneObject::Create("Counted")->AddComponent<Counter>();
    ComponentExtensions::SetActive(counter, true);
    // The one enable comes from adding the component to an active object; setting true again adds
    // none.
    EXPECT_EQ(counter->enables, 1);
    ComponentExtensions::SetActive(counter, false);
    // The repeated call must find the flag already false and cause no second disable.
    ComponentExtensions::SetActive(counter, false);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_THROW(ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(), true),
                 System::NullReferenceException);
}

TEST_F(SceneHelpersTest, SetActiveSafeIgnoresAMissingOrDestroyedComponent) {
    Counter* counter = SceneObject::Create("Counted")->AddComponent<Counter>();
    // The handle can still tell that its component was destroyed. The raw pointer cannot, so
    // counter is not used after the frame has run.
    Engine::Ref<Engine::Component> handle(counter);
    Engine::Object::Destroy(counter->SceneObject());
    RunFrame();
    EXPECT_NO_THROW(ComponentExtensions::SetActiveSafe(handle, false));
    EXPECT_NO_THROW(ComponentExtensions::SetActiveSafe(Engine::Ref<Engine::Component>(), false));
    // The strict variant separates two failures: an empty reference is a null reference, a
    // destroyed component a missing one.
    EXPECT_THROW(ComponentExtensions::SetActive(handle, false), System::MissingReferenceException);
}

TEST_F(SceneHelpersTest, GetAnchoredPositionIsZeroWithoutAUIRect) {
    // A plain transform has no anchored position and gets zero instead of an exception.
    EXPECT_EQ(ComponentExtensions::GetAnchoredPosition(root), Vector2::zero);
    Engine::UIRect* rect = Engine::UIRect::Create("Rect");
    rect->SetAnchoredPosition(Vector2(3.0F, 4.0F));
    EXPECT_EQ(ComponentExtensions::GetAnchoredPosition(rect), Vector2(3.0F, 4.0F));
}

TEST_F(SceneHelpersTest, DestroyedChildrenStillCountUntilTheEndOfTheFrame) {
    TransformExtensions::DestroyChildren(root);
    // Destruction is deferred, so code that reads the child count right after the call still sees
    // both children.
    EXPECT_EQ(root->ChildCount(), 2);
    RunFrame();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneHelpersTest, NameSearchesDifferInDepthAndOrder) {
    // B is a grandchild of the root, and this search looks at direct children only.
    EXPECT_EQ(TransformExtensions::GetChildByName(root, "B"), nullptr);
    EXPECT_EQ(TransformExtensions::GetChildByName(root, "A"), a);
    // Breadth first finds the shallow match; depth first the one under the first child.
    EXPECT_EQ(TransformExtensions::DeepFind(root, "Target"), shallow);
    EXPECT_EQ(TransformExtensions::DeepFindAlt(root, "Target"), deep);
    // DeepFind tests the starting transform as well, whereas DeepFindAlt looks only below it and
    // finds no "Root".
    EXPECT_EQ(TransformExtensions::DeepFind(root, "Root"), root);
    EXPECT_EQ(TransformExtensions::DeepFindAlt(root, "Root"), nullptr);
    EXPECT_THROW(TransformExtensions::DeepFind(nullptr, "Root"), System::NullReferenceException);
}

TEST_F(SceneHelpersTest, FirstActiveChildIndexReadsTheOwnFlag) {
    EXPECT_EQ(TransformExtensions::GetFirstActiveChildIndex(root), 0);
    a->SceneObject()->SetActive(false);
    EXPECT_EQ(TransformExtensions::GetFirstActiveChildIndex(root), 1);
    shallow->SceneObject()->SetActive(false);
    // With no active child the result is -1, so a caller must check it before using it as an
    // index.
    EXPECT_EQ(TransformExtensions::GetFirstActiveChildIndex(root), -1);
    // B is active itself under an inactive A.
    EXPECT_EQ(TransformExtensions::GetFirstActiveChildIndex(a), 0);
}

TEST_F(SceneHelpersTest, PathsAndListsFollowTheHierarchy) {
    EXPECT_EQ(TransformExtensions::GetPath(root), "/Root");
    EXPECT_EQ(TransformExtensions::GetPath(deep), "/Root/A/B/Target");
    // The path leaves out the given ancestor but keeps the leading slash.
    EXPECT_EQ(TransformExtensions::GetRelativePath(deep, a), "/B/Target");
    // The shallow Target is not above the deep one, so the walk never meets it and the result is
    // the full path from the root.
    EXPECT_EQ(TransformExtensions::GetRelativePath(deep, shallow), "/Root/A/B/Target");

    std::vector<std::string> paths{"kept"};
    // Paths are appended after what the list already holds. Unlike GetPath they have no leading
    // slash here, leave out the start object and put a parent before its children.
    TransformExtensions::GetAllChildrenPaths(root, paths, "");
    EXPECT_EQ(paths, (std::vector<std::string>{"kept", "A", "A/B", "A/B/Target", "Target"}));

    std::vector<Transform*> all;
    TransformExtensions::GetAllChildren(root, all);
    // Same order as the paths: the whole branch under A comes before the second child.
    EXPECT_EQ(all, (std::vector<Transform*>{a, b, deep, shallow}));
}

TEST_F(SceneHelpersTest, NearestCommonParent) {
    using Quarrowe::Common::Utils::TransformUtils;
    // A transform counts as its own ancestor, so for a parent and its child the answer is the
    // parent, whichever comes first.
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(b, a), a);
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(a, b), a);
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(deep, shallow), root);
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(a, a), a);
    // Objects in separate trees share no ancestor, which gives null, as a null argument does.
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(a, SceneObject::Create("Other")->Transform()), nullptr);
    EXPECT_EQ(TransformUtils::GetNearestCommonParent(nullptr, a), nullptr);
}

TEST_F(SceneHelpersTest, FindSceneObjectSearchesRootsThenDescendantsIncludingInactive) {
    using Quarrowe::Common::Utils::Find;
    b->SceneObject()->SetActive(false);
    // B is inactive, yet the Target under it is found. It also wins over the shallow one, because
    // A's branch is searched to the bottom before the next child.
    EXPECT_EQ(Find::FindSceneObject("Target"), deep->SceneObject());
    EXPECT_EQ(Find::FindSceneObject("Root"), root->SceneObject());
    EXPECT_EQ(Find::FindSceneObject("Missing"), nullptr);
}

TEST_F(SceneHelpersTest, SetLayerRecursivelyReachesEveryDescendant) {
    Quarrowe::Common::Utils::SceneObjectExtensions::SetLayerRecursively(root->SceneObject(), 5);
    // Streaming the name tells which object failed, since the same check runs for five of them.
    for (Transform* t : {root, a, b, deep, shallow}) EXPECT_EQ(t->SceneObject()->Layer(), 5) << t->Name();
}

TEST_F(SceneHelpersTest, BoundsUniteEnabledRenderersOnActiveObjects) {
    // With no renderer at all the result is a default Bounds, which can't be told from a real
    // empty box at the origin.
    EXPECT_EQ(TransformExtensions::GetBounds(root), Engine::Bounds());
    // A box of size 1 reaches 0.5 to each side of its centre, so this one spans 4.5 to 5.5 in x
    // and the next 9.5 to 10.5. United they run from 4.5 to 10.5.
    a->SceneObject()->AddComponent<Engine::Renderer>()->SetBounds(
        Engine::Bounds(Vector3(5.0F, 0.0F, 0.0F), Vector3::one));
    deep->SceneObject()->AddComponent<Engine::Renderer>()->SetBounds(
        Engine::Bounds(Vector3(10.0F, 0.0F, 0.0F), Vector3::one));
    auto* off = shallow->SceneObject()->AddComponent<Engine::Renderer>();
    off->SetBounds(Engine::Bounds(Vector3(-50.0F, 0.0F, 0.0F), Vector3::one));
    // Counting this disabled renderer would pull the minimum x down to -50.5.
    off->SetEnabled(false);

    const Engine::Bounds bounds = TransformExtensions::GetBounds(root);
    EXPECT_EQ(bounds.Min(), Vector3(4.5F, -0.5F, -0.5F));
    EXPECT_EQ(bounds.Max(), Vector3(10.5F, 0.5F, 0.5F));
    // The deep renderer is itself enabled but now sits under an inactive parent, so only A's box
    // remains and the maximum x drops to 5.5.
    b->SceneObject()->SetActive(false);
    EXPECT_EQ(TransformExtensions::GetBounds(root).Max(), Vector3(5.5F, 0.5F, 0.5F));
}

TEST_F(SceneHelpersTest, FromToRectTransformCentresOneRectOverAnother) {
    Engine::UIRect* canvas = Engine::UIRect::Create("Canvas");
    canvas->SceneObject()->AddComponent<Engine::Canvas>();
    Engine::UIRect* from = Engine::UIRect::Create("From", canvas);
    // The two rectangles differ in pivot, size and parent on purpose. With the pivot in the lower
    // left corner, the centre of this one lies 20 right of and 10 above it, so matching pivots
    // alone would not line them up.
    from->SetPivot(Vector2(0.0F, 0.0F));
    from->SetSizeDelta(Vector2(40.0F, 20.0F));
    from->SetAnchoredPosition(Vector2(300.0F, -200.0F));
    Engine::UIRect* panel = Engine::UIRect::Create("Panel", canvas);
    panel->SetAnchoredPosition(Vector2(-500.0F, 100.0F));
    Engine::UIRect* to = Engine::UIRect::Create("To", panel);
    to->SetPivot(Vector2(1.0F, 1.0F));

    // The result is an anchored position for the second rectangle within its own parent, so it can
    // be assigned directly.
    to->SetAnchoredPosition(TransformExtensions::FromToRectTransform(from, to));

    const auto fromCorners = from->GetWorldCorners();
    const auto toCorners = to->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre of the rectangle.
    EXPECT_NEAR((fromCorners[0].x + fromCorners[2].x) / 2, (toCorners[0].x + toCorners[2].x) / 2, 1e-3F);
    EXPECT_NEAR((fromCorners[0].y + fromCorners[2].y) / 2, (toCorners[0].y + toCorners[2].y) / 2, 1e-3F);
}

TEST_F(SceneHelpersTest, ScreenSpaceRectMeasuresFromTheTop) {
    Engine::UIRect* rect = Engine::UIRect::Create("Rect");
    rect->SetSizeDelta(Vector2(30.0F, 10.0F));
    // The reported size includes the scale: 30 x 2 is 60 and 10 x 3 is 30.
    rect->SetLocalScale(Vector3(2.0F, 3.0F, 1.0F));
    rect->SetPosition(Vector3(100.0F, 200.0F, 0.0F));
    // Without a UI parent the anchored position equals the position.
    EXPECT_EQ(UIRectExtensions::GetScreenSpaceRect(rect), Engine::Rect(200.0F, 680.0F, 60.0F, 30.0F));
    EXPECT_THROW(UIRectExtensions::GetScreenSpaceRect(nullptr), System::NullReferenceException);
}

TEST(LayerUtilsTest, LayerMaskToLayer) {
    using Quarrowe::Common::Utils::LayerUtils;
    struct Case {
        int mask, layer;
    };
    // The highest set bit decides: 256 is bit 8, and bits 3 and 5 together give 5. An empty mask
    // gives 0, the same as a mask for layer 0, and so does bit 31 alone, which makes the int
    // negative.
    for (const Case& c : {Case{256, 8}, Case{0, 0}, Case{1, 0}, Case{(1 << 3) | (1 << 5), 5},
                          Case{static_cast<int>(0x80000000U), 0}, Case{0x40000000, 30}}) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(LayerUtils::LayerMaskToLayer(c.mask), c.layer);
    }
}

TEST_F(SceneHelpersTest, SetAreaWalkableTogglesOnlyTheNamedBit) {
    using Quarrowe::Common::Utils::NavMeshUtils;
    auto* agent = root->SceneObject()->AddComponent<Engine::NavMeshAgent>();
    // Bit 0 belongs to "Walkable" and bit 2 to "Jump", as the masks below show.
    agent->SetAreaMask(0b001);
    NavMeshUtils::SetAreaWalkable(agent, "Jump", true);
    EXPECT_EQ(agent->AreaMask(), 0b101);
    // Repeating the call must leave the bit set; flipping it would clear it here.
    NavMeshUtils::SetAreaWalkable(agent, "Jump", true);
    EXPECT_EQ(agent->AreaMask(), 0b101);
    NavMeshUtils::SetAreaWalkable(agent, "Walkable", false);
    EXPECT_EQ(agent->AreaMask(), 0b100);
    // An unknown area is index -1, so bit 31.
    NavMeshUtils::SetAreaWalkable(agent, "Nowhere", true);
    // Compared as unsigned because bit 31 makes the int negative. The 4 is the "Jump" bit, still
    // set from before.
    EXPECT_EQ(static_cast<unsigned>(agent->AreaMask()), 0x80000004U);
    EXPECT_THROW(NavMeshUtils::SetAreaWalkable(nullptr, "Jump", true), System::NullReferenceException);
}

TEST_F(SceneHelpersTest, AlignUpKeepsOnlyTheYaw) {
    // Pitch 30 and roll 10 must vanish, while the yaw of 45 must survive.
    a->SetEulerAngles(Vector3(30.0F, 45.0F, 10.0F));
    a->SceneObject()->AddComponent<Quarrowe::Common::Utils::AlignUp>();
    RunFrame();
    const Vector3 euler = a->EulerAngles();
    EXPECT_NEAR(euler.x, 0.0F, 1e-3F);
    EXPECT_NEAR(euler.y, 45.0F, 1e-3F);
    EXPECT_NEAR(euler.z, 0.0F, 1e-3F);
}

} // namespace
} // namespace UtilsTests
