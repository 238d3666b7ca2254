/*
 * Checks audio mixers, groups and sources, and also frame-based input and the quality level. The
 * source tests share one pattern: put an AudioSource on a new scene object, give it a clip, call
 * Play or PlayOneShot, then step the game clock with RunFrame and ask IsPlaying. Time passes
 * through the frames a test runs, so clip lengths and frame steps are chosen together. The input
 * tests rely on the same stepping, since a press or release becomes visible when the next frame
 * runs.
 */
#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Engine/QualitySettings.h"
#include "Engine/SceneObject.h"
#include "Engine/Instantiate.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public TestSupport::EngineTest {
protected:
    // Each call creates another scene object, so two calls give two independent sources with
    // separate play records.
    AudioSource* NewSource() { return SceneObject::Create("Speaker")->AddComponent<AudioSource>(); }
};

TEST_F(AudioTest, MixerSetsOnlyExposedParametersAndKeepsTheirAuthoredValue) {
    AudioMixerPtr mixer = AudioMixer::Create("Main");
    mixer->ExposeParameter("SoundFXVolume", -3.5F);
    // Starts at a value that the mixer never holds here, so a GetFloat that returned true without
    // writing its output would be noticed.
    float value = 99.0F;
    ASSERT_TRUE(mixer->GetFloat("SoundFXVolume", value));
    EXPECT_FLOAT_EQ(value, -3.5F);
    EXPECT_TRUE(mixer->SetFloat("SoundFXVolume", AudioMixer::MinimumVolume));
    ASSERT_TRUE(mixer->GetFloat("SoundFXVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0F);

    // A failed lookup must leave the caller's variable as it was; 7 has to survive both refused
    // calls.
    float untouched = 7.0F;
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1.0F));
    EXPECT_FALSE(mixer->GetFloat("Unknown", untouched));
    EXPECT_FLOAT_EQ(untouched, 7.0F);
}

TEST_F(AudioTest, GroupsAreFoundByNameAndKnowTheirMixer) {
    AudioMixerPtr mixer = AudioMixer::Create("Main");
    AudioMixerGroupPtr music = mixer->AddGroup("Music");
    // Adding a name that already exists returns the existing group instead of a second one.
    EXPECT_EQ(mixer->AddGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("SFX"), nullptr);
    EXPECT_EQ(music->Mixer(), mixer);
    // Drops the test's pointer to the mixer while the group is still held. Mixer() then gives
    // null, so holding a group does not keep its mixer alive, and callers must check the result.
    mixer.reset();
    EXPECT_EQ(music->Mixer(), nullptr);
}

TEST_F(AudioTest, AClipPlaysUntilItsLengthHasPassedOnTheGameClock) {
    AudioSource* source = NewSource();
    source->SetClip(std::make_shared<AudioClip>("tick", 0.5F));
    // Moves the clock before Play, so the clip's end has to be measured from the Play call and not
    // from time zero. Play happens at 0.1, the check at 0.4 is inside the 0.5 second clip, and the
    // one at 0.6 is at its end.
    RunFrame(0.1);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFrame(0.3);
    EXPECT_TRUE(source->IsPlaying());
    RunFrame(0.2);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(source->PlayedClips().size(), 1U);
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndMuteDoesNotStop) {
    AudioSource* source = NewSource();
    source->SetClip(std::make_shared<AudioClip>("engine", 0.2F));
    source->SetLoop(true);
    source->Play();
    source->SetMute(true);
    // Ten frames of 0.1 make 1.0 second, five times the clip's length, so without the loop the
    // source would have ended long before.
    RunFrames(10, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndStopEndsThemAll) {
    AudioSource* source = NewSource();
    auto longClip = std::make_shared<AudioClip>("long", 2.0F);
    auto shortClip = std::make_shared<AudioClip>("short", 0.5F);
    source->SetClip(shortClip);
    source->Play();
    source->PlayOneShot(longClip);
    EXPECT_EQ(source->Clip(), shortClip);
    // After 1.0 second the 0.5 second clip is over but the 2.0 second one-shot is not, so
    // IsPlaying has to consider both.
    RunFrame(1.0);
    EXPECT_TRUE(source->IsPlaying()) << "the one-shot still runs";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // A null one-shot is ignored and not recorded, so the count stays at the one real clip.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->OneShotClips().size(), 1U);
}

// A source plays for the whole session: its record counts every clip and keeps only the latest.
TEST_F(AudioTest, ThePlayedRecordCountsEveryClipAndKeepsTheLatest) {
    AudioSource* source = NewSource();
    // More than three times what the record keeps, so old entries must have been dropped while
    // size() still counts them.
    const std::size_t total = AudioClipHistory::Kept * 3 + 5;
    for (std::size_t i = 0; i < total; ++i) {
        auto clip = std::make_shared<AudioClip>("clip_" + std::to_string(i), 0.1F);
        source->SetClip(clip);
        source->Play();
        source->PlayOneShot(clip);
    }
    for (const AudioClipHistory* record : {&source->PlayedClips(), &source->OneShotClips()}) {
        ASSERT_EQ(record->size(), total);
        EXPECT_EQ(record->back()->Name(), "clip_" + std::to_string(total - 1));
        // Indexes count from the first clip ever played and do not shift when old ones are
        // dropped. If Kept were 10, total would be 35, indexes 25 to 34 would be readable, and 24
        // and 35 would throw.
        const std::size_t oldestKept = total - AudioClipHistory::Kept;
        EXPECT_EQ((*record)[oldestKept]->Name(), "clip_" + std::to_string(oldestKept));
        EXPECT_THROW((void)(*record)[oldestKept - 1], System::ArgumentOutOfRangeException) << "no longer kept";
        EXPECT_THROW((void)(*record)[total], System::ArgumentOutOfRangeException) << "never played";
    }
    EXPECT_THROW((void)NewSource()->PlayedClips().back(), System::ArgumentOutOfRangeException);
}

TEST_F(AudioTest, PlayWithoutAClipAndANewClipOnAPlayingSourceDoNotPlay) {
    AudioSource* source = NewSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(std::make_shared<AudioClip>("a", 5.0F));
    source->Play();
    // Assigning a different clip ends playback; the new one stays silent until Play is called
    // again.
    source->SetClip(std::make_shared<AudioClip>("b", 5.0F));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ACopiedSourceKeepsItsSettingsButPlaysNothing) {
    AudioSource* source = NewSource();
    AudioMixerPtr mixer = AudioMixer::Create("Main");
    source->SetClip(std::make_shared<AudioClip>("a", 5.0F));
    source->SetOutputAudioMixerGroup(mixer->AddGroup("SFX"));
    source->SetLoop(true);
    source->Play();
    // The original is still playing when it is copied, which shows that playback state is left
    // behind while the loop flag and mixer group carry over.
    SceneObject* copy = Instantiate(source->SceneObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->Loop());
    EXPECT_EQ(copied->OutputAudioMixerGroup(), source->OutputAudioMixerGroup());
    EXPECT_FALSE(copied->IsPlaying());
}

TEST_F(AudioTest, AKeyPressedBetweenFramesIsDownDuringTheNextFrameOnly) {
    Input::PressKey(KeyCode::M);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
}

TEST_F(AudioTest, APointerReleasedBetweenFramesIsUpDuringTheNextFrameOnly) {
    Input::ReleaseMouseButton(0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    RunFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(AudioTest, QualityLevelsOutsideTheDevicesAreRefused) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // Values out of range are ignored without an exception, so the level set before them, 1,
    // remains.
    QualitySettings::SetQualityLevel(7);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

} // namespace
} // namespace Engine
