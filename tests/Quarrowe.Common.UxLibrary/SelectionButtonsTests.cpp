/*
 * Checks radio buttons, tabs, toggles and a cycling click filter by clicking their engine buttons
 * and looking at the holders shown, the graph events recorded and the callbacks received. Make
 * builds a button of any of these kinds, and Events turns the recording into strings and empties
 * it, so that a check sees just what happened since the one before. The managers are locals that
 * attach themselves to buttons living in the scene; registration therefore comes before clicks,
 * and CleanUp or destruction ends the connection to differing degrees. Misuse is checked through
 * the captured console messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibClickFilterManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

class SelectionButtonsTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        GraphSystem::StartRecording();
    }

    // A kit button of type T with an engine button, a graph and the two holders of sub-components
    // 0 and 1.
    template <class T>
    T* Make(const std::string& name, Engine::UIRect* parent = nullptr) {
        Engine::UIRect* rect = AddChild(parent != nullptr ? parent : root, name.c_str(), Vector2(50, 20));
        auto* kit = rect->SceneObject()->AddComponent<T>();
        kit->Button = rect->SceneObject()->AddComponent<Engine::Button>();
        auto* controller = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        // The graph has no handlers: the tests see which events are sent, but nothing is animated.
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        kit->Animations.GraphController = controller;
        // The order matters. Index 0 is the holder for the selected or on state, index 1 the one
        // for the deselected or off state, and Shows is called with these numbers.
        kit->SubComponents.push_back({"On", AddChild(rect, "OnHolder", Vector2(1, 1)), nullptr, nullptr});
        kit->SubComponents.push_back({"Off", AddChild(rect, "OffHolder", Vector2(1, 1)), nullptr, nullptr});
        return kit;
    }
    static bool Shows(const UXLibBasicComponent& button, int holder) {
        return button.SubComponents[static_cast<std::size_t>(holder)].MainHolder->SceneObject()->ActiveSelf();
    }
    // (direction, event) of every recorded event since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : GraphSystem::Recorded()) {
            // Global events belong to no single object, so they get a fixed prefix; others start
            // with the object's name, as in "First OnPlaySelectAnim".
            names.push_back((event.Direction == RecordedGraphEvent::Kind::Global ? "global " : event.ObjectName + " ") +
                            event.EventName);
        }
        GraphSystem::ClearRecorded();
        return names;
    }

    // Captures log messages for as long as the fixture lives, so a test can compare them after the
    // fact.
    Engine::ConsoleCapture console;
};

TEST_F(SelectionButtonsTest, RadioGroupKeepsOneCurrentButtonAndReportsClicksOnOthers) {
    UXLibRadioButtonsManager<int> manager;
    auto* a = Make<UXLibRadioButton>("A");
    auto* b = Make<UXLibRadioButton>("B");
    auto* c = Make<UXLibRadioButton>("C");
    manager.RegisterRadioButton(1, *a);
    manager.RegisterRadioButton(2, *b);
    manager.RegisterRadioButton(3, *c);
    std::vector<std::tuple<int, int, UXLibRadioButton*>> reports;
    // The first number is the position in order of registration, counted from 0, and the second is
    // the id: C is registered third with id 3 and reports (2, 3).
    manager.OnClickRadioButtonAction = [&](int index, int id, UXLibRadioButton& button) {
        reports.emplace_back(index, id, &button);
    };
    // Choosing from code applies the look at once, without an event or a report; those are kept
    // for clicks.
    manager.SetRadioButton(1);
    EXPECT_TRUE(Shows(*a, 0));
    EXPECT_FALSE(Shows(*a, 1));
    EXPECT_FALSE(Shows(*b, 0));
    EXPECT_TRUE(Shows(*b, 1));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(reports.empty());

    // The current button: nothing.
    a->Button->Click();
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(reports.empty());

    c->Button->Click();
    // The click on C also deselects A, which sends no event of its own: the list below holds only
    // the selection.
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(Shows(*a, 0));
    EXPECT_TRUE(c->IsSelected());
    EXPECT_TRUE(Shows(*c, 0));
    EXPECT_EQ(Events(), (std::vector<std::string>{"global OnSelectRadioButtonGlobalAnim"}));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], std::make_tuple(2, 3, c));
    EXPECT_EQ(manager.CurrentUXLibRadioButtonId, 3);
    EXPECT_EQ(manager.CurrentUXLibRadioButton.Get(), c);
}

TEST_F(SelectionButtonsTest, RadioMisuseIsReportedInRedAndIgnored) {
    UXLibRadioButtonsManager<int> manager;
    auto* a = Make<UXLibRadioButton>("A");
    auto* b = Make<UXLibRadioButton>("B");
    manager.RegisterRadioButton(0, *a);
    // The id is already taken, so the second button is refused and A keeps the id.
    manager.RegisterRadioButton(0, *b);
    EXPECT_EQ(manager.Count(), 1);
    // Before any choice the current id is 0: a click on the button with id 0 counts as one on the
    // current button.
    int reports = 0;
    manager.OnClickRadioButtonAction = [&](int, int, UXLibRadioButton&) { ++reports; };
    a->Button->Click();
    EXPECT_EQ(reports, 0);
    // A click from a button that was never registered reaches the manager's handler.
    b->SetOnClickRadioButtonAction(a->OnClickRadioButtonAction());
    b->Button->Click();
    const auto conditions = console.Conditions();
    // Exactly two messages: the click on A is ignored silently.
    ASSERT_EQ(conditions.size(), 2U);
    EXPECT_EQ(conditions[0],
              Engine::ColorLog::Format("UXLibRadioButton with id 0 already exists!", Engine::ColorLog::Red));
    EXPECT_EQ(conditions[1], Engine::ColorLog::Format("UXLibRadioButton B is not registered!", Engine::ColorLog::Red));
    EXPECT_EQ(reports, 0);
}

TEST_F(SelectionButtonsTest, RadioCleanUpRemovesTheListenersAndKeepsTheCurrentChoice) {
    UXLibRadioButtonsManager<std::string> manager;
    auto* a = Make<UXLibRadioButton>("A");
    auto* b = Make<UXLibRadioButton>("B");
    manager.RegisterRadioButton("low", *a);
    manager.RegisterRadioButton("high", *b);
    // The choice can be made by button as well as by id; the manager finds the id "high" itself.
    manager.SetRadioButton(*b);
    manager.CleanUp();
    EXPECT_EQ(a->Button->OnClick().RuntimeListenerCount(), 0);
    EXPECT_EQ(manager.CurrentUXLibRadioButtonId, "high");
    // With the listener gone, this click neither selects the button nor sends an event.
    a->Button->Click();
    EXPECT_TRUE(Events().empty());
    // Filled again.
    manager.RegisterRadioButton("low", *a);
    EXPECT_EQ(manager.Count(), 1);
}

TEST_F(SelectionButtonsTest, ButtonsOfAManagerThatIsGoneStopReporting) {
    auto* a = Make<UXLibRadioButton>("A");
    auto* tab = Make<UXLibTabButton>("Tab");
    auto* filterButton = Make<UXLibButton>("Filter");
    {
        // The managers are destroyed at the end of this block while their buttons stay in the
        // scene. Handlers still bound to them would run on objects that no longer exist, so the
        // clicks below must have no effect.
        UXLibRadioButtonsManager<int> radios;
        radios.RegisterRadioButton(1, *a);
        UXLibTabButtonsManager<int> tabs;
        tabs.RegisterTabButton(1, *tab);
        UXLibClickFilterManager<int> filter;
        filter.RegisterFilterButton(*filterButton);
        filter.RegisterFilterItem(1, "One");
    }
    a->Button->Click();
    tab->Button->Click();
    filterButton->Button->Click();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(tab->IsSelected());
}

TEST_F(SelectionButtonsTest, TabsDrawEveryStateOnTheirOwnGraph) {
    UXLibTabButtonsManager<int> manager;
    Engine::UIRect* bar = AddChild(root, "Bar", Vector2(300, 20));
    auto* first = Make<UXLibTabButton>("First", bar);
    auto* hidden = Make<UXLibTabButton>("Hidden", bar);
    auto* second = Make<UXLibTabButton>("Second", bar);
    hidden->SceneObject()->SetActive(false);
    // Ids are handed to the active tabs in child order. Hidden sits between the other two and is
    // skipped, so First gets 10 and Second gets 20.
    manager.Initialize(*bar, std::vector<int>{10, 20});
    EXPECT_EQ(manager.Count(), 2);
    std::vector<int> reports;
    manager.OnClickTabAction = [&](int id, UXLibTabButton&) { reports.push_back(id); };
    // Deselects every tab before selecting the chosen one, so the drawn states agree whatever they
    // were before.
    manager.SetTab(10);
    EXPECT_EQ(Events(), (std::vector<std::string>{"First OnDeselectImmediately", "Second OnDeselectImmediately",
                                                  "First OnSelectImmediately"}));
    first->Button->Click();
    EXPECT_TRUE(Events().empty());
    second->Button->Click();
    // A click animates just the two tabs involved: the old one is deselected first, then the new
    // one is selected.
    EXPECT_EQ(Events(), (std::vector<std::string>{"First OnPlayDeselectAnim", "Second OnPlaySelectAnim"}));
    EXPECT_EQ(reports, (std::vector<int>{20}));
    EXPECT_TRUE(second->Animations.GraphData()->GetAttribute<bool>("isClickSound"));
    // Three ids do not match two active tabs.
    EXPECT_THROW(manager.Initialize(*bar, std::vector<int>{1, 2, 3}), System::ArgumentOutOfRangeException);

    // Bound by hand so that the check after CleanUp can show that the binding is removed.
    Engine::UIGraph::GraphSystem::BindGlobal(*first->Animations.GraphController.Get());
    manager.CleanUp();
    EXPECT_FALSE(Engine::UIGraph::GraphSystem::IsBoundGlobal(*first->Animations.GraphController.Get()));
    EXPECT_EQ(manager.Count(), 0);
    // The click listeners stay on the tabs.
    EXPECT_EQ(first->Button->OnClick().RuntimeListenerCount(), 1);
}

TEST_F(SelectionButtonsTest, ToggleFlipsOnEveryClickAndReportsTheNewState) {
    auto* toggle = Make<UXLibToggleButton>("Toggle");
    std::vector<bool> reports;
    toggle->SetOnClickAction([&](bool on) { reports.push_back(on); });
    // Not being interactable does not stop a toggle: both clicks still flip it and are reported.
    toggle->SetInteractable(false);
    toggle->Button->Click();
    toggle->Button->Click();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"global OnToggleOnGlobalAnim", "global OnToggleOffGlobalAnim"}));
    // Already on: the event again.
    toggle->SetIsOn(true);
    // SetIsOn does not compare with the current state, unlike SetIsSelected on radio buttons and
    // tabs, so a repeated call sends its event again.
    toggle->SetIsOn(true);
    EXPECT_EQ(Events().size(), 2U);

    // Immediately, with the graph in use: the holders go back to their places first.
    toggle->SubComponents[0].MainHolder->SetAnchoredPosition(Vector2(30, 0));
    toggle->SetIsOnImmediately(true);
    EXPECT_EQ(toggle->OnHolder()->AnchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(Shows(*toggle, 0));
    EXPECT_FALSE(Shows(*toggle, 1));
}

TEST_F(SelectionButtonsTest, ToggleWithoutItsGraphSwitchesItsHoldersAtOnce) {
    auto* toggle = Make<UXLibToggleButton>("Toggle");
    // The controller stays assigned; this switch alone makes the toggle change its holders
    // directly and send no events.
    toggle->Animations.Enabled = false;
    std::vector<bool> reports;
    toggle->SetOnClickAction([&](bool on) { reports.push_back(on); });
    toggle->SubComponents[0].MainHolder->SetAnchoredPosition(Vector2(30, 0));
    toggle->Button->Click();
    EXPECT_TRUE(Shows(*toggle, 0));
    EXPECT_FALSE(Shows(*toggle, 1));
    // Positions are only reset when a graph may have moved them.
    EXPECT_EQ(toggle->OnHolder()->AnchoredPosition(), Vector2(30, 0));
    toggle->Button->Click();
    EXPECT_FALSE(Shows(*toggle, 0));
    EXPECT_TRUE(Shows(*toggle, 1));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(SelectionButtonsTest, ClickFilterCyclesThroughItsItems) {
    UXLibClickFilterManager<std::string> filter;
    auto* button = Make<UXLibButton>("Filter");
    button->Text =
        AddChild(button->MainRT(), "Label", Vector2(1, 1))->SceneObject()->AddComponent<Engine::TextComponent>();
    filter.RegisterFilterButton(*button);
    filter.RegisterFilterItem("a", "All");
    filter.RegisterFilterItem("b", "Boxes");
    filter.RegisterFilterItem("c", "Coal");
    // The id "a" exists already, so this item is dropped. The button later reads "All" and not
    // "Again".
    filter.RegisterFilterItem("a", "Again");
    std::vector<std::string> reports;
    filter.OnClickFilterAction = [&](const std::string& id) { reports.push_back(id); };
    // Shows the item without reporting it: the reports below start with the first click.
    filter.SetFirstDisplayedFilterItem("c");
    EXPECT_EQ(button->Text->Text(), "Coal");
    // An unknown id leaves the index where it was, at 2 for "c".
    filter.SetFirstDisplayedFilterItem("zzz");
    EXPECT_EQ(filter.Index(), 2);
    // Each click moves to the next item and wraps at the end: from index 2 of three items to 0,
    // then to 1.
    button->Button->Click();
    EXPECT_EQ(button->Text->Text(), "All");
    button->Button->Click();
    EXPECT_EQ(reports, (std::vector<std::string>{"a", "b"}));
    // A disabled click plays the button's disabled event and changes nothing.
    button->SetInteractable(false);
    button->Button->Click();
    EXPECT_EQ(reports.size(), 2U);
    EXPECT_EQ(button->Text->Text(), "Boxes");

    filter.CleanUp();
    EXPECT_EQ(filter.FilterItems().size(), 0U);
    // CleanUp drops the items and the click listener but keeps the index reached by the last
    // effective click.
    EXPECT_EQ(filter.Index(), 1);
    EXPECT_EQ(button->Button->OnClick().RuntimeListenerCount(), 0);
}

TEST_F(SelectionButtonsTest, AFilterWithoutItemsReportsNothing) {
    UXLibClickFilterManager<int> filter;
    auto* button = Make<UXLibButton>("Filter");
    filter.RegisterFilterButton(*button);
    int reports = 0;
    filter.OnClickFilterAction = [&](int) { ++reports; };
    // The listener is attached, but with an empty list there is no item to move to and no id to
    // hand over.
    button->Button->Click();
    EXPECT_EQ(reports, 0);
}

// The radio button and the tab share their selection state and click action.
template <class Button>
class SelectableButtonTest : public SelectionButtonsTest {
protected:
    // The setters have different names on the two types. These overloads give the typed test one
    // name, and the button's type picks the right one.
    static void SetAction(UXLibRadioButton& button, std::function<void(UXLibRadioButton&)> action) {
        button.SetOnClickRadioButtonAction(std::move(action));
    }
    static void SetAction(UXLibTabButton& button, std::function<void(UXLibTabButton&)> action) {
        button.SetOnClickTabAction(std::move(action));
    }
};

using SelectableButtons = ::testing::Types<UXLibRadioButton, UXLibTabButton>;
// Runs the typed test below once for the radio button and once for the tab.
TYPED_TEST_SUITE(SelectableButtonTest, SelectableButtons);

TYPED_TEST(SelectableButtonTest, AppliesALookOnlyOnAChangeAndHandsItselfToItsAction) {
    // The fixture is a dependent base here, so its members need "this->", and a member template
    // needs the extra keyword.
    auto* button = this->template Make<TypeParam>("Button");
    // A new button is already deselected, so this is no change and sends nothing.
    button->SetIsSelected(false);
    EXPECT_TRUE(this->Events().empty());
    button->SetIsSelected(true);
    // Kept for comparison instead of being spelled out, because the two types send different
    // events for the same change.
    const std::vector<std::string> selected = this->Events();
    EXPECT_FALSE(selected.empty());
    EXPECT_TRUE(button->IsSelected());
    button->SetIsSelected(true);
    EXPECT_TRUE(this->Events().empty());
    // The immediate form applies its look every time, without the animated events.
    button->SetIsSelectedImmediately(true);
    EXPECT_NE(this->Events(), selected);
    EXPECT_TRUE(button->IsSelectedImmediately());

    std::vector<TypeParam*> clicked;
    this->SetAction(*button, [&](TypeParam& self) { clicked.push_back(&self); });
    // Setting the action again replaces the first one: a single click must record a single entry.
    this->SetAction(*button, [&](TypeParam& self) { clicked.push_back(&self); });
    button->Button->Click();
    EXPECT_EQ(clicked, (std::vector<TypeParam*>{button}));
}

} // namespace
