/*
 * Checks a set of small UI widgets: named states, text revealed over time, clip playback, skeleton
 * skins, rotation and drag forwarding. Tests of timed behaviour advance the engine clock with
 * RunFrame and a frame length in seconds, then compare the result at exact times. Completion
 * callbacks count or log their calls, so a missing, early or repeated call shows up. The clip
 * helpers keep prepared clips outside the scene objects, and their fixture resets them after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AnimationClip.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Widgets/ClipAnimationBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Widgets/ClipAnimationExtensions.h"
#include "Quarrowe.Common.UxLibrary/Widgets/DragHandlerDelegatorBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Widgets/RigGraphicUtils.h"
#include "Quarrowe.Common.UxLibrary/Widgets/SimpleGraphic.h"
#include "Quarrowe.Common.UxLibrary/Widgets/SimpleRotator.h"
#include "Quarrowe.Common.UxLibrary/Widgets/StateMachineComponent.h"
#include "Quarrowe.Common.UxLibrary/Widgets/TextScroller.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;

const Color Red(1.0F, 0.0F, 0.0F, 1.0F);
const Color Blue(0.0F, 0.0F, 1.0F, 1.0F);

class StateMachineComponentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The name matters: the machine's log messages end in go= and the name of the object that
        // carries it.
        owner = SceneObject::Create("Panel");
        machine = owner->AddComponent<StateMachineComponent>();
        lamp = SceneObject::Create("Lamp");
        button = SceneObject::Create("Button")->AddComponent<Engine::Selectable>();
        // The lamp, button and image are separate objects, tied to the machine only by the lists
        // of the states a test builds.
        image = SceneObject::Create("Image")->AddComponent<Engine::Image>();
    }
    SceneObject* owner = nullptr;
    StateMachineComponent* machine = nullptr;
    SceneObject* lamp = nullptr;
    Engine::Selectable* button = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(StateMachineComponentTest, StatesSharingANameAreAllAppliedInArrayOrder) {
    StateMachineComponent::HierarchyState off;
    off.Name = "Locked";
    off.ObjectsToDisable = {Ref<SceneObject>(lamp)};
    off.SelectablesToDisable = {Ref<Engine::Selectable>(button)};
    off.GraphicsToColorize = {{Red, {Ref<Engine::Graphic>(image)}}};
    StateMachineComponent::HierarchyState tint;
    tint.Name = "Locked";
    tint.GraphicsToColorize = {{Blue, {Ref<Engine::Graphic>(image)}}};
    // Both states carry the same name and colour the same image. The first paints it red and the
    // second blue, so a blue image proves that both ran, in this order.
    machine->MainStates = {off, tint};

    machine->SetState("Locked");
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(image->Color(), Blue);
    EXPECT_TRUE(machine->IsStateActive("Locked"));
    // FindState returns the first match, the one that holds red, although the second was applied
    // last.
    EXPECT_EQ(machine->FindState("Locked")->GraphicsToColorize[0].Color, Red);
}

TEST_F(StateMachineComponentTest, AnUnknownNameIsLoggedAndStillBecomesTheCurrentName) {
    TestSupport::LogCapture log;
    // No states are set up, so nothing is applied, yet the name is stored and GetState returns it.
    machine->SetState("Nowhere");
    EXPECT_TRUE(log.Contains("[StateMachine] State not found. stateName=Nowhere"));
    EXPECT_EQ(machine->GetState(), "Nowhere");
    EXPECT_EQ(machine->FindState("Nowhere"), nullptr);
}

TEST_F(StateMachineComponentTest, CheckAndSetStateWithTheCurrentNameDoesNothing) {
    StateMachineComponent::HierarchyState hidden;
    hidden.Name = "Hidden";
    hidden.ObjectsToDisable = {Ref<SceneObject>(lamp)};
    machine->MainStates = {hidden};
    machine->CheckAndSetState("Hidden");
    EXPECT_FALSE(lamp->ActiveSelf());
    // Undoes the state's effect by hand. If the lamp stays on after the next call, the state was
    // not applied again; SetState has no such check and turns it off once more.
    lamp->SetActive(true);
    machine->CheckAndSetState("Hidden");
    EXPECT_TRUE(lamp->ActiveSelf());
    machine->SetState("Hidden");
    EXPECT_FALSE(lamp->ActiveSelf());
}

TEST_F(StateMachineComponentTest, AnEntryInBothListsEndsShownAndNotInteractable) {
    StateMachineComponent::HierarchyState both;
    both.Name = "Both";
    both.ObjectsToEnable = {Ref<SceneObject>(lamp)};
    both.ObjectsToDisable = {Ref<SceneObject>(lamp)};
    both.SelectablesToEnable = {Ref<Engine::Selectable>(button)};
    both.SelectablesToDisable = {Ref<Engine::Selectable>(button)};
    machine->MainStates = {both};
    // The lamp starts off, so finding it on afterwards proves that the enabling list was applied.
    lamp->SetActive(false);
    machine->SetState("Both");
    // The two kinds of list settle a conflict differently: for objects the enabling list wins, for
    // selectables the disabling one.
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_FALSE(button->Interactable());
}

TEST_F(StateMachineComponentTest, MissingEntriesAreLoggedAndTheRestStillApplied) {
    StateMachineComponent::HierarchyState state;
    state.Name = "Broken";
    // The empty reference comes first, so the lamp going off shows that the loop logs the gap and
    // carries on. The colour list below is built the same way.
    state.ObjectsToDisable = {Ref<SceneObject>(), Ref<SceneObject>(lamp)};
    state.GraphicsToColorize = {{Red, {Ref<Engine::Graphic>(), Ref<Engine::Graphic>(image)}}};
    machine->MainStates = {state};
    TestSupport::LogCapture log;
    machine->SetState("Broken");
    EXPECT_TRUE(log.Contains("[StateMachine] Object not found! state=Broken go=Panel"));
    EXPECT_TRUE(log.Contains("[StateMachine] Graphics to colorize not found! state=Broken go=Panel"));
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(image->Color(), Red);
}

TEST_F(StateMachineComponentTest, TheOlderColourFormIsConvertedOnLoadAndStillAppliesBeforeIt) {
    StateMachineComponent::HierarchyState old;
    old.Name = "Old";
    // The older form has one colour for a single list of graphics; the newer one holds a list of
    // pairs, each with a colour and its own graphics.
    old.StateColor = Red;
    old.ObjectsToColorize = {Ref<Engine::Graphic>(image)};
    machine->MainStates = {old};
    // Before the conversion the older form is used.
    machine->SetState("Old");
    EXPECT_EQ(image->Color(), Red);
    // Takes the red away again, so that red after the conversion can only come from the converted
    // list.
    image->SetColor(Blue);

    TestSupport::LogCapture log;
    machine->OnAfterDeserialize();
    EXPECT_TRUE(log.Contains("[StateMachine] Converting StateMachineComponent 'Old' fields to new version ... "));
    // Read from the machine because MainStates holds a copy: the local state keeps its older form
    // through the conversion.
    const auto& converted = machine->MainStates[0];
    EXPECT_TRUE(converted.ObjectsToColorize.empty());
    ASSERT_EQ(converted.GraphicsToColorize.size(), 1U);
    EXPECT_EQ(converted.GraphicsToColorize[0].Color, Red);
    machine->SetState("Old");
    EXPECT_EQ(image->Color(), Red);
    // A second load has nothing left to convert.
    log.Clear();
    // The first conversion emptied ObjectsToColorize, which leaves this call nothing to move or
    // log.
    machine->OnAfterDeserialize();
    EXPECT_FALSE(log.Contains("Converting"));
}

class TextScrollerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* object = SceneObject::Create("Welcome");
        text = object->AddComponent<Engine::TextComponent>();
        text->SetText("old");
        // Sits on the same object as the text component it writes to.
        scroller = object->AddComponent<TextScroller>();
        // Quarter seconds add up exactly.
        RunFrames(40, 0.25);
        // The times in the tests below count from 10 seconds. A fatal failure in SetUp keeps the
        // test body from running on a wrong start.
        ASSERT_FLOAT_EQ(Engine::Time::GameTime(), 10.0F);
    }
    Engine::TextComponent* text = nullptr;
    TextScroller* scroller = nullptr;
};

TEST_F(TextScrollerTest, RevealsOneCharacterAfterAnotherThenCallsBackOnce) {
    int completed = 0;
    // The first character starts at 10 + 0.5 + 0.2 = 10.7 and each one takes 0.2 seconds: a fades
    // in until 10.9, b until 11.1 and c until 11.3, when the callback runs.
    scroller->ScrollText("abc", 0.5F, 0.2F, [&] { ++completed; });
    // The call itself leaves the text alone; the first frame writes the hidden form.
    EXPECT_EQ(text->Text(), "old");
    RunFrames(2, 0.25); // 10.5: before the start at 10.7 every character is invisible
    EXPECT_EQ(text->Text(), "<alpha=#00>a<alpha=#00>bc");
    RunFrame(0.3); // 10.8
    // At 10.8 a is halfway, 0.1 of 0.2 seconds: half of 255, cut to 127, is 7F in hex. The
    // character being revealed has its own tag, and one more tag hides all that follow.
    EXPECT_EQ(text->Text(), "<alpha=#7F>a<alpha=#00>bc");
    RunFrame(0.2); // 11.0
    // At 11.0 a is complete and has lost its tag, b is halfway, and c is still hidden.
    EXPECT_EQ(text->Text(), "a<alpha=#7F>b<alpha=#00>c");
    EXPECT_EQ(completed, 0);
    RunFrame(0.3); // 11.3
    EXPECT_EQ(text->Text(), "abc");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scroller->IsScrolling());
    RunFrames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TextScrollerTest, ANewScrollEndsTheRunningOneThroughItsCallback) {
    std::vector<std::string> calls;
    scroller->ScrollText("first", [&] { calls.push_back("first"); });
    RunFrame(0.25);
    scroller->ScrollText("second", [&] { calls.push_back("second"); });
    // The callback of the running scroll is called inside the second ScrollText, before any
    // further frame, so code that waits for it is not left hanging.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // The first text is left as it was, never finished.
    EXPECT_EQ(text->Text(), "<alpha=#00>f<alpha=#00>irst");
    // Five seconds, enough for the default delays to reveal all six characters.
    RunFrames(20, 0.25);
    EXPECT_EQ(text->Text(), "second");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// Without a time per character, or without characters, the reveal would otherwise never end.
TEST_F(TextScrollerTest, NoTimePerCharacterOrNoTextShowsAllOnceTheDelayIsOver) {
    struct Case {
        const char* text;
        float delayPerChar;
    };
    for (const Case& c : {Case{"abc", 0.0F}, Case{"", 0.2F}}) {
        SCOPED_TRACE(c.text);
        int completed = 0;
        scroller->ScrollText(c.text, 0.5F, c.delayPerChar, [&] { ++completed; });
        // A quarter second is still within the delay of 0.5, so even a text with nothing to reveal
        // must wait.
        RunFrame(0.25);
        EXPECT_EQ(completed, 0);
        // Brings the total to 0.75 seconds, past the delay plus the longer time per character, 0.5
        // + 0.2 = 0.7.
        RunFrames(2, 0.25);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(text->Text(), c.text);
    }
}

class ClipAnimationTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        // Prepared clips are shared between objects and outlive them. Without the reset, a count
        // of prepared clips would include those of earlier tests.
        ClipAnimationExtensions::ResetForTests();
        EngineTest::TearDown();
    }
    Engine::AnimationClipPtr clip = std::make_shared<Engine::AnimationClip>("Pop", 1.0F);
};

TEST_F(ClipAnimationTest, InvalidArgumentsAreLoggedAndTheCallbackRunsAtOnce) {
    SceneObject* object = SceneObject::Create("Badge");
    struct Case {
        const char* name;
        SceneObject* object;
        Engine::AnimationClipPtr clip;
    };
    // The true passed as third argument makes the clip an empty one, while the last case has a
    // length of 0. Each entry breaks exactly one condition.
    const std::vector<Case> cases = {
        {"no clip", object, nullptr},
        {"no object", nullptr, clip},
        {"empty clip", object, std::make_shared<Engine::AnimationClip>("Nothing", 1.0F, true)},
        {"zero length", object, std::make_shared<Engine::AnimationClip>("Instant", 0.0F)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        int completed = 0;
        ClipAnimationExtensions::Animate(c.object, c.clip, [&] { ++completed; });
        // A refused animation still completes, so a caller that continues in its callback does not
        // wait for ever.
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 1U);
        EXPECT_FALSE(ClipAnimationExtensions::IsAnimating(c.object));
    }
    // The arguments are checked before the behaviour is added, so refused calls leave the object
    // unchanged.
    EXPECT_EQ(object->GetComponent<ClipAnimationBehaviour>(), nullptr);
}

TEST_F(ClipAnimationTest, AnimatePlaysThePreparedCopyAndCallsBackAtItsEnd) {
    SceneObject* object = SceneObject::Create("Badge");
    int completed = 0;
    ClipAnimationExtensions::Animate(object, clip, [&] { ++completed; });
    auto* behaviour = object->GetComponent<ClipAnimationBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FALSE(behaviour->PlayAutomatically());
    // The callback depends on an event at the end of the clip, so the animation has to run on even
    // where the object is not visible.
    EXPECT_EQ(behaviour->CullingType(), Engine::AnimationCullingType::AlwaysAnimate);
    EXPECT_TRUE(ClipAnimationExtensions::IsAnimating(object));
    EXPECT_EQ(behaviour->PlayingState(), "Pop");
    // The source keeps its own events; the copy has the one end event.
    EXPECT_TRUE(clip->Events().empty());
    const Engine::AnimationClipPtr prepared = behaviour->GetState("Pop")->clip;
    ASSERT_EQ(prepared->Events().size(), 1U);
    // The event lies at the clip's full length, 1.0 second. It is set on a copy, so other users of
    // the source clip do not receive it.
    EXPECT_FLOAT_EQ(prepared->Events()[0].time, 1.0F);
    EXPECT_EQ(prepared->Events()[0].functionName, "ActionCaller_Internal");

    RunFrames(3, 0.25);
    EXPECT_EQ(completed, 0);
    // The fourth quarter second reaches 1.0, where the end event fires. The four frames after the
    // checks show that it does not fire again.
    RunFrame(0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ClipAnimationExtensions::IsAnimating(object));
    RunFrames(4, 0.25);
    EXPECT_EQ(completed, 1);

    // A second object plays the same prepared copy.
    SceneObject* other = SceneObject::Create("Other");
    ClipAnimationExtensions::Animate(other, clip);
    EXPECT_EQ(other->GetComponent<ClipAnimationBehaviour>()->GetState("Pop")->clip, prepared);
    EXPECT_EQ(ClipAnimationExtensions::PreparedClipCount(), 1);
}

TEST_F(ClipAnimationTest, ANewPlayOrACancelDropsThePendingCallbackUncalled) {
    SceneObject* object = SceneObject::Create("Badge");
    std::vector<std::string> calls;
    ClipAnimationExtensions::Animate(object, clip, [&] { calls.push_back("first"); });
    RunFrame(0.5);
    // The clip starts again from 0 here, so it ends four quarter seconds later and not after the
    // half second that was left. Unlike a replaced text scroll, the replaced play does not call
    // its callback.
    ClipAnimationExtensions::Animate(object, clip, [&] { calls.push_back("second"); });
    RunFrames(4, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    ClipAnimationExtensions::Animate(object, clip, [&] { calls.push_back("kept playing"); });
    // Drops the callback but lets the clip run. IsAnimating therefore tells whether a callback is
    // pending, and IsPlaying whether the clip moves.
    ClipAnimationExtensions::CancelAnimationCallback(object);
    auto* behaviour = object->GetComponent<ClipAnimationBehaviour>();
    EXPECT_FALSE(ClipAnimationExtensions::IsAnimating(object));
    EXPECT_TRUE(behaviour->IsPlaying());
    RunFrames(4, 0.25);

    ClipAnimationExtensions::Animate(object, clip, [&] { calls.push_back("stopped"); });
    ClipAnimationExtensions::CancelAnimation(object);
    EXPECT_FALSE(behaviour->IsPlaying());
    RunFrames(4, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // Cancelling on a null object throws, whereas Animate with a null object logs a warning and
    // runs the callback.
    EXPECT_THROW(ClipAnimationExtensions::CancelAnimation(nullptr), System::NullReferenceException);
}

TEST_F(ClipAnimationTest, DefaultValuesAreWrittenAtMostOncePerFrame) {
    SceneObject* object = SceneObject::Create("Badge");
    ClipAnimationExtensions::OverwriteDefaultAnimationValues(object, clip);
    auto* behaviour = object->GetComponent<ClipAnimationBehaviour>();
    EXPECT_EQ(behaviour->SampleCount(), 1);
    EXPECT_EQ(behaviour->PlayingState(), "Default");
    EXPECT_EQ(behaviour->Clip(), ClipAnimationExtensions::PreparedClip(clip));
    EXPECT_TRUE(object->ActiveSelf());
    // Same object, clip and frame: the sample is skipped and the count stays at 1. The limit ends
    // with the frame, so the call after RunFrame samples again.
    ClipAnimationExtensions::OverwriteDefaultAnimationValues(object, clip);
    EXPECT_EQ(behaviour->SampleCount(), 1);
    RunFrame();
    ClipAnimationExtensions::OverwriteDefaultAnimationValues(object, clip);
    EXPECT_EQ(behaviour->SampleCount(), 2);
}

class RigGraphicUtilsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        graphic = SceneObject::Create("Character")->AddComponent<Engine::SkeletonGraphic>();
    }
    Engine::SkeletonGraphic* graphic = nullptr;
    // Offers two skins; autumn, used below, is not one of them.
    Engine::SkeletonDataAssetPtr conductor =
        std::make_shared<Engine::SkeletonDataAsset>("conductor", std::vector<std::string>{"summer", "winter"});
};

TEST_F(RigGraphicUtilsTest, NoAssetHidesTheGraphicAndTheSameAssetIsNotInitialisedAgain) {
    RigGraphicUtils::SetRigData(*graphic, nullptr);
    EXPECT_FALSE(graphic->SceneObject()->ActiveSelf());
    RigGraphicUtils::SetRigData(*graphic, conductor);
    // Setting an asset also shows the graphic again after a null asset has switched its object
    // off.
    EXPECT_TRUE(graphic->SceneObject()->ActiveSelf());
    EXPECT_EQ(graphic->InitializeCount(), 1);
    Engine::Skeleton* skeleton = graphic->Skeleton();
    ASSERT_NE(skeleton, nullptr);
    RigGraphicUtils::SetRigData(*graphic, conductor);
    EXPECT_EQ(graphic->InitializeCount(), 1);
    // The same pointer shows that the skeleton was kept, and with it the skin and pose it had.
    EXPECT_EQ(graphic->Skeleton(), skeleton);
}

TEST_F(RigGraphicUtilsTest, TheSkinIsSetByNameAndAnUnknownSkinChangesNothing) {
    RigGraphicUtils::SetRigDataAndSkin(*graphic, conductor, "winter");
    Engine::Skeleton* skeleton = graphic->Skeleton();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->GetSkin(), nullptr);
    EXPECT_EQ(skeleton->GetSkin()->name, "winter");
    EXPECT_EQ(skeleton->SlotResetCount(), 1);

    // The asset is the same, so the skeleton is not rebuilt and the pointer taken above stays
    // valid. The unknown name leaves both the skin and the slots alone.
    RigGraphicUtils::SetRigDataAndSkin(*graphic, conductor, "autumn");
    EXPECT_EQ(skeleton->GetSkin()->name, "winter");
    EXPECT_EQ(skeleton->SlotResetCount(), 1);

    RigGraphicUtils::SetRigDataAndSkin(*graphic, conductor, "");
    EXPECT_EQ(skeleton->GetSkin()->name, "winter");
    EXPECT_EQ(skeleton->SlotResetCount(), 2);
}

class SmallWidgetsTest : public TestSupport::EngineTest {};

TEST_F(SmallWidgetsTest, TheRotatorTurnsItsTargetByItsSpeedTimesTheFrameTime) {
    SceneObject* wheel = SceneObject::Create("Wheel");
    auto* rotator = SceneObject::Create("Rotator")->AddComponent<SimpleRotator>();
    rotator->Target = Ref<Engine::Transform>(wheel->Transform());
    // Degrees per second: two frames of 0.25 seconds turn the wheel by 90 * 0.5 = 45 degrees. The
    // target is a different object from the one with the rotator.
    rotator->Eulers = Engine::Vector3(0.0F, 0.0F, 90.0F);
    RunFrames(2, 0.25);
    EXPECT_NEAR(wheel->Transform()->LocalEulerAngles().z, 45.0F, 1e-3F);
}

TEST_F(SmallWidgetsTest, TheSimpleGraphicIsInvisibleButCatchesPointers) {
    auto* graphic = SceneObject::Create("Catcher")->AddComponent<SimpleGraphic>();
    EXPECT_EQ(graphic->Color(), Color(0.0F, 0.0F, 0.0F, 0.0F));
    // Hit testing goes by this flag and not by the colour, so a fully transparent graphic can
    // still receive pointers.
    EXPECT_TRUE(graphic->RaycastTarget());
}

// Implements one of the four drag interfaces, to show that a target is passed over for the events
// it does not handle.
struct BeginDragOnly : Engine::Cloneable<BeginDragOnly>, Engine::IBeginDragHandler {
    void OnBeginDrag(const Engine::PointerEventData& eventData) override { positions.push_back(eventData.position); }
    std::vector<Engine::Vector2> positions;
};

// Implements all four interfaces and records the calls in order, so a lost, repeated or swapped
// event shows.
struct EveryDrag : Engine::Cloneable<EveryDrag>,
                   Engine::IInitializePotentialDragHandler,
                   Engine::IBeginDragHandler,
                   Engine::IDragHandler,
                   Engine::IEndDragHandler {
    void OnInitializePotentialDrag(const Engine::PointerEventData&) override { calls.push_back("init"); }
    void OnBeginDrag(const Engine::PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const Engine::PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(const Engine::PointerEventData&) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

TEST_F(SmallWidgetsTest, TheDragDelegatorForwardsEachEventToTheTargetsThatHandleIt) {
    SceneObject* list = SceneObject::Create("List");
    auto* only = list->AddComponent<BeginDragOnly>();
    auto* every = SceneObject::Create("Scroll")->AddComponent<EveryDrag>();
    SceneObject* card = SceneObject::Create("Card");
    auto* delegator = card->AddComponent<DragHandlerDelegatorBehaviour>();
    // The empty reference stands between the two real targets, so the later one receives events
    // only if the gap is skipped.
    delegator->Targets = {Ref<Engine::Component>(only), Ref<Engine::Component>(), Ref<Engine::Component>(every)};

    const Engine::PointerEventData data{Engine::Vector2(30.0F, 40.0F)};
    // Called on the delegator directly, while the next three events go through the card and have
    // to find the delegator there.
    delegator->OnInitializePotentialDrag(data);
    Engine::ExecuteBeginDrag(*card, data);
    Engine::ExecuteDrag(*card, data);
    Engine::ExecuteEndDrag(*card, data);
    // Four events were sent, but only the begin event reaches this target, with the pointer
    // position unchanged.
    EXPECT_EQ(only->positions, std::vector<Engine::Vector2>{data.position});
    EXPECT_EQ(every->calls, (std::vector<std::string>{"init", "begin", "drag", "end"}));
}

} // namespace
