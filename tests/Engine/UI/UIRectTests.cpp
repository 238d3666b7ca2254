/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rect's local box and
 * world placement, and how screen points map onto it through a canvas. Typical cases give a parent
 * a known size, set a child's fields and compare the result with hand-worked numbers. Later ones
 * root the tree in a canvas made by the fixture, whose render mode, camera and scaler then decide
 * the root's size and place. A new rect is 100 x 100 with anchors and pivot at the centre, so
 * offsets count from the parent's centre until a test moves them.
 */
#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Canvas;
using Engine::UIRect;
using Engine::UIRectUtility;
using Engine::Vector2;
using Engine::Vector3;

// An absolute margin, in canvas units or pixels. The camera test passes a wider one because its
// values go through a projection and back.
constexpr float Tolerance = 1e-3F;

// The axis name is streamed into each check, so a failure says which component is off.
void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class UIRectTest : public TestSupport::EngineTest {
protected:
    // An overlay canvas over the default 1920 x 1080 screen.
    UIRect* MakeCanvas(Engine::RenderMode mode = Engine::RenderMode::ScreenSpaceOverlay) {
        // The canvas needs a UI rect on its own object, so the root comes from UIRect::Create and
        // not from a plain scene object.
        UIRect* root = UIRect::Create("Canvas");
        Canvas* canvas = root->SceneObject()->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        return root;
    }
};

TEST_F(UIRectTest, AUIObjectsTransformIsItsUIRect) {
    UIRect* rect = UIRect::Create("Panel");
    // Pointers are compared on purpose: the UI rect is the object's one transform, not a second
    // component beside it.
    EXPECT_EQ(rect->SceneObject()->Transform(), rect);
    EXPECT_EQ(rect->SceneObject()->GetComponent<Engine::Transform>(), rect);
    EXPECT_EQ(rect->ToString(), "Panel (UIRect)");
    ExpectNear(rect->SizeDelta(), Vector2(100.0F, 100.0F));
    ExpectNear(rect->AnchoredPosition(), Vector2::zero);
}

// Every new UI object is on the layer named "UI", however it is made; a plain object is not, and a
// copy keeps the layer of what it copies.
TEST_F(UIRectTest, ANewUIObjectIsOnTheUILayerAndACopyKeepsItsLayer) {
    const int ui = Engine::LayerMask::NameToLayer("UI");
    ASSERT_EQ(ui, 5);
    UIRect* root = UIRect::Create("Root");
    UIRect* child = UIRect::Create("Child", Engine::Ref<Engine::Transform>(root));
    UIRect* prototype = UIRect::CreatePrototype("Item");
    for (UIRect* rect : {root, child, prototype}) EXPECT_EQ(rect->SceneObject()->Layer(), ui) << rect->Name();
    EXPECT_EQ(Engine::SceneObject::Create("World")->Layer(), 0);

    // The prototype is moved off the UI layer first. Otherwise a copy that kept its source's layer
    // could not be told from one put on the UI layer at creation.
    prototype->SceneObject()->SetLayer(0);
    EXPECT_EQ(Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(root))->SceneObject()->Layer(), 0);
    EXPECT_EQ(Engine::Instantiate(child, Engine::Ref<Engine::Transform>(root))->SceneObject()->Layer(), ui);
}

TEST_F(UIRectTest, TheRectFollowsAnchorsPivotAndSizeDelta) {
    UIRect* parent = UIRect::Create("Parent");
    parent->SetSizeDelta(Vector2(400.0F, 200.0F));
    UIRect* child = UIRect::Create("Child", parent);
    child->SetAnchorMin(Vector2(0.0F, 0.0F));
    child->SetAnchorMax(Vector2(1.0F, 0.5F));
    child->SetPivot(Vector2(0.0F, 1.0F));
    child->SetSizeDelta(Vector2(-20.0F, 10.0F));

    // The size is the anchor span plus the size delta: 400 x 1 - 20 = 380 wide and 200 x 0.5 + 10
    // = 110 high. The rect is relative to the pivot, which is the top-left corner here, so it
    // starts at x 0 and reaches down to y -110.
    const Engine::Rect r = child->Rect();
    EXPECT_FLOAT_EQ(r.width, 380.0F);
    EXPECT_FLOAT_EQ(r.height, 110.0F);
    EXPECT_FLOAT_EQ(r.x, 0.0F);
    EXPECT_FLOAT_EQ(r.y, -110.0F);
    // The pivot sits at the anchors' point at the pivot's fractions: (-200, 0) in the parent.
    ExpectNear(child->LocalPosition(), Vector3(-200.0F, 0.0F, 0.0F));
}

