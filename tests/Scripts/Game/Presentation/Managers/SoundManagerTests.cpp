/*
 * Drives SoundManager with a scripted clip loader, a real settings manager and a scheduler ticked
 * by hand, so loads, settings and time move when a test moves them. A request starts a load, and
 * completing it plays the clip through the scene component's source. Background clips are also
 * queued for release, which comes about as Frame runs an engine frame and then the scheduler.
 * Settings changes travel over the session's event bus. Tests that expect a sound call
 * AddBehaviour first, because requests made without the component are dropped.
 */
#include "Scripts/Game/Presentation/Managers/SoundManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientStorageSession.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "ScriptedAudioClipLoader.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

class SoundManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        session = std::make_unique<Testing::ClientStorageSession>();
        SettingsManager::Environment environment;
        auto* model = session->model;
        environment.ClientStorage = [model] { return model; };
        environment.Events = session->context->EventAggregator();
        settings = std::make_unique<SettingsManager>(environment);
        sounds = std::make_unique<SoundManager>(*settings, *session->context->EventAggregator(), scheduler, loader);
        sounds->Init();
        mixer = Engine::AudioMixer::Create("Main");
        // The starting volume of -5 is the level the tests expect back after each mute.
        mixer->ExposeParameter(SoundManagerBehaviour::VolumePropertyName, -5.0F);
    }
    void TearDown() override {
        // The manager ends first because it works with the settings and the session's event bus.
        // Dispose must bear a second call, since one test has already made it by the time this
        // runs.
        sounds->Dispose();
        sounds.reset();
        settings.reset();
        session.reset();
        EngineTest::TearDown();
    }

    // The scene component, started (and so registered) after one frame.
    SoundManagerBehaviour* AddBehaviour() {
        Engine::SceneObject* object = Engine::SceneObject::Create("SoundManager");
        // Kept inactive until the manager, mixer group and source are set, so the component does
        // not start without them.
        object->SetActive(false);
        own = object->AddComponent<AudioSource>();
        behaviour = object->AddComponent<SoundManagerBehaviour>();
        behaviour->SetManager(sounds.get());
        behaviour->SetMixerGroup(mixer->AddGroup("SFX"));
        behaviour->SetAudioSource(own);
        object->SetActive(true);
        Frame();
        return behaviour;
    }
    void Frame(double dt = DefaultFrame) {
        // The engine frame moves time on before the scheduler looks for work that is due.
        RunFrame(dt);
        scheduler.Tick();
    }
    // Frames of dt until `seconds` of real time have passed.
    void Advance(double seconds, double dt = 0.1) {
        // The small slack absorbs rounding. Adding 0.1 ten times gives slightly less than 1.0, so
        // without it Advance(1.0) would run an eleventh frame.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
    float Volume() const {
        float value = 0.0F;
        mixer->GetFloat(SoundManagerBehaviour::VolumePropertyName, value);
        return value;
    }
    AudioSource* NewSource() { return Engine::SceneObject::Create("Other")->AddComponent<AudioSource>(); }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Testing::ClientStorageSession> session;
    std::unique_ptr<SettingsManager> settings;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    Testing::ScriptedAudioClipLoader loader;
    std::unique_ptr<SoundManager> sounds;
    Engine::AudioMixerPtr mixer;
    // Both pointers are null until AddBehaviour runs. The scene owns the objects.
    AudioSource* own = nullptr;
    SoundManagerBehaviour* behaviour = nullptr;
};

TEST_F(SoundManagerTest, RequestsBeforeTheComponentOrForNoneLoadNothing) {
    // Dropped, not kept for later: the loader is still empty after the component has been added.
    sounds->PlayAudioClip(UISoundEffects::ui_click);
    AddBehaviour();
    sounds->PlayAudioClip(UISoundEffects::None);
    sounds->PlayAudioClip(Sounds::None);
    EXPECT_TRUE(loader.Loads.empty());
}

TEST_F(SoundManagerTest, TwoRequestsWhileLoadingPlayOnceOnTheComponentsOwnSource) {
    AddBehaviour();
    AudioSource* other = NewSource();
    sounds->PlayAudioClip(UISoundEffects::ui_click, other, true);
    // Joins the load already running. When it completes, the clip plays once on the component's
    // own source, and the other source and loop flag of the first request go unused.
    sounds->PlayAudioClip(UISoundEffects::ui_click);
    EXPECT_EQ(loader.LoadCount("ui_click"), 1);
    loader.Complete("ui_click", std::make_shared<AudioClip>("ui_click", 0.3F));
    EXPECT_EQ(own->PlayedClips().size(), 1U);
    EXPECT_TRUE(other->PlayedClips().empty());

    // Loaded now: a further request plays at once, through the given source with its loop flag.
    sounds->PlayAudioClip(UISoundEffects::ui_click, other, true);
    ASSERT_EQ(other->PlayedClips().size(), 1U);
    EXPECT_TRUE(other->Loop());
    EXPECT_EQ(loader.LoadCount("ui_click"), 1);
}

