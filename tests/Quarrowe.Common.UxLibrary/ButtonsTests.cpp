/*
 * Exercises the library's buttons, its basic component and its extension helpers on small UI trees
 * built under root. The button fixture puts an engine button, the library button, an image and a
 * graph controller on one scene object and starts recording graph events. A test then drives the
 * engine button with Click or changes the library button's state, and reads the result from the
 * callback's argument, the recorded events and the looks. Two counting subclasses show how often a
 * state change reaches the look hooks. The extension tests at the end need no recording and work
 * on plain rects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Components/BaseUXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Extensions/RectExtensions.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Counts the look changes of the base component.
class LookCounter : public Engine::Cloneable<LookCounter, UXLibBasicComponent> {
public:
    // Neither look hook calls its base version, so the counters show only how often
    // SetInteractable asked for a look.
    void ChangeStateToEnabled() override { ++enabled; }
    void ChangeStateToDisabled() override { ++disabled; }
    // Unlike the look hooks, this one still runs the base version, so the object really becomes
    // active again.
    void ActivateObject() override {
        ++shows;
        UXLibBasicComponent::ActivateObject();
    }
    int enabled = 0;
    int disabled = 0;
    int shows = 0;
};

// Counts look changes of the lighter base button and lets a test assign the engine button that
// Initialize will register on.
class LightButton : public Engine::Cloneable<LightButton, BaseUXLibButton> {
public:
    void SetButton(Engine::Button* button) { _button = button; }
    void ChangeStateToEnabled() override { ++enabled; }
    void ChangeStateToDisabled() override { ++disabled; }
    int enabled = 0;
    int disabled = 0;
};

class UXLibButtonTest : public TestSupport::UIRectTest {
protected:
    // The base fixture runs first because AddChild needs root. Recording starts last, so the
    // record begins with what the test itself does.
    void SetUp() override {
        UIRectTest::SetUp();
        rect = AddChild(root, "Button", Vector2(100.0F, 40.0F));
        engineButton = rect->SceneObject()->AddComponent<Engine::Button>();
        button = rect->SceneObject()->AddComponent<UXLibButton>();
        button->Button = engineButton;
        button->Image = rect->SceneObject()->AddComponent<Engine::Image>();
        // The controller gets no graph here. The one test that needs a running graph sets its own.
        button->Animations.GraphController = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        GraphSystem::StartRecording();
    }
    // Keeps only events of the Global kind, in recorded order. An empty result therefore does not
    // prove that nothing was sent to a controller; tests that need that look at the whole
    // recording.
    std::vector<std::string> GlobalEvents() const {
        std::vector<std::string> names;
        for (const auto& event : GraphSystem::Recorded()) {
            if (event.Direction == RecordedGraphEvent::Kind::Global) names.push_back(event.EventName);
        }
        return names;
    }

    Engine::UIRect* rect = nullptr;
    Engine::Button* engineButton = nullptr;
    UXLibButton* button = nullptr;
    // Holds the interactable flag of each callback run, so one comparison checks both the number
    // of calls and the state they reported.
    std::vector<bool> clicks;
};

TEST_F(UXLibButtonTest, AClickAsksForTheGlobalReactionThenReportsTheInteractableState) {
    // Only the disabled sound is switched off, so the two sound flags checked at the end must
    // differ and a mix-up between them would show.
    button->DisabledClickSound = false;
    button->SetOnClickAction([this](bool interactable) { clicks.push_back(interactable); });
    engineButton->Click();
    // With the button's default configuration this does not block the engine button: the second
    // click still arrives and reports false.
    button->SetInteractable(false);
    engineButton->Click();
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
    EXPECT_EQ(GlobalEvents(), (std::vector<std::string>{"OnPlayClickGlobalAnim", "OnPlayDisabledGlobalAnim"}));
    // The last event is the disabled reaction, yet its data carries the flags for both sounds, not
    // just the one for its own state.
    const auto& last = GraphSystem::Recorded().back();
    ASSERT_TRUE(last.HasData);
    EXPECT_TRUE(last.Data.GetAttribute<bool>("isEnabledClickSound"));
    EXPECT_FALSE(last.Data.GetAttribute<bool>("isDisabledClickSound"));
}

TEST_F(UXLibButtonTest, AssigningTheCallbackTwiceKeepsOneListenerForTheNewestCallback) {
    std::vector<std::string> calls;
    button->SetOnClickAction([&](bool) { calls.push_back("old"); });
    button->SetOnClickAction([&](bool) { calls.push_back("new"); });
    // The listener count alone would not tell which callback survived, so the click below checks
    // that as well.
    EXPECT_EQ(engineButton->OnClick().RuntimeListenerCount(), 1);
    engineButton->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(UXLibButtonTest, AnActionThatReplacesItselfWhileItRunsFinishesOnItsOwnState) {
    // The action's captured state is freed when the action is replaced; running the stored action
    // itself would read it after that (AddressSanitizer reports it).
    auto log = std::make_shared<std::vector<std::string>>();
    // Held through a shared pointer so that its lifetime can be tied to the action that captures
    // it.
    auto captured = std::make_shared<std::string>("first");
    button->SetOnClickAction([this, log, captured](bool) {
        // The replacement has to come before captured is read. In the reverse order the test would
        // pass even if the running action had already been destroyed.
        button->SetOnClickAction([log](bool) { log->push_back("second"); });
        log->push_back(*captured);
    });
    // Drops the test's own reference, so the string is now kept alive only by the action. Without
    // this line the string would survive the replacement and the test would prove nothing.
    captured.reset();
    engineButton->Click();
    // The first click logs "first" and installs the new action; this one runs the replacement and
    // logs "second".
    engineButton->Click();
    EXPECT_EQ(*log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(UXLibButtonTest, APlainKitButtonsActionThatClearsItselfWhileItRunsFinishesOnItsOwnState) {
    auto* object = Engine::SceneObject::Create("Plain");
    auto* engine = object->AddComponent<Engine::Button>();
    auto* plain = object->AddComponent<LightButton>();
    // Initialize registers on the engine button, so the button has to be assigned before it.
    plain->SetButton(engine);
    auto log = std::make_shared<std::vector<std::string>>();
    auto captured = std::make_shared<std::string>("ran");
    plain->Initialize([plain, log, captured](bool) {
        // Clears the action that is running at this moment; the captured log and string are still
        // used on the next line.
        plain->OnClickAction = nullptr;
        log->push_back(*captured);
    });
    captured.reset();
    engine->Click();
    // The action is empty by now, so this click must pass without logging anything, which leaves
    // the single "ran".
    engine->Click();
    EXPECT_EQ(*log, (std::vector<std::string>{"ran"}));
}

TEST_F(UXLibButtonTest, AnEmptyCallbackKeepsTheListenerAndRemoveAllListenersLeavesNone) {
    // Before any assignment a click does nothing at all.
    engineButton->Click();
    EXPECT_TRUE(GlobalEvents().empty());
    // An empty callback still registers the listener: the next click has nothing to call but sends
    // its global event.
    button->SetOnClickAction({});
    engineButton->Click();
    EXPECT_EQ(GlobalEvents().size(), 1U);
    button->RemoveAllListeners();
    EXPECT_EQ(engineButton->OnClick().RuntimeListenerCount(), 0);
    engineButton->Click();
    // The recording is not cleared in between, so a size still at one means the click after the
    // removal added nothing.
    EXPECT_EQ(GlobalEvents().size(), 1U);
}

TEST_F(UXLibButtonTest, WithTheGraphLinkDisabledNothingIsSentAndTheCallbackStillRuns) {
    // Switches the link off although SetUp assigned a graph controller, so it is this flag and not
    // a missing controller that silences the events.
    button->Animations.Enabled = false;
    button->SetOnClickAction([this](bool interactable) { clicks.push_back(interactable); });
    engineButton->Click();
    EXPECT_EQ(clicks.size(), 1U);
    // Looks at the whole recording instead of GlobalEvents, which rules out events sent to the
    // controller too.
    EXPECT_TRUE(GraphSystem::Recorded().empty());
    EXPECT_FALSE(button->Animations.HasGraphData());
}

TEST_F(UXLibButtonTest, EnabledAndDisabledLooks) {
    auto enabledSprite = std::make_shared<Engine::Sprite>();
    auto disabledSprite = std::make_shared<Engine::Sprite>();
    // The targets for all the looks are filled in up front, so only EnableDisableConfig decides
    // which of them changes. Sprites go to this separate background image, colours to the button's
    // own image.
    button->BackgroundImage = AddChild(rect, "Background", Vector2(1, 1))->SceneObject()->AddComponent<Engine::Image>();
    button->EnabledSprite = enabledSprite;
    button->DisabledSprite = disabledSprite;
    button->EnabledUIRect = AddChild(rect, "On", Vector2(1, 1));
    button->DisabledUIRect = AddChild(rect, "Off", Vector2(1, 1));
    button->EnabledColor = Engine::Color(0.0F, 1.0F, 0.0F, 1.0F);
    button->DisabledColor = Engine::Color(0.5F, 0.5F, 0.5F, 1.0F);

    button->EnableDisableConfig = EnableDisableConfig::ExchangeSprites;
    // Each mode is disabled first and enabled afterwards, so the enabled check proves a real
    // change back and not just the starting state.
    button->SetInteractable(false);
    EXPECT_EQ(button->BackgroundImage->Sprite(), disabledSprite);
    button->SetInteractable(true);
    EXPECT_EQ(button->BackgroundImage->Sprite(), enabledSprite);

    button->EnableDisableConfig = EnableDisableConfig::ExchangeUIRects;
    button->SetInteractable(false);
    EXPECT_FALSE(button->EnabledUIRect->SceneObject()->ActiveSelf());
    EXPECT_TRUE(button->DisabledUIRect->SceneObject()->ActiveSelf());
    button->SetInteractable(true);
    EXPECT_TRUE(button->EnabledUIRect->SceneObject()->ActiveSelf());
    EXPECT_FALSE(button->DisabledUIRect->SceneObject()->ActiveSelf());

    button->EnableDisableConfig = EnableDisableConfig::ExchangeColors;
    button->SetInteractable(false);
    EXPECT_EQ(button->Image->Color(), button->DisabledColor);
    button->SetInteractable(true);
    EXPECT_EQ(button->Image->Color(), button->EnabledColor);

    // With None nothing is touched: the image keeps the green left by the colour step, not the
    // grey of DisabledColor, and the engine button stays interactable.
    button->EnableDisableConfig = EnableDisableConfig::None;
    button->SetInteractable(false);
    EXPECT_EQ(button->Image->Color(), button->EnabledColor);
    EXPECT_TRUE(engineButton->Interactable());
}

TEST_F(UXLibButtonTest, ADisabledButtonInteractableButtonGetsNoClickAtAll) {
    // This mode passes the state on to the engine button itself. A disabled click is refused
    // there, Click returns false, and neither the callback nor the global reaction runs. In the
    // first test, by contrast, a disabled button still reports false.
    button->EnableDisableConfig = EnableDisableConfig::ButtonInteractable;
    button->SetOnClickAction([this](bool interactable) { clicks.push_back(interactable); });
    button->SetInteractable(false);
    EXPECT_FALSE(engineButton->Interactable());
    EXPECT_FALSE(engineButton->Click());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(GlobalEvents().empty());
    button->SetInteractable(true);
    engineButton->Click();
    EXPECT_EQ(clicks, (std::vector<bool>{true}));
}

TEST_F(UXLibButtonTest, TheBasicComponentReappliesItsLookOnEveryAssignmentTheLightButtonOnlyOnAChange) {
    auto* basic = AddChild(root, "Basic", Vector2(1, 1))->SceneObject()->AddComponent<LookCounter>();
    basic->SetInteractable(false);
    // Repeats the same value on purpose: the basic component has no check for a change, so two
    // assignments give two look calls.
    basic->SetInteractable(false);
    EXPECT_EQ(basic->disabled, 2);
    auto* light = AddChild(root, "Light", Vector2(1, 1))->SceneObject()->AddComponent<LightButton>();
    // Three assignments give one call of each hook: the first true counts as a change on a new
    // button, the first false does too, and the second false is ignored.
    light->SetInteractable(true);
    light->SetInteractable(false);
    light->SetInteractable(false);
    EXPECT_EQ(light->enabled, 1);
    EXPECT_EQ(light->disabled, 1);

    // The light button registers on Initialize only.
    auto* lightEngineButton = light->SceneObject()->AddComponent<Engine::Button>();
    light->SetButton(lightEngineButton);
    // Writing the action directly stores it but registers no listener, so the click below reaches
    // nobody.
    light->OnClickAction = [this](bool interactable) { clicks.push_back(interactable); };
    lightEngineButton->Click();
    EXPECT_TRUE(clicks.empty());
    light->Initialize(light->OnClickAction);
    // A second Initialize must not add a second listener, otherwise one click would be reported
    // twice. The reported value is false because the button was last set to not interactable
    // above.
    light->Initialize(light->OnClickAction);
    lightEngineButton->Click();
    EXPECT_EQ(clicks, (std::vector<bool>{false}));
}

TEST_F(UXLibButtonTest, VisibilityFollowsTheOwnFlagAndDoesNotReplayAShow) {
    auto* basic = AddChild(root, "Basic", Vector2(1, 1))->SceneObject()->AddComponent<LookCounter>();
    // A new component is already visible, so this is no change and does not run ActivateObject.
    // Only the show after the hide below counts.
    basic->SetIsVisible(true);
    EXPECT_EQ(basic->shows, 0);
    basic->SetIsVisible(false);
    EXPECT_FALSE(basic->IsVisible());
    basic->SetIsVisible(true);
    EXPECT_EQ(basic->shows, 1);
    // Its own flag, whatever the parents say.
    root->SceneObject()->SetActive(false);
    EXPECT_TRUE(basic->IsVisible());
}

TEST_F(UXLibButtonTest, DestroyingStopsTheGraph) {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    bool stopped = false;
    // The handler does nothing but register a stop callback, so the flag turns true only if the
    // running execution is stopped.
    graph->On("Loop", [&](Engine::UIGraph::Execution& execution) { execution.OnStop([&] { stopped = true; }); });
    button->Animations.GraphController->SetGraph(std::move(graph));
    button->Animations.Play("Loop");
    Engine::Object::Destroy(button);
    // Destroy takes effect at the end of the frame, so the stop can be checked only after a frame
    // has run.
    RunFrame();
    EXPECT_TRUE(stopped);
}

TEST_F(UXLibButtonTest, TextChangesRealignTheLayout) {
    // The label is a child of the rect that carries the layout, and the layout's total width is
    // expected to equal the label's preferred width.
    auto* label = AddChild(rect, "Label", Vector2(10, 10))->SceneObject()->AddComponent<Engine::TextComponent>();
    button->Text = label;
    auto* layout = rect->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    button->Layout = layout;
    UXLibBasicComponentExtensions::SetAmountAndAlign(*button, 1234567);
    EXPECT_EQ(label->Text(), "1234567");
    EXPECT_FLOAT_EQ(layout->TotalWidth(), label->PreferredWidth());
    // The text shrinks from seven digits to two letters, so a layout that was not realigned would
    // keep the old width and fail the next check.
    UXLibBasicComponentExtensions::SetTextAndAlign(*button, "ab");
    EXPECT_FLOAT_EQ(layout->TotalWidth(), label->PreferredWidth());
    // The layout is required by these helpers: without one the call throws instead of setting the
    // text quietly.
    button->Layout = nullptr;
    EXPECT_THROW(UXLibBasicComponentExtensions::SetTextAndAlign(*button, "x"), System::NullReferenceException);
}

class UIExtensionsTest : public TestSupport::UIRectTest {};

TEST_F(UIExtensionsTest, AddOnClickListenerRegistersOnce) {
    auto* engineButton = AddChild(root, "Button", Vector2(1, 1))->SceneObject()->AddComponent<Engine::Button>();
    int calls = 0;
    // One listener value is passed to both registrations below, which lets the second be
    // recognised as a repeat; a single click then raises calls to 1, not 2.
    const auto listener = UIComponentExtensions::ClickListener::FromCallable([&] { ++calls; });
    UIComponentExtensions::AddOnClickListener(*engineButton, listener);
    UIComponentExtensions::AddOnClickListener(*engineButton, listener);
    engineButton->Click();
    EXPECT_EQ(calls, 1);
    UIComponentExtensions::RemoveAllOnClickListeners(*engineButton);
    engineButton->Click();
    EXPECT_EQ(calls, 1);
}

TEST_F(UIExtensionsTest, DirectChildrenOfTheirOwnFlagInChildOrder) {
    Engine::UIRect* parent = AddChild(root, "Parent", Vector2(1, 1));
    Engine::UIRect* first = AddChild(parent, "First", Vector2(1, 1));
    // Inactive through its own flag, so both walks below leave it out.
    AddChild(parent, "Middle", Vector2(1, 1))->SceneObject()->SetActive(false);
    Engine::UIRect* third = AddChild(parent, "Third", Vector2(1, 1));
    Engine::UIRect* earlier = AddChild(root, "Earlier", Vector2(1, 1));
    std::vector<Engine::UIRect*> list{earlier};
    // With false the children are appended and the entry already in the list stays in front.
    UIRectExtensions::AddDirectChildrenFromParent(list, *parent, false);
    EXPECT_EQ(list, (std::vector<Engine::UIRect*>{earlier, first, third}));
    // With true the list is emptied first, so Earlier disappears and the children are not listed
    // twice.
    UIRectExtensions::AddDirectChildrenFromParent(list, *parent, true);
    EXPECT_EQ(list, (std::vector<Engine::UIRect*>{first, third}));
    // Own flags: an inactive parent does not hide its children from the walk.
    parent->SceneObject()->SetActive(false);
    UIRectExtensions::AddDirectChildrenFromParent(list, *parent, true);
    EXPECT_EQ(list.size(), 2U);
}

TEST_F(UIExtensionsTest, PivotsPositionsAndSizes) {
    Engine::UIRect* rect = AddChild(root, "Rect", Vector2(80, 30));
    EXPECT_TRUE(UIRectExtensions::IsPivotMiddleCenter(*rect));
    // The pivot is compared exactly, without tolerance: a difference in the seventh decimal place
    // is enough to fail.
    rect->SetPivot(Vector2(0.5F, 0.5000001F));
    EXPECT_FALSE(UIRectExtensions::IsPivotMiddleCenter(*rect));
    // Moves both anchors to the same point along with the pivot, unlike the plain SetPivot calls
    // below.
    UIRectExtensions::SetPivotMiddleLeft(*rect);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.0F, 0.5F));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.0F, 0.5F));
    rect->SetPivot(Vector2(0.5F, 1.0F));
    EXPECT_TRUE(UIRectExtensions::IsPivotTopCenter(*rect));
    rect->SetPivot(Vector2(0.0F, 1.0F));
    EXPECT_TRUE(UIRectExtensions::IsPivotTopLeft(*rect));

    // The steps add up: (3, 4) shifted by (1, 1) gives (4, 5), and 10 more on x gives (14, 5).
    UIRectExtensions::SetPosition(*rect, Vector2(3, 4));
    UIRectExtensions::ShiftPosition(*rect, Vector2(1, 1));
    UIRectExtensions::ShiftPositionX(*rect, 10);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(14, 5));
    // Replaces y only, so x must still read 14 afterwards.
    UIRectExtensions::SetPositionY(*rect, -2);
    EXPECT_FLOAT_EQ(UIRectExtensions::GetPositionX(*rect), 14.0F);
    EXPECT_FLOAT_EQ(UIRectExtensions::GetPositionY(*rect), -2.0F);
    UIRectExtensions::SetPositionToZero(*rect);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));

    // The width goes from 80 to 60 and the height stays 30, so the halves are 30 and 15. Both
    // anchors still sit on one point here, which makes the size delta equal to the size.
    UIRectExtensions::SetSizeDeltaX(*rect, 60);
    EXPECT_FLOAT_EQ(UIRectExtensions::GetHalfWidth(*rect), 30.0F);
    EXPECT_FLOAT_EQ(UIRectExtensions::GetHalfHeight(*rect), 15.0F);
    // A stretched rect: its size delta is not its size.
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    // With the anchors at the parent's corners the size delta is added to the parent's size: 900
    // is the root's width of 1000 minus 100. GetWidth returns the raw -100, so a stretched rect
    // has to be measured with GetWidthFromRect.
    rect->SetSizeDelta(Vector2(-100, -100));
    EXPECT_FLOAT_EQ(UIRectExtensions::GetWidthFromRect(*rect), 900.0F);
    EXPECT_FLOAT_EQ(UIRectExtensions::GetWidth(*rect), -100.0F);
    EXPECT_FLOAT_EQ(RectExtensions::GetHalfWidth(rect->Rect()), 450.0F);
    EXPECT_EQ(UIRectExtensions::GetParentRT(*rect), root);
}

TEST_F(UIExtensionsTest, DestroyChildObjectsHidesAtOnceAndDestroysAtTheEndOfTheFrame) {
    Engine::UIRect* parent = AddChild(root, "Parent", Vector2(1, 1));
    // The parent has no children yet; the call must cope with that.
    TransformExtensions::DestroyChildObjects(*parent);
    Engine::UIRect* a = AddChild(parent, "A", Vector2(1, 1));
    AddChild(parent, "B", Vector2(1, 1));
    TransformExtensions::DestroyChildObjects(*parent);
    // Both children are still attached until the frame ends, so code that counts children in the
    // same frame must not take this number for the live ones.
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_FALSE(a->SceneObject()->ActiveSelf());
    RunFrame();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(UIExtensionsTest, TextsAndAmounts) {
    auto* text = AddChild(root, "Text", Vector2(1, 1))->SceneObject()->AddComponent<Engine::TextComponent>();
    // The amount is long enough to show that no thousands separators are inserted.
    UIComponentExtensions::SetAmount(*text, 1234567, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->Text(), "1234567");
    // The colour is set with channels from 0 to 1 and read back as bytes, so a red of 1 becomes
    // 255.
    EXPECT_EQ(text->Color(), Engine::Color32(255, 0, 0, 255));
    UIComponentExtensions::SetAmountToZero(*text);
    EXPECT_EQ(text->Text(), "0");
    UIComponentExtensions::SetText(*text, "Hi", Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(text->Text(), "Hi");
    UIComponentExtensions::SetProgressText(*text, 1234, 5000);
    EXPECT_EQ(text->Text(), "1234/5000");
    EXPECT_FLOAT_EQ(UIComponentExtensions::GetAnchoredPositionX(*text), 0.0F);
}

} // namespace