TEST_F(UIRectTest, AChildKeepsItsAnchoredPositionWhenTheParentResizes) {
    UIRect* parent = UIRect::Create("Parent");
    parent->SetSizeDelta(Vector2(400.0F, 200.0F));
    UIRect* child = UIRect::Create("Child", parent);
    child->SetAnchorMin(Vector2(1.0F, 1.0F));
    child->SetAnchorMax(Vector2(1.0F, 1.0F));
    child->SetAnchoredPosition(Vector2(-10.0F, -10.0F));
    UIRect* grandchild = UIRect::Create("Grandchild", child);
    grandchild->SetAnchorMin(Vector2::zero);
    grandchild->SetAnchorMax(Vector2::zero);
    grandchild->SetAnchoredPosition(Vector2(5.0F, 5.0F));
    const Vector3 before = child->Position();

    // The parent grows by 200 x 100 about its centre, so its top-right corner, where the child is
    // anchored, moves by (100, 50). The child's own size is unchanged, so the grandchild's
    // anchored position holds as well.
    parent->SetSizeDelta(Vector2(600.0F, 300.0F));

    ExpectNear(child->AnchoredPosition(), Vector2(-10.0F, -10.0F));
    ExpectNear(child->Position(), before + Vector3(100.0F, 50.0F, 0.0F));
    ExpectNear(grandchild->AnchoredPosition(), Vector2(5.0F, 5.0F));
}

TEST_F(UIRectTest, OffsetsMoveOneEdgeEach) {
    UIRect* parent = UIRect::Create("Parent");
    parent->SetSizeDelta(Vector2(400.0F, 200.0F));
    UIRect* child = UIRect::Create("Child", parent);
    child->SetAnchorMin(Vector2::zero);
    child->SetAnchorMax(Vector2::one);
    child->SetSizeDelta(Vector2::zero);

    // With a zero size delta the child fills its parent, from (-200, -100) to (200, 100). The
    // minimum offset moves the lower left corner to (-190, -80), the maximum offset the upper
    // right one to (170, 60). Both are read back after both are set, which shows that the second
    // call leaves the first edge alone.
    child->SetOffsetMin(Vector2(10.0F, 20.0F));
    child->SetOffsetMax(Vector2(-30.0F, -40.0F));

    ExpectNear(child->OffsetMin(), Vector2(10.0F, 20.0F));
    ExpectNear(child->OffsetMax(), Vector2(-30.0F, -40.0F));
    const auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], Vector3(-190.0F, -80.0F, 0.0F));
    ExpectNear(corners[2], Vector3(170.0F, 60.0F, 0.0F));
}

TEST_F(UIRectTest, SetSizeWithCurrentAnchorsGivesThatSize) {
    UIRect* parent = UIRect::Create("Parent");
    parent->SetSizeDelta(Vector2(400.0F, 200.0F));
    UIRect* child = UIRect::Create("Child", parent);
    child->SetAnchorMin(Vector2(0.25F, 0.0F));
    child->SetAnchorMax(Vector2(0.75F, 1.0F));

    // Half the parent's width is 200, so a width of 50 needs a size delta of -150. The full height
    // is 200, so 300 needs 100. The anchors stay as they are.
    child->SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, 50.0F);
    child->SetSizeWithCurrentAnchors(UIRect::Axis::Vertical, 300.0F);

    EXPECT_FLOAT_EQ(child->Rect().width, 50.0F);
    EXPECT_FLOAT_EQ(child->Rect().height, 300.0F);
    ExpectNear(child->SizeDelta(), Vector2(-150.0F, 100.0F));
}

TEST_F(UIRectTest, CornersAreBottomLeftTopLeftTopRightBottomRight) {
    UIRect* rect = UIRect::Create("Rect");
    rect->SetSizeDelta(Vector2(20.0F, 10.0F));
    rect->SetPivot(Vector2::zero);
    rect->SetLocalScale(Vector3(2.0F, 2.0F, 1.0F));
    rect->SetPosition(Vector3(100.0F, 50.0F, 0.0F));

    // Local corners leave the scale out: the top is at 10. World corners include it, so 20 x 10 at
    // scale 2 covers 40 x 20 from (100, 50), with the top right at (140, 70).
    const auto local = rect->GetLocalCorners();
    ExpectNear(local[1], Vector3(0.0F, 10.0F, 0.0F));
    const auto world = rect->GetWorldCorners();
    ExpectNear(world[0], Vector3(100.0F, 50.0F, 0.0F));
    ExpectNear(world[1], Vector3(100.0F, 70.0F, 0.0F));
    ExpectNear(world[2], Vector3(140.0F, 70.0F, 0.0F));
    ExpectNear(world[3], Vector3(140.0F, 50.0F, 0.0F));
}

