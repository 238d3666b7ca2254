// The video player keeps its clip's play state and time on the game clock.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Video/VideoPlayer.h"
#include "TestSupport/EngineTest.h"

namespace Engine {
namespace {

// Seconds turns a time into whole frames, adding 0.5 so that the cast rounds to the nearest count
// instead of cutting off: 1.55 s becomes 31 frames of 0.05 s.
class VideoPlayerTest : public TestSupport::EngineTest {
protected:
    // A clip of 30 frames at 10 frames a second: three seconds.
    VideoPlayer* NewPlayer(bool playOnAwake = true) {
        auto* object = SceneObject::Create("Video");
        // The object stays inactive while the player is set up, so that the play-on-awake flag and
        // the clip are both in place when it is switched on.
        object->SetActive(false);
        auto* player = object->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(playOnAwake);
        player->SetClip(std::make_shared<VideoClip>("intro", 640, 360, 30, 10.0));
        object->SetActive(true);
        return player;
    }
    // Game time in frames of 0.05 s (a frame's step is capped).
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 20.0 + 0.5), 0.05); }
};

TEST_F(VideoPlayerTest, AClipPlaysByItselfFrameByFrameUntilItsLengthHasPassedAndStaysOnItsLastFrame) {
    VideoPlayer* player = NewPlayer();
    EXPECT_FALSE(player->IsPlaying()) << "it starts on its first frame";
    // A frame of zero length starts playback without moving the clip's time, so the steps below
    // count from zero.
    RunFrame(0.0);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Width(), 640);
    EXPECT_EQ(player->Height(), 360);
    EXPECT_EQ(player->FrameCount(), 30u);
    struct Step {
        double Seconds;
        bool Playing;
        std::int64_t Frame;
    };
    // The steps add up: 1.05 s shows frame 10, 2.05 s frame 20 and 2.95 s frame 29. The next 0.1 s
    // passes the end at 3 s, and playback stops without going back to frame 0. The extra 0.05 s
    // keeps each checked time away from the edge between two frames, where rounding could tip the
    // result.
    for (const Step& step : {Step{1.05, true, 10}, Step{1.0, true, 20}, Step{0.9, true, 29}, Step{0.1, false, 29},
                             Step{5.0, false, 29}}) {
        Seconds(step.Seconds);
        SCOPED_TRACE(player->Time());
        EXPECT_EQ(player->IsPlaying(), step.Playing);
        EXPECT_EQ(player->Frame(), step.Frame);
    }
}

TEST_F(VideoPlayerTest, PauseKeepsTheTimeStopGoesBackAndALoopNeverEnds) {
    VideoPlayer* player = NewPlayer(false);
    RunFrame(0.0);
    EXPECT_FALSE(player->IsPlaying()) << "not on awake";
    player->Play();
    Seconds(1.55);
    player->Pause();
    // Ten seconds is longer than the whole clip, so a pause that let the time run on would show up
    // in the frame number.
    Seconds(10.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 15) << "paused where it was";
    player->Play();
    // The time goes on from 1.55 s to 2.05 s, which is frame 20.
    Seconds(0.5);
    EXPECT_EQ(player->Frame(), 20) << "resumed from there";
    player->Stop();
    EXPECT_FALSE(player->IsPlaying()) << "stopped at once";
    EXPECT_EQ(player->Frame(), 0);

    player->SetIsLooping(true);
    player->Play();
    // Stop has put the time back to zero, so 3.55 s is one full round of 3 s and 0.55 s of the
    // next: frame 5.
    Seconds(3.55);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 5) << "half a second into the second round";
}

TEST_F(VideoPlayerTest, AnErrorStopsPlaybackAndReachesItsListenersWhileAPlayerWithoutClipNeverPlays) {
    VideoPlayer* player = NewPlayer();
    RunFrame(0.0);
    std::vector<std::string> errors;
    struct Listener {
        std::vector<std::string>* Errors;
        void OnError(const std::string& message) { Errors->push_back(message); }
    } listener{&errors};
    // The listener is bound by its address, so it has to stay in scope while errors can still be
    // reported.
    player->ErrorReceived().AddListener(ListenerEvent<const std::string&>::Listener::Bind<&Listener::OnError>(&listener));
    player->ReportError("decoder lost");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(errors, (std::vector<std::string>{"decoder lost"}));

    auto* empty = SceneObject::Create("Empty")->AddComponent<VideoPlayer>();
    RunFrame(0.0);
    // Without a clip Play does nothing, even after a frame has run, and the frame and frame count
    // read as zero.
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(empty->Frame(), 0);
    EXPECT_EQ(empty->FrameCount(), 0u);

    auto* copy = Instantiate(player->SceneObject())->GetComponent<VideoPlayer>();
    EXPECT_EQ(copy->Clip(), player->Clip()) << "a copy keeps the clip";
}

} // namespace
} // namespace Engine
