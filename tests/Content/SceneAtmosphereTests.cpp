// The world's atmosphere, ambient life and render containers in the booted client: the fog, sky,
// clouds, terrain blend, colour grading, billboards, rust and the walking worker run in the world
// scene; the event region's boats rock and its lookup replaces the trainyard's; a locomotive
// preview from the render-texture manager shows its train on a stretched shadow and gives it back.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Scenes/SceneAtmosphere.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Content/Templates/RenderContainers.h"
#include "Engine/Camera.h"
#include "Engine/ClipPlayer.h"
#include "Engine/Light.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RenderSettings.h"
#include "Engine/Renderer.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Rendering/BillboardChildren.h"
#include "Scripts/Game/Presentation/Rendering/InstancedRust.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamHeavySmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainerCameraSpline.h"
#include "Scripts/Game/Presentation/Rendering/SimpleLUT.h"
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/AnimateTerrainParameters.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/CloudShadowMovement.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/Light_RotateSkybox.h"
#include "Scripts/Game/Presentation/World/Ambient/BoatWaveMotion.h"
#include "Scripts/Game/Presentation/World/Ambient/CharacterPathFollower.h"
#include "Scripts/Game/Presentation/World/Ambient/ObjectRotator.h"
#include "Scripts/Game/Presentation/World/Ambient/RegionAnimationHandler.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherManager.h"
#include "Scripts/Game/Presentation/World/Hints/HintHandBehaviour.h"

namespace Content {
namespace {

using namespace Game::Presentation;
namespace Atmosphere = Game::Presentation::Utils;

// The client must be running before there is anything to look at, so each test begins with
// BootToGame. On top of the base fixture this adds a bounded wait and fails a test for any error
// or exception it logged.
class SceneAtmosphereTest : public Testing::BootedGameTest {
protected:
    // The log is read before the base fixture tears the game down, so what that teardown logs is
    // not counted. ADD_FAILURE does not stop the loop: a test with three logged errors reports
    // three failures.
    void TearDown() override {
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception})
            for (const std::string& line : log.Conditions(type)) ADD_FAILURE() << line;
        BootedGameTest::TearDown();
    }
    // Asks the condition before each frame and stops as soon as it holds, so a condition that
    // already holds costs no frame. The limit is 400 frames of 0.05, 20 seconds of game time. The
    // condition is asked once more for the result, so it must be free of side effects and still
    // hold when asked twice.
    template <class Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < 400 && !done(); ++i) RunFrame(0.05);
        return done();
    }
};

