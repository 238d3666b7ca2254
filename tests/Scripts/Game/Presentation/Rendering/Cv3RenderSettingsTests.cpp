/*
 * Checks how Cv3RenderSettings carries requests into engine state: the shadow distance on the
 * pipeline asset, the screen's resolution and dpi, the main camera's far plane and the target
 * frame rate. The settings are static, so the fixture resets them around each test to keep one
 * test's requests out of the next. It also installs a new universal pipeline asset at the current
 * quality level, and the shadow tests read the written distance back from that asset.
 */
#include "Scripts/Game/Presentation/Rendering/Cv3RenderSettings.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::Rendering::Cv3RenderSettings;

class Cv3RenderSettingsTest : public TestSupport::EngineTest {
protected:
    // Reset sits inside the base SetUp and TearDown calls on both sides, so it runs while the test
    // engine is up.
    void SetUp() override {
        EngineTest::SetUp();
        Cv3RenderSettings::Reset();
        pipeline = std::make_shared<Engine::UniversalRenderPipelineAsset>();
        Engine::QualitySettings::SetRenderPipelineAssetAt(Engine::QualitySettings::GetQualityLevel(), pipeline);
    }
    void TearDown() override {
        Cv3RenderSettings::Reset();
        EngineTest::TearDown();
    }
    std::shared_ptr<Engine::UniversalRenderPipelineAsset> pipeline;
};

TEST_F(Cv3RenderSettingsTest, RequestsReachThePipelineRoundedUpToHundreds) {
    struct Case {
        float request;
        float written;
    };
    // Rounding goes up to the next multiple of 100: 101 becomes 200 and 201 becomes 300, while 200
    // and 0 are already multiples and stay as they are.
    for (const Case& c : {Case{101, 200}, Case{150, 200}, Case{200, 200}, Case{201, 300}, Case{0, 0}}) {
        SCOPED_TRACE(c.request);
        Cv3RenderSettings::SetShadowDistance(c.request);
        EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), c.written);
    }
}

TEST_F(Cv3RenderSettingsTest, AnOverrideWinsUnroundedUntilCleared) {
    Cv3RenderSettings::SetShadowDistance(150);
    Cv3RenderSettings::SetShadowDistanceOverride(137.5F);
    EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), 137.5F);
    // A request made during an override is remembered but not written. Clearing the override then
    // applies the latest request, rounded: 420 gives 500, not the 200 that the earlier 150 would
    // give.
    Cv3RenderSettings::SetShadowDistance(420);
    EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), 137.5F);
    Cv3RenderSettings::SetShadowDistanceOverride(std::nullopt);
    EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), 500.0F);
}

TEST_F(Cv3RenderSettingsTest, WithoutTheGamesPipelineOnlyTheRequestIsKept) {
    // A plain asset takes the universal one's place at this level, so there is no shadow distance
    // to write to. The getter returns the request unrounded, 250 rather than 300, and the replaced
    // asset, still held by the fixture, stays at 50.
    Engine::QualitySettings::SetRenderPipelineAssetAt(Engine::QualitySettings::GetQualityLevel(),
                                                      std::make_shared<Engine::RenderPipelineAsset>());
    EXPECT_NO_THROW(Cv3RenderSettings::SetShadowDistance(250));
    EXPECT_FLOAT_EQ(Cv3RenderSettings::ShadowDistance(), 250.0F);
    EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), 50.0F);
}

TEST_F(Cv3RenderSettingsTest, TheResolutionIsLoweredOnlyPastTheThreshold) {
    Engine::Screen::SetNativeResolution(1080, 2400);
    Engine::Screen::SetDpi(400);
    // The target dpi over the native dpi is 300 / 400 = 0.75. That is above the threshold 0.7, so
    // nothing changes here; below 0.9 the screen is scaled by it, 1080 x 0.75 = 810 and 2400 x
    // 0.75 = 1800.
    Cv3RenderSettings::LowerScreenResolution(300, 0.7F);
    EXPECT_EQ(Cv3RenderSettings::GetCurrentResolution(), Engine::Vector2Int(1080, 2400));
    EXPECT_EQ(Cv3RenderSettings::GetCurrentDpi(), 400);

    Cv3RenderSettings::LowerScreenResolution(300, 0.9F);
    EXPECT_EQ(Cv3RenderSettings::GetCurrentResolution(), Engine::Vector2Int(810, 1800));
    EXPECT_EQ(Cv3RenderSettings::GetCurrentDpi(), 300);
    // A repeated call must not scale the lowered screen again; applying 0.75 twice would bring the
    // height down to 1350.
    Cv3RenderSettings::LowerScreenResolution(300, 0.9F);
    EXPECT_EQ(Cv3RenderSettings::GetCurrentResolution(), Engine::Vector2Int(810, 1800));
    EXPECT_EQ(Cv3RenderSettings::GetNativeResolution(), Engine::Vector2Int(1080, 2400));
    EXPECT_EQ(Cv3RenderSettings::GetNativeDpi(), 400);

    Cv3RenderSettings::ResetScreenResolution();
    EXPECT_EQ(Cv3RenderSettings::GetCurrentResolution(), Engine::Vector2Int(1080, 2400));
    Engine::Screen::SetDpi(0);
    EXPECT_EQ(Cv3RenderSettings::GetCurrentDpi(), 0);
}

TEST_F(Cv3RenderSettingsTest, TheFarPlaneAndFrameRateGoToTheEngine) {
    // No main camera exists yet, and the call has to tolerate that. The value is set again once
    // the tagged camera is there.
    EXPECT_NO_THROW(Cv3RenderSettings::SetCameraFarPlane(800));
    Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
    object->SetTag(Engine::Camera::MainCameraTag);
    auto* camera = object->AddComponent<Engine::Camera>();
    Cv3RenderSettings::SetCameraFarPlane(800);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 800.0F);
    Cv3RenderSettings::SetTargetFps(30);
    EXPECT_EQ(Cv3RenderSettings::GetCurrentTargetFps(), 30);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
}

} // namespace
} // namespace ScriptsTests