TEST_F(UIRectTest, ACopyUnderAnotherParentKeepsItsAnchoredPosition) {
    UIRect* prototype = UIRect::CreatePrototype("Item");
    prototype->SetAnchorMin(Vector2(0.0F, 1.0F));
    prototype->SetAnchorMax(Vector2(0.0F, 1.0F));
    prototype->SetAnchoredPosition(Vector2(15.0F, -25.0F));
    UIRect* content = UIRect::Create("Content");
    content->SetSizeDelta(Vector2(500.0F, 500.0F));

    UIRect* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(content));

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), content);
    ExpectNear(copy->AnchoredPosition(), Vector2(15.0F, -25.0F));
    // The content's top-left corner is (-250, 250) from its centre, and the anchored position (15,
    // -25) is added to that.
    ExpectNear(copy->LocalPosition(), Vector3(-235.0F, 225.0F, 0.0F));
}

TEST_F(UIRectTest, ReparentingKeepsTheWorldPositionByDefault) {
    UIRect* a = UIRect::Create("A");
    a->SetSizeDelta(Vector2(200.0F, 200.0F));
    UIRect* b = UIRect::Create("B");
    b->SetPosition(Vector3(300.0F, 0.0F, 0.0F));
    UIRect* child = UIRect::Create("Child", a);
    child->SetAnchoredPosition(Vector2(10.0F, 10.0F));
    const Vector3 world = child->Position();

    child->SetParent(b);
    ExpectNear(child->Position(), world);

    // Passing false gives up the world position. The anchors and the parent's pivot are both
    // central, so the anchored and the local position must then be the same pair of numbers.
    child->SetParent(a, false);
    ExpectNear(child->AnchoredPosition(), Vector2(child->LocalPosition().x, child->LocalPosition().y));
}

TEST_F(UIRectTest, ChangesMarkTheRectAndItsParentDirty) {
    UIRect* parent = UIRect::Create("Parent");
    UIRect* child = UIRect::Create("Child", parent);
    // Cleared first, so that the flags checked below come only from the changes made here.
    parent->ClearDirty();
    child->ClearDirty();

    // A new size marks the child alone. The parent is marked only when the child leaves it.
    child->SetSizeDelta(Vector2(1.0F, 1.0F));
    EXPECT_TRUE(child->IsDirty());
    EXPECT_FALSE(parent->IsDirty());

    child->SetParent(nullptr);
    EXPECT_TRUE(parent->IsDirty());
}

TEST_F(UIRectTest, UnderAPlainTransformTheParentRectIsEmpty) {
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    UIRect* child = UIRect::Create("Child", plain->Transform());
    // A plain transform has no rect to anchor to, so the parent counts as having no size and there
    // is no parent rect to return.
    EXPECT_EQ(child->ParentRect(), nullptr);
    ExpectNear(child->ParentSize(), Vector2::zero);
}

TEST_F(UIRectTest, AnOverlayCanvasCoversTheScreenInPixels) {
    UIRect* root = MakeCanvas();
    const auto corners = root->GetWorldCorners();
    ExpectNear(corners[0], Vector3(0.0F, 0.0F, 0.0F));
    ExpectNear(corners[2], Vector3(1920.0F, 1080.0F, 0.0F));

    UIRect* button = UIRect::Create("Button", root);
    // Anchored to the bottom-left corner, which lies at the world origin, so the anchored position
    // is also the pixel position and survives the change of resolution below.
    button->SetAnchorMin(Vector2::zero);
    button->SetAnchorMax(Vector2::zero);
    button->SetAnchoredPosition(Vector2(200.0F, 100.0F));
    ExpectNear(button->Position(), Vector3(200.0F, 100.0F, 0.0F));

    Engine::Screen::SetResolution(1280, 720);
    ExpectNear(root->GetWorldCorners()[2], Vector3(1280.0F, 720.0F, 0.0F));
    ExpectNear(button->Position(), Vector3(200.0F, 100.0F, 0.0F));
}

TEST_F(UIRectTest, TheScalerSetsCanvasUnitsFromTheReferenceResolution) {
    UIRect* root = MakeCanvas();
    auto* scaler = root->SceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1920.0F, 1080.0F));
    Canvas* canvas = root->SceneObject()->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0F);

    // A match of 0 follows the width ratio, 1 the height ratio. At 3840 x 1080 these are 2 and 1.
    // Halfway gives the square root of 2 x 1, about 1.414, and not the plain average of 1.5, so
    // the blend is geometric.
    struct Case {
        int width, height;
        float match, expected;
    };
    for (const Case& c : {Case{960, 540, 0.0F, 0.5F}, Case{3840, 1080, 0.0F, 2.0F}, Case{3840, 1080, 1.0F, 1.0F},
                          Case{3840, 1080, 0.5F, 1.41421354F}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        scaler->SetMatchWidthOrHeight(c.match);
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5F);
        // The canvas still covers the screen; its size in canvas units is the screen's over the factor.
        ExpectNear(root->GetWorldCorners()[2],
                   Vector3(static_cast<float>(c.width), static_cast<float>(c.height), 0.0F));
        EXPECT_NEAR(root->Rect().width, static_cast<float>(c.width) / c.expected, 1e-2F);
    }
}

