/*
 * Checks visual effects of two kinds. A feedback player turns each call into a named graph event
 * with attributes, a pool hands out idle players, and shine canvases borrow one for as long as
 * they play; here the graph is empty, so tests read the recorded events and raise the completion
 * themselves. The rotation and scale effect runs on tweens instead, so its tests advance frames by
 * fixed times and read the transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystem.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystemsManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Prepares a player prototype with an empty graph, from which a pool makes its players, and
// records graph events for the length of each test.
class VisualFeedbackTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        prototype = UIRect::CreatePrototype("Player")->SceneObject();
        auto* controller = prototype->AddComponent<Engine::UIGraph::GraphController>();
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        playerTemplate = prototype->AddComponent<UXLibVisualFeedbackSystem>();
        // The player sends its events through this controller, and Complete raises the completion
        // on the one belonging to the player it is given.
        playerTemplate->Animations.GraphController = Ref<Engine::UIGraph::GraphController>(controller);
        GraphSystem::StartRecording();
    }
    // The recorder is shared by the whole process, so it is stopped and emptied here; otherwise
    // one test's events would still be there for the next.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        UIRectTest::TearDown();
    }
    // Plays the part of the graph reporting that an effect has finished. The player then stops
    // executing and runs its stored action, if it has one.
    static void Complete(UXLibVisualFeedbackSystem& player) {
        player.Animations.GraphController.Get()->Raise(UXLibVisualFeedbackSystem::CompleteEventName, nullptr);
    }
    // Searches backwards and skips entries of other directions, such as a raised completion, so a
    // test sees the event the player sent last. The reference points into the recorder's list, so
    // it is fetched anew after each effect. With nothing sent it throws, since there is no entry
    // to refer to.
    static const RecordedGraphEvent& LastSent() {
        const auto& recorded = GraphSystem::Recorded();
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
            if (it->Direction == RecordedGraphEvent::Kind::Sent) return *it;
        }
        throw std::runtime_error("nothing sent");
    }

    Engine::SceneObject* prototype = nullptr;
    UXLibVisualFeedbackSystem* playerTemplate = nullptr;
};

TEST_F(VisualFeedbackTest, EachEffectSendsItsEventWithItsAttributes) {
    UXLibVisualFeedbackSystemsManager pool(*playerTemplate, Ref<Engine::Transform>(root));
    UXLibVisualFeedbackSystem* player = pool.GetSystem();
    UIRect* target = AddChild(root, "Coin", Vector2(10, 10));
    UIRect* background = AddChild(root, "Background", Vector2(10, 10));
    UIRect* content = AddChild(root, "Content", Vector2(10, 10));

    player->FadeIn(target, 0.4F);
    EXPECT_EQ(LastSent().EventName, "OnFadeIn");
    ASSERT_TRUE(LastSent().HasData);
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("fadeAnimTime"), 0.4F);
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("targetRT").Get(), target);
    EXPECT_TRUE(player->IsExecution());

    // The fade has not completed, yet the same player accepts the next effect; only the pool cares
    // whether a player is busy.
    player->PlayScaleUpFromScratch(target, 0.3F);
    EXPECT_EQ(LastSent().EventName, "OnPlayScaleUpFromScratch");
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("delayScaleUpFromScratch"), 0.3F);

    // Three different rects, so that attributes mixed up with one another would show.
    player->HideBackgroundAndContent(target, background, content);
    EXPECT_EQ(LastSent().EventName, "OnHideBackgroundAndContent");
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("backgroundRT").Get(), background);
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("contentHolder").Get(), content);
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("targetRT").Get(), target);

    int numbers = 0;
    // The action must wait for the completion: it is counted only after Complete, which also ends
    // the execution.
    player->PlayChangeNumberValue(content, 0, 100, [&] { ++numbers; });
    EXPECT_EQ(LastSent().EventName, "OnPlayChangeNumberValue");
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("toValue"), 100);
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("targetRT").Get(), content);
    Complete(*player);
    EXPECT_EQ(numbers, 1);
    EXPECT_FALSE(player->IsExecution());
}

TEST_F(VisualFeedbackTest, APulseBeforeTheEndDropsThePendingActionAndStopLeavesItUncalled) {
    UXLibVisualFeedbackSystemsManager pool(*playerTemplate, Ref<Engine::Transform>(root));
    UXLibVisualFeedbackSystem* player = pool.GetSystem();
    UIRect* target = AddChild(root, "Coin", Vector2(10, 10));
    int first = 0;
    player->Play("OnPlayCoinFly", target, [&] { ++first; });
    EXPECT_EQ(LastSent().EventName, "OnPlayCoinFly");
    // The pulse brings no action of its own, and starting it discards the one left by the coin
    // effect, so the completion that follows calls nothing.
    player->PlayPulse(target);
    Complete(*player);
    EXPECT_EQ(first, 0);

    int stopped = 0;
    player->Play("OnPlayCoinFly", target, [&] { ++stopped; });
    player->Stop();
    EXPECT_FALSE(player->IsExecution());
    EXPECT_EQ(stopped, 0);
    // The action is still stored: a late completion runs it.
    Complete(*player);
    EXPECT_EQ(stopped, 1);
}

TEST_F(VisualFeedbackTest, AnActionThatStartsTheNextEffectKeepsThatEffectsAction) {
    UXLibVisualFeedbackSystemsManager pool(*playerTemplate, Ref<Engine::Transform>(root));
    UXLibVisualFeedbackSystem* player = pool.GetSystem();
    UIRect* target = AddChild(root, "Coin", Vector2(10, 10));
    std::vector<std::string> calls;
    // The first action starts the second effect from inside the completion. The player therefore
    // has to clear its state before calling the action; clearing it afterwards would wipe out the
    // new action and the new execution.
    player->Play("OnStepOne", target, [&] {
        calls.push_back("one");
        player->Play("OnStepTwo", target, [&] { calls.push_back("two"); });
    });
    Complete(*player);
    EXPECT_TRUE(player->IsExecution());
    Complete(*player);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST_F(VisualFeedbackTest, APoolWhosePlayersAllShineMakesAFourthPlayer) {
    UXLibVisualFeedbackSystemsManager pool(*playerTemplate, Ref<Engine::Transform>(root));
    // The pool makes three players up front, named from 1, so index 2 holds number 3.
    ASSERT_EQ(pool.Systems().size(), 3U);
    EXPECT_EQ(pool.Systems()[2].Get()->SceneObject()->Name(), "UXLibVisualFeedbackSystem3");
    UIRect* mask = AddChild(root, "Mask", Vector2(300, 50));
    UIRect* shine = AddChild(mask, "Shine", Vector2(80, 50));
    for (int i = 0; i < 3; ++i) {
        // Each player is made busy before the next request, so the pool moves on to the following
        // index. Nothing raises a completion here, so all three stay busy.
        UXLibVisualFeedbackSystem* player = pool.GetSystem();
        EXPECT_EQ(player, pool.Systems()[static_cast<std::size_t>(i)].Get());
        player->PlayShineHorizontal(mask, shine, UXLibShineAnimationData{});
    }
    UXLibVisualFeedbackSystem* fourth = pool.GetSystem();
    ASSERT_EQ(pool.Systems().size(), 4U);
    EXPECT_EQ(fourth->SceneObject()->Name(), "UXLibVisualFeedbackSystem4");
    EXPECT_EQ(fourth->SceneObject()->Transform()->Parent(), root);
    // Stopping a player is enough to free it. The pool then returns this one instead of making a
    // fifth.
    pool.Systems()[1].Get()->Stop();
    EXPECT_EQ(pool.GetSystem(), pool.Systems()[1].Get());
}

class ShineCanvasTest : public VisualFeedbackTest {
protected:
    // Creates the pool on first use and keeps it in the fixture, so the player it returns outlasts
    // this call. Later calls ask the same pool for an idle player.
    UXLibVisualFeedbackSystem* Player() {
        if (!pool)
            pool = std::make_unique<UXLibVisualFeedbackSystemsManager>(*playerTemplate, Ref<Engine::Transform>(root));
        return pool->GetSystem();
    }
    std::unique_ptr<UXLibVisualFeedbackSystemsManager> pool;
};

TEST_F(ShineCanvasTest, AHorizontalCanvasSendsTheTwoWidthsAsItsDistanceAndStopsItsPlayer) {
    UIRect* canvasRect = AddChild(root, "Shine", Vector2(300, 50));
    // The object stays inactive while its fields are set, because activating it is what starts the
    // component, and that start already hides the mask.
    canvasRect->SceneObject()->SetActive(false);
    auto* canvas = canvasRect->SceneObject()->AddComponent<UXLibHorizontalShineCanvas>();
    UIRect* mask = AddChild(canvasRect, "Mask", Vector2(300, 50));
    canvas->_maskHolder = Ref<UIRect>(mask);
    canvas->_shineImageHolder = Ref<UIRect>(AddChild(mask, "Band", Vector2(80, 50)));
    canvas->SetLoopDelay(2.0F);
    canvasRect->SceneObject()->SetActive(true);
    // Hidden from creation.
    EXPECT_FALSE(canvasRect->SceneObject()->ActiveSelf());
    EXPECT_FALSE(mask->SceneObject()->ActiveSelf());

    UXLibVisualFeedbackSystem* player = Player();
    canvas->Play(player);
    EXPECT_TRUE(canvasRect->SceneObject()->ActiveSelf());
    // Play shows the canvas but leaves the mask hidden; the mask travels in the event as
    // maskHolder, for the graph to handle.
    EXPECT_FALSE(mask->SceneObject()->ActiveSelf());
    EXPECT_EQ(LastSent().EventName, "OnPlayShineHorizontal");
    // The mask's 300 plus the band's 80: the band has to cover its own width as well to pass from
    // one side of the mask fully out of the other.
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("distance"), 380.0F);
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("loopDelay"), 2.0F);
    // Nothing here set a duration, so 1 second is the default, while the loop delay of 2 is the
    // value given above.
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("duration"), 1.0F);
    EXPECT_EQ(LastSent().Data.GetAttribute<Ref<UIRect>>("maskHolder").Get(), mask);
    EXPECT_TRUE(player->IsExecution());

    canvas->Stop();
    EXPECT_FALSE(canvasRect->SceneObject()->ActiveSelf());
    EXPECT_FALSE(player->IsExecution());
    // After a stop the canvas lets go of its player, which the pool may then give to someone else.
    EXPECT_EQ(canvas->System(), nullptr);
}

TEST_F(ShineCanvasTest, AVerticalCanvasUsesHeightsAndIsStoppedWhenDestroyed) {
    UIRect* canvasRect = AddChild(root, "Shine", Vector2(50, 200));
    canvasRect->SceneObject()->SetActive(false);
    auto* canvas = canvasRect->SceneObject()->AddComponent<UXLibVerticalShineCanvas>();
    canvas->_maskHolder = Ref<UIRect>(AddChild(canvasRect, "Mask", Vector2(50, 200)));
    canvas->_shineImageHolder = Ref<UIRect>(AddChild(canvasRect, "Band", Vector2(50, 30)));
    canvasRect->SceneObject()->SetActive(true);
    UXLibVisualFeedbackSystem* player = Player();
    canvas->Play(player);
    EXPECT_EQ(LastSent().EventName, "OnPlayShineVertical");
    // Heights 200 + 30 = 230. The widths would have given 50 + 50 = 100, so the check tells the
    // two axes apart.
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("distance"), 230.0F);
    Engine::Object::Destroy(canvasRect->SceneObject());
    // Destroying takes effect with the frame, and only then does the canvas stop the player it was
    // using.
    RunFrame();
    EXPECT_FALSE(player->IsExecution());
}

TEST_F(ShineCanvasTest, AnObjectsCanvasCorrectsItsDelaysAndNumbersItsObjects) {
    UIRect* canvasRect = AddChild(root, "Sparkles", Vector2(100, 100));
    canvasRect->SceneObject()->SetActive(false);
    auto* canvas = canvasRect->SceneObject()->AddComponent<UXLibObjectsShineCanvas>();
    UIRect* first = AddChild(canvasRect, "Star1", Vector2(5, 5));
    UIRect* second = AddChild(canvasRect, "Star2", Vector2(5, 5));
    canvas->_shineObjects = {Ref<UIRect>(first), Ref<UIRect>(second)};
    // The minimum is deliberately above the maximum. Play lowers it to the maximum of 1, and
    // raises the loop delay from 1 to 1.5, half a second above that maximum.
    canvas->SetMinStartObjectDelay(2.0F);
    canvas->SetMaxStartObjectDelay(1.0F);
    canvas->SetLoopDelay(1.0F);
    canvasRect->SceneObject()->SetActive(true);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());

    // Shown again by hand, so that the next check proves Play hides the objects itself and does
    // not rely on the hiding done at activation.
    first->SceneObject()->SetActive(true);
    canvas->Play(Player());
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(canvas->MinStartObjectDelay(), 1.0F);
    EXPECT_FLOAT_EQ(canvas->LoopDelay(), 1.5F);
    const auto& data = LastSent().Data;
    EXPECT_EQ(LastSent().EventName, "OnPlayShineObjects");
    // The objects travel as a count plus one attribute each, numbered from 1, so a reader of the
    // event can walk from 1 to the count.
    EXPECT_EQ(data.GetAttribute<int>("shineObjectsCount"), 2);
    EXPECT_EQ(data.GetAttribute<Ref<UIRect>>("shineObjectRT1").Get(), first);
    EXPECT_EQ(data.GetAttribute<Ref<UIRect>>("shineObjectRT2").Get(), second);
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("minStartObjectDelay"), 1.0F);
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("maxStartObjectDelay"), 1.0F);
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("loopDelay"), 1.5F);
}

// Tests of the tween-driven effect, which need no graph or player. Time passes only through
// RunFrame, so each expected angle or scale follows from the seconds given.
class RotationScaleEffectTest : public TestSupport::UIRectTest {
protected:
    // The effect on a holder, turning a child rect; configured before it is enabled.
    UXLibRotationScaleEffect* MakeEffect(bool rotation, bool scale) {
        holder = AddChild(root, "Holder", Vector2(10, 10));
        holder->SceneObject()->SetActive(false);
        source = AddChild(holder, "Ray", Vector2(10, 10));
        auto* effect = holder->SceneObject()->AddComponent<UXLibRotationScaleEffect>();
        effect->SourceRT = Ref<UIRect>(source);
        effect->EnabledRotation = rotation;
        effect->EnabledScale = scale;
        return effect;
    }
    float AngleZ() const { return source->LocalRotation().EulerAngles().z; }
    // Both fields point at the latest MakeEffect call. A test that makes two effects has to reach
    // the first one's rect through its SourceRT.
    UIRect* holder = nullptr;
    UIRect* source = nullptr;
};

TEST_F(RotationScaleEffectTest, ACounterClockwiseRotationTurnsOnceAPeriodWithoutEnd) {
    UXLibRotationScaleEffect* effect = MakeEffect(true, false);
    effect->CounterClockwiseRotation = true;
    // One turn per second, so each frame of 0.25 adds 90 degrees. Counter-clockwise makes the z
    // angle grow: 90, 180, 270.
    effect->RotationDuration = 1.0F;
    holder->SceneObject()->SetActive(true);
    EXPECT_TRUE(source->SceneObject()->ActiveSelf());
    // Keeps the handle of the first turn, so that the next turn can be recognized as a new tween.
    const Engine::Tween first = effect->RotationTween();
    RunFrame(0.25);
    EXPECT_NEAR(AngleZ(), 90.0F, 0.01F);
    RunFrame(0.25);
    EXPECT_NEAR(AngleZ(), 180.0F, 0.01F);
    RunFrame(0.25);
    EXPECT_NEAR(AngleZ(), 270.0F, 0.01F);
    // The turn ends and the next one starts in the same step.
    RunFrame(0.25);
    EXPECT_NE(effect->RotationTween(), first);
    RunFrame(0.25);
    EXPECT_NEAR(AngleZ(), 90.0F, 0.01F);
    EXPECT_TRUE(effect->RotationTween().IsActive());
    // Another full second passes a second turn's end, so the restart is shown to happen more than
    // once.
    RunFrames(4, 0.25);
    EXPECT_TRUE(effect->RotationTween().IsActive());

    holder->SceneObject()->SetActive(false);
    EXPECT_FALSE(source->SceneObject()->ActiveSelf());
    // Deactivating the holder hides the source, empties the handle and kills the tween, so nothing
    // goes on turning an object out of sight.
    EXPECT_FALSE(effect->RotationTween());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(RotationScaleEffectTest, AScaleCycleGrowsForHalfItsTimeThenShrinksStartingFromZero) {
    UXLibRotationScaleEffect* effect = MakeEffect(false, true);
    effect->ScaleFrom = Vector3(1.0F, 1.0F, 1.0F);
    effect->ScaleTo = Vector3(1.2F, 1.2F, 1.0F);
    effect->ScaleDuration = 1.0F;
    holder->SceneObject()->SetActive(true);
    // The cycle begins at zero and not at ScaleFrom; this value lasts until the first tween step.
    EXPECT_EQ(source->LocalScale(), Vector3(0.0F, 0.0F, 0.0F));
    RunFrame(0.25);
    // Growth takes half of the one-second cycle, so 0.25 is midway between 1 and 1.2. Growing from
    // the initial zero would give 0.6 instead.
    EXPECT_NEAR(source->LocalScale().x, 1.1F, 1e-4F);
    // The z scale is 1 at both ends, so the first step lifts it from zero straight to 1.
    EXPECT_NEAR(source->LocalScale().z, 1.0F, 1e-4F);
    RunFrame(0.25);
    EXPECT_NEAR(source->LocalScale().x, 1.2F, 1e-4F);
    RunFrame(0.25);
    // Midway through the shrinking half, on the way back from 1.2 to 1.
    EXPECT_NEAR(source->LocalScale().x, 1.1F, 1e-4F);
    // The cycle ends and the next one starts from scale 0 in the same step.
    RunFrame(0.25);
    EXPECT_EQ(source->LocalScale(), Vector3(0.0F, 0.0F, 0.0F));
    RunFrame(0.25);
    EXPECT_NEAR(source->LocalScale().x, 1.1F, 1e-4F);
    effect->KillTweens();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(RotationScaleEffectTest, NeitherOptionShowsNothingAndTheManagerDrivesTheGroup) {
    UXLibRotationScaleEffect* idle = MakeEffect(false, false);
    // Hidden beforehand, so that the check below shows that activating an effect with neither
    // option does not bring its source up.
    idle->SourceRT.Get()->SceneObject()->SetActive(false);
    holder->SceneObject()->SetActive(true);
    EXPECT_FALSE(source->SceneObject()->ActiveSelf());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);

    UIRect* managerRect = AddChild(root, "Group", Vector2(10, 10));
    managerRect->SceneObject()->SetActive(false);
    auto* manager = managerRect->SceneObject()->AddComponent<UXLibRotationScaleEffectsManager>();
    // This call makes holder refer to the second effect's rect, so the activation two lines below
    // concerns that effect and not the idle one.
    UXLibRotationScaleEffect* spinning = MakeEffect(true, true);
    spinning->AutoAnimation = false;
    holder->SceneObject()->SetActive(true);
    manager->RotationScaleEffects = {Ref<UXLibRotationScaleEffect>(idle), Ref<UXLibRotationScaleEffect>(spinning)};
    managerRect->SceneObject()->SetActive(true);
    // Activating the manager shows the sources of its effects, even that of the idle one, which
    // its own activation had left hidden.
    EXPECT_TRUE(idle->SourceRT.Get()->SceneObject()->ActiveSelf());
    manager->Play();
    EXPECT_TRUE(spinning->ScaleTween().IsActive());
    EXPECT_TRUE(spinning->RotationTween().IsActive());
    manager->Kill();
    // The count covers every running tween, so the kill must have reached both the scale and the
    // rotation.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    managerRect->SceneObject()->SetActive(false);
    // Deactivating the group hides the sources again, although the effect's own holder is still
    // active.
    EXPECT_FALSE(spinning->SourceRT.Get()->SceneObject()->ActiveSelf());
}

} // namespace
