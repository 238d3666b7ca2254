/*
 * Drives four atmosphere components through simulated frames and checks what each leaves behind. A
 * test adds a component to a new object, runs frames of fixed length and reads the result from
 * RenderSettings, a material property or the light's additional data. RenderSettings is global, so
 * a component's effect there can outlast the object it sits on.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/RenderSettings.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/AnimateTerrainParameters.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/CloudShadowMovement.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/FogController.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/Light_RotateSkybox.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::Utils::AnimateTerrainParameters;
using Game::Presentation::Utils::CloudShadowMovement;
using Game::Presentation::Utils::FogController;
using Game::Presentation::Utils::Light_RotateSkybox;

class SceneAtmosphereTest : public TestSupport::EngineTest {
protected:
    // The shader declares a single float property, the one whose name the component under test
    // publishes as a constant.
    static std::shared_ptr<Engine::Material> Material(const char* property) {
        return std::make_shared<Engine::Material>(Engine::Shader("Test", {{property, Engine::ShaderPropertyType::Float}}));
    }
};

TEST_F(SceneAtmosphereTest, FogIsLinearWithTheComponentsValuesOnEnableAndStaysOnDisable) {
    auto* fog = Engine::SceneObject::Create("Fog")->AddComponent<FogController>();
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::FogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogStartDistance(), 5.0F);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 25.0F);
    // Deactivating the object disables the component, yet the global fog stays on.
    fog->SceneObject()->SetActive(false);
    EXPECT_TRUE(Engine::RenderSettings::Fog());
}

TEST_F(SceneAtmosphereTest, TheSkyRunsTowardsMinus360AndWrapsThenDisablingRestoresItsOwnRotation) {
    auto sky = Material(Light_RotateSkybox::RotationProperty);
    sky->SetFloat(Light_RotateSkybox::RotationProperty, 0.0F);
    Engine::RenderSettings::SetSkybox(sky);
    auto* rotator = Engine::SceneObject::Create("Sky")->AddComponent<Light_RotateSkybox>();
    // Quarter seconds: -0.75 degrees a frame, exact in binary.
    RunFrames(476, 0.25);
    // 476 * 0.75 = 357 degrees, just short of a full turn.
    EXPECT_FLOAT_EQ(sky->GetFloat(Light_RotateSkybox::RotationProperty), -357.0F);
    // Eight more frames lead to -363, which wraps to -3.
    RunFrames(8, 0.25);
    EXPECT_FLOAT_EQ(sky->GetFloat(Light_RotateSkybox::RotationProperty), -3.0F);

    rotator->SceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(sky->GetFloat(Light_RotateSkybox::RotationProperty), 0.0F);
    // On the next enable this angle replaces the sky's own: 90 - 0.75 = 89.25 after one frame.
    rotator->startingRotation = 90.0F;
    rotator->useDifferentStartingRotation = true;
    rotator->SceneObject()->SetActive(true);
    RunFrame(0.25);
    EXPECT_FLOAT_EQ(sky->GetFloat(Light_RotateSkybox::RotationProperty), 89.25F);
}

TEST_F(SceneAtmosphereTest, WithoutASkyMaterialOneWarningAndNoRotation) {
    // The capture starts before the component exists, so a warning on enable counts too; three
    // frames show that it is not repeated.
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("Sky")->AddComponent<Light_RotateSkybox>();
    RunFrames(3, 0.25);
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 1U);
}

TEST_F(SceneAtmosphereTest, PingPongPassesEndExactlyOnTheirEndValuesAndReverseRestartsFromTheOldEnd) {
    auto terrain = Material(AnimateTerrainParameters::HeightBlendProperty);
    Engine::SceneObject* object = Engine::SceneObject::Create("Terrain");
    // Inactive until the material and pingPong are set, so the component is first enabled with
    // both in place.
    object->SetActive(false);
    auto* blend = object->AddComponent<AnimateTerrainParameters>();
    blend->targetMaterial = terrain;
    blend->pingPong = true;
    object->SetActive(true);
    RunFrame(0.01);
    EXPECT_FLOAT_EQ(terrain->GetFloat(AnimateTerrainParameters::HeightBlendProperty), 3.39F);
    // Each step waits 0.1 s, so every 0.2 s frame resumes one step: a pass of about 50 steps ends
    // on 10 and the next starts back from it.
    float highest = 0.0F;
    // Sixty frames outlast one pass, so the last value is already on its way back; the highest one
    // shows that the pass hit 10 without overshooting.
    for (int i = 0; i < 60; ++i) {
        RunFrame(0.2);
        highest = std::max(highest, terrain->GetFloat(AnimateTerrainParameters::HeightBlendProperty));
    }
    EXPECT_FLOAT_EQ(highest, 10.0F);
    EXPECT_FLOAT_EQ(blend->startValue, 10.0F);
    EXPECT_FLOAT_EQ(blend->endValue, 3.39F);

    blend->pingPong = false;
    // Reversing swaps the ends again and writes the new start, 3.39, at once: no frame runs before
    // the check.
    blend->ReverseAnimation();
    EXPECT_FLOAT_EQ(terrain->GetFloat(AnimateTerrainParameters::HeightBlendProperty), 3.39F);
    EXPECT_FLOAT_EQ(blend->endValue, 10.0F);
    EXPECT_TRUE(blend->IsAnimating());
}

TEST_F(SceneAtmosphereTest, CloudShadowsDriftTheCookieOfTheirOwnLightWithinTheSpeedRange) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sun");
    object->AddComponent<Engine::Light>();
    auto* clouds = object->AddComponent<CloudShadowMovement>();
    RunFrame(0.5);
    const auto* data = object->GetComponent<Engine::UniversalAdditionalLightData>();
    ASSERT_NE(data, nullptr);
    // The x speed has a minimum size in either direction, so half a second must move the cookie
    // along x; y has just an upper limit.
    EXPECT_GE(std::abs(clouds->targetSpeed.x), 5.0F);
    EXPECT_LE(std::abs(clouds->targetSpeed.x), 80.0F);
    EXPECT_LE(std::abs(clouds->targetSpeed.y), 40.0F);
    // The clock has not moved since the frame ended, so the next change lies exactly 10 s ahead.
    EXPECT_FLOAT_EQ(clouds->nextSpeedChange, Engine::Time::GameTime() + 10.0F);
    EXPECT_NE(data->LightCookieOffset().x, 0.0F);
    EXPECT_FLOAT_EQ(data->LightCookieOffset().x, clouds->offset.x);
}

} // namespace
} // namespace ScriptsTests
