// A preset rig around its target, and the touch controllers that slide it along a train or walk it
// around one, fed by the scripted input device over the frame driver.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragLookingAroundBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/VirtualCameraBehaviour.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::Camera::VirtualCameraBehaviour;
using Game::Presentation::Camera::VirtualCameraControllerLineDragBehaviour;
using Game::Presentation::Camera::VirtualCameraControllerLineDragData;
using Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundBehaviour;
using Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundData;
using LookingAround = VirtualCameraControllerLineDragLookingAroundBehaviour;

// Moved is the default phase because most steps continue a touch; a test names the phase where a
// finger comes down.
Engine::Touch Finger(int id, Vector2 at, Engine::TouchPhase phase = Engine::TouchPhase::Moved) {
    Engine::Touch touch;
    touch.fingerId = id;
    touch.position = at;
    touch.phase = phase;
    return touch;
}

// Builds the rig by hand as root, spring arm and camera, each the child of the one before. The
// root is the pivot, which carries position, rotation and tilt, and the arm holds the camera back
// by the distance.
class VirtualCameraRigTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Finger positions are in pixels and the pinch is measured against a width of 1920, so the
        // sums in these tests hold only at this resolution.
        Engine::Screen::SetResolution(1920, 1080);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        target = Engine::SceneObject::Create("Train")->Transform();
        target->SetPosition(Vector3(5, 0, 5));
        Engine::SceneObject* root = Engine::SceneObject::Create("Rig");
        Engine::SceneObject* arm = Engine::SceneObject::Create("SpringArm", root->Transform());
        rig = root->AddComponent<VirtualCameraBehaviour>();
        // The arm and the camera are assigned before Init, which works on both: it sets the arm's
        // distance and the camera's priority.
        rig->_cameraSpringArm = Engine::Ref<Engine::Transform>(arm->Transform());
        rig->_virtualCamera = Engine::Ref<Engine::VirtualCamera>(
            Engine::SceneObject::Create("Camera", arm->Transform())->AddComponent<Engine::VirtualCamera>());
        // No offset at the start, so the pivot stands exactly on the target at (5, 0, 5).
        rig->Init(target, *rig, Vector3::zero);
    }
    void TearDown() override {
        // Touches are global engine state and would reach the next test if they stayed.
        Engine::Input::SetTouches({});
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // The list is the full set of fingers on the screen for this frame, so leaving one out lifts
    // it. The application ticks after the engine frame, when the components have already read the
    // touches.
    void Frame(std::vector<Engine::Touch> touches) {
        Engine::Input::SetTouches(std::move(touches));
        RunFrame();
        app->TickUpdate();
    }

    // Declared first, so it is destroyed last and outlives the application.
    Engine::ConsoleCapture quiet;
    // Owns the context below, whose pointer is dead once TearDown has reset this; the target and
    // the rig belong to the scene.
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Engine::Transform* target = nullptr;
    VirtualCameraBehaviour* rig = nullptr;
};

TEST_F(VirtualCameraRigTest, TheRigHoldsItsCameraBehindThePivotAtTheTarget) {
    EXPECT_EQ(rig->GetVirtualCamera()->Priority(), 10);
    EXPECT_EQ(rig->Transform()->Position(), Vector3(5, 0, 5));
    // The default distance is 50, held along the arm's own negative z, so turning or tilting the
    // pivot swings the camera round the target.
    EXPECT_EQ(rig->_cameraSpringArm->LocalPosition(), Vector3(0, 0, -50));
    EXPECT_NEAR(rig->Transform()->EulerAngles().x, 45.0F, 1e-3F);
    // The offset moves the pivot at the next frame.
    rig->SetFocusOffset(Vector3(-3, 1, 0));
    EXPECT_EQ(rig->Transform()->Position(), Vector3(5, 0, 5));
    Frame({});
    EXPECT_EQ(rig->Transform()->Position(), Vector3(2, 1, 5));
    // Without its target the pivot stays.
    Engine::Object::Destroy(target->SceneObject());
    // The target is destroyed at the end of the first of these frames, so the second is the first
    // that runs without it.
    Frame({});
    Frame({});
    EXPECT_EQ(rig->Transform()->Position(), Vector3(2, 1, 5));
}

