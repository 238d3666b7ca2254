// The world camera over the frame driver: its state from its pose, its six controllers fed by the
// real gesture service, the camera events, the moved report, and what it leaves alone while a
// preset has the view.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Physics.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Rendering/Cv3RenderSettings.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "WorldCameraFixture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::Camera::CameraController;
using Game::Presentation::Camera::WorldCameraEvents;

// Starts each test with a settled world camera in its default pose and with the reports of moves
// and ended follows counted from zero.
class WorldCameraTest : public WorldCameraFixture {
protected:
    void SetUp() override {
        WorldCameraFixture::SetUp();
        MakeWorldCamera();
        // One frame lets the camera take its state from its pose before the counters are
        // registered, so that nothing from the start-up is counted.
        Idle();
        Count<WorldCameraEvents::CameraMoved>(moved);
        Count<WorldCameraEvents::CameraStoppedFollowEvent>(stopped);
    }
    Engine::Transform* MakeTarget(Vector3 at) {
        Engine::SceneObject* target = Engine::SceneObject::Create("Target");
        target->Transform()->SetPosition(at);
        return target->Transform();
    }
    // Both are bound by reference to handlers on the event bus and go only after TearDown has
    // disposed of it.
    int moved = 0;
    int stopped = 0;
};

TEST_F(WorldCameraTest, ItsStateComesFromItsPoseAndItsControllersRunInTheFixedOrder) {
    const auto& data = camera->Data();
    ExpectNear(data.PanPosition, Vector3(0, 0, 0));
    // Looking down at 45 degrees from a height of 40, the line of sight meets the ground 40
    // further on, and 40 x the root of 2 is 56.57.
    EXPECT_NEAR(data.ZoomDistance, 56.5685F, 1e-3F);
    EXPECT_NEAR(data.TiltAngle, 45.0F, 1e-3F);
    EXPECT_NEAR(data.RotationAngle, 0.0F, 1e-3F);
    const std::vector<CameraController*>& controllers = camera->Controllers();
    // Asserted, not expected, because the elements are indexed next.
    ASSERT_EQ(controllers.size(), 6U);
    EXPECT_EQ(controllers[0], camera->FollowController());
    EXPECT_EQ(controllers[1], camera->TwoFingersController());
    EXPECT_EQ(controllers[2], camera->PanController());
    EXPECT_FALSE(camera->IsFollowing());
    // The camera stands where the state puts it, and the main camera shows it.
    ExpectNear(camera->Transform()->Position(), Vector3(0, 40, -40));
    ExpectNear(rawCamera->Transform()->Position(), Vector3(0, 40, -40));
    ExpectNear(GroundUnder({960, 540}), Vector3(0, 0, 0), 1e-2F);
}

TEST_F(WorldCameraTest, AJumpMovesTheCameraAndReportsTheMoveOnceAtTheNextDrain) {
    Trigger(std::make_shared<WorldCameraEvents::CameraSetPositionInstantlyEvent>(Vector3(10, 0, 5)));
    // An engine frame alone, without the application's tick, to show the camera already moved and
    // its report still waiting.
    RunFrame();
    EXPECT_EQ(moved, 0);  // queued until the bus drains
    app->TickUpdate();
    EXPECT_EQ(moved, 1);
    ExpectNear(camera->Data().PanPosition, Vector3(10, 0, 5));
    // The camera keeps its place relative to the pan point, 40 up and 40 back, so z is 5 - 40 =
    // -35.
    ExpectNear(camera->Transform()->Position(), Vector3(10, 40, -35));
    Idle(3);
    EXPECT_EQ(moved, 1);  // standing still reports nothing
}

TEST_F(WorldCameraTest, AMoveOfAtMostOneHundredthReportsNothing) {
    // Half a hundredth from the origin, below the threshold.
    Trigger(std::make_shared<WorldCameraEvents::CameraSetPositionInstantlyEvent>(Vector3(0.005F, 0, 0)));
    Idle();
    EXPECT_EQ(moved, 0);
    // At least 0.045 from the last position, which is above the threshold.
    Trigger(std::make_shared<WorldCameraEvents::CameraSetPositionInstantlyEvent>(Vector3(0.05F, 0, 0)));
    Idle();
    EXPECT_EQ(moved, 1);
}

