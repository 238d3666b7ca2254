/*
 * Checks how a camera converts between world, screen and viewport coordinates, how the main camera
 * is chosen, and how the screen's size and safe area behave. The projection tests build on the
 * default 1920 by 1080 screen, whose centre is (960, 540), so their expected pixels change if that
 * default does. Camera::Main() is queried after each change of tag, enabled flag, active state or
 * lifetime, because its answer must follow the current state.
 */
#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::Vector3;

// Compares axis by axis and labels each one, so a failure names the coordinate. Callers pass a
// wider tolerance where pixel results come from rounded inputs or from a round trip.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraTest : public TestSupport::EngineTest {
protected:
    // Puts every camera on an object of its own, so a test can tag, deactivate or destroy one
    // without touching the others. Order of calls matters, since creation order decides which
    // camera is the main one.
    Camera* MakeCamera(const std::string& tag = "Untagged") {
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldToScreenIsInPixelsFromTheBottomLeftWithDepthAlongForward) {
    Camera* camera = MakeCamera();
    // 60 degrees vertical: at depth 10 the half height is 10 * tan(30) = 5.7735.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0.0F, 0.0F, 10.0F)), Vector3(960.0F, 540.0F, 10.0F));
    // A point at exactly the half height lands on the top edge, y = 1080.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0.0F, 5.773503F, 10.0F)), Vector3(960.0F, 1080.0F, 10.0F), 1e-2F);
    // The half width is the half height times the aspect ratio: 5.7735 * 1920 / 1080 is about
    // 10.264. Its negative lands on the left edge, x = 0.
    const float halfWidth = 5.773503F * 1920.0F / 1080.0F;
    ExpectNear(camera->WorldToScreenPoint(Vector3(-halfWidth, 0.0F, 10.0F)), Vector3(0.0F, 540.0F, 10.0F), 1e-2F);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0.0F, 1.0F, -5.0F)).z, 0.0F);
    // On the camera plane a point has no direction: the centre.
    ExpectNear(camera->WorldToScreenPoint(Vector3(3.0F, 1.0F, 0.0F)), Vector3(960.0F, 540.0F, 0.0F));
}

TEST_F(CameraTest, TheCamerasPlacementCountsButNotItsScale) {
    Camera* camera = MakeCamera();
    Engine::Transform* t = camera->Transform();
    t->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    t->SetRotation(Engine::Quaternion::Euler(0.0F, 90.0F, 0.0F)); // looks along +x
    // If scale took part, the point 10 units ahead would come out at a different depth than 10.
    t->SetLocalScale(Vector3(3.0F, 3.0F, 3.0F));
    ExpectNear(camera->WorldToScreenPoint(Vector3(20.0F, 0.0F, 0.0F)), Vector3(960.0F, 540.0F, 10.0F));
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTrip) {
    Camera* camera = MakeCamera();
    camera->Transform()->SetPosition(Vector3(1.0F, 2.0F, 3.0F));
    camera->Transform()->SetRotation(Engine::Quaternion::Euler(20.0F, -35.0F, 5.0F));
    // The same camera is switched between projections, so both must invert correctly under the
    // same position and rotation.
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->SetOrthographic(orthographic);
        const Vector3 screen(300.0F, 800.0F, 25.0F);
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2F);

        const Engine::Ray ray = camera->ScreenPointToRay(screen);
        // GetPoint takes a distance along the ray, which is not the screen point's depth of 25.
        // Any point on the ray must fall on the same pixel, so x and y are compared and z is left
        // out.
        const Vector3 onRay = ray.GetPoint(40.0F);
        const Vector3 back = camera->WorldToScreenPoint(onRay);
        EXPECT_NEAR(back.x, screen.x, 1e-2F);
        EXPECT_NEAR(back.y, screen.y, 1e-2F);
    }
}