TEST_F(SceneAtmosphereTest, TheWorldSceneRunsItsAtmosphereAndAmbientLife) {
    BootToGame();
    ASSERT_NE(Engine::SceneObject::Find(Scenes::WorldAtmosphereName), nullptr);
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::FogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 1400.0F);

    const auto sky = Engine::RenderSettings::Skybox();
    ASSERT_NE(sky, nullptr);
    auto* terrain = Find<Atmosphere::AnimateTerrainParameters>();
    auto* clouds = Find<Atmosphere::CloudShadowMovement>();
    auto* worker = Find<World::CharacterPathFollower>();
    auto* windmill = Find<World::ObjectRotator>();
    ASSERT_TRUE(terrain && clouds && worker && windmill);
    // The starting values are copied out before the frames run, because the objects behind them
    // change in place. The 40 frames of 0.05 then make two seconds, after which sky, clouds,
    // terrain and worker are each compared with their copy.
    const float rotation = sky->GetFloat(Atmosphere::Light_RotateSkybox::RotationProperty);
    const Engine::Vector2 cookie = clouds->lightData->LightCookieOffset();
    const float blend = terrain->targetMaterial->GetFloat(Atmosphere::AnimateTerrainParameters::HeightBlendProperty);
    ASSERT_NE(worker->Character(), nullptr);
    const Engine::Vector3 walker = worker->Character()->Transform()->Position();
    RunFrames(40, 0.05);
    EXPECT_LT(sky->GetFloat(Atmosphere::Light_RotateSkybox::RotationProperty), rotation);
    EXPECT_NE(clouds->lightData->LightCookieOffset().x, cookie.x);
    EXPECT_GT(terrain->targetMaterial->GetFloat(Atmosphere::AnimateTerrainParameters::HeightBlendProperty), blend);
    EXPECT_GT(Engine::Vector3::Distance(worker->Character()->Transform()->Position(), walker), 0.5F);
    // An absolute angle, not a difference: 40 times the 2 seconds of the run gives 80 degrees,
    // give or take one. Changing the number or length of the frames above changes this figure too.
    EXPECT_NEAR(windmill->Transform()->EulerAngles().z, 40.0F * 2.0F, 1.0F);
    // The flag was started at a random point of its clip and posed there once.
    const auto* flag = Engine::SceneObject::Find("Flag")->GetComponent<Engine::ClipPlayer>();
    EXPECT_EQ(flag->SampleCount(), 1);
    ASSERT_NE(flag->GetState("FlagWave"), nullptr);

    // The colour grading took the world's main camera and the lookup of the scene loaded last.
    auto* lut = Find<Rendering::SimpleLUT>();
    ASSERT_NE(lut, nullptr);
    ASSERT_NE(lut->CurrentLUT(), nullptr);
    lut->ApplyLUT("WorldScene");
    EXPECT_EQ(lut->CurrentLUT()->Name(), Scenes::TrainyardLutName);
    EXPECT_EQ(lut->MainCamera(), Engine::Camera::Main());
    // Exactly one buffer: grading that added a new one each time a lookup is applied would show up
    // here as two or more.
    EXPECT_EQ(Engine::Camera::Main()->GetCommandBuffers(Engine::CameraEvent::AfterEverything).size(), 1U);

    // The billboards face the camera's heading, upright; the rusty wagon's body is rusty.
    auto* trees = Find<Rendering::BillboardChildren>();
    ASSERT_NE(trees, nullptr);
    // Just the camera's turn about the vertical axis is taken. A billboard that copied the whole
    // rotation would take the camera's tilt too, which the check on x rules out.
    const float heading = Engine::Camera::Main()->Transform()->EulerAngles().y;
    const Engine::Vector3 tree = trees->Transform()->GetChild(0)->EulerAngles();
    EXPECT_NEAR(tree.y, heading, 1e-3F);
    EXPECT_NEAR(tree.x, 0.0F, 1e-3F);
    auto* wagon = Engine::SceneObject::Find("RustyWagon")->GetComponent<Engine::Renderer>();
    Engine::MaterialPropertyBlock block;
    wagon->GetPropertyBlock(block, 1);
    EXPECT_FLOAT_EQ(block.GetFloat(Rendering::InstancedRust::AddRust()), 1.0F);
    EXPECT_FLOAT_EQ(block.GetFloat(Rendering::InstancedRust::AddDirt()), 0.75F);
}

TEST_F(SceneAtmosphereTest, TheHintHandWaitsHiddenAndPointsAtABuildingOnScreen) {
    BootToGame();
    // The true asks for inactive objects as well; the hand is inactive until it is first used and
    // would not be found otherwise.
    auto hands = Engine::Object::FindObjectsOfType<World::HintHandBehaviour>(true);
    ASSERT_EQ(hands.size(), 1U);
    World::HintHandBehaviour* hand = hands.front();
    EXPECT_FALSE(hand->SceneObject()->ActiveSelf());
    auto* building = Find<Trainyard::Buildings::BuildingBaseBehaviour>();
    ASSERT_NE(building, nullptr);
    hand->InitTap(building->Transform());
    RunFrame(0.05);
    EXPECT_TRUE(hand->SceneObject()->ActiveSelf());
    EXPECT_TRUE(hand->IsPlayingAnimation(World::HintHandBehaviour::TapAnimation));
    // The hand's own position is in screen units, so the building's world position is projected
    // before the two are compared. Just x is checked, within 50, which leaves the hand free to
    // stand above or below the building.
    const Engine::Vector3 onScreen = Engine::Camera::Main()->WorldToScreenPoint(building->Transform()->Position());
    EXPECT_NEAR(hand->Transform()->Position().x, onScreen.x, 50.0F);
    hand->DeInit();
    EXPECT_FALSE(hand->SceneObject()->ActiveSelf());
}