TEST_F(WorldCameraTest, ADragKeepsTheGroundUnderTheFingerAndThenGlidesOut) {
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    Frame({Finger(1, {1100, 500})});
    Frame({Finger(1, {1200, 500})});
    // Taken two moves after the press, once the gesture has been recognised as a drag; the ground
    // under the finger holds only from there on.
    const Vector3 held = GroundUnder({1200, 500});
    Frame({Finger(1, {1300, 500})});
    ExpectNear(GroundUnder({1300, 500}), held, 0.05F);
    Frame({Finger(1, {1400, 500})});
    ExpectNear(GroundUnder({1400, 500}), held, 0.05F);
    // Dragging right moves the view's ground point left.
    EXPECT_LT(camera->Data().PanPosition.x, -1.0F);
    // Lifted while still moving: the drag's last speed is handed on.
    Frame({Finger(1, {1500, 500}, Engine::TouchPhase::Ended)});
    Idle();
    const float releasedAt = camera->Data().PanPosition.x;
    EXPECT_LT(camera->Data().PanPositionSpeed.x, 0.0F);
    // The pan point goes on in the same direction with no finger down, and the 120 frames after
    // that let the speed die out completely.
    Idle(5);
    EXPECT_LT(camera->Data().PanPosition.x, releasedAt);
    Idle(120);
    ExpectNear(camera->Data().PanPositionSpeed, Vector3::zero);
}

TEST_F(WorldCameraTest, APanPointOutsideTheHardBoxIsPutJustInsideWithoutSpeed) {
    Trigger(std::make_shared<WorldCameraEvents::CameraSetPositionInstantlyEvent>(Vector3(100, 0, 0)));
    // A jump is not limited when it is set; the box acts on the pan point during the frame.
    Idle();
    // c = (56.57 - 25) / 55; the box's right edge is 62 - 10c, reached 1.01 times the overshoot.
    const float c = (56.5685F - 25.0F) / 55.0F;
    // The zoom is 0.574 of the way from 25 to 80, so the edge lies at 56.26. The overshoot of
    // 43.74 times 1.01 is 44.18, which puts the point at 55.82, just inside.
    const float edge = 62.0F - 10.0F * c;
    EXPECT_NEAR(camera->Data().PanPosition.x, 100.0F - (100.0F - edge) * 1.01F, 1e-2F);
    EXPECT_LT(camera->Data().PanPosition.x, edge);
    // The soft box then pushes it further in through the speed.
    EXPECT_LT(camera->Data().PanPositionSpeed.x, 0.0F);
}

TEST_F(WorldCameraTest, WithoutASoftBoundaryOnlyTheHardBoxActs) {
    // Set before the jump, so that the frame that corrects the position already has no soft box.
    // The hard box moves the point and leaves no speed behind.
    camera->_panParameters.PanSoftBoundarySize = 0.0F;
    Trigger(std::make_shared<WorldCameraEvents::CameraSetPositionInstantlyEvent>(Vector3(100, 0, 0)));
    Idle();
    ExpectNear(camera->Data().PanPositionSpeed, Vector3::zero);
}

TEST_F(WorldCameraTest, AFollowWithoutLockIsCancelledByTheFirstRecognisedDrag) {
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(
        Engine::Ref<Engine::Transform>(MakeTarget({20, 0, 20}))));
    EXPECT_TRUE(camera->IsFollowing());
    // The follow eases towards the target, so it needs some frames before the pan point has
    // clearly left the origin.
    Idle(30);
    EXPECT_GT(camera->Data().PanPosition.x, 1.0F);
    // A touch alone does not end the follow. It takes the moves after it for the drag to be
    // recognised, and that drag then ends the follow with one report.
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    Frame({Finger(1, {1100, 500})});
    Frame({Finger(1, {1200, 500})});
    EXPECT_FALSE(camera->IsFollowing());
    EXPECT_EQ(stopped, 1);
}