TEST_F(CameraTest, AViewportRectLimitsThePixelRect) {
    Camera* camera = MakeCamera();
    // The rect would reach 0.5 + 0.8 = 1.3 of the width, so it is cut at 1.0. That leaves half of
    // 1920 = 960 pixels across and half of 1080 = 540 up.
    camera->SetViewportRect(Engine::Rect(0.5F, 0.0F, 0.8F, 0.5F)); // clipped at the right edge
    EXPECT_EQ(camera->PixelRect(), Engine::Rect(960.0F, 0.0F, 960.0F, 540.0F));
    EXPECT_EQ(camera->PixelWidth(), 960);
    EXPECT_FLOAT_EQ(camera->Aspect(), 960.0F / 540.0F);
    // Viewport coordinates are relative to the camera's own pixel rect: (1440 - 960) / 960 = 0.5
    // and 270 / 540 = 0.5, with z passed through.
    ExpectNear(camera->ScreenToViewportPoint(Vector3(1440.0F, 270.0F, 4.0F)), Vector3(0.5F, 0.5F, 4.0F));
    // A point straight ahead lands in the middle of the pixel rect, 960 + 480 = 1440, and not in
    // the middle of the screen.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0.0F, 0.0F, 5.0F)), Vector3(1440.0F, 270.0F, 5.0F));

    // With an empty rect there is no size to divide by, and the conversion gives zero instead of
    // infinity or NaN.
    camera->SetViewportRect(Engine::Rect(0.2F, 0.2F, 0.0F, 0.0F));
    ExpectNear(camera->ScreenToViewportPoint(Vector3(100.0F, 100.0F, 0.0F)), Vector3::zero);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera();
    Camera* disabled = MakeCamera(Camera::MainCameraTag);
    disabled->SetEnabled(false);
    Camera* main = MakeCamera(Camera::MainCameraTag);
    Camera* second = MakeCamera(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), main);

    // Deactivating takes effect at once, without a frame in between; the destroyed camera below is
    // checked after a frame has run.
    main->SceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    Engine::Object::Destroy(second->SceneObject());
    RunFrame();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheMainCameraIsTheEarliestCreatedThatQualifiesWhateverTheOrderOfChanges) {
    // Tagged after a later camera: creation order decides, not the order of tagging.
    Camera* first = MakeCamera();
    Camera* later = MakeCamera(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), later);
    first->SceneObject()->SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), first);

    // A template's camera is never found; its copy is, after the cameras made before it.
    Engine::SceneObject* prototype = Engine::SceneObject::CreatePrototype("CameraTemplate");
    prototype->SetTag(Camera::MainCameraTag);
    prototype->AddComponent<Camera>();
    first->SetEnabled(false);
    later->SceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Engine::SceneObject* copy = Engine::Instantiate(prototype);
    EXPECT_EQ(Camera::Main(), copy->GetComponent<Camera>());
    // The first camera is older than the copy, so it takes over again as soon as it is enabled.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);

    // A camera on an inactive object's child is out, as is one destroyed at the end of the frame.
    Engine::Object::Destroy(first->SceneObject());
    RunFrame();
    EXPECT_EQ(Camera::Main(), copy->GetComponent<Camera>());
    // Takes the copy out of the running, so the child is the sole candidate for the checks below.
    copy->GetComponent<Camera>()->SetEnabled(false);
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Camera* child = MakeCamera(Camera::MainCameraTag);
    // The child's own active flag stays set throughout; its parent's state alone takes it out and
    // brings it back.
    child->Transform()->SetParent(parent->Transform());
    parent->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(Camera::Main(), child);
}

TEST_F(CameraTest, TheScreenStartsAtTheDefaultAndRefusesAnEmptyResolution) {
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_THROW(Screen::SetResolution(0, 100), System::ArgumentOutOfRangeException);
    Screen::SetSafeArea(Engine::Rect(0.0F, 50.0F, 1920.0F, 1000.0F));
    EXPECT_EQ(Screen::SafeArea(), Engine::Rect(0.0F, 50.0F, 1920.0F, 1000.0F));
    // A new resolution discards the custom safe area and resets it to the whole new screen, so a
    // safe area must be set after the resolution.
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::SafeArea(), Engine::Rect(0.0F, 0.0F, 800.0F, 600.0F));
    EXPECT_FLOAT_EQ(Screen::Dpi(), Screen::DefaultDpi);
}

} // namespace
} // namespace EngineTests
