/*
 * Drives float and int tweens through simulated frames and checks when they start, which value
 * they give after a known time and which callbacks they run. One float in the fixture is both what
 * the getter reads and what the setter writes, so a test follows a tween by looking at it.
 * Creating a tween leaves that float alone; it moves when a frame is run, or at once when the
 * tween is completed or killed with completion. The ease functions are checked on their own,
 * without frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;

class TweenTest : public TestSupport::EngineTest {
protected:
    float value = 0.0F;
    // Both lambdas capture the fixture, so two tweens made here write the same float and the later
    // write in a frame wins.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, AdvancesInTheAnimationPhaseOfTheFrameItWasMadeBefore) {
    Tween tween = FloatTween(10.0F, 1.0F).SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0F);
    RunFrame(0.25);
    EXPECT_FLOAT_EQ(value, 2.5F);
    // One frame plus three of 0.25 s make exactly the 1 s duration, and 0.25 adds up without
    // rounding error in binary.
    RunFrames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 10.0F);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesInThePhaseNotAtCreation) {
    bool completed = false;
    FloatTween(5.0F, 0.0F).OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, 0.0F);
    RunFrame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 5.0F);
}

TEST_F(TweenTest, TweenMadeInsideThePhaseStartsInTheNextFrame) {
    Tween second;
    // The callback runs during the animation phase, so the tween it makes has missed its turn
    // there, even with zero length.
    Tweens::DelayedCall(0.0F, [&] { second = FloatTween(1.0F, 0.0F); });
    RunFrame();
    ASSERT_TRUE(second);
    EXPECT_EQ(value, 0.0F);
    RunFrame();
    EXPECT_EQ(value, 1.0F);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTween(1.0F, 1.0F);
    // Half of the duration has passed: 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.75F);
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstStepAfterTheDelay) {
    FloatTween(10.0F, 1.0F).SetEase(Ease::Linear).SetDelay(0.5F);
    RunFrame(0.25);
    value = 4.0F;
    RunFrame(0.25); // the delay ends exactly here: the start is read, nothing has run yet
    EXPECT_FLOAT_EQ(value, 4.0F);
    // Half a second runs from the start value 4 towards 10: 4 + 6 * 0.5 = 7. A start read at
    // creation would have given 5.
    RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 7.0F);
}

TEST_F(TweenTest, FloatValuesAreComputedInSinglePrecision) {
    value = 0.1F;
    Tween tween = FloatTween(0.7F, 1.0F).SetEase(Ease::Linear);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        RunFrame(0.2);
        // Progress comes from the tween's own elapsed time, because summing 0.2 may differ in the
        // last bit from frame * 0.2 and the comparison below is exact.
        const float progress = tween.Elapsed() / 1.0F;
        EXPECT_EQ(value, 0.1F + (0.7F - 0.1F) * progress);
    }
}

TEST_F(TweenTest, IntTweenRoundsHalfToEven) {
    int count = 0;
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 4, 1.0F).SetEase(Ease::Linear);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        // An eighth of a second moves the linear value by 4 * 0.125 = 0.5, so every second frame
        // lands on a tie.
        RunFrame(0.125);
        seen.push_back(count);
    }
    // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));
}

TEST_F(TweenTest, DestroyedTargetKillsWithoutCompletionOrCallbacks) {
    auto* object = Engine::SceneObject::Create("Target");
    bool called = false;
    Tween tween = FloatTween(1.0F, 1.0F)
                      .SetTarget(object)
                      .OnComplete([&] { called = true; })
                      .OnKill([&] { called = true; })
                      .OnUpdate([&] { called = true; });
    Engine::Object::Destroy(object);
    RunFrame(); // the destroy happens at the end of this frame, after the tween's step
    // The update callback may already have run in the frame above, so the flag is cleared to watch
    // just the frames after the destroy.
    called = false;
    RunFrames(4, 0.25);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, LinkedObjectDestroyedKillsTheTween) {
    auto* owner = Engine::SceneObject::Create("Owner");
    Tween tween = FloatTween(1.0F, 1.0F).SetLink(owner);
    Engine::Object::Destroy(owner);
    RunFrame(0.1);
    // The link takes effect after the destroy at the end of the frame, so the value may have moved
    // once; it has to stay put from here.
    const float seen = value;
    RunFrame(0.25);
    EXPECT_EQ(value, seen);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsCallbacks) {
    std::vector<std::string> calls;
    Tween tween = FloatTween(3.0F, 10.0F).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    // No frame has run, so the end value comes from the kill itself. Completion is reported before
    // the kill, and a second kill reports nothing.
    tween.Kill(true);
    EXPECT_EQ(value, 3.0F);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    tween.Kill(true);
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(TweenTest, CompleteWithoutCallbacksIsSilent) {
    bool called = false;
    Tween tween = FloatTween(3.0F, 10.0F).OnComplete([&] { called = true; });
    tween.Complete();
    EXPECT_EQ(value, 3.0F);
    EXPECT_FALSE(called);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, KillByTargetAndIsTweening) {
    auto* object = Engine::SceneObject::Create("Target");
    FloatTween(1.0F, 1.0F).SetTarget(object);
    // This tween has no target, so killing by target leaves it as the one still active.
    FloatTween(1.0F, 1.0F);
    EXPECT_TRUE(Tweens::IsTweening(object));
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStart) {
    FloatTween(1.0F, 1.0F).SetEase(Ease::Linear).SetLoops(2, Engine::LoopType::Yoyo);
    // 1.5 s is one full pass up and half of the way back, which gives 0.5; at 2 s the second pass
    // ends at 0.
    RunFrames(6, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5F);
    RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0F);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackKillingAnotherTweenMidStepIsSafe) {
    Tween victim;
    // The callback captures the handle by reference, so it kills the tween assigned on the next
    // line. Being made first, it runs before that tween has stepped, and the value stays 0.
    Tweens::DelayedCall(0.0F, [&] { victim.Kill(); });
    victim = FloatTween(1.0F, 1.0F);
    RunFrame(0.25);
    EXPECT_EQ(value, 0.0F);
    EXPECT_FALSE(victim.IsActive());
}

TEST(EaseTest, EndpointsAndNames) {
    // The loop relies on the ease values running from 0 without gaps up to InOutBounce; one added
    // after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(Engine::ToString(ease));
        EXPECT_NEAR(Engine::EaseProgress(ease, 0.0F), 0.0F, 1e-5F);
        EXPECT_NEAR(Engine::EaseProgress(ease, 1.0F), 1.0F, 1e-5F);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(Engine::TryParseEase(Engine::ToString(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease parsed = Ease::Linear;
    // Parsing ignores case but needs the whole name, as the longer word below shows.
    EXPECT_TRUE(Engine::TryParseEase("outquad", parsed));
    EXPECT_EQ(parsed, Ease::OutQuad);
    EXPECT_FALSE(Engine::TryParseEase("OutQuadish", parsed));
    EXPECT_GT(Engine::EaseProgress(Ease::OutBack, 0.7F), 1.0F); // unclamped overshoot
    EXPECT_EQ(Engine::EaseValue(Ease::Linear, 0.0F, 4.0F, 1.0F, 0.0F), 4.0F);
}

} // namespace
