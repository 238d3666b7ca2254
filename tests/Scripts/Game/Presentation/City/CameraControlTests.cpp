// The stand-alone camera control: drags on the canvas pan the ground under the pointer at most
// _panSpeed a second, rays that miss the ground pan nothing, a touch device pans only with the
// finger that began, Q/E and Z/C move and turn the camera, and without a canvas nothing happens.
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/City/GridInput/CameraControl.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::City::GridInput::CameraControl;

// Drives a camera with simulated pointer, touch and key input and compares its transform before
// and after. Down and Drag send their events to the canvas object, so a test calls AddCanvas first
// and then runs a frame, in which the control attaches its triggers to the canvas. The frame
// length given to RunFrame also limits how far a drag may pan and scales key movement. World
// points depend on the current camera pose, so a reference point has to be taken before the move
// it is compared with.
class CameraControlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel positions in the tests rest on this size: (500, 250) is the centre of the
        // screen and (1000, 0) a corner.
        Engine::Screen::SetResolution(1000, 500);
        cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        cameraObject->AddComponent<Engine::Camera>();
        // Ten units up, looking straight down.
        cameraObject->Transform()->SetPosition(Engine::Vector3(0.0F, 10.0F, 0.0F));
        cameraObject->Transform()->SetEulerAngles(Engine::Vector3(90.0F, 0.0F, 0.0F));
        control = cameraObject->AddComponent<CameraControl>();
    }
    void AddCanvas() { canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>(); }
    void Down(float x, float y) {
        Engine::PointerEventData data;
        data.position = Engine::Vector2(x, y);
        Engine::ExecutePointerDown(*canvas->SceneObject(), data);
    }
    // Only the position is filled in and no delta, so a pan has to follow from where the pointer
    // was and where it is now.
    void Drag(float x, float y) {
        Engine::PointerEventData data;
        data.position = Engine::Vector2(x, y);
        Engine::ExecuteDrag(*canvas->SceneObject(), data);
    }
    Engine::Vector3 Position() const { return cameraObject->Transform()->Position(); }

    Engine::SceneObject* cameraObject = nullptr;
    CameraControl* control = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(CameraControlTest, TheGroundUnderThePointerFollowsItAndALongDragIsCutToThePanSpeed) {
    AddCanvas();
    RunFrame(0.1);
    auto* trigger = canvas->SceneObject()->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr) << "added to the canvas";
    ASSERT_EQ(trigger->triggers.size(), 3U);
    RunFrame(0.1);
    // A second frame finds the triggers already in place; adding them again would make the control
    // answer each event twice.
    EXPECT_EQ(trigger->triggers.size(), 3U) << "added once";

    const Engine::Vector3 grabbed = control->GetWorldPoint(Engine::Vector3(500.0F, 250.0F, 0.0F));
    Down(500.0F, 250.0F);
    Drag(540.0F, 250.0F);
    EXPECT_LT(Position().x, 0.0F) << "dragging right moves the camera left";
    // After the pan, the ground point grabbed at pixel 500 lies under pixel 540. This drag is
    // short enough to stay below the speed limit.
    EXPECT_NEAR(control->GetWorldPoint(Engine::Vector3(540.0F, 250.0F, 0.0F)).x, grabbed.x, 1e-3F);
    EXPECT_TRUE(control->_didCameraMove);

    // The pan speed allows 100 × 0.1 = 10 units this frame; the drag asks for more.
    const Engine::Vector3 before = Position();
    // The camera has to shift by the old ground point minus the new one. Both are measured before
    // the drag, as the pan changes what lies under each pixel. The assertion below makes sure that
    // the limit really applies.
    const Engine::Vector3 wanted = control->GetWorldPoint(Engine::Vector3(540.0F, 250.0F, 0.0F)) -
                                   control->GetWorldPoint(Engine::Vector3(1000.0F, 0.0F, 0.0F));
    ASSERT_GT(wanted.Magnitude(), 10.0F);
    Drag(1000.0F, 0.0F);
    const Engine::Vector3 moved = Position() - before;
    EXPECT_NEAR(moved.Magnitude(), 10.0F, 1e-3F);
    // Comparing unit vectors shows that the cut shortens the pan without turning it.
    EXPECT_NEAR(Engine::Vector3::Distance(moved.Normalized(), wanted.Normalized()), 0.0F, 1e-3F);
}

TEST_F(CameraControlTest, RaysThatMissTheGroundPanNothing) {
    AddCanvas();
    struct Case {
        const char* name;
        Engine::Vector3 angles;
    };
    // At pitch 0 a ray through the middle height of the screen runs parallel to the ground. At -60
    // the camera looks up, and the ground lies behind the ray.
    for (const Case& c : {Case{"level", {0.0F, 0.0F, 0.0F}}, Case{"upward", {-60.0F, 0.0F, 0.0F}}}) {
        SCOPED_TRACE(c.name);
        cameraObject->Transform()->SetEulerAngles(c.angles);
        RunFrame(0.1);
        const Engine::Vector3 before = Position();
        // A miss is reported as the zero vector and not as a failure, so callers can't tell it
        // from a hit at the origin.
        EXPECT_EQ(control->GetWorldPoint(Engine::Vector3(300.0F, 250.0F, 0.0F)), Engine::Vector3::zero);
        Down(300.0F, 250.0F);
        Drag(700.0F, 250.0F);
        EXPECT_EQ(Position(), before);
    }
}