TEST_F(VirtualCameraRigTest, AddingKeepsTheLimitsAndSettingDoesNot) {
    // 50 + 1000 is held at the upper limit of 250.
    rig->AddDistance(1000.0F);
    EXPECT_FLOAT_EQ(rig->GetDistance(), 250.0F);
    rig->SetDistance(1000.0F);
    EXPECT_FLOAT_EQ(rig->GetDistance(), 1000.0F);
    // The arm follows at once, without a frame, unlike the pivot's offset.
    EXPECT_EQ(rig->_cameraSpringArm->LocalPosition(), Vector3(0, 0, -1000));
    // 45 - 100 = -55 is held at the lower limit of 15.
    rig->AddTilt(-100.0F);
    EXPECT_FLOAT_EQ(rig->GetTilt(), 15.0F);
    // Rotation has no limits and is not wrapped either: 400 stays 400 and does not become 40.
    rig->AddRotation(400.0F);
    EXPECT_FLOAT_EQ(rig->GetRotation(), 400.0F);
    // The angles are read back from the quaternion, where they lie between 0 and 360, so -10 comes
    // out as 350 and -90 as 270. The tilt limits are not applied on this path.
    rig->SetRotationAndTilt(Engine::Quaternion::Euler(-10.0F, -90.0F, 0.0F));
    EXPECT_NEAR(rig->GetTilt(), 350.0F, 1e-2F);
    EXPECT_NEAR(rig->GetRotation(), 270.0F, 1e-2F);
    // A tenth of the present distance of 1000, the same distance over 10 that scales the drags
    // below.
    EXPECT_FLOAT_EQ(rig->GetDistanceMultiplier(), 100.0F);
}

TEST_F(VirtualCameraRigTest, ALineDragSlidesThePivotWithinItsRangeAndGlidesOut) {
    auto* drag = rig->SceneObject()->AddComponent<VirtualCameraControllerLineDragBehaviour>();
    // The two numbers bound the pivot's x offset, here 30 units to one side of the start.
    drag->Init(rig, VirtualCameraControllerLineDragData(-30.0F, 0.0F));
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    EXPECT_FLOAT_EQ(rig->GetFocusOffset().x, 0.0F);  // the frame a touch arrives moves nothing
    Frame({Finger(1, {1100, 500})});
    // 100 points right: -100 x 0.0125 x 50 / 10.
    EXPECT_NEAR(rig->GetFocusOffset().x, -6.25F, 1e-4F);
    Frame({});
    // With the finger gone, the next frame moves by 0.95 of the last step: 5.9375 more, to
    // -12.1875.
    EXPECT_NEAR(rig->GetFocusOffset().x, -6.25F - 6.25F * 0.95F, 1e-4F);
    // Left alone, steps shrinking by 0.95 would add up to 6.25 / 0.05 = 125 units, so it is the
    // range that ends this glide at -30.
    for (int i = 0; i < 200; ++i) Frame({});
    EXPECT_FLOAT_EQ(rig->GetFocusOffset().x, -30.0F);
    // Dragging back beyond the start stops at OffsetMax.
    Frame({Finger(2, {500, 500}, Engine::TouchPhase::Began)});
    // Each 100 points to the left give back 6.25, and ten of them make 62.5, more than the 30
    // there are to cover.
    for (int i = 1; i <= 10; ++i) Frame({Finger(2, {500.0F - 100.0F * i, 500})});
    EXPECT_FLOAT_EQ(rig->GetFocusOffset().x, 0.0F);
}

TEST_F(VirtualCameraRigTest, ALineDragWithoutARangeKeepsThePivotFixed) {
    rig->SetFocusOffset(Vector3(-5, 0, 0));
    auto* drag = rig->SceneObject()->AddComponent<VirtualCameraControllerLineDragBehaviour>();
    // With both bounds at -5 the range is empty. The 500 points dragged below would otherwise move
    // the pivot by 31.25, and the empty frame after them shows that no glide is left over.
    drag->Init(rig, VirtualCameraControllerLineDragData(-5.0F, -5.0F));
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    Frame({Finger(1, {1500, 500})});
    Frame({});
    EXPECT_FLOAT_EQ(rig->GetFocusOffset().x, -5.0F);
}

