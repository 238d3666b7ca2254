/*
 * Runs ambient components through simulated frames and checks where they end up: spinning and
 * rocking objects, a character on a path, delayed and looping clips, and the hint hand. Time moves
 * through RunFrame and RunFrames, so the expected values follow from frame count times frame
 * length. Where behaviour depends on chance, the draws are scripted beforehand, and a component
 * that starts asking for numbers in another order will shift the results. The path and region
 * fixtures build their object inactive, fill in its references and activate it last, so that
 * start-up code finds everything in place.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/AnimationClip.h"
#include "Engine/Animator.h"
#include "Engine/ClipPlayer.h"
#include "Engine/Random.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/Ambient/BoatWaveMotion.h"
#include "Scripts/Game/Presentation/World/Ambient/CharacterPathFollower.h"
#include "Scripts/Game/Presentation/World/Ambient/ObjectRotator.h"
#include "Scripts/Game/Presentation/World/Ambient/RandomAnimationOffset.h"
#include "Scripts/Game/Presentation/World/Ambient/RegionAnimationHandler.h"
#include "Scripts/Game/Presentation/World/Hints/HintHandBehaviour.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using namespace Game::Presentation::World;

class AmbientSceneTest : public TestSupport::EngineTest {};

TEST_F(AmbientSceneTest, ASpinnerTurnsOnlyAboutItsChosenAxesAtItsSpeed) {
    auto* still = Engine::SceneObject::Create("Still")->AddComponent<ObjectRotator>();
    still->rotateY = false;
    auto* spinner = Engine::SceneObject::Create("Spinner")->AddComponent<ObjectRotator>();
    RunFrames(4, 0.25);
    EXPECT_NEAR(still->Transform()->EulerAngles().y, 0.0F, 1e-3F);
    // Four frames of 0.25 s make one second, so the default speed is 50 degrees per second about
    // y.
    EXPECT_NEAR(spinner->Transform()->EulerAngles().y, 50.0F, 1e-3F);
    // The reset takes effect at once, without another frame.
    spinner->ResetRotation();
    EXPECT_NEAR(spinner->Transform()->EulerAngles().y, 0.0F, 1e-3F);
}

TEST_F(AmbientSceneTest, ABoatRocksAroundWhereItStarted) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Boat");
    object->Transform()->SetPosition({10.0F, 0.0F, 20.0F});
    auto* boat = object->AddComponent<BoatWaveMotion>();
    // One frame lets the boat start up and note where it stands; Apply then works relative to that
    // position.
    RunFrame();
    boat->Apply(0.0F);
    // At time 0 the boat is already 0.2 off its start in x and turned by 3 degrees, while y and z
    // sit at their starting values. The axes do not all begin at rest.
    EXPECT_NEAR(object->Transform()->Position().x, 10.2F, 1e-4F);
    EXPECT_NEAR(object->Transform()->Position().y, 0.0F, 1e-4F);
    EXPECT_NEAR(object->Transform()->Position().z, 20.0F, 1e-4F);
    EXPECT_NEAR(object->Transform()->EulerAngles().y, 3.0F, 1e-3F);

    boat->rotationAmplitudeX = boat->rotationAmplitudeY = boat->rotationAmplitudeZ = 0.0F;
    boat->movementAmplitudeX = boat->movementAmplitudeY = boat->movementAmplitudeZ = 0.0F;
    // With every amplitude at zero the boat must come back to x = 10. It does so only because each
    // offset is added to the remembered start; offsets piled onto the current position would leave
    // the 0.2 behind.
    RunFrames(30, 0.1);
    EXPECT_NEAR(object->Transform()->Position().x, 10.0F, 1e-4F);
    EXPECT_NEAR(object->Transform()->EulerAngles().y, 0.0F, 1e-3F);
}

TEST_F(AmbientSceneTest, ThePathFollowersStepsAndChoicesFollowTheDraw) {
    struct Case {
        int index, count;
        bool forward;
        int next;
    };
    // Steps wrap at both ends: back from 0 of 4 gives 3, and forward from 3 gives 0. A single
    // point leads to itself in either direction, where a plain index - 1 would give -1.
    for (const Case& c : {Case{0, 4, false, 3}, Case{3, 4, true, 0}, Case{1, 4, true, 2}, Case{0, 1, true, 0}, Case{0, 1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count << (c.forward ? " forward" : " back"));
        EXPECT_EQ(CharacterPathFollower::NextIndex(c.index, c.count, c.forward), c.next);
    }
    using Choice = CharacterPathFollower::Choice;
    // A rising draw passes through wave, special, reverse and step in turn: 0.25 still reverses,
    // while 0.3 already steps.
    EXPECT_EQ(CharacterPathFollower::ChoiceOf(0.05F), Choice::Wave);
    EXPECT_EQ(CharacterPathFollower::ChoiceOf(0.1F), Choice::Special);
    EXPECT_EQ(CharacterPathFollower::ChoiceOf(0.25F), Choice::Reverse);
    EXPECT_EQ(CharacterPathFollower::ChoiceOf(0.3F), Choice::Step);
}

class PathFollowerTest : public AmbientSceneTest {
protected:
    CharacterPathFollower* Make(const std::vector<Engine::Vector3>& points) {
        // The character is created from this template. It carries an animator with a looping idle
        // state, so the follower has something to animate.
        Engine::Templates::Register("Worker", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::Animator>()->AddState("Idle", 1.0F, true);
        });
        Engine::SceneObject* object = Engine::SceneObject::Create("Follower");
        // Inactive until the template and the path are assigned; otherwise the component could
        // start with both references empty.
        object->SetActive(false);
        // The points become children of this object, in walking order. An empty list leaves a
        // holder without children, which the warning case uses.
        Engine::SceneObject* path = Engine::SceneObject::Create("Path", Engine::Ref<Engine::Transform>(object->Transform()));
        for (const auto& point : points)
            Engine::SceneObject::Create("Point", Engine::Ref<Engine::Transform>(path->Transform()))->Transform()->SetPosition(point);
        auto* follower = object->AddComponent<CharacterPathFollower>();
        follower->_characterTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get("Worker"));
        follower->_pathsHolder = Engine::Ref<Engine::Transform>(path->Transform());
        object->SetActive(true);
        return follower;
    }
};

TEST_F(PathFollowerTest, AOnePointPathKeepsTheCharacterThereFrameAfterFrame) {
    auto* follower = Make({{5.0F, 0.0F, 5.0F}});
    // On a single point each step targets the place where the character already stands, so it
    // arrives again and again. Ten frames show that this neither hangs nor makes it drift.
    Engine::Random::SetScript({0.9, 0.25, 0.5, 0.95, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    RunFrames(10);
    ASSERT_NE(follower->Character(), nullptr);
    EXPECT_EQ(follower->currentTargetIndex, 0);
    EXPECT_FALSE(follower->movingForward);
    EXPECT_NEAR(Engine::Vector3::Distance(follower->Character()->Transform()->Position(), {5.0F, 0.0F, 5.0F}), 0.0F, 1e-4F);
}

TEST_F(PathFollowerTest, TheCharacterWalksToTheNextPointAtItsSpeed) {
    auto* follower = Make({{0.0F, 0.0F, 0.0F}, {4.0F, 0.0F, 0.0F}});
    Engine::Random::SetScript({0.5});
    RunFrame(0.25);
    EXPECT_EQ(follower->currentTargetIndex, 1);
    RunFrames(4, 0.25);
    // Four frames of 0.25 s cover one unit of the four-unit leg, so the character is still on its
    // way and has not been snapped to the point.
    EXPECT_NEAR(follower->Character()->Transform()->Position().x, 1.0F, 1e-3F);
}

TEST_F(PathFollowerTest, WithoutPathPointsItWarnsAndStartsNothing) {
    // The capture has to exist before Make, because the warning can appear as soon as the object
    // is activated.
    TestSupport::LogCapture log;
    auto* follower = Make({});
    RunFrame();
    EXPECT_TRUE(log.Contains("Path not found in Character Path Follower"));
    // No routine may be left running, since it would have no point to walk to.
    EXPECT_EQ(Engine::RunningRoutineCount(follower), 0);
}

class RegionAnimationTest : public AmbientSceneTest {
protected:
    // Without a clip the handler is activated as it is, which is the state the error case needs.
    RegionAnimationHandler* Make(bool withClip) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Beacon");
        object->SetActive(false);
        auto* handler = object->AddComponent<RegionAnimationHandler>();
        if (withClip) {
            auto clip = std::make_shared<Engine::AnimationClip>("Sweep", 2.0F);
            // The same 2 s clip is both registered under the default state name and set as the
            // player's current clip.
            handler->AddClip(clip, RegionAnimationHandler::kDefaultStateName);
            handler->SetClip(clip);
        }
        object->SetActive(true);
        return handler;
    }
};

TEST_F(RegionAnimationTest, WithoutLoopItPlaysOnceAfterTheDelayAndAgainAfterAReEnable) {
    auto* handler = Make(true);
    // Still silent at 0.75 s and playing at 1 s, so the start delay ends in the fourth frame.
    RunFrames(3, 0.25);
    EXPECT_FALSE(handler->IsPlaying());
    RunFrame(0.25);
    EXPECT_TRUE(handler->IsPlaying());
    // Another 2.5 s outlasts the 2 s clip, and without Loop nothing starts it again.
    RunFrames(10, 0.25);
    EXPECT_FALSE(handler->IsPlaying());
    handler->SceneObject()->SetActive(false);
    // Disabling rewinds the clip, so the object is not left frozen in the middle of its sweep.
    EXPECT_FLOAT_EQ(handler->LastSampledTime(), 0.0F);
    handler->SceneObject()->SetActive(true);
    // The delay counts from zero again after the object is enabled.
    RunFrames(3, 0.25);
    EXPECT_FALSE(handler->IsPlaying());
    RunFrame(0.25);
    EXPECT_TRUE(handler->IsPlaying());
}

TEST_F(RegionAnimationTest, ALoopReplaysEveryLoopAfterTime) {
    auto* handler = Make(true);
    // Make has already enabled the handler with Loop off. Switching the object off and on restarts
    // it with the new setting.
    handler->Loop = true;
    handler->SceneObject()->SetActive(false);
    handler->SceneObject()->SetActive(true);
    RunFrames(4, 0.25);
    EXPECT_TRUE(handler->IsPlaying());
    // The clip starts at 1 s and is over by 3 s. At 6 s the pause still lasts, and by 6.5 s the
    // next round plays.
    RunFrames(20, 0.25);
    EXPECT_FALSE(handler->IsPlaying());
    RunFrames(2, 0.25);
    EXPECT_TRUE(handler->IsPlaying());
}

TEST_F(RegionAnimationTest, WithoutAClipEveryDisableLogsTheNullClipError) {
    auto* handler = Make(false);
    // Created after Make, so only the two disables below are counted; the enable between them adds
    // no error.
    TestSupport::LogCapture log;
    handler->SceneObject()->SetActive(false);
    handler->SceneObject()->SetActive(true);
    handler->SceneObject()->SetActive(false);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 2U);
    EXPECT_TRUE(log.Contains("Animation clip on Beacon is null!"));
}

TEST_F(AmbientSceneTest, ARandomOffsetStartsTheClipSomewhereWithinItsLength) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Flag");
    auto* clips = object->AddComponent<Engine::ClipPlayer>();
    auto clip = std::make_shared<Engine::AnimationClip>("Wave", 2.0F);
    clips->AddClip(clip, "Wave");
    clips->SetClip(clip);
    object->AddComponent<RandomAnimationOffset>();
    // A scripted draw is answered as given.
    Engine::Random::SetScript({1.5});
    // A frame of zero length runs the start-up code without advancing the clip, so its time is
    // still exactly the drawn 1.5 s.
    RunFrame(0.0);
    EXPECT_TRUE(clips->IsPlaying());
    EXPECT_NEAR(clips->GetState("Wave")->time, 1.5F, 1e-4F);
}

TEST_F(AmbientSceneTest, TheHintHandArmsShowsAndHides) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Hand");
    auto* animator = object->AddComponent<Engine::Animator>();
    for (const char* state : {"Tap", "Press"}) animator->AddState(state, 1.0F, true);
    auto* hand = object->AddComponent<HintHandBehaviour>();
    hand->Animator = Engine::Ref<Engine::Animator>(animator);
    std::vector<Engine::Ref<Engine::Transform>> points;
    for (int i = 0; i < 3; ++i) points.emplace_back(Engine::SceneObject::Create("Point")->Transform());
    hand->InitDrag(points);
    RunFrame();
    EXPECT_TRUE(hand->IsPlayingAnimation("Press"));
    // Three targets are expected, one for each point; all of them were created at the origin.
    EXPECT_EQ(hand->TargetPositions(), std::vector<Engine::Vector3>(3, Engine::Vector3::zero));
    EXPECT_TRUE(hand->IsDragging());
    hand->DeInit();
    EXPECT_FALSE(object->ActiveSelf());
    // DeInit hides the hand and empties the point list, but the last start and end targets stay
    // readable.
    EXPECT_EQ(hand->FromTarget(), points.front());
    EXPECT_EQ(hand->ToTarget(), points.back());
    EXPECT_TRUE(hand->TargetPoints().empty());

    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    target->Transform()->SetPosition({3.0F, 4.0F, 0.0F});
    // The same hand is used again after DeInit: starting a tap has to switch the object back on
    // and replace the drag's end target.
    hand->InitTap(target->Transform());
    RunFrame();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(hand->IsPlayingAnimation("Tap"));
    // Without a main camera the hand stays where it was.
    EXPECT_EQ(hand->ToTarget(), Engine::Ref<Engine::Transform>(target->Transform()));
}

} // namespace
} // namespace ScriptsTests
