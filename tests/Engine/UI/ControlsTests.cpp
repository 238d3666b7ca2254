/*
 * Exercises toggles, buttons, sliders, input fields, dropdowns and scroll views, both by calls
 * from code and by simulated pointer events. Controls are created under a canvas that the fixture
 * builds, and listeners bound to a recorder write each notification down as a string. Comparing
 * that list with an expected one checks the number, order and values of the notifications
 * together, so a call missing from it is as telling as one present. The scroll view tests extend
 * the same fixture with a view and a taller content, and run frames where movement or notification
 * depends on them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIRect.h"
#include "System/Delegate.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Dropdown;
using Engine::InputField;
using Engine::PointerEventData;
using Engine::ScrollRect;
using Engine::Slider;
using Engine::Toggle;
using Engine::ToggleGroup;
using Engine::UIRect;
using Engine::Vector2;

// Listener targets: what each listener was called with, in call order.
struct Recorder {
    // Values of different types end up as strings in one list, so calls from several events keep
    // their common order.
    std::vector<std::string> calls;
    void Clicked() { calls.emplace_back("click"); }
    void Bool(bool value) { calls.push_back(value ? "true" : "false"); }
    // std::to_string prints six decimals, so 5 is recorded as "5.000000" and the expected lists
    // have to spell it that way.
    void Float(float value) { calls.push_back(std::to_string(value)); }
    void Int(int value) { calls.push_back(std::to_string(value)); }
    void Text(const std::string& value) { calls.push_back(value); }
    // The prefix tells a submit from an end of edit, since both carry the same text.
    void Submitted(const std::string& value) { calls.push_back("submit:" + value); }
    void Ended(const std::string& value) { calls.push_back("end:" + value); }
    void Position(Vector2 value) { calls.push_back(std::to_string(value.x) + "," + std::to_string(value.y)); }
};

class ControlsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An overlay canvas over the 1920 x 1080 screen: canvas units are screen pixels.
        _canvas = UIRect::Create("Canvas");
        _canvas->SceneObject()->AddComponent<Engine::Canvas>();
    }

    // Creates a new object with a rect and adds the component to it. Without a parent it goes
    // under the canvas, so SetUp has to have run first.
    template <class T>
    T* Make(const std::string& name, UIRect* parent = nullptr) {
        UIRect* rect = UIRect::Create(name, parent != nullptr ? parent : _canvas);
        return rect->SceneObject()->AddComponent<T>();
    }

    static PointerEventData At(float x, float y) { return PointerEventData{Vector2(x, y)}; }

    UIRect* _canvas = nullptr;
    Recorder _recorder;
    // Kept apart from _recorder so a test can tell persistent listeners from those added at run
    // time.
    Recorder _persistent;
};

// Toggle

TEST_F(ControlsTest, AToggleReportsOnlyRealChanges) {
    Toggle* toggle = Make<Toggle>("Toggle");
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));

    // The toggle starts off, so this changes nothing. Next, on is reported, on again is not, and
    // the silent call turns it off. The following off is no change, and the last on is the second
    // report.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);

    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"true", "true"}));
}

TEST_F(ControlsTest, AToggleShowsItsCheckMarkOnlyWhileOn) {
    Toggle* toggle = Make<Toggle>("Toggle");
    // The check mark's parent has to be a UIRect, while the object hands out its transform as a
    // base type, hence the cast.
    auto* check = Make<Engine::Image>("Check", dynamic_cast<UIRect*>(toggle->SceneObject()->Transform()));
    toggle->SetGraphic(check);
    // Assigning the graphic applies the toggle's present state at once: it is off, so the mark is
    // hidden before anything changes.
    EXPECT_EQ(check->CanvasRendererAlpha(), 0.0F);

    toggle->SetIsOn(true);
    EXPECT_EQ(check->CanvasRendererAlpha(), 1.0F);
    // Leaving out the notification still updates the mark; the two are independent.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(check->CanvasRendererAlpha(), 0.0F);
    Engine::ExecutePointerClick(*toggle->SceneObject(), At(0, 0));
    EXPECT_EQ(check->CanvasRendererAlpha(), 1.0F);
    // The check mark keeps its colour: only what its renderer draws changes.
    EXPECT_EQ(check->Color().a, 1.0F);
}

TEST_F(ControlsTest, RemovingAListenerMatchesADelegateMadeAnew) {
    Toggle* toggle = Make<Toggle>("Toggle");
    Recorder other;
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&other));

    // This delegate is a new object, matched by its method and target. The other listener has the
    // same method but a different target, so it stays.
    toggle->OnValueChanged().RemoveListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));
    toggle->SetIsOn(true);

    EXPECT_TRUE(_recorder.calls.empty());
    EXPECT_EQ(other.calls, (std::vector<std::string>{"true"}));
}

TEST_F(ControlsTest, AClickFlipsAToggleOnlyWhileInteractable) {
    Toggle* toggle = Make<Toggle>("Toggle");
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));

    // The first click turns the toggle on. The second comes while it is not interactable, so it
    // neither flips it back nor adds a report.
    Engine::ExecutePointerClick(*toggle->SceneObject(), At(0, 0));
    toggle->SetInteractable(false);
    Engine::ExecutePointerClick(*toggle->SceneObject(), At(0, 0));

    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"true"}));
}

TEST_F(ControlsTest, PersistentToggleListenersSurviveRemoveAllListeners) {
    Toggle* toggle = Make<Toggle>("Toggle");
    toggle->OnValueChanged().AddPersistentListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_persistent));
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));

    // Clears the listener added at run time; the persistent one still hears the change that
    // follows.
    toggle->OnValueChanged().RemoveAllListeners();
    toggle->SetIsOn(true);

    EXPECT_EQ(_persistent.calls, (std::vector<std::string>{"true"}));
    EXPECT_TRUE(_recorder.calls.empty());
}

TEST_F(ControlsTest, TurningAToggleOnTurnsTheOthersOfItsGroupOff) {
    ToggleGroup* group = Make<ToggleGroup>("Group");
    // Allows a state with no toggle on, which the last two lines of this test need.
    group->SetAllowSwitchOff(true);
    Toggle* first = Make<Toggle>("First");
    Toggle* second = Make<Toggle>("Second");
    first->SetGroup(group);
    second->SetGroup(group);
    Recorder firstCalls;
    first->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&firstCalls));

    first->SetIsOn(true);
    // Turning on the second makes the group turn the first off, and the first reports that like
    // any other change.
    second->SetIsOn(true);

    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
    EXPECT_EQ(firstCalls.calls, (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{second}));
    second->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, AGroupWithoutSwitchingOffKeepsItsLastToggleOnSilently) {
    ToggleGroup* group = Make<ToggleGroup>("Group");
    Toggle* only = Make<Toggle>("Only");
    only->SetGroup(group);
    // Turned on before the listener is added, so the recorder holds nothing but what the two
    // attempts below cause.
    only->SetIsOn(true);
    only->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));

    // The toggle is the last one on in its group, so both the call from code and the click are
    // refused. No off and on pair is reported either.
    only->SetIsOn(false);
    Engine::ExecutePointerClick(*only->SceneObject(), At(0, 0));

    EXPECT_TRUE(only->IsOn());
    EXPECT_TRUE(_recorder.calls.empty());
}

TEST_F(ControlsTest, AGroupWithoutSwitchingOffTurnsItsFirstToggleOnWhenEnabled) {
    ToggleGroup* group = Make<ToggleGroup>("Group");
    Toggle* first = Make<Toggle>("First");
    Toggle* second = Make<Toggle>("Second");
    first->SetGroup(group);
    second->SetGroup(group);
    EXPECT_FALSE(first->IsOn());

    // Joining the group left both toggles off. Enabling the group anew makes it enforce its rule,
    // and it picks the toggle that joined first.
    group->SetEnabled(false);
    group->SetEnabled(true);

    EXPECT_TRUE(first->IsOn());
    EXPECT_FALSE(second->IsOn());
}

TEST_F(ControlsTest, ADisabledToggleLeavesItsGroup) {
    ToggleGroup* group = Make<ToggleGroup>("Group");
    group->SetAllowSwitchOff(true);
    Toggle* first = Make<Toggle>("First");
    Toggle* second = Make<Toggle>("Second");
    first->SetGroup(group);
    second->SetGroup(group);
    first->SetIsOn(true);

    // Leaving the group does not change the toggle's own state, and from then on the group can't
    // turn it off. That is why both toggles end up on.
    first->SetEnabled(false);
    second->SetIsOn(true);

    EXPECT_TRUE(first->IsOn());
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{second}));
    // The group accepts this notice from its members alone, so a toggle that has left causes an
    // exception.
    EXPECT_THROW(group->NotifyToggleOn(*first), System::ArgumentException);
}

TEST_F(ControlsTest, ACopiedToggleKeepsItsPersistentListenersAndFindsTheCopiedGroup) {
    UIRect* panel = UIRect::Create("Panel", _canvas);
    ToggleGroup* group = panel->SceneObject()->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    // The toggle lies inside the panel together with its group, so copying the panel copies both
    // ends of the reference between them.
    Toggle* toggle = Make<Toggle>("Toggle", panel);
    toggle->SetGroup(group);
    toggle->OnValueChanged().AddPersistentListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_persistent));
    toggle->OnValueChanged().AddListener(System::Delegate<void(bool)>::Bind<&Recorder::Bool>(&_recorder));

    // Copying redirects the toggle's group to the copied one. Persistent listeners go along and
    // still point at the same recorder, while the one added at run time stays behind.
    UIRect* copy = Engine::Instantiate(panel, Engine::Ref<Engine::Transform>(_canvas));
    auto* copiedGroup = copy->SceneObject()->GetComponent<ToggleGroup>();
    auto* copiedToggle = copy->GetChild(0)->SceneObject()->GetComponent<Toggle>();
    copiedToggle->SetIsOn(true);

    EXPECT_EQ(copiedToggle->Group(), copiedGroup);
    // The copied toggle has registered itself with the copied group, and the original toggle is
    // not in its list.
    EXPECT_EQ(copiedGroup->Toggles(), (std::vector<Toggle*>{copiedToggle}));
    EXPECT_EQ(_persistent.calls, (std::vector<std::string>{"true"}));
    EXPECT_TRUE(_recorder.calls.empty());
}

// Button

TEST_F(ControlsTest, ANonInteractableButtonTakesNoClickButInvokeFromCodeCallsItsListeners) {
    auto* button = Make<Engine::Button>("Button");
    button->OnClick().AddListener(System::Delegate<void()>::Bind<&Recorder::Clicked>(&_recorder));

    Engine::ExecutePointerClick(*button->SceneObject(), At(0, 0));
    // Interactable guards the pointer path. Invoking the event directly goes past that check, so
    // the count rises to 2 below.
    button->SetInteractable(false);
    Engine::ExecutePointerClick(*button->SceneObject(), At(0, 0));
    EXPECT_EQ(_recorder.calls.size(), 1U);

    button->OnClick().Invoke();
    EXPECT_EQ(_recorder.calls.size(), 2U);
}

TEST_F(ControlsTest, ANonInteractableCanvasGroupAboveAControlTakesItsClicks) {
    UIRect* panel = UIRect::Create("Panel", _canvas);
    auto* group = panel->SceneObject()->AddComponent<Engine::CanvasGroup>();
    auto* button = Make<Engine::Button>("Button", panel);
    Toggle* toggle = Make<Toggle>("Toggle", panel);
    button->OnClick().AddListener(System::Delegate<void()>::Bind<&Recorder::Clicked>(&_recorder));

    // The group sits on the panel, the parent of both controls. Their own interactable flags stay
    // untouched, yet they refuse clicks and the toggle shows as disabled.
    group->SetInteractable(false);
    Engine::ExecutePointerClick(*button->SceneObject(), At(0, 0));
    Engine::ExecutePointerClick(*toggle->SceneObject(), At(0, 0));
    EXPECT_TRUE(_recorder.calls.empty());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->CurrentSelectionState(), Engine::Selectable::SelectionState::Disabled);

    // Nothing was stored in the controls, so lifting the group's block is enough to make both
    // react again.
    group->SetInteractable(true);
    Engine::ExecutePointerClick(*button->SceneObject(), At(0, 0));
    Engine::ExecutePointerClick(*toggle->SceneObject(), At(0, 0));
    EXPECT_EQ(_recorder.calls.size(), 1U);
    EXPECT_TRUE(toggle->IsOn());
}

// Slider

struct ClampCase {
    // The minimum may be greater than the maximum; the last three cases use this on purpose.
    float min;
    float max;
    bool whole;
    float input;
    float expected;
};

TEST_F(ControlsTest, SliderValuesAreClampedAndRoundedHalfToEvenWithWholeNumbers) {
    // With whole numbers a tie goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5
    // becomes -2. A value such as 2.6 is no tie and goes to the nearest, 3.
    const ClampCase cases[] = {
        {0.0F, 10.0F, false, 12.0F, 10.0F},
        {0.0F, 10.0F, false, -3.0F, 0.0F},
        {0.0F, 10.0F, false, 2.5F, 2.5F},
        {0.0F, 10.0F, true, 2.5F, 2.0F},
        {0.0F, 10.0F, true, 3.5F, 4.0F},
        {0.0F, 10.0F, true, 2.6F, 3.0F},
        {0.0F, 10.0F, true, -0.4F, 0.0F},
        {-5.0F, 5.0F, true, -2.5F, -2.0F},
        // An inverted range: below the minimum gives the minimum, else above the maximum the maximum.
        {5.0F, 1.0F, false, 0.0F, 5.0F},
        {5.0F, 1.0F, false, 3.0F, 5.0F},
        {5.0F, 1.0F, false, 7.0F, 1.0F},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " input "
                                        << c.input);
        Slider* slider = Make<Slider>("Slider");
        // The range and the rounding are in place before the value, so the last call is the one
        // that applies them to the input.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->Value(), c.expected);
    }
}

TEST_F(ControlsTest, ASliderReportsOnlyRealChanges) {
    Slider* slider = Make<Slider>("Slider");
    slider->SetMaxValue(10.0F);
    slider->OnValueChanged().AddListener(System::Delegate<void(float)>::Bind<&Recorder::Float>(&_recorder));

    // 5 is reported once. 12 is cut to 10 and reported; 15 is cut to 10 as well, which is no
    // change. After the silent 2.6, whole numbers round it to 3 and the new maximum lowers it to
    // 2, both reported. The new minimum changes nothing.
    slider->SetValue(5.0F);
    slider->SetValue(5.0F);
    slider->SetValue(12.0F);
    slider->SetValue(15.0F);
    slider->SetValueWithoutNotify(2.6F);
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(2.0F);
    slider->SetMinValue(-1.0F);

    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"5.000000", "10.000000", "3.000000", "2.000000"}));
    EXPECT_EQ(slider->Value(), 2.0F);
}

TEST_F(ControlsTest, ASliderFollowsThePointerOnlyWhileInteractable) {
    Slider* slider = Make<Slider>("Slider");
    UIRect* area = UIRect::Create("Handle Slide Area", slider->Rect());
    UIRect* handle = UIRect::Create("Handle", area);
    UIRect* fillArea = UIRect::Create("Fill Area", slider->Rect());
    UIRect* fill = UIRect::Create("Fill", fillArea);
    // The rect is 200 wide and centred on x 960, which gives the left end 860 used below.
    slider->Rect()->SetSizeDelta(Vector2(200.0F, 20.0F));
    // Anchors at both corners with no extra size make the two areas exactly as large as the
    // slider, so positions along the handle's area equal positions along the slider.
    for (UIRect* container : {area, fillArea}) {
        container->SetAnchorMin(Vector2::zero);
        container->SetAnchorMax(Vector2::one);
        container->SetSizeDelta(Vector2::zero);
    }
    handle->SetSizeDelta(Vector2(20.0F, 20.0F));
    slider->SetHandleRect(handle);
    slider->SetFillRect(fill);
    slider->SetMaxValue(100.0F);

    // The slider spans x 860..1060 on the screen; the handle sits at its left end.
    PointerEventData press = At(910.0F, 540.0F);
    // The handler is called directly here, so the control itself has to refuse the press.
    slider->SetInteractable(false);
    slider->OnPointerDown(press);
    EXPECT_EQ(slider->Value(), 0.0F);

    slider->SetInteractable(true);
    slider->OnPointerDown(press);
    // The press lies 910 - 860 = 50 into a width of 200, a quarter of the way, which is 25 on a
    // range up to 100.
    EXPECT_FLOAT_EQ(slider->Value(), 25.0F);
    // Fill and handle follow through their anchors, as a fraction of their area: the fill's right
    // edge and the handle both go to 0.25.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25F);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25F);
    // Far beyond the right end the value stops at the maximum.
    slider->OnDrag(At(2000.0F, 540.0F));
    EXPECT_FLOAT_EQ(slider->Value(), 100.0F);
}

// Input field

TEST_F(ControlsTest, TheInputCharacterLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
    struct Case {
        int limit;
        std::string input;
        std::string expected;
    };
    // A limit of 0 means none. With 3, the letter and the two units of the emoji fit and the b is
    // cut. With 2, half of the emoji would fit, so it is left out whole; with 1 nothing is left.
    // The literals are split before the b because it would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        {0, "no limit at all", "no limit at all"},
        {5, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"}, // é is one unit
        {3,
         "a\xF0\x9F\x98\x80"
         "b",
         "a\xF0\x9F\x98\x80"}, // 😀 is two
        {2,
         "a\xF0\x9F\x98\x80"
         "b",
         "a"},
        {1, "\xF0\x9F\x98\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " input " << c.input);
        InputField* field = Make<InputField>("Input");
        field->SetCharacterLimit(c.limit);
        field->SetText(c.input);
        EXPECT_EQ(field->Text(), c.expected);
    }
}

TEST_F(ControlsTest, TypingStopsAtTheCharacterLimit) {
    InputField* field = Make<InputField>("Input");
    field->SetCharacterLimit(4);
    field->SetText("ab");
    // Added after the initial text, so that "ab" is not in the recorded calls.
    field->OnValueChanged().AddListener(System::Delegate<void(const std::string&)>::Bind<&Recorder::Text>(&_recorder));

    EXPECT_FALSE(field->Type("c")); // no focus yet
    ASSERT_TRUE(field->ActivateInputField());
    // Two of the four units are taken, so the first emoji fills the field and the second is
    // dropped. Typing returns true because part of the input went in, and it reports once.
    EXPECT_TRUE(field->Type("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"));
    // The field is full, so nothing is entered: the call returns false and no listener runs.
    EXPECT_FALSE(field->Type("z"));

    EXPECT_EQ(field->Text(), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"ab\xF0\x9F\x98\x80"}));
}

TEST_F(ControlsTest, AnInputFieldReportsOnlyRealChanges) {
    InputField* field = Make<InputField>("Input");
    auto* label = Make<Engine::TextComponent>("Text");
    field->SetTextComponent(label);
    // A hint text shows only while nothing is entered.
    auto* hint = Make<Engine::TextComponent>("Placeholder");
    field->SetPlaceholder(hint);
    EXPECT_TRUE(hint->Enabled());
    field->SetCharacterLimit(3);
    field->OnValueChanged().AddListener(System::Delegate<void(const std::string&)>::Bind<&Recorder::Text>(&_recorder));

    // Two texts are reported in this test: this one and the empty one at the end. Setting it
    // again, and setting a longer text that the limit of 3 cuts to "abc", leave the text as it
    // was.
    field->SetText("abc");
    EXPECT_FALSE(hint->Enabled());
    field->SetText("abc");
    field->SetText("abcd"); // cut to the same text
    // No listener hears this, yet the label shows the new text.
    field->SetTextWithoutNotify("xy");
    EXPECT_EQ(label->Text(), "xy");
    field->SetText("");
    EXPECT_TRUE(hint->Enabled());

    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"abc", ""}));
}

TEST_F(ControlsTest, ReadOnlyOrNonInteractableFieldsTakeNoTyping) {
    InputField* readOnly = Make<InputField>("ReadOnly");
    readOnly->SetReadOnly(true);
    // A read-only field can still take focus; it is the typing that it refuses.
    ASSERT_TRUE(readOnly->ActivateInputField());
    EXPECT_FALSE(readOnly->Type("a"));

    InputField* locked = Make<InputField>("Locked");
    locked->SetInteractable(false);
    // A non-interactable field refuses focus already, from code as well as from a click, and
    // typing fails with it.
    EXPECT_FALSE(locked->ActivateInputField());
    Engine::ExecutePointerClick(*locked->SceneObject(), At(0, 0));
    EXPECT_FALSE(locked->IsFocused());
    EXPECT_FALSE(locked->Type("a"));

    EXPECT_EQ(readOnly->Text(), "");
    EXPECT_EQ(locked->Text(), "");
    // Read-only stops typing, not a change from code.
    readOnly->SetText("set from code");
    EXPECT_EQ(readOnly->Text(), "set from code");
}

TEST_F(ControlsTest, SubmittingSendsTheTextThenEndsTheEdit) {
    InputField* field = Make<InputField>("Input");
    field->OnSubmit().AddListener(System::Delegate<void(const std::string&)>::Bind<&Recorder::Submitted>(&_recorder));
    field->OnEndEdit().AddListener(System::Delegate<void(const std::string&)>::Bind<&Recorder::Ended>(&_recorder));

    field->Submit(); // without focus: nothing
    // The click gives the field the focus that typing and submitting need.
    Engine::ExecutePointerClick(*field->SceneObject(), At(0, 0));
    field->Type("hi");
    // Submit sends the text first and then drops the focus, which ends the edit. Both listeners
    // get the same text, in that order.
    field->Submit();

    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"submit:hi", "end:hi"}));
}

// Dropdown

TEST_F(ControlsTest, ADropdownClampsItsValueAndReportsOnlyRealChanges) {
    Dropdown* dropdown = Make<Dropdown>("Dropdown");
    auto* caption = Make<Engine::TextComponent>("Label");
    dropdown->SetCaptionText(caption);
    dropdown->OnValueChanged().AddListener(System::Delegate<void(int)>::Bind<&Recorder::Int>(&_recorder));

    dropdown->SetValue(2); // no options: ignored
    EXPECT_EQ(dropdown->Value(), 0);
    // Adding options refreshes the caption for the current value 0 without reporting a change.
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    EXPECT_EQ(caption->Text(), "Low");
    // 7 is cut to the last index 2 and reported, so setting 2 next is no change. -1 is cut to 0
    // and reported.
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    dropdown->SetValue(-1);
    // The caption follows even when listeners are not told.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->Text(), "Medium");
    // Clearing takes the value from 1 back to 0 and empties the caption, but reports nothing.
    dropdown->ClearOptions();

    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->Text(), "");
}

TEST_F(ControlsTest, ChoosingFromAnOpenDropdownSetsTheValueAndClosesIt) {
    Dropdown* dropdown = Make<Dropdown>("Dropdown");
    dropdown->AddOptions(std::vector<std::string>{"A", "B"});
    dropdown->OnValueChanged().AddListener(System::Delegate<void(int)>::Bind<&Recorder::Int>(&_recorder));

    dropdown->SetInteractable(false);
    // While not interactable the dropdown does not open; the same click opens it once that is
    // lifted.
    Engine::ExecutePointerClick(*dropdown->SceneObject(), At(0, 0));
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->SetInteractable(true);
    Engine::ExecutePointerClick(*dropdown->SceneObject(), At(0, 0));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Two options allow the indices 0 and 1. A larger one throws here, unlike SetValue, which cuts
    // it to the range, and no change is reported.
    EXPECT_THROW(dropdown->SelectOption(2), System::ArgumentOutOfRangeException);
    dropdown->SelectOption(1);

    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"1"}));
}

// Scroll view

class ScrollRectTest : public ControlsTest {
protected:
    // A 400 x 400 view in the middle of the screen (x 760..1160, y 340..740) with a content as
    // wide as the view and 1200 high, its top edge on the view's top edge.
    void SetUp() override {
        // Has to come first: it creates the canvas under which the scroll view is made.
        ControlsTest::SetUp();
        _scroll = Make<ScrollRect>("Scroll");
        ViewRect(_scroll)->SetSizeDelta(Vector2(400.0F, 400.0F));
        _content = UIRect::Create("Content", _scroll->Transform());
        // Anchors and pivot are on the top edge, so the anchored y is the distance scrolled: 0 at
        // the top and 1200 - 400 = 800 at the bottom.
        _content->SetAnchorMin(Vector2(0.0F, 1.0F));
        _content->SetAnchorMax(Vector2(1.0F, 1.0F));
        _content->SetPivot(Vector2(0.5F, 1.0F));
        _content->SetSizeDelta(Vector2(0.0F, 1200.0F));
        _content->SetAnchoredPosition(Vector2::zero);
        _scroll->SetContent(_content);
        // With horizontal movement off, the sideways part of the test drags must have no effect.
        _scroll->SetHorizontal(false);
        _scroll->OnValueChanged().AddListener(System::Delegate<void(Vector2)>::Bind<&Recorder::Position>(&_recorder));
    }

    // Takes the scroll view as a parameter, so it serves a copy as well as the fixture's own.
    static UIRect* ViewRect(ScrollRect* scroll) { return dynamic_cast<UIRect*>(scroll->Transform()); }

    // A whole gesture without a frame in between. It also moves 30 to the right, and as it starts
    // at the same point each time, several drags add up on the content.
    void Drag(float dy) {
        _scroll->OnBeginDrag(At(960.0F, 540.0F));
        _scroll->OnDrag(At(990.0F, 540.0F + dy));
        _scroll->OnEndDrag(At(990.0F, 540.0F + dy));
    }

    ScrollRect* _scroll = nullptr;
    UIRect* _content = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAlongTheEnabledAxes) {
    Drag(100.0F);

    EXPECT_FLOAT_EQ(_content->AnchoredPosition().x, 0.0F);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 100.0F);
    // The position counts from the bottom: 100 of 800 scrolled leaves 1 - 100 / 800 = 0.875.
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 0.875F);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheViewEdge) {
    _scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Pulling down from the top would open a gap above the content, so it stays at 0. The long
    // drag then stops at 800, the bottom, where the normalized position is 0.
    Drag(-100.0F);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 0.0F);
    Drag(2000.0F);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 800.0F);
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 0.0F);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    Drag(-100.0F);
    const float stretched = _content->AnchoredPosition().y;
    // The content goes past the edge, but by less than the pointer's 100, since it resists the
    // pull.
    EXPECT_LT(stretched, 0.0F);
    EXPECT_GT(stretched, -100.0F);

    // Springing back takes time, so a run of frames has to pass. It nears the edge gradually,
    // hence the tolerance of half a unit.
    RunFrames(120);

    EXPECT_NEAR(_content->AnchoredPosition().y, 0.0F, 0.5F);
}

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContent) {
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 1.0F);
    // As wide as the view: its left edge is not left of the view's.
    EXPECT_FLOAT_EQ(_scroll->HorizontalNormalizedPosition(), 0.0F);

    // 0 is the bottom, an offset of 800, and 0.5 is half of that, 400. Both place the content at
    // once, without a frame.
    _scroll->SetVerticalNormalizedPosition(0.0F);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 800.0F);
    _scroll->SetNormalizedPosition(Vector2(0.0F, 0.5F));
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 400.0F);

    // Without content there is nothing to place, and the setter throws instead of ignoring the
    // call.
    _scroll->SetContent(nullptr);
    EXPECT_THROW(_scroll->SetVerticalNormalizedPosition(0.5F), System::NullReferenceException);
}

TEST_F(ScrollRectTest, ValueChangedFiresOncePerFrameThatMovedTheContent) {
    // Building the view and its first frame count as no movement, so nothing is reported.
    RunFrame();
    EXPECT_TRUE(_recorder.calls.empty());

    // Without inertia the content stays where the drags leave it, so the second frame has nothing
    // to report.
    _scroll->SetInertia(false);
    Drag(100.0F);
    // The two drags add up to 300, and the one report gives the final position: 1 - 300 / 800 =
    // 0.625.
    Drag(200.0F);
    RunFrame();
    RunFrame();

    EXPECT_EQ(_recorder.calls, (std::vector<std::string>{"0.000000,0.625000"}));
}

TEST_F(ScrollRectTest, ContentGlidesAfterADragUntilStopped) {
    _scroll->OnBeginDrag(At(960.0F, 540.0F));
    _scroll->OnDrag(At(960.0F, 640.0F));
    // The frame comes before the end of the drag so that the movement has a time to be measured
    // against, which gives the velocity the content glides on with.
    RunFrame();
    _scroll->OnEndDrag(At(960.0F, 640.0F));
    EXPECT_GT(_scroll->Velocity().y, 0.0F);

    RunFrame();
    const float glided = _content->AnchoredPosition().y;
    // The drag itself left the content at 100, so anything above that is glide.
    EXPECT_GT(glided, 100.0F);

    // Drops the remaining velocity; the next frame leaves the content exactly where it was.
    _scroll->StopMovement();
    RunFrame();
    EXPECT_EQ(_content->AnchoredPosition().y, glided);
}

TEST_F(ScrollRectTest, ACopiedScrollViewMovesItsOwnContent) {
    // The content is a child of the view, so it is copied along, and the copy's reference leads to
    // its own child instead of the original's.
    auto* copy = Engine::Instantiate(_scroll, Engine::Ref<Engine::Transform>(_canvas));

    ASSERT_NE(copy->Content(), nullptr);
    EXPECT_NE(copy->Content(), _content);
    EXPECT_EQ(copy->Content()->ParentRect(), ViewRect(copy));
}

} // namespace
} // namespace EngineTests
