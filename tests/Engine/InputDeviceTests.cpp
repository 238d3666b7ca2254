/*
 * Scripts input and casts rays at boxes, then checks the answers. Mouse buttons, touches and the
 * wheel are queued by their setters and show from the next frame, so those tests alternate between
 * a setter, RunFrame and a query. The physics tests play no frames and query the colliders
 * straight after placing them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

class InputDeviceTest : public TestSupport::EngineTest {};

// A scripted change is seen from the next frame on; a press holds the button until the frame of
// its release.
TEST_F(InputDeviceTest, ButtonsGoDownAndUpInTheNextFrameAndAreHeldBetween) {
    RunFrame();
    Input::PressMouseButton(0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    struct Expect {
        bool down, held, up;
    };
    std::vector<Expect> seen;
    // Samples the three queries together, so each entry describes one frame.
    auto record = [&] {
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
    };
    RunFrame();
    record();
    RunFrame();
    record();
    Input::ReleaseMouseButton(0);
    RunFrame();
    record();
    RunFrame();
    record();
    // One row per frame, with the columns down, held and up. In the third row held and up are both
    // true, because the button still counts as held in the frame of its release.
    const bool expected[4][3] = {{true, true, false}, {false, true, false}, {false, true, true}, {false, false, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].down, expected[i][0]);
        EXPECT_EQ(seen[i].held, expected[i][1]);
        EXPECT_EQ(seen[i].up, expected[i][2]);
    }
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A button that was never pressed, even one with a high number, reads as false and does not
    // throw.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(InputDeviceTest, TouchesAndTheWheelLastOneFrame) {
    Input::SetTouches({Engine::Touch{4, {10, 20}}, Engine::Touch{5, {30, 40}}});
    Input::SetMouseScrollDelta({0, 2});
    EXPECT_EQ(Input::TouchCount(), 0);
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // GetTouch takes a position in the list, not a finger id: position 1 holds finger 5. Valid
    // positions run from 0 to TouchCount - 1, so with two touches position 2 throws, and with none
    // even 0 does.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
    EXPECT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    EXPECT_THROW(Input::GetTouch(2), System::ArgumentOutOfRangeException);
    RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2::zero);
    EXPECT_THROW(Input::GetTouch(0), System::ArgumentOutOfRangeException);
}

TEST_F(InputDeviceTest, HeldKeysAndThePointerStayUntilChanged) {
    Input::SetKeyHeld(Engine::KeyCode::LeftShift, true);
    Input::SetMousePosition({12, 34});
    RunFrames(3);
    EXPECT_TRUE(Input::GetKey(Engine::KeyCode::LeftShift));
    EXPECT_EQ(Input::MousePosition(), Vector3(12, 34, 0));
    Input::SetKeyHeld(Engine::KeyCode::LeftShift, false);
    // No frame is played after the change, so a held key is released at once, unlike a mouse
    // button.
    EXPECT_FALSE(Input::GetKey(Engine::KeyCode::LeftShift));
}

class PhysicsTest : public TestSupport::EngineTest {
protected:
    // The collider has a side of 1 before scaling, so its faces lie half the scale away from the
    // position.
    Engine::BoxCollider* Box(Vector3 at, Vector3 scale = {1, 1, 1}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Box");
        object->Transform()->SetPosition(at);
        object->Transform()->SetLocalScale(scale);
        return object->AddComponent<Engine::BoxCollider>();
    }
};

TEST_F(PhysicsTest, RaysHitBoxesInTheirTransformsSpace) {
    Engine::BoxCollider* near = Box({0, 0, 5});
    Engine::BoxCollider* far = Box({0, 0, 10}, {4, 4, 4});
    // Nearest to the ray but on layer 2, which a mask of 1 leaves out because that mask has only
    // the bit of layer 0.
    Box({0, 0, 3})->SceneObject()->SetLayer(2);
    Box({5, 0, 5});
    const Engine::Ray ray({0, 0, 0}, {0, 0, 1});

    Engine::RaycastHit hit;
    // The near box's face is at 5 - 0.5 = 4.5. Without the mask, the layer 2 box is hit first, at
    // 3 - 0.5 = 2.5.
    ASSERT_TRUE(Engine::Physics::Raycast(ray, hit, 100.0F, 1));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4.5F);
    EXPECT_TRUE(Engine::Physics::Raycast(ray, hit, 100.0F));
    EXPECT_FLOAT_EQ(hit.distance, 2.5F);

    std::vector<Engine::RaycastHit> buffer(8);
    // Two boxes pass the mask, while the one at x = 5 is off the ray. The far box is scaled by 4,
    // so its face is at 10 - 2 = 8.
    ASSERT_EQ(Engine::Physics::RaycastNonAlloc(ray, buffer, 100.0F, 1), 2);
    EXPECT_EQ(buffer[1].collider, far);
    EXPECT_FLOAT_EQ(buffer[1].distance, 8.0F);
    // The length of 4.0 ends before the nearest allowed face at 4.5.
    EXPECT_EQ(Engine::Physics::RaycastNonAlloc(ray, buffer, 4.0F, 1), 0);

    near->SetEnabled(false);
    EXPECT_EQ(Engine::Physics::RaycastNonAlloc(ray, buffer, 100.0F, 1), 1);
    // The span's size limits the number of hits, so an empty span gives 0 although boxes lie on
    // the ray.
    EXPECT_EQ(Engine::Physics::RaycastNonAlloc(ray, std::span<Engine::RaycastHit>(buffer.data(), 0), 100.0F), 0);
}

} // namespace
