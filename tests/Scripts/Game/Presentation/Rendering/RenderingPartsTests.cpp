/*
 * Drives the rendering components through small scenes built in code: choosing a reflection probe,
 * writing rust amounts to a renderer, attaching a colour lookup pass to the main camera, and
 * moving a camera along two splines by position or gyroscope. The components act when they are
 * enabled or when a frame runs, so most fixtures build the object inactive, fill in its fields and
 * then activate it. Results are read from the engine objects the components touch, and failure
 * paths are checked through captured log text.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/MaterialResource.h"
#include "Engine/RendererKinds.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/SystemInfo.h"
#include "Engine/Texture2D.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/InstancedRust.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainerCameraSpline.h"
#include "Scripts/Game/Presentation/Rendering/SimpleLUT.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using namespace Game::Presentation::Rendering;

class RenderingPartsTest : public TestSupport::EngineTest {};

TEST_F(RenderingPartsTest, AProbeIsChosenByNameAndAMissingNameFallsBackToTheFirst) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Container");
    // The container stays inactive until its three probes exist, so the component wakes with all
    // of its children in place.
    root->SetActive(false);
    std::vector<Engine::SceneObject*> probes;
    for (const char* name : {"A", "B", "C"}) {
        probes.push_back(Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root->Transform())));
        probes.back()->AddComponent<Engine::ReflectionProbe>();
    }
    auto* container = root->AddComponent<CharacterRenderContainer>();
    root->SetActive(true);
    // C is switched off by hand before the call. The walk ends at the match B, so C keeps this
    // state, while A, which comes before the match, is switched off.
    probes[2]->SetActive(false);
    container->SetReflectionProbe("B");
    EXPECT_FALSE(probes[0]->ActiveSelf());
    EXPECT_TRUE(probes[1]->ActiveSelf());
    EXPECT_FALSE(probes[2]->ActiveSelf()) << "probes after the match keep their state";

    // With an unknown name the walk passes every probe, so C, switched on here, ends up off as
    // well. A is then switched on as the fallback, which leaves exactly one probe active.
    probes[2]->SetActive(true);
    TestSupport::LogCapture log;
    container->SetReflectionProbe("D");
    EXPECT_TRUE(log.Contains("Reflection probe with name D not found! Using first"));
    EXPECT_TRUE(probes[0]->ActiveSelf());
    EXPECT_FALSE(probes[1]->ActiveSelf());
    EXPECT_FALSE(probes[2]->ActiveSelf());
}

// The fallback needs a first probe to fall back to; with no children at all the call has to end in
// this message instead.
TEST_F(RenderingPartsTest, WithoutProbesTheChoiceLogsThatNoneWasFound) {
    auto* container = Engine::SceneObject::Create("Container")->AddComponent<CharacterRenderContainer>();
    TestSupport::LogCapture log;
    container->SetReflectionProbe("Default");
    EXPECT_TRUE(log.Contains("No reflection probes found!"));
}

class InstancedRustTest : public RenderingPartsTest {
protected:
    // Builds a wagon with two material slots and lets the rust component apply itself on
    // activation, which is why its fields are set while the object is inactive. The renderer
    // member points at the latest wagon. The shared list is appended to, not replaced, so a test
    // that calls this more than once has to clear the list first.
    InstancedRust* Make(int index, RustLevel level, bool instancing) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Wagon");
        object->SetActive(false);
        renderer = object->AddComponent<Engine::MeshRenderer>();
        for (int i = 0; i < 2; ++i) shared.push_back(std::make_shared<Engine::Material>(Engine::Shader("Vehicle", {})));
        renderer->SetSharedMaterials(shared);
        auto* rust = object->AddComponent<InstancedRust>();
        rust->renderer = Engine::Ref<Engine::Renderer>(renderer);
        rust->MaterialIndex = index;
        rust->RustLevel = level;
        rust->IsUsingInstancing = instancing;
        object->SetActive(true);
        return rust;
    }
    Engine::MeshRenderer* renderer = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> shared;
};

TEST_F(InstancedRustTest, EachLevelWritesItsAmountsIntoTheSlotsBlockAndLeavesTheSharedMaterial) {
    struct Case {
        RustLevel level;
        float rust, dirt;
    };
    // Rust and dirt are separate amounts: Rusty gives full rust but only 0.75 dirt. The cast 7
    // lies outside the named levels and must give the same amounts as Normal.
    for (const Case& c : {Case{RustLevel::Clean, 0.0F, 0.0F}, Case{RustLevel::Normal, 0.35F, 0.35F},
                          Case{RustLevel::Rusty, 1.0F, 0.75F}, Case{static_cast<RustLevel>(7), 0.35F, 0.35F}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Without this the second wagon would carry four materials, and the count would keep
        // growing with each case.
        shared.clear();
        Make(1, c.level, true);
        // With instancing the amounts go into the property block of slot 1, the index passed to
        // Make. The slot must still hold the same shared material, and that material's own rust
        // value must stay 0, since other renderers may use it too.
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, 1);
        EXPECT_FLOAT_EQ(block.GetFloat(InstancedRust::AddRust()), c.rust);
        EXPECT_FLOAT_EQ(block.GetFloat(InstancedRust::AddDirt()), c.dirt);
        EXPECT_EQ(renderer->SharedMaterials()[1], shared[1]);
        EXPECT_FLOAT_EQ(shared[1]->GetFloat(InstancedRust::AddRustName), 0.0F);
    }
}

TEST_F(InstancedRustTest, WithoutInstancingTheRenderersOwnCopyChanges) {
    Make(0, RustLevel::Rusty, false);
    EXPECT_FLOAT_EQ(shared[0]->GetFloat(InstancedRust::AddRustName), 0.0F);
    // GetMaterial returns the renderer's own copy of the slot's material, so the amounts show up
    // there while the shared material above stays at 0.
    EXPECT_FLOAT_EQ(renderer->GetMaterial(0)->GetFloat(InstancedRust::AddRustName), 1.0F);
    EXPECT_FLOAT_EQ(renderer->GetMaterial(0)->GetFloat(InstancedRust::AddDirtName), 0.75F);
}

TEST_F(InstancedRustTest, AnIndexAtTheMaterialCountWarnsWithThatCountAndChangesNothing) {
    TestSupport::LogCapture log;
    // Make gives the wagon two materials, so 0 and 1 are valid and 2 is the first index out of
    // range. The empty block on slot 1 shows that the index is not clamped to the last slot.
    Make(2, RustLevel::Rusty, true);
    EXPECT_TRUE(log.Contains("Material index 2 is out of range for Wagon! (There are only 2 material(s))"));
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 1);
    EXPECT_TRUE(block.IsEmpty());
}

class SimpleLutTest : public RenderingPartsTest {
protected:
    // The tagged camera and the registered material have to exist before Make activates the
    // component, because enabling it looks both up.
    void SetUp() override {
        RenderingPartsTest::SetUp();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MainCamera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        material = std::make_shared<Engine::Material>(Engine::Shader("Hidden/SimpleLUT", {}));
        Engine::Resources::Create<Engine::MaterialResource>(SimpleLUT::MaterialResourceName, material);
    }
    // The name matters to the tests, because the log line about the applied lookup quotes it.
    static std::shared_ptr<Engine::Texture2D> Texture(const char* name) {
        auto texture = std::make_shared<Engine::Texture2D>(256, 16);
        texture->SetName(name);
        return texture;
    }
    // The entries are assigned while the object is inactive, so the activation at the end already
    // sees them and applies the one for the active scene.
    SimpleLUT* Make(std::vector<SimpleLUT::SceneLUT> entries) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Grading");
        object->SetActive(false);
        auto* lut = object->AddComponent<SimpleLUT>();
        lut->sceneLUTs = std::move(entries);
        object->SetActive(true);
        return lut;
    }
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::Material> material;
};

TEST_F(SimpleLutTest, TheFirstEntryWithATextureForTheSceneWinsAndANewSceneWithoutOneRemovesThePass) {
    const std::string active = Engine::SceneManager::GetActiveScene().Name();
    auto second = Texture("Second");
    TestSupport::LogCapture log;
    // Both entries name the active scene, but the first has no texture. It has to be skipped, not
    // taken as a match that turns the effect off.
    auto* lut = Make({{active, nullptr}, {active, second}});
    EXPECT_EQ(lut->CurrentLUT(), second);
    EXPECT_TRUE(log.Contains("Applying LUT: Second for scene: " + active));
    // An assertion rather than an expectation, since the next line indexes the first buffer.
    ASSERT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterEverything).size(), 1U);
    EXPECT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterEverything)[0]->Name(), "LUT Effect");
    EXPECT_EQ(material->GetTexture(SimpleLUT::LutTextureProperty), second);

    // For a scene without an entry the command buffer has to leave the camera and the current
    // texture has to be cleared; otherwise the old grading would carry on into the new scene.
    lut->ApplyLUT("Elsewhere");
    EXPECT_TRUE(log.Contains("No matching LUT found for scene: Elsewhere. Disabling LUT."));
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_EQ(lut->CurrentLUT(), nullptr);
}

TEST_F(SimpleLutTest, EnablingTwiceInARowLeavesOnePass) {
    const std::string active = Engine::SceneManager::GetActiveScene().Name();
    auto* lut = Make({{active, Texture("Lut")}});
    // The component is already enabled and applied at this point. Enabling it again, applying the
    // same scene again and switching the object off and on could each add another buffer, and the
    // grading would then run more than once per frame.
    lut->SetEnabled(true);
    lut->ApplyLUT(active);
    lut->SceneObject()->SetActive(false);
    lut->SceneObject()->SetActive(true);
    EXPECT_EQ(camera->CommandBufferCount(), 1);
}

// Uses the base fixture on purpose: SimpleLutTest would register the material whose absence is
// tested here.
TEST_F(RenderingPartsTest, WithoutItsMaterialTheColourLookupLogsAndDisablesItself) {
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("MainCamera")->AddComponent<Engine::Camera>();
    auto* lut = Engine::SceneObject::Create("Grading")->AddComponent<SimpleLUT>();
    EXPECT_TRUE(log.Contains("Material 'm_SimpleLUT' not found! Ensure it's in a Resources folder."));
    EXPECT_FALSE(lut->Enabled());
}

class CameraSplineTest : public RenderingPartsTest {
protected:
    // Builds the rig without activating it, so that each test can change fields before the
    // component first runs. The horizontal spline runs along x from -10 to 10 at z = -10, the
    // vertical one rises from y = 0 to 10, and the look-at point stays at the origin.
    void SetUp() override {
        RenderingPartsTest::SetUp();
        root = Engine::SceneObject::Create("Container");
        root->SetActive(false);
        container = root->AddComponent<LocomotiveRenderContainer>();
        auto child = [&](const char* name) {
            return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root->Transform()));
        };
        container->Camera = Engine::Ref<Engine::Camera>(child("Camera")->AddComponent<Engine::Camera>());
        container->CameraLookAtPoint = Engine::Ref<Engine::Transform>(child("LookAt")->Transform());
        horizontal = child("Horizontal")->AddComponent<Engine::SplineContainer>();
        horizontal->Knots = {{-10.0F, 0.0F, -10.0F}, {10.0F, 0.0F, -10.0F}};
        vertical = child("Vertical")->AddComponent<Engine::SplineContainer>();
        vertical->Knots = {{0.0F, 0.0F, 0.0F}, {0.0F, 10.0F, 0.0F}};
        spline = root->AddComponent<LocomotiveRenderContainerCameraSpline>();
        spline->SplineHorizontal = Engine::Ref<Engine::SplineContainer>(horizontal);
        spline->SplineVertical = Engine::Ref<Engine::SplineContainer>(vertical);
    }
    // The device attitude whose converted forward vector has z = 2a - 1 (tilt value a): a turn
    // about x by acos(2a - 1); the conversion is its own inverse.
    static Engine::Quaternion Tilt(float a) {
        // The factor turns radians into degrees. For a = 0.5 the pitch is acos(0) = 90 degrees,
        // for a = 0.8 it is acos(0.6), about 53 degrees.
        const float pitch = std::acos(2.0F * a - 1.0F) * 57.29578F;
        return LocomotiveRenderContainerCameraSpline::GyroQuaternionToUnity(Engine::Quaternion::Euler(pitch, 0.0F, 0.0F));
    }
    Engine::SceneObject* root = nullptr;
    LocomotiveRenderContainer* container = nullptr;
    Engine::SplineContainer* horizontal = nullptr;
    Engine::SplineContainer* vertical = nullptr;
    LocomotiveRenderContainerCameraSpline* spline = nullptr;
};

TEST_F(CameraSplineTest, TheCameraRidesTheVerticalSplineAtItsPointOnTheHorizontalOneLookingAtThePoint) {
    // Half way along the horizontal spline gives x = 0, z = -10. The vertical value 2 is out of
    // range, so the frame clamps it to 1 and writes it back, which puts the camera at the top, y =
    // 10.
    spline->RelativePositionHorizontal = 0.5F;
    spline->RelativePositionVertical = 2.0F;
    root->SetActive(true);
    RunFrame();
    EXPECT_FLOAT_EQ(spline->RelativePositionVertical, 1.0F);
    const Engine::Vector3 camera = container->Camera->Transform()->Position();
    EXPECT_NEAR(camera.x, 0.0F, 1e-3F);
    EXPECT_NEAR(camera.z, -10.0F, 1e-3F);
    EXPECT_NEAR(camera.y, 10.0F, 1e-3F);
    // Both vectors have unit length, so a distance near 0 means the camera faces the look-at
    // point.
    const Engine::Vector3 toPoint = (Engine::Vector3::zero - camera).Normalized();
    EXPECT_NEAR(Engine::Vector3::Distance(container->Camera->Transform()->Forward(), toPoint), 0.0F, 1e-3F);
}

// The capture starts after activation and the whole error list is compared, so each of the three
// frames must log this message exactly once, and no other error may appear.
TEST_F(CameraSplineTest, AMissingPieceIsLoggedEveryFrame) {
    container->CameraLookAtPoint = Engine::Ref<Engine::Transform>();
    root->SetActive(true);
    TestSupport::LogCapture log;
    RunFrames(3);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              std::vector<std::string>(3, "CameraLookAtPoint not set in LocomotiveRenderContainer!"));
}

TEST_F(CameraSplineTest, TheGyroscopeEasesTowardsItsTargetsWithinTheClampRanges) {
    Engine::SystemInfo::SetSupportsGyroscope(true);
    spline->UseGyro = true;
    spline->HorizontalClampValues = {0.2F, 0.8F};
    spline->VerticalClampValues = {0.2F, 0.8F};
    Engine::Input::SetGyroAttitude(Tilt(0.5F));
    // Its manager is missing: the start fails, is logged and the gyroscope goes unused.
    TestSupport::LogCapture log;
    root->SetActive(true);
    EXPECT_TRUE(log.Contains("Failed to initialize gyroscope: "));
    EXPECT_FALSE(spline->UseGyro);
    // The failed start cleared the flag, so it is set again to make the following frames read the
    // attitude.
    spline->UseGyro = true;

    // The vertical target is sensitivity x tilt + offset, held to 0..1. In the first frame 2 x 0.5
    // = 1, so an offset of -0.5 is what centres the target at 0.5.
    spline->GyroSensitivityVertical = 2.0F;

    RunFrame(1.0 / 30.0);
    EXPECT_FLOAT_EQ(spline->CurrentHorizontal(), 0.5F);
    EXPECT_FLOAT_EQ(spline->CurrentVertical(), 0.5F);
    EXPECT_NEAR(spline->LastOffsetY(), -0.5F, 1e-5F) << "the first frame's target is 0.5";
    // Tilting 10 % past the top (2 x 0.8 - 0.5 = 1.1) shifts the mapping; at 30 frames a second
    // each frame covers 1/15 of the way; tilting back lowers the target at once.
    Engine::Input::SetGyroAttitude(Tilt(0.8F));
    RunFrame(1.0 / 30.0);
    // The raw target 1.1 is cut to 1, and the excess 0.1 moves the offset from -0.5 to -0.6.
    EXPECT_NEAR(spline->VerticalTarget(), 1.0F, 1e-5F);
    EXPECT_NEAR(spline->LastOffsetY(), -0.6F, 1e-4F);
    EXPECT_NEAR(spline->CurrentVertical(), 0.5F + 0.5F / 15.0F, 1e-4F);
    Engine::Input::SetGyroAttitude(Tilt(0.75F));
    RunFrame(1.0 / 30.0);
    // With the shifted offset the target is 2 x 0.75 - 0.6 = 0.9. With the old offset it would
    // still be 1.0, and tilting back would have no effect at first.
    EXPECT_NEAR(spline->VerticalTarget(), 0.9F, 1e-3F);
    // A frame of half a second or more reaches the target at once; the positions stay in range.
    Engine::Time::SetMaximumDeltaTime(1.0F);
    // The raised maximum above keeps this long frame from being cut short. The easing covers delta
    // time / 0.5 of the way, so half a second covers all of it.
    RunFrame(0.5);
    EXPECT_NEAR(spline->CurrentVertical(), 0.9F, 1e-3F);
    // The eased value 0..1 is mapped onto the clamp range, whose width is 0.8 - 0.2 = 0.6, so 0.9
    // lands at 0.74.
    EXPECT_NEAR(spline->RelativePositionVertical, 0.2F + 0.6F * 0.9F, 1e-3F);
    EXPECT_GE(spline->RelativePositionHorizontal, 0.2F);
    EXPECT_LE(spline->RelativePositionHorizontal, 0.8F);
}

} // namespace
} // namespace ScriptsTests