TEST_F(WorldCameraTest, AFollowWithLockPanCannotBeCancelledByADrag) {
    WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = Engine::Ref<Engine::Transform>(MakeTarget({20, 0, 20}));
    // Switches the pan controller off as soon as the event is handled, so the drag below finds
    // nothing that could cancel the follow.
    follow.LockPan = true;
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
    EXPECT_FALSE(camera->PanController()->Active);
    Drag({1000, 500}, {1400, 500});
    EXPECT_TRUE(camera->IsFollowing());
    EXPECT_EQ(stopped, 0);
}

TEST_F(WorldCameraTest, AFollowKeepsAMovingTargetAtTheScreenCentre) {
    // Compared on the screen and not by position, because the follow promises where the target
    // appears.
    Engine::Transform* target = MakeTarget({10, 0, 10});
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    Idle(240);
    Vector3 shown = rawCamera->WorldToScreenPoint(target->Position());
    EXPECT_NEAR(shown.x, 960.0F, 1.0F);
    EXPECT_NEAR(shown.y, 540.0F, 1.0F);
    // The target moves after the camera has caught up, which shows that the follow goes on and
    // does not end on arrival as a focus does.
    target->SetPosition(Vector3(15, 0, 10));
    Idle(240);
    shown = rawCamera->WorldToScreenPoint(target->Position());
    EXPECT_NEAR(shown.x, 960.0F, 1.0F);
    EXPECT_TRUE(camera->IsFollowing());
}

TEST_F(WorldCameraTest, AFocusEndsByItselfOnceThePanPointReachesItsGoal) {
    Trigger(std::make_shared<WorldCameraEvents::CameraFocusEvent>(
        Engine::Ref<Engine::Transform>(MakeTarget({10, 0, 10})), 0.0F, 0.0F, 40.0F));
    EXPECT_TRUE(camera->IsFollowing());
    // The zoom goal is taken over at once, while the distance itself eases towards it over the
    // next frames.
    EXPECT_FLOAT_EQ(camera->Data().ZoomDistanceTarget, 40.0F);
    // Stops at the first frame without a follow; the limit keeps a focus that never arrives from
    // looping for ever.
    for (int i = 0; i < 600 && camera->IsFollowing(); ++i) Idle();
    EXPECT_FALSE(camera->IsFollowing());
    EXPECT_EQ(stopped, 1);
}

TEST_F(WorldCameraTest, AFollowWhoseTargetIsGoneIdlesWithoutEnding) {
    Engine::Transform* target = MakeTarget({20, 0, 20});
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    // Destroyed at the end of this frame: until then it is still followed.
    Engine::Object::Destroy(target->SceneObject());
    Idle();
    // Read after the last frame in which the target existed, so any later movement would come from
    // following nothing.
    const Vector3 pan = camera->Data().PanPosition;
    Idle(30);
    // The follow stays on and reports no end; with its target gone it has no goal to move to.
    EXPECT_TRUE(camera->IsFollowing());
    ExpectNear(camera->Data().PanPosition, pan);
    EXPECT_EQ(stopped, 0);
}