TEST_F(CameraControlTest, OnATouchDeviceOnlyTheFingerThatBeganPansWhileItMoves) {
    AddCanvas();
    Engine::Input::SetTouchSupported(true);
    RunFrame(0.1);
    // Replaces the touch list with this single touch and runs a frame, so the control sees the
    // phase before the next drag.
    const auto touch = [this](int finger, Engine::TouchPhase phase) {
        Engine::Touch t;
        t.fingerId = finger;
        t.phase = phase;
        Engine::Input::SetTouches({t});
        RunFrame(0.1);
    };
    // This one press serves all four drags. Each goes 20 pixels to the right, so a pan that was
    // let through would show as a negative x.
    Down(500.0F, 250.0F);
    touch(3, Engine::TouchPhase::Began);
    Drag(520.0F, 250.0F);
    EXPECT_EQ(Position().x, 0.0F) << "the touch began: its finger is remembered";
    touch(4, Engine::TouchPhase::Moved);
    Drag(520.0F, 250.0F);
    EXPECT_EQ(Position().x, 0.0F) << "another finger";
    touch(3, Engine::TouchPhase::Stationary);
    Drag(520.0F, 250.0F);
    EXPECT_EQ(Position().x, 0.0F) << "not moving";
    touch(3, Engine::TouchPhase::Moved);
    Drag(520.0F, 250.0F);
    EXPECT_LT(Position().x, 0.0F);
    // Input is static, so the flag is switched back and does not reach later tests.
    Engine::Input::SetTouchSupported(false);
}

TEST_F(CameraControlTest, QAndETogetherCancelAndZTurnsTwentyDegreesASecondAboutItsOwnPosition) {
    AddCanvas();
    // Tilted by 30 degrees, the forward direction has both a level and a downward part, which
    // tells a move along it from a purely level or vertical one.
    cameraObject->Transform()->SetEulerAngles(Engine::Vector3(30.0F, 0.0F, 0.0F));
    Engine::Input::SetKeyHeld(Engine::KeyCode::Q, true);
    RunFrames(10, 0.1);
    const Engine::Vector3 forward = cameraObject->Transform()->Forward();
    // Ten frames of 0.1 s make one second, so Q moves the camera 2.5 units a second along its
    // view.
    EXPECT_NEAR(Engine::Vector3::Distance(Position(), Engine::Vector3(0.0F, 10.0F, 0.0F) + forward * 2.5F), 0.0F, 1e-3F);
    Engine::Input::SetKeyHeld(Engine::KeyCode::E, true);
    const Engine::Vector3 held = Position();
    RunFrames(10, 0.1);
    EXPECT_NEAR(Engine::Vector3::Distance(Position(), held), 0.0F, 1e-4F);
    Engine::Input::SetKeyHeld(Engine::KeyCode::Q, false);
    Engine::Input::SetKeyHeld(Engine::KeyCode::E, false);

    const float heading = cameraObject->Transform()->EulerAngles().y;
    Engine::Input::SetKeyHeld(Engine::KeyCode::Z, true);
    RunFrames(10, 0.1);
    Engine::Input::SetKeyHeld(Engine::KeyCode::Z, false);
    EXPECT_NEAR(cameraObject->Transform()->EulerAngles().y, heading + 20.0F, 1e-2F);
    EXPECT_NEAR(Engine::Vector3::Distance(Position(), held), 0.0F, 1e-4F) << "turned in place";
    Engine::Input::SetKeyHeld(Engine::KeyCode::C, true);
    RunFrames(5, 0.1);
    Engine::Input::SetKeyHeld(Engine::KeyCode::C, false);
    // C turns the other way at the same rate: half a second takes back 10 of the 20 degrees.
    EXPECT_NEAR(cameraObject->Transform()->EulerAngles().y, heading + 10.0F, 1e-2F);
}

TEST_F(CameraControlTest, WithoutACanvasItDoesNothingKeysIncluded) {
    Engine::Input::SetKeyHeld(Engine::KeyCode::Q, true);
    RunFrames(5, 0.1);
    Engine::Input::SetKeyHeld(Engine::KeyCode::Q, false);
    // With a canvas, half a second of Q would move the camera 1.25 units.
    EXPECT_EQ(Position(), Engine::Vector3(0.0F, 10.0F, 0.0F));
    EXPECT_FALSE(control->EventTriggerInitialized());
}

} // namespace
} // namespace ScriptsTests