TEST_F(SceneAtmosphereTest, TheEventRegionsBoatsRockAndItsLookupReplacesTheTrainyards) {
    BootToGame();
    // Additive, so the world scene with its main camera and colour grading stays loaded; the
    // checks below find both there.
    Engine::SceneManager::LoadSceneAsync(Scenes::ScenePathOf(Scenes::EventRegionSceneName), Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([] { return Engine::SceneObject::Find(Scenes::RegionAmbienceName) != nullptr; }));
    auto boats = Engine::Object::FindObjectsOfType<World::BoatWaveMotion>();
    ASSERT_EQ(boats.size(), 2U);
    RunFrames(10, 0.05);
    EXPECT_GT(Engine::Vector3::Distance(boats.front()->Transform()->Position(), boats.front()->initialPosition), 0.0F);
    auto* lut = Find<Rendering::SimpleLUT>();
    ASSERT_NE(lut->CurrentLUT(), nullptr);
    // Unlike the trainyard test, nothing here calls ApplyLUT: loading the region's scene has to
    // bring the change about.
    EXPECT_EQ(lut->CurrentLUT()->Name(), Scenes::RegionLutName);
    EXPECT_EQ(Engine::Camera::Main()->CommandBufferCount(), 1);
    auto* beacon = Find<World::RegionAnimationHandler>();
    ASSERT_NE(beacon, nullptr);
    EXPECT_TRUE(RunUntil([beacon] { return beacon->IsPlaying(); }));
}

TEST_F(SceneAtmosphereTest, ALocomotivesSmokeGoesOutInTheDepotShedAndComesBackOutside) {
    BootToGame();
    auto* switcher = Find<World::EffectsSwitcherManager>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_EQ(switcher->Areas.size(), 1U);
    Engine::SceneObject* object = Engine::SceneObject::Create("Chimney");
    // Inactive while it is put together, so that the smoke first becomes active with its particle
    // system, its enabled flag and its place already set.
    object->SetActive(false);
    auto* smoke = object->AddComponent<Train::Effects::SteamNormalSmokeBehaviour>();
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    smoke->Smoke = particles;
    smoke->SetEffectEnabled(true);
    object->Transform()->SetPosition(Scenes::DepotShedSmokeAreaPosition + Engine::Vector3(3.0F, 4.0F, -2.0F));
    object->SetActive(true);
    // The trainyard's locomotives register their own smoke with it as well.
    ASSERT_TRUE(switcher->IsRegistered(smoke));
    RunFrame(0.05);
    EXPECT_FALSE(smoke->IsEffectEnabled()) << "no smoke under the shed's roof";
    EXPECT_FALSE(particles->IsPlaying());
    // An offset of 30 along x is expected to be clear of the area, where the 3 used above is
    // inside it. The effect must come back by itself, as the test does not enable it again.
    object->Transform()->SetPosition(Scenes::DepotShedSmokeAreaPosition + Engine::Vector3(30.0F, 4.0F, 0.0F));
    RunFrame(0.05);
    EXPECT_TRUE(smoke->IsEffectEnabled());
    Engine::Object::Destroy(object);
    RunFrame(0.05);
    // The smoke pointer is dead by now, so the query does not use it. It asks instead whether the
    // destroyed object has left a null entry behind.
    EXPECT_FALSE(switcher->IsRegistered(nullptr)) << "the destroyed effect left the switcher";
}

class RenderContainerTest : public SceneAtmosphereTest {
protected:
    Managers::RenderTextureManager& Manager() { return *Presentation().RenderTextureManager(); }
    // Works only after BootToGame, when the services exist, and needs at least one locomotive
    // definition, since front() of an empty list is undefined.
    std::string FirstLocomotive() {
        return Presentation().Services().Definitions->Get<Definitions::LocomotiveDefinition>()->front()->IdRaw;
    }
    // Makes a new image on every call. The manager takes the same image to request a container and
    // to release it, so a test must keep the pointer.
    Engine::RawImage* Image() { return Engine::SceneObject::Create("Preview")->AddComponent<Engine::RawImage>(); }
};