TEST_F(WorldCameraTest, StopEventsEndOnlyTheirOwnFollow) {
    Engine::Transform* target = MakeTarget({10, 0, 10});
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    // Names another target than the one followed, so it is ignored and nothing is reported.
    Trigger(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>(
        Engine::Ref<Engine::Transform>(MakeTarget({0, 0, 0}))));
    EXPECT_TRUE(camera->IsFollowing());
    EXPECT_EQ(stopped, 0);
    Trigger(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    EXPECT_FALSE(camera->IsFollowing());
    EXPECT_EQ(stopped, 1);
    // Not following: no second report.
    Trigger(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>());
    EXPECT_EQ(stopped, 1);
}

TEST_F(WorldCameraTest, LockingHoldsThroughAFocusAndEndsWithAFollowOrItsStop) {
    Trigger(std::make_shared<WorldCameraEvents::CameraLockEvent>());
    EXPECT_FALSE(camera->PanController()->Active);
    EXPECT_FALSE(camera->TwoFingersController()->Active);
    Engine::Transform* target = MakeTarget({10, 0, 10});
    // A focus leaves the lock as it was, unlike the plain follow further down.
    Trigger(std::make_shared<WorldCameraEvents::CameraFocusEvent>(Engine::Ref<Engine::Transform>(target)));
    EXPECT_FALSE(camera->PanController()->Active);
    // Ending the follow gives both controllers back, even though the lock came before the focus
    // and not from it.
    Trigger(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    EXPECT_TRUE(camera->PanController()->Active);
    EXPECT_TRUE(camera->TwoFingersController()->Active);

    Trigger(std::make_shared<WorldCameraEvents::CameraLockEvent>());
    // A new follow sets the controllers by its own flags, and without LockPan that switches
    // panning on again.
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    EXPECT_TRUE(camera->PanController()->Active);
    Trigger(std::make_shared<WorldCameraEvents::CameraLockEvent>());
    Trigger(std::make_shared<WorldCameraEvents::CameraUnLockEvent>());
    EXPECT_TRUE(camera->PanController()->Active);
    EXPECT_TRUE(camera->TwoFingersController()->Active);
}

TEST_F(WorldCameraTest, AFollowWithARotationTurnsTheShortWayAndTurnsBackWhenItStops) {
    WorldCameraEvents::CameraStartFollowEvent follow;
    // The target stands on the pan point, so the rotation is the only thing that has to change.
    follow.FollowObject = Engine::Ref<Engine::Transform>(MakeTarget({0, 0, 0}));
    follow.Rotate = -10.0F;
    Trigger(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
    Idle();
    // 5 % of the way from 0 towards -10.
    EXPECT_NEAR(camera->Data().RotationAngle, -0.5F, 1e-3F);
    // After 200 steps of 5 % less than a thousandth of a degree of the ten is left.
    Idle(200);
    EXPECT_NEAR(camera->Data().RotationAngle, -10.0F, 1e-2F);
    Trigger(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>());
    // The follow gave the camera its angle only for its own time, so the camera goes back to the 0
    // it had before.
    Idle(300);
    EXPECT_NEAR(camera->Data().RotationAngle, 0.0F, 1e-2F);
}

TEST_F(WorldCameraTest, AYawTargetOf350FromTenTurnsThroughZero) {
    camera->Data().RotationAngle = 10.0F;
    // 350 is the same direction as -10, so the way is 20 degrees down and not 340 up; the first
    // frame covers 5 % of it and gives 9.
    camera->TwoFingersController()->SetTargetRotationY(350.0F);
    Idle();
    EXPECT_NEAR(camera->Data().RotationAngle, 10.0F - 20.0F * 0.05F, 1e-3F);
}

TEST_F(WorldCameraTest, ZoomEasesToItsTargetWithinTheLimits) {
    camera->TwoFingersController()->SetZoomDistanceTarget(200.0F);
    Idle();
    // The frame limits the goal itself, so the distance eases towards 80 and never heads for 200.
    EXPECT_FLOAT_EQ(camera->Data().ZoomDistanceTarget, 80.0F);
    Idle(300);
    EXPECT_NEAR(camera->Data().ZoomDistance, 80.0F, 1e-3F);
    camera->TwoFingersController()->SetZoomDistanceTarget(5.0F);
    Idle(300);
    EXPECT_NEAR(camera->Data().ZoomDistance, 25.0F, 1e-3F);
    EXPECT_LT(camera->NormalizedZoom(), 1e-3F);
    // Written straight into the state with no frame after it, so the limits have not acted. The
    // normalized value is not held at 1 and goes beyond it.
    camera->Data().ZoomDistance = 100.0F;
    EXPECT_GT(camera->NormalizedZoom(), 1.0F);
}

TEST_F(WorldCameraTest, ATiltOutsideItsRangeIsClampedInTheSameFrame) {
    // Set directly, as if something had pushed the tilt past its end. One frame brings it exactly
    // to the limit of 70, with no easing.
    camera->Data().TiltAngle = 85.0F;
    Idle();
    EXPECT_FLOAT_EQ(camera->Data().TiltAngle, 70.0F);
    camera->Data().TiltAngle = 5.0F;
    Idle();
    EXPECT_FLOAT_EQ(camera->Data().TiltAngle, 20.0F);
}

TEST_F(WorldCameraTest, WhileAPresetIsLiveNothingMovesAndTheZoomDoesNotEase) {
    Engine::SceneObject* preset = Engine::SceneObject::Create("Preset");
    // Higher than the world camera's priority of 1, so the brain changes to the preset in the next
    // frame.
    preset->AddComponent<Engine::VirtualCamera>()->SetPriority(10);
    Idle();
    EXPECT_FALSE(ownVirtualCamera->IsLive());
    const Vector3 pan = camera->Data().PanPosition;
    // Given while the camera is not live: the goal is kept, but the distance stays where it was
    // until the view comes back.
    camera->Data().ZoomDistanceTarget = 30.0F;
    Drag({1000, 500}, {1400, 500});
    Idle(10);
    ExpectNear(camera->Data().PanPosition, pan);
    EXPECT_NEAR(camera->Data().ZoomDistance, 56.5685F, 1e-3F);
    // When the preset goes, the camera takes up again.
    preset->SetActive(false);
    // The brain first gives the view back, and the zoom then starts on its way to the waiting goal
    // of 30.
    Idle(2);
    EXPECT_LT(camera->Data().ZoomDistance, 56.0F);
}

TEST_F(WorldCameraTest, OverTerrainTheCameraRisesAndTheUpperZoomLimitDrops) {
    Engine::LayerMask::SetLayerName(9, "CameraCollider");
    Engine::SceneObject* hill = Engine::SceneObject::Create("Hill");
    hill->SetLayer(9);
    // The box is centred on the origin, so it reaches 10 above the ground and 250 to each side.
    hill->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(500, 20, 500));  // top at y = 10
    // The fixture's camera read its layer before the name existed, and switching it off leaves the
    // view to the new one.
    camera->SceneObject()->SetActive(false);
    // A new camera reads the layer when it wakes.
    auto* other = MakeWorldCamera({0.0F, 40.0F, -40.0F}, 45.0F, "CameraCollider");
    Idle(2);
    EXPECT_NEAR(other->Data().ColliderOffset, 10.0F, 1e-3F);
    EXPECT_EQ(other->ColliderLayerIndex(), 9);
    // The stored position leaves the terrain out; its height is added only where the camera is
    // placed.
    ExpectNear(other->Transform()->Position(), other->Data().LastCameraPosition() + Vector3(0, 10, 0));
    other->TwoFingersController()->SetZoomDistanceTarget(80.0F);
    Idle(300);
    // 80 was asked for, but over ground 10 high the upper limit is 70.
    EXPECT_NEAR(other->Data().ZoomDistance, 70.0F, 1e-2F);
    // Off the terrain the height is 0.
    EXPECT_FLOAT_EQ(other->CalculatePositionOnCollider(Vector3(1000, 0, 1000)).y, 0.0F);
}

TEST_F(WorldCameraTest, TheShadowDistanceFollowsTheZoomAndIsResetWhenTheCameraGoes) {
    using Game::Presentation::Rendering::Cv3RenderSettings;
    // The farthest zoom, where the shadows reach the far distance of 300 that the fixture gave the
    // camera.
    camera->TwoFingersController()->SetZoomDistanceTarget(80.0F);
    Idle(300);
    EXPECT_FLOAT_EQ(Cv3RenderSettings::ShadowDistance(), 300.0F);
    // Closest zoom, with no distances for the tilt: the close distance.
    camera->TwoFingersController()->SetZoomDistanceTarget(25.0F);
    Idle(300);
    EXPECT_FLOAT_EQ(Cv3RenderSettings::ShadowDistance(), 100.0F);
    // Destroyed while the close distance of 100 is in force, so that the return to 300 can be told
    // from a value left over.
    Engine::Object::Destroy(camera->SceneObject());
    Idle();
    EXPECT_FLOAT_EQ(Cv3RenderSettings::ShadowDistance(), 300.0F);
}

TEST(CameraControllerGeometryTest, TheLineFromTheRectangleCentreLeavesItAtItsBorder) {
    using Game::Presentation::Camera::ScreenRect;
    // The first pair is the centre, so the rectangle reaches from 80 to 120 across and from 90 to
    // 110 up.
    const ScreenRect rect{100.0F, 100.0F, 40.0F, 20.0F};
    struct Case {
        Vector2 point;
        bool leaves;
        Vector2 border;
    } cases[] = {
        {{110, 105}, false, {}},           // inside
        {{200, 100}, true, {120, 100}},    // right
        {{0, 100}, true, {80, 100}},       // left
        {{100, 200}, true, {100, 110}},    // straight up
        {{120, 200}, true, {102, 110}},    // steep: through the top
        {{200, 110}, true, {120, 102}},    // flat: through the side
        {{0, 0}, true, {90, 90}},          // below left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // A value that none of the cases produces, so an untouched result can be recognised for
        // the point inside.
        Vector2 border(-1, -1);
        EXPECT_EQ(CameraController::LineRectIntersection2D(rect, c.point, border), c.leaves);
        if (c.leaves) {
            EXPECT_NEAR(border.x, c.border.x, 1e-3F);
            EXPECT_NEAR(border.y, c.border.y, 1e-3F);
        } else {
            EXPECT_EQ(border, Vector2(-1, -1));
        }
    }
}

TEST_F(WorldCameraTest, ARayAtOrAboveTheHorizonIsBentDownToMeetTheGroundFarAway) {
    const CameraController& follow = *camera->FollowController();
    Vector3 point(7, 7, 7);
    ASSERT_TRUE(follow.GetPlaneIntersectionPoint(Engine::Ray(Vector3(0, 10, 0), Vector3(0, 1, 1)), point));
    EXPECT_NEAR(point.y, 0.0F, 1e-3F);
    // The upward part of the direction is replaced by 0.01 downwards. From a height of 10 that
    // takes 1000 steps, and with 0.7071 along z the ground is met at about 707.
    EXPECT_NEAR(point.z, 10.0F / 0.01F * 0.70711F, 1.0F);
    // Straight up is bent straight down.
    ASSERT_TRUE(follow.GetPlaneIntersectionPoint(Engine::Ray(Vector3(3, 10, 4), Vector3(0, 1, 0)), point));
    // There is no sideways part to keep, so the point lies directly below the start.
    ExpectNear(point, Vector3(3, 0, 4));
    // From below the ground nothing is met, and the given point stays.
    point = Vector3(7, 7, 7);
    // Bent downwards, a ray that starts below the ground only leads further away from it.
    EXPECT_FALSE(follow.GetPlaneIntersectionPoint(Engine::Ray(Vector3(0, -10, 0), Vector3(0, -1, 1)), point));
    ExpectNear(point, Vector3(7, 7, 7));
}

} // namespace
} // namespace ScriptsTests