TEST_F(SoundManagerTest, ABusyOwnSourceOverlapsWithAOneShot) {
    AddBehaviour();
    auto clip = std::make_shared<AudioClip>("ui_close", 1.0F);
    sounds->PlayAudioClip(UISoundEffects::ui_close);
    loader.Complete("ui_close", clip);
    // No frame has passed, so the one-second clip is still playing. The second play goes out as a
    // one-shot and does not cut off the first.
    sounds->PlayAudioClip(UISoundEffects::ui_close);
    EXPECT_EQ(own->PlayedClips().size(), 1U);
    EXPECT_EQ(own->OneShotClips().size(), 1U);
}

TEST_F(SoundManagerTest, SoundsOffLoadsNothingAndSilencesTheMixer) {
    AddBehaviour();
    EXPECT_FLOAT_EQ(Volume(), -5.0F);
    settings->SetSoundOn(false);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    // Requests by enum value and by name are both dropped while sound is off.
    sounds->PlayAudioClip(Sounds::ship_horn);
    sounds->PlayAudioClip("ui_click", nullptr, false);
    EXPECT_TRUE(loader.Loads.empty());
    settings->SetSoundOn(true);
    EXPECT_FLOAT_EQ(Volume(), -5.0F);
    EXPECT_TRUE(loader.Loads.empty()) << "earlier requests are not replayed";
}

TEST_F(SoundManagerTest, AManagerThatEndsWithoutDisposeLeavesNoHandlerOnTheBus) {
    sounds.reset();
    // A handler left behind would call the ended manager (the address sanitizer stops it).
    settings->SetSoundOn(false);
    // TearDown calls Dispose through this pointer, so the test has to leave a manager behind.
    sounds = std::make_unique<SoundManager>(*settings, *session->context->EventAggregator(), scheduler, loader);
}

TEST_F(SoundManagerTest, AdMuteSilencesUntilLiftedAndFocusReappliesTheVolume) {
    AddBehaviour();
    sounds->SetAdOverlayMute(true);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    sounds->SetAdOverlayMute(false);
    EXPECT_FLOAT_EQ(Volume(), -5.0F);
    // Writes past the manager to show who sets the volume. Losing focus leaves the 3 alone, and
    // regaining it puts -5 back.
    mixer->SetFloat(SoundManagerBehaviour::VolumePropertyName, 3.0F);
    Driver().InjectFocus(false);
    Frame();
    EXPECT_FLOAT_EQ(Volume(), 3.0F);
    Driver().InjectFocus(true);
    Frame();
    EXPECT_FLOAT_EQ(Volume(), -5.0F);
}

TEST_F(SoundManagerTest, ABackgroundClipIsReleasedAtItsMeanDueTimePlusOneSecond) {
    AddBehaviour();
    // Brings the clock to about 100 so the expected times are easy to read: a clip of 10 seconds
    // is due at 110 and unloaded at 111.
    Advance(100.0 - Engine::Time::RealtimeSinceStartup());
    auto clip = std::make_shared<AudioClip>("train_steam", 10.0F, true);
    sounds->PlayAudioClip(Sounds::train_steam);
    loader.Complete("train_steam", clip);
    ASSERT_EQ(sounds->UnloadAfterQueue().count("train_steam"), 1U);
    EXPECT_NEAR(sounds->UnloadAfterQueue().at("train_steam"), 110.0F, 0.2F);

    // Reaches about 110.8, past the due time but short of the extra second; the next 0.4 crosses
    // 111.
    Advance(10.8);
    EXPECT_TRUE(sounds->IsCached("train_steam"));
    Advance(0.4);
    EXPECT_FALSE(sounds->IsCached("train_steam"));
    EXPECT_EQ(loader.Last("train_steam")->Releases, 1);
    EXPECT_TRUE(sounds->UnloadAfterQueue().empty());
}

TEST_F(SoundManagerTest, PlayingABackgroundClipAgainQueuesItAnew) {
    AddBehaviour();
    auto clip = std::make_shared<AudioClip>("train_steam", 10.0F, true);
    sounds->PlayAudioClip(Sounds::train_steam);
    loader.Complete("train_steam", clip);
    Advance(5.0);
    const float before = sounds->UnloadAfterQueue().at("train_steam");
    sounds->PlayAudioClip(Sounds::train_steam);
    EXPECT_NEAR(sounds->UnloadAfterQueue().at("train_steam") - before, 5.0F, 0.2F);
    // The first play would have been unloaded about 11 seconds after it, and this point is 11.5
    // seconds after it. The second play moved the due time to 15 and the unload to 16, which the
    // last advance passes.
    Advance(6.5);
    EXPECT_TRUE(sounds->IsCached("train_steam")) << "the first schedule was moved";
    Advance(10.0);
    EXPECT_FALSE(sounds->IsCached("train_steam"));
}

