// Virtual cameras driving the main camera through its brain in the frame's camera-brain step, and
// the sphere cast and layer names the world camera's terrain probe uses.
#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Vector3;

// Compares each axis on its own, so a failure names the one that is off. The tolerance absorbs
// float rounding in blended and cast positions.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// The camera and its brain sit on one object tagged as the main camera. The tests add virtual
// cameras around it, run frames and then read what the brain has put on the real camera.
class VirtualCameraTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        object->SetTag(Engine::Camera::MainCameraTag);
        camera = object->AddComponent<Engine::Camera>();
        brain = object->AddComponent<Engine::CameraBrain>();
    }
    // Each virtual camera gets an object of its own, so a test can move it or switch it off
    // without touching the others. The order of the calls matters too: on equal priorities the
    // camera made later wins.
    Engine::VirtualCamera* Make(const char* name, int priority, Vector3 position, float fov = 60.0F) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->Transform()->SetPosition(position);
        auto* virtualCamera = object->AddComponent<Engine::VirtualCamera>();
        virtualCamera->SetPriority(priority);
        virtualCamera->SetFieldOfView(fov);
        return virtualCamera;
    }
    // Reads the real camera's transform, not a virtual one's, so it shows what the brain has
    // applied in the last frame.
    Vector3 Shown() const { return camera->Transform()->Position(); }

    Engine::Camera* camera = nullptr;
    Engine::CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheHighestPriorityDrivesTheMainCameraAfterTheFrame) {
    auto* low = Make("low", 5, Vector3(1, 0, 0));
    // Position, rotation and field of view all differ from the other camera's, so the checks below
    // show that the brain carries over each of the three.
    auto* high = Make("high", 10, Vector3(2, 0, 0), 40.0F);
    high->Transform()->SetRotation(Engine::Quaternion::Euler(30.0F, 0.0F, 0.0F));
    RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());
    ExpectNear(Shown(), Vector3(2, 0, 0));
    EXPECT_NEAR(camera->Transform()->EulerAngles().x, 30.0F, 1e-3F);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0F);
    // The camera follows its virtual camera while it moves.
    high->Transform()->SetPosition(Vector3(3, 0, 0));
    // The new position reaches the real camera only when the brain runs again, hence another frame
    // before the check.
    RunFrame();
    ExpectNear(Shown(), Vector3(3, 0, 0));
}

TEST_F(VirtualCameraTest, OnEqualPrioritiesTheOneEnabledLastWins) {
    auto* first = Make("first", 10, Vector3(1, 0, 0));
    auto* second = Make("second", 10, Vector3(2, 0, 0));
    RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    // Switching the first camera off and on with no frame in between is enough to make it the one
    // enabled last, and so it takes over from the second.
    first->SceneObject()->SetActive(false);
    first->SceneObject()->SetActive(true);
    RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
}

TEST_F(VirtualCameraTest, AnEaseInOutBlendRunsOverTheBlendTimeWithOnlyTheIncomingCameraLive) {
    brain->SetDefaultBlend({Engine::CameraBlendStyle::EaseInOut, 1.0F});
    auto* base = Make("base", 1, Vector3(0, 0, 0));
    // This frame makes the base camera live, so that the blend has a view to start from when the
    // preset appears.
    RunFrame();
    auto* preset = Make("preset", 10, Vector3(10, 0, 0));
    // Frames of 0.25 s: a frame's delta time is capped at a third of a second.
    RunFrames(2, 0.25);
    EXPECT_TRUE(brain->IsBlending());
    // The incoming camera counts as live from the start of the blend, not from its end; code that
    // asks IsLive must not take it to mean that the view has arrived.
    EXPECT_TRUE(preset->IsLive());
    EXPECT_FALSE(base->IsLive());
    // Half the time, half the way: the ease in-out is symmetric.
    ExpectNear(Shown(), Vector3(5, 0, 0));
    // Four frames of 0.25 s make up the full blend time of 1 s, so the blend is over and the
    // camera stands exactly on the preset.
    RunFrames(2, 0.25);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Shown(), Vector3(10, 0, 0));
    // Switching the preset off blends back.
    preset->SceneObject()->SetActive(false);
    // A quarter of the blend time has passed, so the camera has left x = 10 but has not yet
    // covered half the way back to 0.
    RunFrame(0.25);
    EXPECT_TRUE(base->IsLive());
    EXPECT_GT(Shown().x, 5.0F);
    EXPECT_LT(Shown().x, 10.0F);
}

TEST_F(VirtualCameraTest, ACutBlendAndTheFirstCameraJumpAtOnce) {
    // The style decides here: with a cut, the time of 1 s has no effect and the change is complete
    // within one frame.
    brain->SetDefaultBlend({Engine::CameraBlendStyle::Cut, 1.0F});
    Make("base", 1, Vector3(0, 0, 0));
    RunFrame();
    ExpectNear(Shown(), Vector3(0, 0, 0));
    Make("preset", 10, Vector3(10, 0, 0));
    RunFrame();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Shown(), Vector3(10, 0, 0));
}

TEST_F(VirtualCameraTest, WithoutCandidatesTheCameraStaysWhereItWas) {
    auto* only = Make("only", 10, Vector3(4, 0, 0));
    RunFrame();
    // Only the component is switched off here, not its object. That is enough to take it out of
    // the choice, and the brain then leaves the real camera at its last place instead of resetting
    // it.
    only->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(only->IsLive());
    ExpectNear(Shown(), Vector3(4, 0, 0));
}

class SphereCastTest : public TestSupport::EngineTest {};

TEST_F(SphereCastTest, ASphereMovedDownTouchesTheTopOfABoxOnTheNamedLayer) {
    // Layers are looked up by name or by number. An unknown name gives -1, which must be checked
    // before it is used in a shift such as 1 << layer, and setting a name for number 32 throws.
    Engine::LayerMask::SetLayerName(8, "Terrain");
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Terrain"), 8);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Engine::LayerMask::LayerToName(8), "Terrain");
    EXPECT_THROW(Engine::LayerMask::SetLayerName(32, "x"), System::ArgumentOutOfRangeException);

    Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
    ground->SetLayer(8);
    auto* box = ground->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(100, 4, 100));  // top at y = 2
    Engine::RaycastHit hit;
    // The box is centred on its object and spans y from -2 to 2. The sphere's lowest point starts
    // at 995 and meets the top after 993 units, within the allowed 1000.
    ASSERT_TRUE(Engine::Physics::SphereCast(Vector3(3, 1000, 4), 5.0F, Vector3::down, hit, 1000.0F, 1 << 8));
    ExpectNear(hit.point, Vector3(3, 2, 4));
    // The sphere's centre stops one radius above the surface.
    EXPECT_NEAR(hit.distance, 1000.0F - 2.0F - 5.0F, 1e-3F);
    EXPECT_EQ(hit.collider, box);
    // Other layers, a cast too short, and a sphere that starts inside the box hit nothing.
    EXPECT_FALSE(Engine::Physics::SphereCast(Vector3(3, 1000, 4), 5.0F, Vector3::down, hit, 1000.0F, 1 << 9));
    // 900 units are 93 short of the 993 the sphere needs to touch the box.
    EXPECT_FALSE(Engine::Physics::SphereCast(Vector3(3, 1000, 4), 5.0F, Vector3::down, hit, 900.0F, 1 << 8));
    EXPECT_FALSE(Engine::Physics::SphereCast(Vector3(3, 0, 4), 5.0F, Vector3::down, hit, 1000.0F, 1 << 8));
}

} // namespace
} // namespace EngineTests
