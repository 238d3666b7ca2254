/*
 * Pins down how keyframe curves are evaluated and how an animator moves through its states. The
 * curve tests work on plain values without a running engine, while the animator tests use the
 * engine fixture, where a state's time moves on when RunFrame is called with a number of seconds.
 * Normalized time is the measure throughout: elapsed seconds times speed, divided by the length of
 * the state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/Animator.h"
#include "Engine/SceneObject.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

// With no keys a curve evaluates to 0, and with one key it holds that key's value on both sides.
// Asking for a key by index is stricter than evaluating: on an empty curve it throws.
TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0F), 0.0F);
    const AnimationCurve one({Keyframe(2.0F, 7.0F)});
    EXPECT_EQ(one.Evaluate(-5.0F), 7.0F);
    EXPECT_EQ(one.Evaluate(9.0F), 7.0F);
    EXPECT_THROW(AnimationCurve().Key(0), System::ArgumentOutOfRangeException);
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampOutside) {
    struct Sample {
        float t;
        float expected;
    };
    // Flat tangents: smoothstep from 0 to 1 over [0, 2].
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0F, 0.0F, 2.0F, 1.0F);
    // At t = 0.5 the fraction of the segment is 0.25, and 3 * 0.0625 - 2 * 0.015625 gives 0.15625.
    // The samples at -1 and 3 lie outside the keys and take the nearest key's value.
    for (const Sample s :
         {Sample{-1, 0}, Sample{0, 0}, Sample{0.5F, 0.15625F}, Sample{1, 0.5F}, Sample{2, 1}, Sample{3, 1}}) {
        SCOPED_TRACE(s.t);
        EXPECT_NEAR(ease.Evaluate(s.t), s.expected, 1e-6F);
    }
    const AnimationCurve line = AnimationCurve::Linear(0.0F, 0.0F, 2.0F, 1.0F);
    EXPECT_NEAR(line.Evaluate(0.5F), 0.25F, 1e-6F);
    // Out tangent 3 at the first key, in tangent -1 at the second.
    const AnimationCurve shaped({Keyframe(0.0F, 1.0F, 0.0F, 3.0F), Keyframe(1.0F, 2.0F, -1.0F, 0.0F)});
    // h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 at s = 0.5.
    EXPECT_NEAR(shaped.Evaluate(0.5F), 0.5F * 1.0F + 0.125F * 3.0F + 0.5F * 2.0F - 0.125F * -1.0F, 1e-6F);
    // An infinite out tangent turns the segment into a step: the first key's value holds until the
    // second key's time is reached, with no blending between them.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({Keyframe(0.0F, 1.0F, 0.0F, inf), Keyframe(1.0F, 5.0F)});
    EXPECT_EQ(stepped.Evaluate(0.9F), 1.0F);
    EXPECT_EQ(stepped.Evaluate(1.0F), 5.0F);
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirror) {
    AnimationCurve line = AnimationCurve::Linear(0.0F, 0.0F, 2.0F, 2.0F);
    // The two ends wrap differently. On this line the value equals the time, so looping takes 2.5
    // back to 0.5, and mirroring takes -0.5 to 0.5 where looping would have given 1.5.
    line.SetPostWrapMode(Engine::WrapMode::Loop);
    line.SetPreWrapMode(Engine::WrapMode::PingPong);
    EXPECT_NEAR(line.Evaluate(2.5F), 0.5F, 1e-5F);
    EXPECT_NEAR(line.Evaluate(-0.5F), 0.5F, 1e-5F);
    // AddKey returns the index the key took in time order, here between the keys at 0 and 2. A
    // second key at the same time is refused with -1 and the length stays at 3.
    EXPECT_EQ(line.AddKey(1.0F, 9.0F), 1);
    EXPECT_EQ(line.AddKey(1.0F, 3.0F), -1);
    EXPECT_EQ(line.Length(), 3);
}

class AnimatorTest : public TestSupport::EngineTest {};

TEST_F(AnimatorTest, DefaultStateAdvancesInTheAnimationPhase) {
    auto* animator = Engine::SceneObject::Create("Character")->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 2.0F, true, "Calm");
    animator->AddState("Wave", 0.5F);
    // No state has been played yet. Enabling the animator again, now that its states exist, leaves
    // the first added one current.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_TRUE(info.IsTag("Calm"));
    EXPECT_EQ(info.fullPathHash, Engine::Animator::StringToHash("Base Layer.Idle"));
    // 0.25 seconds of a 2 second state is 0.125.
    RunFrame(0.25);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125F, 1e-6F);

    animator->Play("Wave");
    animator->SetSpeed(2.0F);
    // At double speed 0.125 seconds count as 0.25, half of the 0.5 second state.
    RunFrame(0.125);
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Wave"));
    EXPECT_NEAR(info.normalizedTime, 0.5F, 1e-6F);
    // Playing the state that is already current, without a time, does not restart it. Giving a
    // time, as the next call does, moves it there at once.
    animator->Play("Wave");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5F, 1e-6F);
    animator->Play(Engine::Animator::StringToHash("Wave"), 0, 0.9F);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9F, 1e-6F);
    // This frame adds a whole length, from 0.9 to about 1.9: the time is not held at 1.
    RunFrame(0.25);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0F);

    // An unknown state name leaves the current state in place, and a layer without states answers
    // with a hash of 0.
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, 0);
}

TEST_F(AnimatorTest, ParametersAndTriggersAreRecorded) {
    auto* animator = Engine::SceneObject::Create("Character")->AddComponent<Engine::Animator>();
    // The count records how often the trigger was set, so the reset clears the trigger but not the
    // count.
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    EXPECT_EQ(animator->TriggerCount("Jump"), 2);
    animator->SetBool("Running", true);
    animator->SetInteger("Level", 3);
    animator->SetFloat("Blend", 0.5F);
    EXPECT_TRUE(animator->GetBool(Engine::Animator::StringToHash("Running")));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_EQ(animator->GetFloat("Blend"), 0.5F);
    EXPECT_EQ(animator->GetFloat("Unknown"), 0.0F);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    auto* animator = Engine::SceneObject::Create("Character")->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0F);
    animator->Play("Idle");
    // Time spent disabled is not made up later: after two frames of 0.25 seconds only the enabled
    // one counts.
    animator->SetEnabled(false);
    RunFrame(0.25);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0F);
    animator->SetEnabled(true);
    RunFrame(0.25);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F, 1e-6F);
}

} // namespace
} // namespace EngineTests