namespace ScriptsTests {
namespace {

// Uses the running application and its input without making a world camera, so `camera` stays null
// in these tests.
class MouseDragDetectorTest : public WorldCameraFixture {};

TEST_F(MouseDragDetectorTest, APressBecomesADragPastHalfAPercentAndIsRememberedForOneFrame) {
    auto* detector = Engine::SceneObject::Create("Detector")->AddComponent<Game::Presentation::Camera::MouseDragDetector>();
    // The detector needs one frame before it can be found through the presentation context.
    RunFrame();
    EXPECT_EQ(presentation->MouseDragDetector(), detector);
    Engine::Input::SetMousePosition({100, 100});
    Engine::Input::PressMouseButton(0);
    // The press is read in this frame at (100, 100), the point from which the distance is
    // measured.
    RunFrame();
    Engine::Input::SetMousePosition({105, 100});  // 5 / 1920 of the viewport
    RunFrame();
    EXPECT_FALSE(detector->IsDragging());
    // 20 / 1920 is about one percent, past the half; the 5 before were about a quarter of one.
    Engine::Input::SetMousePosition({120, 100});
    RunFrame();
    EXPECT_TRUE(detector->IsDragging());
    EXPECT_TRUE(detector->WasDragging());
    Engine::Input::ReleaseMouseButton(0);
    RunFrame();
    EXPECT_FALSE(detector->IsDragging());
    // In the frame of the release one answer is already false and the other still true, which lets
    // code that runs then tell the end of a drag from a plain click.
    EXPECT_TRUE(detector->WasDragging());
    RunFrame();
    EXPECT_FALSE(detector->WasDragging());
}

} // namespace
} // namespace ScriptsTests
