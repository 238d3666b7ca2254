/*
 * Checks that quality settings follow the frame rate, the camera's height and the loaded scenes.
 * Each test changes one of these inputs by running frames at a chosen rate, moving the camera or
 * loading and unloading scenes. The outcome is read from QualitySettings, the light or the
 * pipeline assets that the test shares with the component. The frame rate has to be held for some
 * simulated time before a switch shows.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/GraphicsSettings.h"
#include "Engine/Light.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Utils/AdditionalLightsController.h"
#include "Scripts/Game/Presentation/Utils/FPSControlledQuality.h"
#include "Scripts/Game/Presentation/Utils/ShadowQualityBasedOnDistance.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::AdditionalLightsController;
using Game::Presentation::FPSControlledQuality;
using Game::Presentation::ShadowQualityBasedOnDistance;

// Level indices as GetQualityLevel returns them.
constexpr int Low = 0;
constexpr int Medium = 1;
constexpr int High = 2;

class FpsQualityTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The light comes first, so that it is there when the component starts and looks for it.
        light = Engine::SceneObject::Create("Light_Main")->AddComponent<Engine::Light>();
        quality = Engine::SceneObject::Create("Quality")->AddComponent<FPSControlledQuality>();
        RunFrame();
    }
    void Run(double seconds, double fps) {
        // Adding 0.5 rounds to the nearest frame: 2.9 s at 25 fps is 72.5 and becomes 73 frames.
        const int frames = static_cast<int>(seconds * fps + 0.5);
        RunFrames(frames, 1.0 / fps);
    }

    Engine::Light* light = nullptr;
    FPSControlledQuality* quality = nullptr;
};

TEST_F(FpsQualityTest, ASteadyRateSwitchesToItsLevelAfterItsTimeAndStaysThere) {
    // 73 frames, 2.92 s, are not enough for a switch; five more, 3.12 s in all, are.
    Run(2.9, 25);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), Engine::QualitySettings::LevelCount - 1);
    Run(0.2, 25);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), Medium);
    EXPECT_FLOAT_EQ(light->Intensity(), 2.0F);
    // Holding the rate must not count as a new request, because the third request locks a level.
    Run(10, 25);
    EXPECT_EQ(quality->midSwitchCount, 1);

    Run(5, 15);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), Low);
    EXPECT_GT(quality->timeBelowLowFPS, 1.0F);
    EXPECT_EQ(quality->timeBelowMidFPS, 0.0F);
    EXPECT_EQ(quality->timeAboveHighFPS, 0.0F);
}

TEST_F(FpsQualityTest, ANeutralFrameClearsTheTimers) {
    // The seconds at 15 fps add up to 5, more than a switch takes, but each second at 35 fps
    // clears them.
    for (int i = 0; i < 5; ++i) {
        Run(1, 15);
        Run(1, 35);
    }
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), Engine::QualitySettings::LevelCount - 1);
}

TEST_F(FpsQualityTest, TheThirdRequestForALevelLocksIt) {
    // Starting on Low makes the first High a real change. Runs 1, 3 and 5 ask for High; the third
    // request locks it, so the last run stays on Low.
    Engine::QualitySettings::SetQualityLevel(Low);
    const int expected[] = {High, Low, High, Low, Low};
    const double rates[] = {60, 15, 60, 15, 60};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Run(3.2, rates[i]);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), expected[i]);
    }
    EXPECT_TRUE(quality->isHighLocked);
    EXPECT_FLOAT_EQ(light->Intensity(), 2.0F);
    // A locked band acts like the neutral one.
    Run(1, 60);
    EXPECT_EQ(quality->timeAboveHighFPS, 0.0F);
}

TEST_F(FpsQualityTest, MissingLevelsAndLightAreLoggedAndTheComponentRuns) {
    TestSupport::LogCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("Other");
    object->SetActive(false);
    auto* other = object->AddComponent<FPSControlledQuality>();
    other->lowQualityName = "Nope";
    Engine::Object::Destroy(light->SceneObject());
    // Lets the light's destruction go through before the new component starts.
    RunFrame();
    object->SetActive(true);
    RunFrame();
    EXPECT_TRUE(log.Contains("Custom quality settings names not found."));
    EXPECT_TRUE(log.Contains("Main light not found."));
    EXPECT_EQ(other->lowQualityIndex, -1);
    // 10 fps for 4 s asks for the level that was not found, with no light left to adjust.
    EXPECT_NO_THROW(Run(4, 10));
}

class ShadowDistanceTest : public TestSupport::EngineTest {};

TEST_F(ShadowDistanceTest, TheDistanceFollowsTheCamerasHeightAlongTheCurve) {
    auto pipeline = std::make_shared<Engine::UniversalRenderPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    auto* shadows = Engine::SceneObject::Create("Shadows")->AddComponent<ShadowQualityBasedOnDistance>();
    shadows->CloseToTerrain.Distance = 100;
    shadows->FarFromTerrain.Distance = 500;
    struct Case {
        float height;
        float distance;
    };
    // Up to 5 and from 1505 the distance keeps its end values. At 755, halfway, the curve is three
    // quarters up: 100 + 0.75 * 400 = 400, where a straight line would give 300.
    for (const Case& c : {Case{0, 100}, Case{5, 100}, Case{755, 400}, Case{1505, 500}, Case{5000, 500}}) {
        SCOPED_TRACE(c.height);
        cameraObject->Transform()->SetPosition({0, c.height, 0});
        RunFrame();
        EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), c.distance);
    }
    // Height 5 would give 100, but the active pipeline is no longer the Universal one, so the old
    // asset keeps its last 500.
    Engine::GraphicsSettings::SetDefaultRenderPipeline(std::make_shared<Engine::RenderPipelineAsset>());
    cameraObject->Transform()->SetPosition({0, 5, 0});
    RunFrame();
    EXPECT_FLOAT_EQ(pipeline->ShadowDistance(), 500.0F);
}

class AdditionalLightsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scenes are empty: their names matter, two with "depot" in different cases and two
        // without it.
        for (const char* name : {"Start", "MyDEPOTScene", "OtherDepot", "Plain"}) {
            Engine::SceneManager::RegisterScene(std::string("Assets/Scenes/") + name + ".scene", [](Engine::Scene) {});
        }
        Engine::SceneManager::LoadScene("Start");
        RunFrame();
        Engine::SceneObject* object = Engine::SceneObject::Create("Lights");
        // Inactive until both assets are set, so the controller starts with them.
        object->SetActive(false);
        controller = object->AddComponent<AdditionalLightsController>();
        controller->highPipelineAsset = high;
        controller->mediumPipelineAsset = medium;
        object->SetActive(true);
    }
    // Packs both limits into one number, high in the tens and medium in the units: 33 means 3
    // each. Medium must stay below 10 for this to be readable.
    int Limits() const { return high->MaxAdditionalLightsCount() * 10 + medium->MaxAdditionalLightsCount(); }
    void Load(const char* name) {
        // Additive loading keeps the earlier scenes, and the frame lets the asynchronous load
        // finish.
        Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        RunFrame();
    }
    void Unload(const char* name) {
        Engine::SceneManager::UnloadSceneAsync(name);
        RunFrame();
    }

    std::shared_ptr<Engine::UniversalRenderPipelineAsset> high =
        std::make_shared<Engine::UniversalRenderPipelineAsset>();
    std::shared_ptr<Engine::UniversalRenderPipelineAsset> medium =
        std::make_shared<Engine::UniversalRenderPipelineAsset>();
    AdditionalLightsController* controller = nullptr;
};

TEST_F(AdditionalLightsTest, DepotScenesInAnyCaseRaiseTheLimitUntilOneUnloads) {
    // The pipeline's own default until a depot scene comes.
    EXPECT_EQ(Limits(), 44);
    Load("MyDEPOTScene");
    EXPECT_EQ(Limits(), 33);
    Load("OtherDepot");
    EXPECT_EQ(Limits(), 33);
    Load("Plain");
    Unload("Plain");
    EXPECT_EQ(Limits(), 33);
    // One depot scene leaving drops both limits to 1, although MyDEPOTScene is still loaded.
    Unload("OtherDepot");
    EXPECT_EQ(Limits(), 11);
    Unload("MyDEPOTScene");
    EXPECT_EQ(Limits(), 11);
}

TEST_F(AdditionalLightsTest, ASecondControllerDestroysItselfAndTheFirstStays) {
    // The Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> second(Engine::SceneObject::Create("Second"));
    second->AddComponent<AdditionalLightsController>();
    RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdditionalLightsController::Instance(), controller);
    Engine::Object::Destroy(controller->SceneObject());
    RunFrame();
    EXPECT_EQ(AdditionalLightsController::Instance(), nullptr);
}

} // namespace
} // namespace ScriptsTests