TEST_F(RenderContainerTest, ALocomotivePreviewStandsOnItsStretchedShadowOnTheContainersLayerAndGoesBack) {
    BootToGame();
    Engine::RawImage* image = Image();
    auto* container = Manager().RequestRenderContainer<Rendering::LocomotiveRenderContainer>(image);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(image->TextureObject(), container->RenderTexture());
    container->SetData(FirstLocomotive(), false);
    ASSERT_TRUE(RunUntil([container] { return !container->Vehicles().empty(); }));
    Engine::SceneObject* vehicle = container->Vehicles().front().Get();
    EXPECT_EQ(vehicle->Layer(), Templates::RenderContainerLayer);
    float length = 0.0F;
    // Sums the views of the whole vehicle, hidden ones included, since the shadow's size is worked
    // out from the full length.
    for (auto* view : vehicle->GetComponentsInChildren<Train::RailroadVehicle>(true)) length += view->Length();
    const Engine::Transform* shadow = container->Shadow.Get();
    // With a train 10 long, an extra size of 2 and an offset of 0, the shadow is scaled to 12 and
    // moved to -6. Moving it by half its size keeps one end in place whatever the train's length.
    EXPECT_FLOAT_EQ(shadow->LocalScale().y, length + container->ShadowExtraSize);
    EXPECT_FLOAT_EQ(shadow->LocalPosition().z, container->ShadowOffset.z - (length + container->ShadowExtraSize) / 2.0F);
    // The camera rides its splines, looking at the train.
    RunFrame(0.05);
    const Engine::Vector3 camera = container->Camera->Transform()->Position();
    const Engine::Vector3 look = (container->CameraLookAtPoint->Position() - camera).Normalized();
    EXPECT_NEAR(Engine::Vector3::Distance(container->Camera->Transform()->Forward(), look), 0.0F, 1e-3F);
    // The standing display: the shipped locomotive's rig turns its wheels at a speed of the range
    // by itself and its smoke is on, held against the convoy's calls.
    Train::Kinematics::KinematicTrain* rig = container->KinematicTrain();
    ASSERT_NE(rig, nullptr) << "the shipped locomotive carries its rig";
    EXPECT_TRUE(rig->DebugUpdate);
    EXPECT_GE(rig->Speed, container->LocomotiveWheelSpeed.x);
    EXPECT_LE(rig->Speed, container->LocomotiveWheelSpeed.y);
    auto* running = vehicle->GetComponentInChildren<Train::Effects::SteamHeavySmokeBehaviour>(true);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->IsEffectEnabled());

    // The rig, the smoke and the vehicle are still read after the release. That works because the
    // vehicle is handed back for reuse and not destroyed; the pointers would dangle otherwise.
    Manager().ReleaseRenderContainer(image);
    EXPECT_FALSE(rig->DebugUpdate) << "the rig goes back driven by its convoy";
    EXPECT_FALSE(running->IsEffectEnabled());
    EXPECT_TRUE(container->Vehicles().empty());
    EXPECT_EQ(image->TextureObject(), nullptr);
    EXPECT_NE(vehicle->Transform()->Parent(), container->Transform()) << "the vehicle went back to the pool";
}

TEST_F(RenderContainerTest, AReleaseBeforeTheTrainArrivesSendsItStraightBack) {
    BootToGame();
    Engine::RawImage* image = Image();
    auto* container = Manager().RequestRenderContainer<Rendering::LocomotiveRenderContainer>(image);
    ASSERT_NE(container, nullptr);
    container->SetData(FirstLocomotive(), false);
    // No frame has run since SetData, so the train is still on its way when the container is given
    // back.
    Manager().ReleaseRenderContainer(image);
    EXPECT_FALSE(container->IsWaitingForTrainToLoad());
    // Two seconds for the late train to turn up. It must neither enter the list nor be left
    // hanging under the container, which the list alone would not show, hence the walk over the
    // children.
    RunFrames(40, 0.05);
    EXPECT_TRUE(container->Vehicles().empty());
    for (int i = 0; i < container->Transform()->ChildCount(); ++i) {
        EXPECT_EQ(container->Transform()->GetChild(i)->SceneObject()->GetComponentInChildren<Train::RailroadVehicle>(true),
                  nullptr);
    }
}

} // namespace
} // namespace Content
