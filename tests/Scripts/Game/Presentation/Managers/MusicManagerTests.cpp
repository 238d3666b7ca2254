/*
 * Drives the music player frame by frame with a scripted clip loader, so a test decides when a
 * load succeeds, fails or stays out. SetUp builds a settings manager and a music manager on one
 * event bus, and AddBehaviour then adds the component that loads and plays tracks. Results are
 * read from three places: the loader's list of loads, the audio source's played clips and the
 * mixer's volume parameter. Tests cover play order, the mutes from settings, ads and the tutorial,
 * failed loads and release of handles.
 */
#include "Scripts/Game/Presentation/Managers/MusicManager.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientStorageSession.h"
#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "ScriptedAudioClipLoader.h"
#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Engine::AudioClip;

class MusicManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the shuffled orders the same on each run.
        Engine::Random::InitState(1234);
        session = std::make_unique<Testing::ClientStorageSession>();
        SettingsManager::Environment environment;
        auto* model = session->model;
        environment.ClientStorage = [model] { return model; };
        // The settings and the music manager must share this bus, or a change of the music setting
        // would not reach the music.
        environment.Events = session->context->EventAggregator();
        settings = std::make_unique<SettingsManager>(environment);
        music = std::make_unique<MusicManager>(*settings, *session->context->EventAggregator());
        music->Init();
        mixer = Engine::AudioMixer::Create("Main");
        // This is the volume that unmuting has to bring back; -2 instead of 0 shows that the
        // mixer's own value is restored, not a fixed one.
        mixer->ExposeParameter(MusicManagerBehaviour::VolumePropertyName, -2.0F);
    }
    void TearDown() override {
        // The music manager refers to the settings and the bus, so it ends before both of them.
        music->Dispose();
        music.reset();
        settings.reset();
        session.reset();
        EngineTest::TearDown();
    }

    MusicManagerBehaviour* AddBehaviour(int trackCount) {
        object = Engine::SceneObject::Create("Music");
        // The object stays inactive until the clips, mixer group, manager and loader are set, so
        // the component does not start half configured.
        object->SetActive(false);
        behaviour = object->AddComponent<MusicManagerBehaviour>();
        for (int i = 0; i < trackCount; ++i) behaviour->AudioClips.push_back("track_" + std::to_string(i));
        behaviour->SetMixerGroup(mixer->AddGroup("Music"));
        behaviour->SetManager(music.get());
        behaviour->SetClipLoader(&loader);
        object->SetActive(true);
        // One frame lets the component start; with tracks present and music on, the first load is
        // out when this returns.
        RunFrame();
        return behaviour;
    }
    float Volume() const {
        float value = 0.0F;
        mixer->GetFloat(MusicManagerBehaviour::VolumePropertyName, value);
        return value;
    }
    // Finishes the load that is out with a clip of `length` seconds; returns its track index.
    int FinishLoad(float length = 1.0F) {
        // Takes the first load that is not done. The index is what follows the six characters of
        // "track_", so "track_2" gives 2; with no load out the result is -1.
        for (const auto& handle : loader.Loads) {
            if (!handle->IsDone()) {
                const std::string key = handle->Key();
                loader.Complete(key, std::make_shared<AudioClip>(key, length));
                return std::stoi(key.substr(6));
            }
        }
        return -1;
    }
    // Lets the music run, finishing each load, until `count` more tracks have started; the
    // indexes of those tracks in play order.
    std::vector<int> PlayTracks(int count) {
        Engine::AudioSource* source = behaviour->AudioSource();
        // Counting starts from what has already played, so repeated calls return only new tracks.
        const std::size_t from = source->PlayedClips().size();
        // The guard ends the loop after 1000 rounds if playback stalls; the result is then shorter
        // than `count`.
        for (int guard = 0; guard < 1000 && source->PlayedClips().size() < from + static_cast<std::size_t>(count);
             ++guard) {
            FinishLoad();
            // Finishing a load can start a track at once, so the count is checked again before
            // time moves on.
            if (source->PlayedClips().size() >= from + static_cast<std::size_t>(count)) break;
            RunFrame(0.25);
        }
        std::vector<int> played;
        for (std::size_t i = from; i < source->PlayedClips().size(); ++i)
            played.push_back(std::stoi(source->PlayedClips()[i]->Name().substr(6)));
        return played;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Testing::ClientStorageSession> session;
    std::unique_ptr<SettingsManager> settings;
    Testing::ScriptedAudioClipLoader loader;
    std::unique_ptr<MusicManager> music;
    Engine::AudioMixerPtr mixer;
    Engine::SceneObject* object = nullptr;
    MusicManagerBehaviour* behaviour = nullptr;
};

