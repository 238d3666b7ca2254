/*
 * Builds small scenes in code, steps them with fixed frame times and compares the resulting
 * positions, colours, callbacks and timeline states with values worked out by hand. Components
 * that act on being enabled are set up on an inactive object and switched on last, because the
 * enable already reads their fields. Frame times such as 0.25 and 0.125 are exact in binary, so
 * sums of them land precisely on the boundaries under test. Missing input is covered too:
 * depending on the helper it is ignored, gives null or throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Animator.h"
#include "Engine/Logger.h"
#include "Engine/Math/Color.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/Timeline/PlayableDirector.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Utils/AnimateByCurve.h"
#include "Quarrowe.Common.Utils/AnimatorEventDispatcher.h"
#include "Quarrowe.Common.Utils/ColorInterpolationBehaviour.h"
#include "Quarrowe.Common.Utils/FactoryAnimationHandler.h"
#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"
#include "Quarrowe.Common.Utils/InfiniteMover.h"
#include "Quarrowe.Common.Utils/PlayableExtensions/ParticleControlTrack.h"
#include "Quarrowe.Common.Utils/Referencable/ReferencableSceneObject.h"
#include "Quarrowe.Common.Utils/TextTweenExtensions.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Quarrowe::Common::Utils;

class SceneBehavioursTest : public TestSupport::EngineTest {};

TEST_F(SceneBehavioursTest, AnimateByCurveRaisesByHalfAtOneAndReturnsAtTwo) {
    auto* object = Engine::SceneObject::Create("Curve");
    object->Transform()->SetLocalPosition({1.0F, 2.0F, 3.0F});
    auto* curve = object->AddComponent<AnimateByCurve>();
    // The curve rises from 0 to 1 over two seconds and its value is an offset on the starting
    // height of 2. At time 1 it gives 0.5, so y is 2.5.
    curve->AnimatedProperties.push_back(
        {Engine::AnimationCurve::Linear(0.0F, 0.0F, 2.0F, 1.0F), AnimateByCurve::TransformEnum::PosY});
    // A curve whose last key is at time 0 is ignored.
    curve->AnimatedProperties.push_back(
        {Engine::AnimationCurve({Engine::Keyframe(0.0F, 9.0F)}), AnimateByCurve::TransformEnum::PosX});
    curve->ManualUpdate = true;
    curve->AnimateToTime(1.0F);
    EXPECT_FLOAT_EQ(object->Transform()->LocalPosition().y, 2.5F);
    EXPECT_FLOAT_EQ(object->Transform()->LocalPosition().x, 1.0F);
    // The curve's own value at its last key is 1, yet y is back at 2.0: the end of the curve
    // counts as its start again.
    curve->AnimateToTime(2.0F);
    EXPECT_FLOAT_EQ(object->Transform()->LocalPosition().y, 2.0F);
}

TEST_F(SceneBehavioursTest, AnimateByCurveUnknownPropertyIsOutOfRange) {
    auto* curve = Engine::SceneObject::Create("Curve")->AddComponent<AnimateByCurve>();
    // The cast makes a value outside the enum. It must be reported when the offsets are evaluated,
    // not skipped like the zero-length curve above.
    curve->AnimatedProperties.push_back(
        {Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F), static_cast<AnimateByCurve::TransformEnum>(9)});
    EXPECT_THROW(curve->EvaluateOffsets(0.5F), System::ArgumentOutOfRangeException);
}

// Two tiles 10 apart moved along x.
struct Tiles {
    Engine::SceneObject* first;
    Engine::SceneObject* second;
    InfiniteMover* mover;
};
// Places the tiles at x 0 and 10, which makes the tile size 10. The direction sets the movement
// along x, and replaceAt is the x beyond which a tile is sent back.
Tiles MakeTiles(float direction, float replaceAt, float speed) {
    auto* first = Engine::SceneObject::Create("Tile1");
    auto* second = Engine::SceneObject::Create("Tile2");
    second->Transform()->SetLocalPosition({10.0F, 0.0F, 0.0F});
    auto* mover = Engine::SceneObject::Create("Mover")->AddComponent<InfiniteMover>();
    mover->Object1 = Engine::Ref<Engine::Transform>(first->Transform());
    mover->Object2 = Engine::Ref<Engine::Transform>(second->Transform());
    mover->MovementVector = {direction, 0.0F, 0.0F};
    mover->ReplacePosition = {replaceAt, 0.0F, 0.0F};
    mover->UpdateSpeed(speed);
    return {first, second, mover};
}

TEST_F(SceneBehavioursTest, InfiniteMoverJumpsTheTileAheadBack) {
    auto [first, second, mover] = MakeTiles(1.0F, 10.0F, 1.0F);
    RunFrames(40, 0.25); // the first tile reaches 10
    EXPECT_NEAR(first->Transform()->LocalPosition().x, 10.0F, 1e-4F);
    RunFrame(0.25); // and passes it
    // The size is not set anywhere by the test; it is the distance between the two tiles.
    EXPECT_FLOAT_EQ(mover->ObjectSize(), 10.0F);
    // 41 steps of 0.25 give 10.25. The first tile still stands there, so it is not sent back
    // within the same frame that takes it past 10.
    EXPECT_NEAR(first->Transform()->LocalPosition().x, 10.25F, 1e-4F);
    // The second tile has also travelled 10.25, from 10 to 20.25. Standing at 0.25 means it was
    // sent back by 20, two tile sizes, and so follows the first tile at a distance of 10.
    EXPECT_NEAR(second->Transform()->LocalPosition().x, 0.25F, 1e-4F);
}

TEST_F(SceneBehavioursTest, InfiniteMoverStepMultipliesVectorThenSpeedThenDeltaTime) {
    // One step of about 0.49 keeps the first tile well short of 5, so no jump disturbs the product
    // that is compared.
    Engine::SceneObject* first = MakeTiles(0.7F, 5.0F, 7.0F).first;
    RunFrame(0.1);
    // Single precision, in the order written: (0.7 x 7) x 0.1 is 0.49000001, 0.7 x (7 x 0.1) is not.
    const volatile float scaled = 0.7F * 7.0F;
    // Reading the volatile forces the first product to be rounded to a float before the second
    // multiplication. EXPECT_EQ demands equal values with no tolerance, so a product folded or
    // held in higher precision could fail here.
    const float expected = scaled * Engine::Time::DeltaTime();
    EXPECT_EQ(first->Transform()->LocalPosition().x, expected);
}

TEST_F(SceneBehavioursTest, ColorInterpolationWithZeroTimeNeverChangesTheColour) {
    auto* object = Engine::SceneObject::Create("Colour");
    // Enabling starts the transition at once, so the object stays inactive until the graphic, the
    // colours and the time are set.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor({0.2F, 0.3F, 0.4F, 0.5F});
    auto* behaviour = object->AddComponent<ColorInterpolationBehaviour>();
    behaviour->GraphicToColorize = Engine::Ref<Engine::Graphic>(image);
    behaviour->ColorFrom = {1.0F, 0.0F, 0.0F, 1.0F};
    behaviour->ColorTo = {0.0F, 0.0F, 1.0F, 1.0F};
    behaviour->TransitionTime = 0.0F;
    object->SetActive(true);
    RunFrames(3);
    // Neither end colour is applied: red would be 1 from ColorFrom or 0 from ColorTo, but it keeps
    // its own 0.2.
    EXPECT_FLOAT_EQ(image->Color().r, 0.2F);
    EXPECT_FLOAT_EQ(image->Color().a, 0.5F);
}

TEST_F(SceneBehavioursTest, ColorInterpolationGoesThroughTheHuesWithAlphaOne) {
    auto* object = Engine::SceneObject::Create("Colour");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    auto* behaviour = object->AddComponent<ColorInterpolationBehaviour>();
    behaviour->GraphicToColorize = Engine::Ref<Engine::Graphic>(image);
    behaviour->ColorFrom = {1.0F, 0.0F, 0.0F, 0.3F}; // hue 0
    behaviour->ColorTo = {1.0F, 0.0F, 1.0F, 0.3F};   // hue 5/6
    behaviour->TransitionTime = 1.0F;
    object->SetActive(true); // the first step runs inside the enable, with this frame's delta
    RunFrames(2, 0.25);
    // elapsed 0.5: hue 5/12, between green and cyan
    EXPECT_NEAR(image->Color().r, 0.0F, 1e-4F);
    // Hue 5/12 at full saturation has red 0 and green 1. A plain blend of the two colours would
    // have kept red at 1 and green at 0, so these two channels tell the methods apart.
    EXPECT_NEAR(image->Color().g, 1.0F, 1e-4F);
    // Both end colours have alpha 0.3; the interpolated colour replaces it with 1.
    EXPECT_FLOAT_EQ(image->Color().a, 1.0F);
    // Four more frames bring the elapsed time to 1.5, past the transition time of 1, and the
    // transition must end by itself.
    RunFrames(4, 0.25);
    EXPECT_FALSE(behaviour->IsTransitioning());
}

TEST_F(SceneBehavioursTest, AnimatorEventDispatcherFiresAtOnceWhenTheStateWasNotEntered) {
    auto* object = Engine::SceneObject::Create("Animated");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0F);
    int completed = 0;
    // There is no state with this name, so there is no pass to wait for. The callback must still
    // come, or a caller waiting for it would hang.
    AnimatorExtensions::PlayAnimationState(animator, "Missing", [&] { ++completed; });
    RunFrame();
    EXPECT_EQ(completed, 1);
    // A second frame shows that the callback is not repeated and that the helper component has
    // been removed from the object.
    RunFrame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object->GetComponent<AnimatorEventDispatcher>(), nullptr);
}

TEST_F(SceneBehavioursTest, AnimatorEventDispatcherWaitsForTheFirstPass) {
    auto* object = Engine::SceneObject::Create("Animated");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0F);
    // The state lasts 0.5. Two frames of 0.125 reach only half of it, so nothing is reported yet;
    // three more reach 0.625, past the end of the first pass.
    animator->AddState("Wave", 0.5F, true);
    int completed = 0;
    AnimatorExtensions::PlayAnimationState(animator, "Wave", [&] { ++completed; });
    RunFrames(2, 0.125);
    EXPECT_EQ(completed, 0);
    RunFrames(3, 0.125);
    EXPECT_EQ(completed, 1);
}

// Assembles a director, a FactoryAnimationHandler and a signal receiver on one inactive object and
// enables it once they are connected. The director begins on the Off timeline. The On timeline
// emits the signal "Transition" at 0.5, and the receiver passes it to the handler's
// OnTransitionPoint, which is where a waiting change of state takes effect.
class FactoryTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = Engine::SceneObject::Create("Factory");
        object->SetActive(false);
        director = object->AddComponent<Engine::PlayableDirector>();
        director->SetExtrapolationMode(Engine::DirectorWrapMode::Loop);
        handler = object->AddComponent<FactoryAnimationHandler>();
        handler->Director = Engine::Ref<Engine::PlayableDirector>(director);
        // The reaction is found by the signal's name, so this string must match the one given to
        // AddSignal below.
        object->AddComponent<Engine::SignalReceiver>()->AddReaction(
            "Transition", Engine::SignalReceiver::Reaction::Bind<&FactoryAnimationHandler::OnTransitionPoint>(handler));
        auto on = std::make_shared<Engine::TimelineAsset>("On");
        on->SetDuration(1.0);
        on->AddSignal(0.5, "Transition");
        // Off carries no signal, so playing it never reaches a transition point.
        auto off = std::make_shared<Engine::TimelineAsset>("Off");
        off->SetDuration(1.0);
        handler->StateOn = on;
        handler->StateOff = off;
        director->SetPlayableAsset(off);
        object->SetActive(true);
    }
    Engine::PlayableDirector* director = nullptr;
    FactoryAnimationHandler* handler = nullptr;
};

TEST_F(FactoryTest, SetOnTwiceStartsTheOnTimelineOnceAndSetOffWaitsForATransitionPoint) {
    // With the director stopped, SetOn swaps the timeline at once instead of leaving it for a
    // transition point.
    director->Stop();
    handler->SetOn();
    EXPECT_EQ(director->PlayableAsset(), handler->StateOn);
    RunFrame(0.125);
    handler->SetOn();
    RunFrame(0.125);
    // The frame that starts the timeline shows time 0 and the next one 0.125. A restart by the
    // second SetOn would have put it back to 0.
    EXPECT_EQ(director->Time(), 0.125); // not restarted
    handler->SetOff();
    // While On is playing, SetOff only notes the wanted state in NextState; the running timeline
    // stays in place.
    EXPECT_EQ(director->PlayableAsset(), handler->StateOn);
    EXPECT_EQ(handler->NextState(), handler->StateOff);
    RunFrames(3, 0.125); // reaches 0.5, the transition point
    EXPECT_EQ(director->PlayableAsset(), handler->StateOff);
    // Once the change is made nothing is waiting any more, and LastState names the timeline now in
    // use.
    EXPECT_EQ(handler->NextState(), nullptr);
    EXPECT_EQ(handler->LastState(), handler->StateOff);
}

TEST_F(SceneBehavioursTest, ParticleTrackStopsTheSystemAfterItsClip) {
    auto* object = Engine::SceneObject::Create("Effect");
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Stopped beforehand, so that playing later can only be the work of the track.
    particles->Stop();
    auto* director = object->AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>("Effect");
    timeline->SetDuration(2.0);
    auto track = timeline->AddTrack<PlayableExtensions::ParticleControlTrack>();
    auto clip = std::make_shared<PlayableExtensions::ParticleControlAsset>();
    clip->EnableParticleSystem = true;
    track->AddClip(0.0, 0.5, clip);
    // The track finds its particle system through this binding, keyed by the track itself, so it
    // has to be set before the director plays.
    director->SetGenericBinding(track.get(), particles);
    director->Play(timeline);
    RunFrame(0.25);
    EXPECT_TRUE(particles->IsPlaying());
    // The track switches both settings off, since it decides when the system starts.
    EXPECT_FALSE(particles->PlayOnAwake());
    EXPECT_FALSE(particles->Prewarm());
    // The clip covers 0 up to but not including 0.5, so the second of these frames stops the
    // system.
    RunFrames(2, 0.25); // 0.25, then 0.5: outside the clip
    EXPECT_FALSE(particles->IsPlaying());
    // Stopping ends the emission only; particles already in the air live on.
    EXPECT_TRUE(particles->HasLiveParticles());
}

TEST_F(SceneBehavioursTest, ReferencableFindsItsObjectOrFailsWithTheMessage) {
    using namespace Quarrowe::Common::Utils::Referencable;
    auto* object = Engine::SceneObject::Create("Target");
    auto* marker = object->AddComponent<Behaviour::ReferencableBehaviour>();
    marker->AssignNewGuid();
    // The usual text form of a GUID is 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(marker->GetReferenceGuid().size(), 36U);
    ReferencableSceneObject reference;
    // A reference that was never set gives null. Only one that was set and can no longer be
    // resolved throws, as shown further down.
    EXPECT_EQ(reference.Value(), nullptr);
    reference.SetValue(marker);
    EXPECT_TRUE(reference.HasValue());
    EXPECT_EQ(reference.SavedName(), "Target");
    // An inactive object must still be found through its GUID.
    object->SetActive(false);
    EXPECT_EQ(reference.Value(), object);
    EXPECT_EQ(reference.Values().size(), 1U);
    // Destroyed at once rather than at the end of the frame, so the lookup below already misses
    // it.
    Engine::Object::DestroyImmediate(object);
    try {
        (void)reference.Value();
        FAIL() << "expected a null reference";
    } catch (const System::NullReferenceException& e) {
        // A result of 0 means the message starts with this text; more may follow. The name comes
        // from the reference's saved copy, because the object itself is gone.
        EXPECT_EQ(
            std::string(e.what()).find("Corresponding type "
                                       "Quarrowe.Common.Utils.Referencable.Behaviour.ReferencableBehaviour does not "
                                       "exist in the current context. Reference GUID=" +
                                       reference.ReferenceGuid() + " Name=Target"),
            0U);
    }
    reference.ClearValue();
    EXPECT_FALSE(reference.HasValue());
}

TEST_F(SceneBehavioursTest, GraphSetVariableAndStopAndSendEvent) {
    auto* controller = Engine::SceneObject::Create("Ui")->AddComponent<Engine::UIGraph::GraphController>();
    GraphAnimationExtensions::SetVariable(controller, "count", 1); // no graph: nothing
    controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    GraphAnimationExtensions::SetVariable(controller, "count", 1);
    // A second call for the same name overwrites the value instead of failing or adding another
    // variable.
    GraphAnimationExtensions::SetVariable(controller, "count", 2);
    EXPECT_EQ(controller->GetGraph()->GetVariable<int>("count"), 2);
    EXPECT_THROW(GraphAnimationExtensions::StopAndSendEvent(nullptr, "Open"), System::NullReferenceException);

    bool stopped = false;
    bool withData = false;
    // The stop callback belongs to the execution that "Run" starts, so it fires only when that
    // execution is ended. It shows that StopAndSendEvent stops running work as well as sending its
    // event.
    controller->GetGraph()->On("Run", [&](Engine::UIGraph::Execution& e) { e.OnStop([&] { stopped = true; }); });
    controller->GetGraph()->On("Next", [&](Engine::UIGraph::Execution& e) { withData = e.Data() != nullptr; });
    controller->SendEvent("Run");
    GraphAnimationExtensions::StopAndSendEvent(controller, "Next");
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(withData);
    // Same event, now with a data object; the handler must receive a non-null pointer.
    GraphAnimationExtensions::StopAndSendEvent(controller, "Next", std::make_shared<Engine::UIGraph::GraphData>());
    EXPECT_TRUE(withData);
}

TEST_F(SceneBehavioursTest, TypewriterTweensTheVisibleCharacters) {
    auto* text = Engine::SceneObject::Create("Text")->AddComponent<Engine::TextComponent>();
    text->SetText("Hello");
    text->SetMaxVisibleCharacters(0);
    // Linear easing makes half the time exactly half the way: 0.5 of 1 second gives 2.5 of 5
    // characters. Another easing would shift that value and hide the rounding.
    TextTweenExtensions::TweenMaxVisibleCharacters(text, 5, 1.0F).SetEase(Engine::Ease::Linear);
    RunFrames(2, 0.25);
    EXPECT_EQ(text->MaxVisibleCharacters(), 2); // 2.5 rounds to even
    RunFrames(2, 0.25);
    EXPECT_EQ(text->MaxVisibleCharacters(), 5);
    // A finished tween must no longer be listed for its target.
    EXPECT_FALSE(Engine::Tweens::IsTweening(text));
    EXPECT_THROW(TextTweenExtensions::TweenMaxVisibleCharacters(nullptr, 1, 1.0F), System::NullReferenceException);
}

} // namespace