TEST_F(UIRectTest, ScreenPointsConvertToLocalPointsOnAnOverlayCanvas) {
    UIRect* root = MakeCanvas();
    UIRect* panel = UIRect::Create("Panel", root);
    panel->SetSizeDelta(Vector2(200.0F, 100.0F));
    panel->SetAnchoredPosition(Vector2(100.0F, 0.0F)); // centre at (1060, 540)

    Vector2 local;
    // The panel's pivot is at (1060, 540) on the screen, which makes (1070, 560) the local point
    // (10, 20). Without a camera, world and screen coordinates are the same on an overlay canvas.
    ASSERT_TRUE(UIRectUtility::ScreenPointToLocalPointInRectangle(*panel, Vector2(1070.0F, 560.0F), nullptr, local));
    ExpectNear(local, Vector2(10.0F, 20.0F));
    EXPECT_TRUE(UIRectUtility::RectangleContainsScreenPoint(*panel, Vector2(961.0F, 491.0F)));
    // The panel spans x 960 to 1160. A point exactly on the right edge counts as outside.
    EXPECT_FALSE(UIRectUtility::RectangleContainsScreenPoint(*panel, Vector2(1160.0F, 540.0F)));
    ExpectNear(UIRectUtility::WorldToScreenPoint(nullptr, panel->Position()), Vector2(1060.0F, 540.0F));
}

TEST_F(UIRectTest, ScreenPointsConvertToLocalPointsOnACameraCanvas) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    // The camera is moved and turned so that a canvas placed for an unrotated camera at the origin
    // would fail the checks.
    eye->Transform()->SetPosition(Vector3(5.0F, 2.0F, -3.0F));
    eye->Transform()->SetRotation(Engine::Quaternion::Euler(0.0F, 30.0F, 0.0F));
    UIRect* root = MakeCanvas(Engine::RenderMode::ScreenSpaceCamera);
    Canvas* canvas = root->SceneObject()->GetComponent<Canvas>();
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(canvas->EventCamera(), camera);

    // The canvas fills the view: its corners project onto the screen's corners.
    const auto corners = root->GetWorldCorners();
    // The third component is the depth in front of the camera. It is 100 at both opposite corners,
    // so the canvas plane faces the camera squarely.
    ExpectNear(camera->WorldToScreenPoint(corners[0]), Vector3(0.0F, 0.0F, 100.0F), 1e-2F);
    ExpectNear(camera->WorldToScreenPoint(corners[2]), Vector3(1920.0F, 1080.0F, 100.0F), 1e-2F);

    UIRect* panel = UIRect::Create("Panel", root);
    panel->SetAnchoredPosition(Vector2(-300.0F, 200.0F));
    const Vector2 screen = UIRectUtility::WorldToScreenPoint(camera, panel->Position());
    // No scaler is present, so one canvas unit is one pixel: from the screen's centre (960, 540),
    // the offset (-300, 200) lands on (660, 740).
    ExpectNear(screen, Vector2(660.0F, 740.0F), 1e-2F);
    Vector2 local;
    ASSERT_TRUE(
        UIRectUtility::ScreenPointToLocalPointInRectangle(*panel, screen + Vector2(7.0F, -4.0F), camera, local));
    ExpectNear(local, Vector2(7.0F, -4.0F), 1e-2F);
}

TEST_F(UIRectTest, APointBehindTheCameraIsNotOnTheRect) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    UIRect* rect = UIRect::Create("Behind");
    rect->SetPosition(Vector3(0.0F, 0.0F, -10.0F));

    // Starts away from zero to show that a failed conversion still writes the output, and that it
    // writes zero.
    Vector2 local(3.0F, 3.0F);
    EXPECT_FALSE(UIRectUtility::ScreenPointToLocalPointInRectangle(*rect, Vector2(960.0F, 540.0F), camera, local));
    ExpectNear(local, Vector2::zero);
}

TEST_F(UIRectTest, ACanvasWithoutAUIRectIsLoggedAndNotPlaced) {
    // The capture has to exist before the canvas is added, because the message is logged while the
    // component is being added.
    TestSupport::LogCapture log;
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    plain->AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains("needs a UI rect"));
    EXPECT_EQ(plain->Transform()->Position(), Vector3::zero);
}

} // namespace
} // namespace EngineTests
