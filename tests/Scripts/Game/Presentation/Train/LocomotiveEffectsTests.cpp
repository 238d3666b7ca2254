/*
 * Tests the smoke, sparks and engine sound of a locomotive, and the areas in the world that switch
 * such effects off. A smoke or spark effect gets the speed ratio, a sped-up flag and an added
 * velocity at each update and decides from them whether its particles run and how they look. The
 * locomotive rig sets its effects up on activation and can forward updates and enable calls to
 * them. Most fixtures therefore keep the object inactive until particles, curves and flags are in
 * place.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Logger.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/DieselHeavySmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/ElectricSparksBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamHeavySmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Sound/LocomotiveSoundBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectSwitcherArea.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherManager.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::MinMaxCurve;
using Engine::ParticleSystemCurveMode;
using Engine::Vector3;
using Game::Model::Trainyard::TrainEngineTypeEnum;
using namespace Game::Presentation::Train::Effects;

class LocomotiveEffectsTests : public TestSupport::EngineTest {
protected:
    // An effect on its own object with its particles, set up by a locomotive rig as the templates are.
    template <class T>
    T* Effect() {
        Engine::SceneObject* loco = Engine::SceneObject::Create("loco");
        // Held inactive until the end of the helper, so the rig meets an effect whose particles
        // and flag are already set.
        loco->SetActive(false);
        Engine::SceneObject* object = Engine::SceneObject::Create("smoke");
        object->Transform()->SetParent(loco->Transform());
        auto* effect = object->AddComponent<T>();
        auto* particles = object->AddComponent<Engine::ParticleSystem>();
        // Particles that started by themselves would hide whether the effect or the engine set
        // them going.
        particles->SetPlayOnAwake(false);
        // The spark effect keeps its particles in a field of its own name; the smoke kinds share
        // one.
        if constexpr (std::is_same_v<T, ElectricSparksBehaviour>) {
            effect->Sparks = particles;
        } else {
            effect->Smoke = particles;
        }
        effect->IsEnabled = true;
        // Each call builds a new locomotive, so after two calls this points to the rig of the
        // second.
        rig = loco->AddComponent<Game::Presentation::Train::Kinematics::KinematicTrain>();
        rig->DebugUpdate = false;
        loco->SetActive(true);
        return effect;
    }

    Game::Presentation::Train::Kinematics::KinematicTrain* rig = nullptr;
};

TEST_F(LocomotiveEffectsTests, SteamSmokeIsIdleBelowAFiftiethOfTheSpeedAndRunningFromIt) {
    auto* idle = Effect<SteamNormalSmokeBehaviour>();
    auto* running = Effect<SteamHeavySmokeBehaviour>();
    EXPECT_FALSE(idle->Smoke->IsPlaying()) << "stopped at set-up";
    // The switch lies at a ratio of 0.05: 0.04 plays the idle smoke only, and 0.05 itself already
    // belongs to the running smoke. The two never play together.
    idle->UpdateSmoke(0.04f, false, false, Vector3::zero);
    running->UpdateSmoke(0.04f, false, false, Vector3::zero);
    EXPECT_TRUE(idle->Smoke->IsPlaying());
    EXPECT_FALSE(running->Smoke->IsPlaying());
    idle->UpdateSmoke(0.05f, false, false, Vector3::zero);
    running->UpdateSmoke(0.05f, false, false, Vector3::zero);
    EXPECT_FALSE(idle->Smoke->IsPlaying());
    EXPECT_TRUE(running->Smoke->IsPlaying());
    EXPECT_FLOAT_EQ(running->Smoke->StartSize().constantMin, 1.95f);
    EXPECT_FLOAT_EQ(running->Smoke->StartSize().constantMax, 2.95f);
    // The third argument is the sped-up flag. The size stays a range between two constants.
    running->UpdateSmoke(0.5f, false, true, Vector3::zero);
    EXPECT_EQ(running->Smoke->StartSize().mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(running->Smoke->StartSize().constantMin, 2.0f);
    // Disabling stops the particles at once, without waiting for an update.
    running->SetEffectEnabled(false);
    EXPECT_FALSE(running->Smoke->IsPlaying());
    running->UpdateSmoke(0.5f, false, false, Vector3::zero);
    EXPECT_FALSE(running->Smoke->IsPlaying()) << "a disabled effect stays off";
}

TEST_F(LocomotiveEffectsTests, DieselSmokeThinsWithSpeedUnlessSpedUp) {
    auto* smoke = Effect<DieselHeavySmokeBehaviour>();
    smoke->UpdateSmoke(1.0f, false, false, Vector3::zero);
    EXPECT_FLOAT_EQ(smoke->Smoke->Emission().rateOverDistance.constantMax, 1.0f);
    // Same ratio as before; the sped-up flag alone lifts the rate from 1 to 5.
    smoke->UpdateSmoke(1.0f, false, true, Vector3::zero);
    EXPECT_FLOAT_EQ(smoke->Smoke->Emission().rateOverDistance.constantMax, 5.0f);
}

TEST_F(LocomotiveEffectsTests, SparksRunStrictlyBetweenTheThresholdsAndWhenSpedUp) {
    auto* sparks = Effect<ElectricSparksBehaviour>();
    struct Case {
        float ratio;
        bool spedUp;
        bool running;
    };
    // Both bounds are excluded: 0.05 and 0.7 give no sparks, while 0.06 and 0.69 do. The sped-up
    // flag overrides the ratio at either end, 1 and 0. The cases share one effect, so 0.7 also
    // shows that running sparks are stopped again.
    for (const Case& c : {Case{0.05f, false, false}, Case{0.06f, false, true}, Case{0.69f, false, true},
                          Case{0.7f, false, false}, Case{1.0f, true, true}, Case{0.0f, true, true}}) {
        sparks->UpdateSmoke(c.ratio, false, c.spedUp, Vector3::zero);
        EXPECT_EQ(sparks->Sparks->IsPlaying(), c.running) << c.ratio << (c.spedUp ? " sped up" : "");
    }
}

TEST_F(LocomotiveEffectsTests, AnAddedVelocityShiftsTheSavedCurvesAndZeroLeavesThem) {
    Engine::SceneObject* loco = Engine::SceneObject::Create("loco");
    loco->SetActive(false);
    auto* smoke = loco->AddComponent<SteamHeavySmokeBehaviour>();
    smoke->Smoke = loco->AddComponent<Engine::ParticleSystem>();
    // Set before activation, because the effect saves this curve at setup and later shifts start
    // from the saved one.
    smoke->Smoke->VelocityOverLifetime().y = MinMaxCurve::TwoConstants(1.0f, 2.0f);
    smoke->IsEnabled = true;
    auto* rig = loco->AddComponent<Game::Presentation::Train::Kinematics::KinematicTrain>();
    rig->DebugUpdate = false;
    loco->SetActive(true);
    rig->UpdateSmoke(0.5f, true, false, false);
    EXPECT_FLOAT_EQ(smoke->Smoke->VelocityOverLifetime().y.constantMin, 1.0f) << "zero added velocity";
    rig->UpdateSmokeAddedVelocity(Vector3(0, 3, 0));
    rig->UpdateSmoke(0.5f, true, false, false);
    // Repeated on purpose: adding 3 to the current curve instead of the saved one would give 1 + 3
    // + 3 = 7 here.
    rig->UpdateSmoke(0.5f, true, false, false);
    EXPECT_FLOAT_EQ(smoke->Smoke->VelocityOverLifetime().y.constantMin, 4.0f) << "from the saved curve, once";
    EXPECT_FLOAT_EQ(smoke->Smoke->VelocityOverLifetime().y.constantMax, 5.0f);
    rig->SetOverrideSmoke(true);
    // The first argument is the wanted state and the second marks the call as the override. This
    // ordinary call is ignored, and the one below is obeyed.
    rig->SetSmokesEnabled(false, false);
    EXPECT_TRUE(smoke->IsEnabled) << "an overridden smoke hears only the override";
    rig->SetSmokesEnabled(false, true);
    EXPECT_FALSE(smoke->IsEnabled);
}

TEST(SmokeCurves, AddingKeepsTheModeOfTheBase) {
    EXPECT_FLOAT_EQ(SmokeBehaviour::AddToCurve(MinMaxCurve(2.0f), 1.0f).constantMax, 3.0f);
    // A curve's value is its key times the multiplier, so adding 1 at a multiplier of 2 raises
    // each key by 0.5: 0 becomes 0.5 and 1 becomes 1.5.
    const MinMaxCurve curve = SmokeBehaviour::AddToCurve(
        MinMaxCurve::FromCurve(2.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1)), 1.0f);
    EXPECT_EQ(curve.mode, ParticleSystemCurveMode::Curve);
    EXPECT_FLOAT_EQ(curve.curveMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(curve.curveMax.Evaluate(0), 0.5f) << "value over multiplier on every key";
    EXPECT_FLOAT_EQ(curve.curveMax.Evaluate(1), 1.5f);
    // A multiplier of 0 cannot be divided by. The result is a flat curve with a single key at the
    // added value, 4, under a multiplier of 1.
    const MinMaxCurve flat = SmokeBehaviour::AddToCurve(
        MinMaxCurve::FromCurves(0.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1),
                                Engine::AnimationCurve::Linear(0, 0, 1, 1)),
        4.0f);
    EXPECT_FLOAT_EQ(flat.curveMultiplier, 1.0f);
    EXPECT_EQ(flat.curveMin.Length(), 1);
    EXPECT_FLOAT_EQ(flat.curveMin.Evaluate(0.5f), 4.0f);
    MinMaxCurve bad;
    // A mode outside the enumeration is refused with an exception and not passed through as it is.
    bad.mode = static_cast<ParticleSystemCurveMode>(7);
    EXPECT_THROW(SmokeBehaviour::AddToCurve(bad, 1.0f), System::ArgumentOutOfRangeException);
}

TEST_F(LocomotiveEffectsTests, TheEngineSoundFadesWhileBrakingAndIsMutedWhileStanding) {
    Engine::SceneObject* loco = Engine::SceneObject::Create("loco");
    auto* sound = loco->AddComponent<LocomotiveSoundBehaviour>();
    sound->AudioSource = loco->AddComponent<Engine::AudioSource>();
    sound->SteamDispatchAudio = Game::Presentation::Sounds::train_steam_start;
    sound->SteamAudioLoop = Game::Presentation::Sounds::train_steam;
    sound->DieselAudioLoop = Game::Presentation::Sounds::train_diesel;
    // Without Init this call has no effect; once initialised, a standing locomotive is muted, as
    // the end of the test shows.
    sound->UpdateSound(false, false, false, 0.0f);
    EXPECT_FALSE(sound->AudioSource->Mute()) << "nothing before Init";
    // An unknown engine type throws, and the component can still be initialised afterwards.
    EXPECT_THROW(sound->Init(static_cast<TrainEngineTypeEnum>(3)), System::ArgumentOutOfRangeException);
    sound->Init(TrainEngineTypeEnum::diesel);
    EXPECT_EQ(sound->LoopAudio(), Game::Presentation::Sounds::train_diesel);
    // A second Init replaces the sounds chosen by the first.
    sound->Init(TrainEngineTypeEnum::steam);
    EXPECT_EQ(sound->DispatchAudio(), Game::Presentation::Sounds::train_steam_start);
    // The flags are dispatch, moving and braking, followed by the speed ratio. A dispatch sets the
    // full volume.
    sound->UpdateSound(true, true, false, 1.0f);
    EXPECT_TRUE(sound->IsMoving());
    EXPECT_FLOAT_EQ(sound->AudioSource->Volume(), 1.0f);
    // Braking lowers the volume with the ratio; at 0.15 it is down to half.
    sound->UpdateSound(false, true, true, 0.15f);
    EXPECT_FLOAT_EQ(sound->AudioSource->Volume(), 0.5f);
    // Braking has ended, but the volume keeps its last value until the next dispatch.
    sound->UpdateSound(false, true, false, 0.1f);
    EXPECT_FLOAT_EQ(sound->AudioSource->Volume(), 0.5f) << "raised only by a dispatch";
    // Not moving mutes the source, even with the braking flag still set.
    sound->UpdateSound(false, false, true, 0.0f);
    EXPECT_TRUE(sound->AudioSource->Mute());
    EXPECT_FALSE(sound->IsMoving());
}

// The effects switcher turns an effect of its kind off inside its area.
class TrainEffectAreaTests : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        manager = Engine::SceneObject::Create("Switcher")->AddComponent<Game::Presentation::World::EffectsSwitcherManager>();
        // Gives the switcher a frame to start before effects register with it.
        RunFrame();
    }
    void TearDown() override {
        // The application is disposed of and released while the engine is still running.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::World::EffectsSwitcherManager* manager = nullptr;
};

TEST_F(TrainEffectAreaTests, AnEffectInsideAnAreaOfItsKindStaysOffUntilItLeaves) {
    Engine::SceneObject* areaObject = Engine::SceneObject::Create("Area");
    auto* area = areaObject->AddComponent<Game::Presentation::World::EffectSwitcherArea>();
    // An area acts on effects of this type; the steam smoke below is one of them.
    area->EffectType = EffectTypeEnum::SMOKE;
    manager->Areas.emplace_back(area);
    Engine::SceneObject* object = Engine::SceneObject::Create("smoke");
    object->SetActive(false);
    // Inside the area, which stands at the origin; the later move to x = 100 takes the effect well
    // outside.
    object->Transform()->SetPosition(Vector3(0, 1, 0));
    auto* smoke = object->AddComponent<SteamNormalSmokeBehaviour>();
    smoke->Smoke = object->AddComponent<Engine::ParticleSystem>();
    smoke->IsEnabled = true;
    object->SetActive(true);
    // Registration happens on activation, before any frame. The check against the areas comes with
    // the next frame.
    EXPECT_EQ(manager->RegisteredEffectCount(), 1u);
    RunFrame();
    EXPECT_FALSE(smoke->IsEnabled);
    // A ratio of 0 would start the idle smoke if the effect were enabled, so silence here comes
    // from the area.
    smoke->UpdateSmoke(0.0f, false, false, Vector3::zero);
    EXPECT_FALSE(smoke->Smoke->IsPlaying());
    object->Transform()->SetPosition(Vector3(100, 1, 0));
    RunFrame();
    EXPECT_TRUE(smoke->IsEnabled);
    // Playing again without another UpdateSmoke call: being switched back on is enough to restart
    // it.
    EXPECT_TRUE(smoke->Smoke->IsPlaying());
    Engine::Object::Destroy(object);
    RunFrame();
    // A destroyed effect leaves the switcher's list, so later frames do not work on an object that
    // is gone.
    EXPECT_EQ(manager->RegisteredEffectCount(), 0u);
}

} // namespace