TEST_F(VirtualCameraRigTest, WalkingPastTheEndOfTheLapWrapsToTheFirstSide) {
    auto* walk = rig->SceneObject()->AddComponent<LookingAround>();
    walk->Init(rig, VirtualCameraControllerLineDragLookingAroundData(-20.0F, 0.0F, 3.99F));
    // A lap runs from progress 0 to 4, and its last quarter turns the view from 180 back to 0. At
    // 3.99 that turn is 0.99 done, which leaves 1.8 degrees.
    EXPECT_NEAR(rig->GetRotation(), 180.0F - 0.99F * 180.0F, 1e-3F);
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    // 6.4 points left: 6.4 x 0.0125 x 50 / 10 = 0.4 of a range of 20, a progress of 0.02.
    Frame({Finger(1, {993.6F, 500})});
    // 3.99 + 0.02 = 4.01, which wraps to 0.01.
    EXPECT_NEAR(walk->Progress(), 0.01F, 1e-4F);
    // Exactly 0, since along the first side the rotation does not change with progress.
    EXPECT_FLOAT_EQ(rig->GetRotation(), 0.0F);
}

TEST_F(VirtualCameraRigTest, ASentProgressIsEasedToAndSnapsWithinTolerance) {
    auto* walk = rig->SceneObject()->AddComponent<LookingAround>();
    walk->Init(rig, VirtualCameraControllerLineDragLookingAroundData(-20.0F, 0.0F, 0.0F));
    presentation->EventAggregator()->Trigger(
        std::make_shared<LookingAround::VCLineDragLookingAroundSetProgressEvent>(2.0F));
    Frame({});
    // One frame covers half a percent of the gap, 0.005 x 2.0.
    EXPECT_NEAR(walk->Progress(), 0.01F, 1e-5F);
    // Counts the frame already run. The limit of 3000 ends the loop even if the target were never
    // reached, and the checks below would then fail.
    int frames = 1;
    while (walk->LerpTargetProgress().has_value() && frames < 3000) {
        Frame({});
        ++frames;
    }
    // Snapped to the target, then moved on by that frame's last step (a few hundred-thousandths).
    EXPECT_NEAR(walk->Progress(), 2.0F, 1e-4F);
    EXPECT_GT(walk->Progress(), 2.0F);
    // The target is dropped on arrival, so later frames no longer pull the progress back to it.
    EXPECT_FALSE(walk->LerpTargetProgress().has_value());
    // Around the far end at progress 2: the other side.
    EXPECT_FLOAT_EQ(rig->GetRotation(), 180.0F);
}

TEST_F(VirtualCameraRigTest, WhileLockedADragDoesNothingButAPinchStillZooms) {
    auto* walk = rig->SceneObject()->AddComponent<LookingAround>();
    walk->Init(rig, VirtualCameraControllerLineDragLookingAroundData(-20.0F, 0.0F, 0.5F));
    presentation->EventAggregator()->Trigger(
        std::make_shared<LookingAround::VCLineDragLookingAroundSetLockEvent>(true));
    // The lock holds as soon as the event is triggered, before any frame.
    EXPECT_TRUE(walk->IsLockControl());
    // The drag below moves 200 points both ways, so it would change the tilt as well as the
    // progress.
    const float tilt = rig->GetTilt();
    Frame({Finger(1, {1000, 500}, Engine::TouchPhase::Began)});
    Frame({Finger(1, {1200, 700})});
    EXPECT_FLOAT_EQ(walk->Progress(), 0.5F);
    EXPECT_FLOAT_EQ(rig->GetTilt(), tilt);
    // Lifts the finger, so that the pinch starts from two new touches and not from the end of the
    // drag.
    Frame({});
    // Two fingers closing by 192 points: (192 / 1920) x 100 = 10, on the 1920 reference.
    rig->SetDistance(100.0F);
    Frame({Finger(1, {800, 500}, Engine::TouchPhase::Began), Finger(2, {1200, 500}, Engine::TouchPhase::Began)});
    // The gap goes from 400 to 208 points. Fingers coming together move the camera away, so the 10
    // is added to 100.
    Frame({Finger(1, {896, 500}), Finger(2, {1104, 500})});
    EXPECT_NEAR(rig->GetDistance(), 110.0F, 1e-3F);
    // Fingers still, the distance holds.
    Frame({Finger(1, {896, 500}), Finger(2, {1104, 500})});
    EXPECT_NEAR(rig->GetDistance(), 110.0F, 1e-3F);
}

} // namespace
} // namespace ScriptsTests