TEST_F(MusicManagerTest, NoTracksNeverLoadOrPlay) {
    AddBehaviour(0);
    RunFrames(5, 1.0);
    EXPECT_TRUE(loader.Loads.empty());
    EXPECT_FALSE(behaviour->AudioSource()->IsPlaying());
}

TEST_F(MusicManagerTest, TheFirstOrderStartsWithTrackZeroAndLaterOrdersAreShuffledWholes) {
    AddBehaviour(3);
    ASSERT_EQ(loader.Loads.size(), 1U);
    EXPECT_EQ(loader.Loads[0]->Key(), "track_0");
    std::vector<int> played = PlayTracks(3);
    EXPECT_EQ(played[0], 0);
    EXPECT_EQ(std::set<int>(played.begin(), played.end()), (std::set<int>{0, 1, 2}));

    bool sawOtherStart = false;
    // The whole set is compared in each round, so an order that repeats or drops a track fails
    // even when its start looks right.
    for (int round = 0; round < 12; ++round) {
        std::vector<int> order = PlayTracks(3);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2})) << "round " << round;
        sawOtherStart = sawOtherStart || order[0] != 0;
    }
    EXPECT_TRUE(sawOtherStart) << "later orders are shuffled, track 0 included";
    // By now 3 + 12 * 3 = 39 tracks have played from 3 loads.
    EXPECT_EQ(loader.Loads.size(), 3U) << "a track that played once plays again without a new load";
}