TEST_F(SoundManagerTest, TheUnloadReleasesOnlyWhatIsDue) {
    AddBehaviour();
    sounds->PlayAudioClip(Sounds::train_diesel);
    sounds->PlayAudioClip(Sounds::ship_horn);
    loader.Complete("train_diesel", std::make_shared<AudioClip>("train_diesel", 2.0F, true));
    loader.Complete("ship_horn", std::make_shared<AudioClip>("ship_horn", 20.0F, true));
    // The due times are about 2 and 20 seconds, so their mean is 11 and the unload comes at 12.
    // The diesel clip is overdue by then and still waits for it, while the horn is not yet due and
    // stays queued.
    Advance(11.8);
    EXPECT_TRUE(sounds->IsCached("train_diesel"));
    Advance(0.4);
    EXPECT_FALSE(sounds->IsCached("train_diesel"));
    EXPECT_TRUE(sounds->IsCached("ship_horn"));
    EXPECT_EQ(sounds->UnloadAfterQueue().count("ship_horn"), 1U);
    Advance(30.0);
    EXPECT_TRUE(sounds->IsCached("ship_horn")) << "no new unload is scheduled for what was not due";
}

TEST_F(SoundManagerTest, AFailedLoadPlaysNothingAndIsNotRetried) {
    AddBehaviour();
    sounds->PlayAudioClip(UISoundEffects::ui_locked);
    loader.Fail("ui_locked");
    // The failed load is remembered, so this request neither starts another load nor plays
    // anything.
    sounds->PlayAudioClip(UISoundEffects::ui_locked);
    EXPECT_EQ(loader.LoadCount("ui_locked"), 1);
    EXPECT_TRUE(own->PlayedClips().empty());
}

TEST_F(SoundManagerTest, DisposeReleasesEveryHandleAndDropsThePendingUnload) {
    AddBehaviour();
    sounds->PlayAudioClip(UISoundEffects::ui_click);
    sounds->PlayAudioClip(Sounds::train_steam);
    loader.Complete("train_steam", std::make_shared<AudioClip>("train_steam", 1.0F, true));
    // The one entry is the unload of the train clip; the click is still loading and has nothing
    // scheduled.
    EXPECT_EQ(scheduler.Count(), 1);
    sounds->Dispose();
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_EQ(loader.Last("ui_click")->Releases, 1);
    EXPECT_EQ(loader.Last("train_steam")->Releases, 1);
    // The load finishes after Dispose. Its callback must find the request gone and play nothing.
    loader.Complete("ui_click", std::make_shared<AudioClip>("ui_click", 1.0F));
    EXPECT_EQ(own->PlayedClips().size(), 1U) << "only the background clip played; the waiting click was dropped";
}

TEST_F(SoundManagerTest, TheGraphAudioHookKnowsTheInterfaceSoundsByExactName) {
    EXPECT_EQ(Engine::UIGraph::GraphAudio::AudioManager(), sounds.get());
    EXPECT_TRUE(sounds->HasAudio("ui_click"));
    // Names must match in case, and a number as text is not taken for an enum value. The horn
    // exists as a sound but is not an interface sound, so it is refused too.
    EXPECT_FALSE(sounds->HasAudio("UI_CLICK"));
    EXPECT_FALSE(sounds->HasAudio("1"));
    EXPECT_FALSE(sounds->HasAudio("ship_horn"));
    std::vector<std::string> names = sounds->GetAudioNames();
    ASSERT_EQ(names.size(), 16U);
    EXPECT_EQ(names.front(), "None");
    EXPECT_EQ(names.back(), "ui_train_upgrade");
    AddBehaviour();
    sounds->PlayAudio("ui_reward_claim", 0.2F);
    // Not an interface sound, so it starts no load and the loader holds one entry.
    sounds->PlayAudio("train_diesel", 1.0F);
    ASSERT_EQ(loader.Loads.size(), 1U);
    EXPECT_EQ(loader.Loads[0]->Key(), "ui_reward_claim");
}

TEST_F(SoundManagerTest, ARegisteredSourceRoutesThroughTheEffectsGroup) {
    AddBehaviour();
    AudioSource* other = NewSource();
    // The group comes from the scene component, which is why AddBehaviour has to run first.
    sounds->RegisterAudioSource(other);
    EXPECT_EQ(other->OutputAudioMixerGroup(), mixer->FindGroup("SFX"));
}

} // namespace
} // namespace Game::Presentation
