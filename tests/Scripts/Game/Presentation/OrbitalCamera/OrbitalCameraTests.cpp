// The developer orbit camera over the frame driver: placement, bounds of the vertical angle, the
// short way round and the zoom bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Math/Mathf.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/OrbitalCamera/OrbitalCameraBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::OrbitalCamera::OrbitalCameraBehaviour;

class OrbitalCameraTest : public TestSupport::EngineTest {
protected:
    // The target at the origin, the camera 8 units behind it on -z.
    void SetUp() override {
        EngineTest::SetUp();
        target = Engine::SceneObject::Create("Train")->Transform();
        auto* object = Engine::SceneObject::Create("Orbit camera");
        // Inactive until the target is assigned, so the behaviour does not start without one.
        object->SetActive(false);
        object->AddComponent<Engine::Camera>();
        object->Transform()->SetPosition(Vector3(0.0F, 0.0F, -8.0F));
        orbit = object->AddComponent<OrbitalCameraBehaviour>();
        orbit->_target = Engine::Ref<Engine::Transform>(target);
        object->SetActive(true);
    }
    // At 0.02 s a frame, the 100 frames used below are 2 s, enough for the smoothed rotation to
    // settle on the desired angle.
    void Frames(int count) { RunFrames(count, 0.02); }
    float Distance() const { return (orbit->Transform()->Position() - target->Position()).Magnitude(); }

    Engine::Transform* target = nullptr;
    OrbitalCameraBehaviour* orbit = nullptr;
};

// The camera is placed 8 units away, but the first frame pulls it to the zoom distance of 5 along
// the same direction, from z = -8 to z = -5. Its forward is then +z, towards the origin.
TEST_F(OrbitalCameraTest, StartsWhereItStoodAtTheZoomDistanceLookingAtTheTarget) {
    Frames(1);
    const Vector3 position = orbit->Transform()->Position();
    EXPECT_NEAR(position.x, 0.0F, 1e-3F);
    EXPECT_NEAR(position.y, 0.0F, 1e-3F);
    EXPECT_NEAR(position.z, -5.0F, 1e-3F);
    const Vector3 forward = orbit->Transform()->Forward();
    EXPECT_NEAR(forward.z, 1.0F, 1e-3F);
    EXPECT_EQ(orbit->GetTarget(), target);
}

TEST_F(OrbitalCameraTest, TheVerticalAngleStaysWithinItsBoundsHoweverFarTheDrag) {
    // The second pass starts from the angle the first one ended on, so the drag of +1000 crosses
    // the whole range from 60 to -60.
    for (const float drag : {-1000.0F, 1000.0F}) {
        SCOPED_TRACE(drag);
        for (int i = 0; i < 20; ++i) {
            orbit->RotateCamera(Vector2(0.0F, drag));
            Frames(1);
            // The current rotation is checked after each single frame, so an overshoot on the way
            // to the bound would show, not just a wrong end value.
            EXPECT_GE(orbit->CurrentRotation().x, -60.0F - 1e-3F);
            EXPECT_LE(orbit->CurrentRotation().x, 60.0F + 1e-3F);
        }
        // The sign flips: dragging by a negative amount raises the camera, by a positive one
        // lowers it.
        EXPECT_NEAR(orbit->DesiredVerticalAngle(), drag < 0.0F ? 60.0F : -60.0F, 1e-4F);
        Frames(100);
        EXPECT_NEAR(orbit->CurrentRotation().x, orbit->DesiredVerticalAngle(), 0.1F);
        const float height = orbit->Transform()->Position().y;
        // On a circle of radius 5, an angle of 60 degrees gives a height of 5 * sin(60) = 4.33,
        // and -60 degrees gives -4.33.
        EXPECT_NEAR(height, 5.0F * Engine::Mathf::Sin(orbit->DesiredVerticalAngle() * Engine::Mathf::Deg2Rad), 0.05F);
    }
}

TEST_F(OrbitalCameraTest, DraggingPastHalfATurnTurnsTheShortWay) {
    Frames(1);
    // 180 and -180 are the same direction, so either sign is accepted.
    EXPECT_NEAR(std::abs(orbit->CurrentRotation().y), 180.0F, 1e-2F) << "the camera stands on -z";
    orbit->RotateCamera(Vector2(20.0F, 0.0F));
    // 180 + 20 = 200, which wraps to -160.
    EXPECT_NEAR(orbit->DesiredHorizontalAngle(), -160.0F, 1e-2F);
    Frames(1);
    const float next = orbit->CurrentRotation().y;
    // The short way crosses the wrap and reads between -180 and -160 after one frame; the long way
    // back through 0 would still read as a large positive angle.
    EXPECT_TRUE(next < -150.0F) << "from 180 towards -160 the short way, not back through 0: " << next;
    Frames(100);
    EXPECT_NEAR(orbit->CurrentRotation().y, -160.0F, 0.1F);
}

// A positive amount zooms in. From 5, +100 stops at 1 and -100 stops at 10.
TEST_F(OrbitalCameraTest, TheZoomStaysWithinItsBounds) {
    Frames(1);
    orbit->ZoomCamera(100.0F);
    EXPECT_FLOAT_EQ(orbit->currentZoom, 1.0F);
    // Measured without running a frame, so ZoomCamera has to move the camera itself and not leave
    // that to the next update.
    EXPECT_NEAR(Distance(), 1.0F, 1e-3F);
    orbit->ZoomCamera(-100.0F);
    EXPECT_FLOAT_EQ(orbit->currentZoom, 10.0F);
    EXPECT_NEAR(Distance(), 10.0F, 1e-3F);
}

} // namespace
} // namespace ScriptsTests