TEST_F(MusicManagerTest, OneTrackPlaysAgainAfterEachEnd) {
    AddBehaviour(1);
    EXPECT_EQ(PlayTracks(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(behaviour->AudioSource()->PlayedClips().size(), 4U);
}

TEST_F(MusicManagerTest, MusicOffMutesTheMixerLetsTheTrackEndAndStartsNoNextOne) {
    AddBehaviour(2);
    FinishLoad(1.0F);
    EXPECT_FLOAT_EQ(Volume(), -2.0F);
    settings->SetMusicOn(false);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    EXPECT_TRUE(behaviour->AudioSource()->IsPlaying());
    // Five seconds pass, well beyond the one second clip, so the track ends by itself and a next
    // one would have had time to load.
    RunFrames(10, 0.5);
    EXPECT_FALSE(behaviour->AudioSource()->IsPlaying());
    EXPECT_EQ(loader.Loads.size(), 1U);
    settings->SetMusicOn(true);
    EXPECT_FLOAT_EQ(Volume(), -2.0F);
    RunFrame();
    EXPECT_EQ(loader.Loads.size(), 2U) << "the next track starts on the next frame";
}

TEST_F(MusicManagerTest, AManagerThatEndsWithoutDisposeLeavesNoHandlerOnTheBus) {
    // Reset without Dispose, so the destructor alone has to take the handler off the bus.
    music.reset();
    // A handler left behind would call the ended manager (the address sanitizer stops it).
    settings->SetMusicOn(false);
    // TearDown calls Dispose through this pointer, so it must not stay null.
    music = std::make_unique<MusicManager>(*settings, *session->context->EventAggregator());
}

TEST_F(MusicManagerTest, StoredMusicOffIsAppliedWhenTheComponentRegisters) {
    // The change comes before any component exists, so the mute can only come from the value read
    // at registration.
    settings->SetMusicOn(false);
    AddBehaviour(2);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    EXPECT_TRUE(loader.Loads.empty());
}

TEST_F(MusicManagerTest, AdAndTutorialMutesEachSilenceTheMixer) {
    AddBehaviour(2);
    music->SetAdOverlayMute(true);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    music->SetTutorialMute(true);
    // The ad mute ends while the tutorial mute still holds. The volume returns only when both are
    // off, so the two must be kept as separate flags.
    music->SetAdOverlayMute(false);
    EXPECT_FLOAT_EQ(Volume(), -80.0F);
    music->SetTutorialMute(false);
    EXPECT_FLOAT_EQ(Volume(), -2.0F);
}

TEST_F(MusicManagerTest, TutorialUnmuteRestartsFromTrackZeroOnTheNextFrame) {
    AddBehaviour(3);
    PlayTracks(1);
    // The first clip lasts 1 second and these frames add 1.25, so it ends and the next load goes
    // out.
    RunFrames(5, 0.25);
    // A 50 second clip cannot end by itself during the test, so the stop seen below comes from the
    // unmute.
    FinishLoad(50.0F);
    // The restart proves something only if another track was playing before it.
    ASSERT_NE(behaviour->AudioSource()->Clip()->Name(), "track_0");
    music->SetTutorialMute(true);
    music->SetTutorialMute(false);
    EXPECT_FALSE(behaviour->AudioSource()->IsPlaying());
    EXPECT_EQ(behaviour->PlayOrder().front(), 0);
    RunFrame();
    ASSERT_NE(behaviour->AudioSource()->Clip(), nullptr);
    EXPECT_EQ(behaviour->AudioSource()->Clip()->Name(), "track_0");
    EXPECT_TRUE(behaviour->AudioSource()->IsPlaying());
}

TEST_F(MusicManagerTest, AFailedTrackLoadIsSkippedAndLaterTracksStillPlay) {
    AddBehaviour(2);
    loader.Fail("track_0");
    // A failed load must clear the loading state, or the next frame would not go on to track_1.
    EXPECT_FALSE(behaviour->IsClipLoading());
    RunFrame();
    ASSERT_EQ(loader.Loads.size(), 2U);
    EXPECT_EQ(loader.Loads[1]->Key(), "track_1");
    FinishLoad();
    EXPECT_EQ(behaviour->AudioSource()->Clip()->Name(), "track_1");
    EXPECT_TRUE(log.Contains("track_0")) << "the failure is logged";
}

TEST_F(MusicManagerTest, TracksThatFailedAreNotAskedForAgainBeforeTheirWait) {
    AddBehaviour(2);
    loader.Fail("track_0");
    RunFrame();
    loader.Fail("track_1");
    // Both tracks have failed, and these 3 seconds are still inside the retry wait.
    RunFrames(30, 0.1);
    // One attempt each and one warning each, not one a frame.
    EXPECT_EQ(loader.Loads.size(), 2U);
    std::vector<std::string> warnings = log.Conditions(Engine::LogType::Warning);
    // Other parts may log warnings too, so only those about music tracks are counted.
    std::erase_if(warnings, [](const std::string& warning) { return warning.find("Music track") == std::string::npos; });
    EXPECT_EQ(warnings.size(), 2U);
    // Each of the two frames lasts the whole wait, which surely ends it; the single new load shows
    // that one track is retried at a time.
    RunFrames(2, MusicManagerBehaviour::RetryFailedTrackAfter);
    ASSERT_EQ(loader.Loads.size(), 3U);
    FinishLoad();
    EXPECT_TRUE(behaviour->AudioSource()->IsPlaying());
}

TEST_F(MusicManagerTest, TheKeyMFlipsTheSourcesOwnMute) {
    AddBehaviour(1);
    Engine::Input::PressKey(Engine::KeyCode::M);
    RunFrame();
    EXPECT_TRUE(behaviour->AudioSource()->Mute());
    // A frame without a new press must leave the mute alone; a press counts once.
    RunFrame();
    EXPECT_TRUE(behaviour->AudioSource()->Mute());
    Engine::Input::PressKey(Engine::KeyCode::M);
    RunFrame();
    EXPECT_FALSE(behaviour->AudioSource()->Mute());
}

TEST_F(MusicManagerTest, DestroyingTheComponentReleasesEveryHandle) {
    AddBehaviour(2);
    FinishLoad();
    Engine::Object::Destroy(object);
    RunFrame();
    ASSERT_EQ(loader.Loads.size(), 1U);
    // Exactly one release: 0 would leak the clip and 2 would release it twice.
    EXPECT_EQ(loader.Loads[0]->Releases, 1);
    // The manager outlives its component, so a call made now must cope with the component being
    // gone.
    music->SetTutorialMute(false);
    EXPECT_EQ(music->Behaviour(), nullptr);
}

} // namespace
} // namespace Game::Presentation
