/*
 * Checks that registering a control's handler through UiExtensions replaces the one registered the
 * same way before, while persistent listeners on the same event keep firing. Tests build a toggle,
 * input field or scroll view, bind handlers to the fixture's named screens, then trigger the
 * event. The screens write into one shared log, so comparing the log proves who was called, how
 * often and in what order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Vector2.h"
#include "Engine/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/UiExtensions.h"
#include "System/Delegate.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Engine::InputField;
using Engine::ScrollRect;
using Engine::Toggle;
using Engine::UIRect;
using Engine::Vector2;
using Quarrowe::Common::Utils::UiExtensions;

// A screen's handlers, one screen per set-up: each records its own name when called.
struct Screen {
    // Screens share a log by pointer, so entries from several handlers and several events keep
    // their relative order.
    std::string name;
    std::vector<std::string>* log;
    void OnToggle(bool) { log->push_back(name); }
    void OnText(const std::string&) { log->push_back(name); }
    void OnScroll(Vector2) { log->push_back(name); }
};

using BoolListener = System::Delegate<void(bool)>;
using TextListener = System::Delegate<void(const std::string&)>;
using ScrollListener = System::Delegate<void(Vector2)>;

class UiExtensionsTest : public TestSupport::EngineTest {
protected:
    // Creates a fresh scene object per call and puts the component on it; the test gets a plain
    // pointer and does not delete it.
    template <class T>
    T* Make(const std::string& name) {
        return UIRect::Create(name)->SceneObject()->AddComponent<T>();
    }

    // Declared ahead of the screens that hold its address, so it is destroyed after them.
    std::vector<std::string> _log;
    Screen _template{"template", &_log};
    Screen _old{"old", &_log};
    Screen _new{"new", &_log};
};

TEST_F(UiExtensionsTest, SettingUpAToggleAgainNeverCallsTheOldHandler) {
    Toggle* toggle = Make<Toggle>("Toggle");
    // Stands for a listener that was on the control before any screen set it up; it must survive
    // both registrations below.
    toggle->OnValueChanged().AddPersistentListener(BoolListener::Bind<&Screen::OnToggle>(&_template));

    UiExtensions::SetOnChangedListener(toggle, BoolListener::Bind<&Screen::OnToggle>(&_old));
    UiExtensions::SetOnChangedListener(toggle, BoolListener::Bind<&Screen::OnToggle>(&_new));
    toggle->SetIsOn(true);

    EXPECT_EQ(_log, (std::vector<std::string>{"template", "new"}));
}

// Two entries here would mean that the second registration was added beside the first instead of
// replacing it.
TEST_F(UiExtensionsTest, SettingUpTheSameHandlerTwiceCallsItOnce) {
    Toggle* toggle = Make<Toggle>("Toggle");

    UiExtensions::SetOnChangedListener(toggle, BoolListener::Bind<&Screen::OnToggle>(&_new));
    UiExtensions::SetOnChangedListener(toggle, BoolListener::Bind<&Screen::OnToggle>(&_new));
    toggle->SetIsOn(true);

    EXPECT_EQ(_log, (std::vector<std::string>{"new"}));
}

TEST_F(UiExtensionsTest, SettingUpAnInputFieldAgainNeverCallsTheOldHandlers) {
    InputField* field = Make<InputField>("Input");
    field->OnValueChanged().AddPersistentListener(TextListener::Bind<&Screen::OnText>(&_template));
    field->OnSubmit().AddPersistentListener(TextListener::Bind<&Screen::OnText>(&_template));

    // Both events are set up for the old screen and then for the new one, so each event has a
    // registration to replace.
    for (Screen* screen : {&_old, &_new}) {
        UiExtensions::SetOnChangedListener(field, TextListener::Bind<&Screen::OnText>(screen));
        UiExtensions::SetOnSubmittedListener(field, TextListener::Bind<&Screen::OnText>(screen));
    }
    field->SetText("name");
    // A fatal assertion, because the submit result below would mean little if the field had not
    // become active.
    ASSERT_TRUE(field->ActivateInputField());
    field->Submit();

    // The first pair comes from SetText and the second from Submit.
    EXPECT_EQ(_log, (std::vector<std::string>{"template", "new", "template", "new"}));
}

TEST_F(UiExtensionsTest, TheChangedAndSubmittedListenersOfAFieldAreSetApart) {
    InputField* field = Make<InputField>("Input");
    UiExtensions::SetOnSubmittedListener(field, TextListener::Bind<&Screen::OnText>(&_old));

    // Registered after the submit handler on purpose: if the two setters shared a slot, this call
    // would remove "old". The text is not changed, so "new" must stay out of the log.
    UiExtensions::SetOnChangedListener(field, TextListener::Bind<&Screen::OnText>(&_new));
    ASSERT_TRUE(field->ActivateInputField());
    field->Submit();

    EXPECT_EQ(_log, (std::vector<std::string>{"old"}));
}

TEST_F(UiExtensionsTest, SettingUpAScrollViewAgainNeverCallsTheOldHandler) {
    UIRect::Create("Canvas")->SceneObject()->AddComponent<Engine::Canvas>();
    auto* scroll = Make<ScrollRect>("Scroll");
    UIRect* content = UIRect::Create("Content", scroll->Transform());
    // The content needs real height so that there is something to scroll when the position is set.
    content->SetSizeDelta(Vector2(100.0F, 1000.0F));
    scroll->SetContent(content);
    scroll->OnValueChanged().AddPersistentListener(ScrollListener::Bind<&Screen::OnScroll>(&_template));

    UiExtensions::SetOnValueChangedListener(scroll, ScrollListener::Bind<&Screen::OnScroll>(&_old));
    UiExtensions::SetOnValueChangedListener(scroll, ScrollListener::Bind<&Screen::OnScroll>(&_new));
    scroll->SetVerticalNormalizedPosition(0.25F);
    // The log is read after a frame has run, and must hold exactly one call per surviving
    // listener.
    RunFrame();

    EXPECT_EQ(_log, (std::vector<std::string>{"template", "new"}));
}

// The two failures are told apart by exception type: an empty reference throws
// NullReferenceException, while one whose object was destroyed throws MissingReferenceException. A
// frame runs after Destroy and before the second check.
TEST_F(UiExtensionsTest, AMissingControlIsANullReferenceAndADestroyedOneAMissingReference) {
    const auto handler = BoolListener::Bind<&Screen::OnToggle>(&_new);
    EXPECT_THROW(UiExtensions::SetOnChangedListener(Engine::Ref<Toggle>(), handler), System::NullReferenceException);

    Engine::Ref<Toggle> toggle(Make<Toggle>("Toggle"));
    Engine::Object::Destroy(toggle->SceneObject());
    RunFrame();
    EXPECT_THROW(UiExtensions::SetOnChangedListener(toggle, handler), System::MissingReferenceException);
}

} // namespace
} // namespace UtilsTests
