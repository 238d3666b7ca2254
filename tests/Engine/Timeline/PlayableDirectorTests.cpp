/*
 * Plays a one-second timeline frame by frame and checks clip weights, behaviour at the end and
 * signals; particle systems are checked for play and stop through their children. On each
 * evaluation the director runs the track's mixer, which appends the clip weights to a list kept in
 * the track. Signals go through a receiver to a counting component on the director's object. The
 * tests choose each frame's length, and quarter seconds add up exactly in binary, so times can be
 * compared without tolerance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Timeline/PlayableDirector.h"
#include "TestSupport/EngineTest.h"

namespace {

// Each firing adds an entry, so the list's size is the number of times the signal arrived.
struct Counter : Engine::Cloneable<Counter> {
    std::vector<std::string> signals;
    void OnA() { signals.push_back("A"); }
};

// Writes into a list it does not own: the track that holds the list must outlive the mixer.
class RecordingMixer : public Engine::PlayableBehaviour {
public:
    explicit RecordingMixer(std::vector<std::vector<float>>* out) : _out(out) {}
    void ProcessFrame(Engine::Playable& playable, const Engine::FrameData&, Engine::Object*) override {
        std::vector<float> weights;
        // One input per clip, so frames[n][c] is the weight of clip c at evaluation n.
        for (int i = 0; i < playable.InputCount(); ++i) weights.push_back(playable.GetInputWeight(i));
        _out->push_back(weights);
    }

private:
    std::vector<std::vector<float>>* _out;
};

class RecordingTrack : public Engine::TrackAsset {
public:
    // Mutable because CreateTrackMixer is const and yet hands the mixer a pointer to write
    // through.
    mutable std::vector<std::vector<float>> frames;
    std::unique_ptr<Engine::PlayableBehaviour> CreateTrackMixer(int) const override {
        return std::make_unique<RecordingMixer>(&frames);
    }
};

class PlayableDirectorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = Engine::SceneObject::Create("Director");
        director = object->AddComponent<Engine::PlayableDirector>();
        counter = object->AddComponent<Counter>();
        // The reaction is bound to the counter's pointer, so the counter has to be added first.
        object->AddComponent<Engine::SignalReceiver>()->AddReaction(
            "A", Engine::SignalReceiver::Reaction::Bind<&Counter::OnA>(counter));
        asset = std::make_shared<Engine::TimelineAsset>("T");
        track = asset->AddTrack<RecordingTrack>();
        // Two clips end to end, 0 to 0.5 and 0.5 to 1, make the timeline one second long. They
        // carry no asset, as only their weights are read.
        track->AddClip(0.0, 0.5, nullptr);
        track->AddClip(0.5, 0.5, nullptr);
    }
    Engine::PlayableDirector* director = nullptr;
    Counter* counter = nullptr;
    std::shared_ptr<Engine::TimelineAsset> asset;
    std::shared_ptr<RecordingTrack> track;
};

TEST_F(PlayableDirectorTest, FirstEvaluationAtZeroThenAdvancesWithWeightsPerClip) {
    director->Play(asset);
    EXPECT_TRUE(director->IsPlaying());
    // Play alone evaluates nothing; the first frame does, at time 0 whatever its length.
    EXPECT_TRUE(track->frames.empty());
    RunFrame(0.25);
    EXPECT_EQ(director->Time(), 0.0);
    RunFrame(0.25);
    RunFrame(0.25);
    ASSERT_EQ(track->frames.size(), 3U);
    EXPECT_EQ(track->frames[0], (std::vector<float>{1.0F, 0.0F}));
    // The third evaluation is at 0.5, where the clips meet: the first has already ended and the
    // second counts in full.
    EXPECT_EQ(track->frames[2], (std::vector<float>{0.0F, 1.0F}));
}

TEST_F(PlayableDirectorTest, WrapModes) {
    struct Case {
        Engine::DirectorWrapMode mode;
        bool playingAfterEnd;
        double timeAfterEnd;
    };
    for (const Case& c :
         {Case{Engine::DirectorWrapMode::Hold, true, 1.0}, Case{Engine::DirectorWrapMode::Loop, true, 0.25},
          Case{Engine::DirectorWrapMode::None, false, 0.0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        director->SetExtrapolationMode(c.mode);
        director->Play(asset);
        // The sixth frame tells the modes apart: Hold stays at 1.0, Loop has wrapped and moved on
        // to 0.25, None has stopped and is back at 0.
        RunFrames(6, 0.25); // 0, .25, .5, .75, 1.0 (end), then 0.25 past
        EXPECT_EQ(director->IsPlaying(), c.playingAfterEnd);
        EXPECT_DOUBLE_EQ(director->Time(), c.timeAfterEnd);
        // Hold and Loop are still playing here, and all cases share one director, so each must be
        // stopped before the next.
        director->Stop();
    }
}

TEST_F(PlayableDirectorTest, SignalsFireOncePerPassIncludingTimeZero) {
    asset->AddSignal(0.0, "A");
    asset->AddSignal(0.5, "A");
    director->SetExtrapolationMode(Engine::DirectorWrapMode::Loop);
    director->Play(asset);
    RunFrame(0.25); // time 0
    EXPECT_EQ(counter->signals.size(), 1U);
    RunFrames(2, 0.25); // 0.25, 0.5
    EXPECT_EQ(counter->signals.size(), 2U);
    // Wrapping begins a new pass, so the signal at 0 fires again; the one at 0.5 is not reached
    // yet, which makes three.
    RunFrames(2, 0.25); // 0.75, wrap to 0
    EXPECT_EQ(counter->signals.size(), 3U);
}

TEST_F(PlayableDirectorTest, InputIndexOutOfRangeThrows) {
    // A playable without inputs has no valid index, so even 0 is out of range.
    Engine::Playable playable(std::make_unique<Engine::PlayableBehaviour>());
    EXPECT_THROW(playable.GetInputWeight(0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(playable.GetInputBehaviour<Engine::PlayableBehaviour>(-1), System::ArgumentOutOfRangeException);
}

class ParticleSystemTest : public TestSupport::EngineTest {};

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndStopIsImmediate) {
    auto* parent = Engine::SceneObject::Create("Parent");
    auto* root = parent->AddComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(root->IsPlaying()); // play on awake
    auto* child = Engine::SceneObject::Create("Child", Engine::Ref<Engine::Transform>(parent->Transform()));
    // The child is inactive before its system is added, and Play on the parent must still reach
    // that system.
    child->SetActive(false);
    auto* sub = child->AddComponent<Engine::ParticleSystem>();
    root->Stop();
    EXPECT_FALSE(root->IsPlaying());
    // A plain stop ends playing at once but leaves the particles that are already alive.
    EXPECT_TRUE(root->HasLiveParticles());
    root->Play();
    EXPECT_TRUE(sub->IsPlaying());
    // Stopping with a clear leaves parent and child fully stopped, with no frame in between.
    root->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->IsStopped());
    EXPECT_TRUE(sub->IsStopped());
}

} // namespace
