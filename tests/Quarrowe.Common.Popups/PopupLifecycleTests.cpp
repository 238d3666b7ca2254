/*
 * Takes popups through opening, hiding, updating and closing and compares the states, the hooks
 * called and the records raised. The tests add templates first, then call Start, then open popups
 * through the manager or the stack. Hooks land in the journal during the call itself, while state
 * records are delivered by a later Tick, so tests tick before reading them and clear both lists
 * between steps. Popups with a graph stay in Opening or Closing until the graph answers or a
 * timeout ends the wait, and the tests steer this through the graph system's default answers.
 */
#include "PopupTestSupport.h"

namespace PopupTests {
namespace {

using Strings = std::vector<std::string>;

// Adds filters for the state records and for the events sent to a popup's graph.
class PopupLifecycleTest : public PopupFixture {
protected:
    // The state records only, in the order raised.
    Strings States() const {
        Strings states;
        for (const std::string& record : records) {
            // A state change can raise two records, such as "window#1:Closing!" followed by
            // "window#1:Closing". Dropping those that end in an exclamation mark leaves one entry
            // per change.
            if (record.back() != '!') states.push_back(record);
        }
        return states;
    }
    // Returns, in order, the names of the events sent to the graph on the named object. It finds
    // something only after StartRecording, and events raised by the graph are left out.
    static Strings SentTo(const std::string& objectName) {
        Strings sent;
        for (const auto& event : Engine::UIGraph::GraphSystem::Recorded()) {
            if (event.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && event.ObjectName == objectName) {
                sent.push_back(event.EventName);
            }
        }
        return sent;
    }
    // Recording is shared by the whole process through static calls, so it is stopped and emptied
    // here before the next test can see it.
    void TearDown() override {
        Engine::UIGraph::GraphSystem::StopRecording();
        Engine::UIGraph::GraphSystem::ClearRecorded();
        PopupFixture::TearDown();
    }
};

// With no graph there is nothing to wait for, so both Open and Close reach their final state
// before they return.
TEST_F(PopupLifecycleTest, APopupWithoutAGraphOpensAndClosesWithinTheCall) {
    AddTemplate({"window"});
    Start();
    const auto entry = OpenRequest("window");
    TestPopup* popup = PopupOf(entry);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), PopupState::Open);
    EXPECT_TRUE(popup->SceneObject()->ActiveSelf());
    EXPECT_EQ(Journal(), (Strings{"window:OnOpen", "window:InitCloseButtons", "window:OnOpened"}));
    EXPECT_TRUE(records.empty()) << "the records wait for the next tick";
    Tick();
    EXPECT_EQ(States(), (Strings{"window#1:PendingOpen", "window#1:Opening", "window#1:Open"}));

    records.clear();
    Manager().Close("window");
    EXPECT_EQ(popup->State(), PopupState::Closed);
    EXPECT_FALSE(popup->SceneObject()->ActiveInHierarchy());
    Tick();
    EXPECT_EQ(records, (Strings{"window#1:Closing!", "window#1:Closing", "window#1:Closed!", "window#1:Closed"}));
}

// The popup closes itself from inside OnOpen. The opening must notice this and stop, or OnOpened
// would run on a closed popup.
TEST_F(PopupLifecycleTest, AnOpenHookThatClosesItsPopupSkipsTheRestOfTheOpening) {
    AddTemplate({.Id = "window", .CloseInOnOpen = true});
    Start();
    const auto entry = OpenRequest("window");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(PopupOf(entry)->State(), PopupState::Closed);
    // InitCloseButtons and OnOpened are missing here, and the records below likewise go from
    // PendingOpen straight to Closing. The caller still gets an entry back, though the stack is
    // already empty.
    EXPECT_EQ(JournalOf("window:"), (Strings{"OnOpen", "OnClose", "OnClosed"}));
    EXPECT_TRUE(Stack().Entries().empty());
    Tick();
    EXPECT_EQ(States(), (Strings{"window#1:PendingOpen", "window#1:Closing", "window#1:Closed"}));
}

// The graph's default answers arrive with the next frame, so each transition is seen half done
// before RunFrame and finished after it.
TEST_F(PopupLifecycleTest, AnAnimatedOpenWaitsForTheGraphsCompletionEvents) {
    AddTemplate({.Id = "window", .Graph = true});
    Start();
    Engine::UIGraph::GraphSystem::StartRecording();
    TestPopup* popup = PopupOf(OpenRequest("window"));
    EXPECT_EQ(popup->State(), PopupState::Opening);
    RunFrame();
    EXPECT_EQ(popup->State(), PopupState::Open);

    Manager().Close("window");
    EXPECT_EQ(popup->State(), PopupState::Closing);
    EXPECT_TRUE(popup->SceneObject()->ActiveSelf());
    RunFrame();
    EXPECT_EQ(popup->State(), PopupState::Closed);
    // One event per transition: the graph answered in time, so no instant variant was sent.
    EXPECT_EQ(SentTo("windowPopup_1"), (Strings{"Open", "Close"}));
}

TEST_F(PopupLifecycleTest, AGraphThatNeverAnswersTimesOutAfterThreeSecondsOfGameTime) {
    // An empty set of answers keeps the graph silent, which leaves the timeout as the only way out
    // of Opening.
    Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
    AddTemplate({.Id = "window", .Graph = true});
    Start();
    Engine::UIGraph::GraphSystem::StartRecording();
    TestPopup* popup = PopupOf(OpenRequest("window"));
    // Eleven frames of 0.25 s make 2.75 s, still inside the wait. The twelfth reaches 3.0 s, and
    // the popup is then forced open with an extra OpenInstant event.
    RunFrames(11, 0.25);
    EXPECT_EQ(popup->State(), PopupState::Opening) << "2.75 s";
    RunFrame(0.25);
    EXPECT_EQ(popup->State(), PopupState::Open) << "3.0 s";
    EXPECT_EQ(SentTo("windowPopup_1"), (Strings{"Open", "OpenInstant"}));

    // A late answer opens it a second time.
    Tick();
    records.clear();
    popup->PopupGraph->Raise("OnOpened", nullptr);
    // The journal wasn't cleared, so it holds the forced opening and then a second OnOpened from
    // the late answer. OnOpen and InitCloseButtons are not repeated.
    EXPECT_EQ(JournalOf("window:"), (Strings{"OnOpen", "InitCloseButtons", "OnOpened", "OnOpened"}));
    Tick();
    EXPECT_EQ(States(), (Strings{"window#1:Open"}));

    // Closing has the same three-second limit: still Closing at 2.75 s, Closed at 3.0 s.
    Manager().Close("window");
    RunFrames(11, 0.25);
    EXPECT_EQ(popup->State(), PopupState::Closing);
    RunFrame(0.25);
    EXPECT_EQ(popup->State(), PopupState::Closed);
}

// A hidden popup takes new parameters silently: the value changes from 1 to 9, but no hook runs,
// no record is raised and the popup stays hidden.
TEST_F(PopupLifecycleTest, NewParametersOfAHiddenPopupAreKeptForLater) {
    AddTemplate({"window"});
    AddTemplate({.Id = "cover", .Fullscreen = true});
    Start();
    TestPopup* window = PopupOf(OpenRequest("window", PopupOptions::None, 1));
    // The fullscreen cover is what hides the window underneath it.
    OpenRequest("cover");
    ASSERT_EQ(window->State(), PopupState::Hidden);
    Tick();
    records.clear();
    Journal().clear();

    Manager().Update(window->InstanceId(), WindowParameters{9, "nine"});
    EXPECT_EQ(window->Parameters().Value, 9);
    EXPECT_EQ(window->State(), PopupState::Hidden);
    EXPECT_TRUE(Journal().empty());
    Tick();
    EXPECT_TRUE(records.empty());
}

// In contrast to a hidden popup, an open one goes through PendingOpen, Opening and Open again on
// the same instance, so its hooks must cope with running more than once.
TEST_F(PopupLifecycleTest, NewParametersOfAnOpenPopupRunTheWholeOpeningAgain) {
    AddTemplate({"window"});
    Start();
    TestPopup* window = PopupOf(OpenRequest("window", PopupOptions::None, 1));
    Tick();
    records.clear();
    Journal().clear();
    Manager().Update("window", window->InstanceId(), std::any(WindowParameters{4, {}}));
    EXPECT_EQ(window->Parameters().Value, 4);
    EXPECT_EQ(JournalOf("window:"), (Strings{"OnOpen", "InitCloseButtons", "OnOpened"}));
    Tick();
    EXPECT_EQ(States(), (Strings{"window#1:PendingOpen", "window#1:Opening", "window#1:Open"}));
    // Instance 0 matches nothing here.
    Manager().Update("window", 0, std::any(WindowParameters{5, {}}));
    EXPECT_EQ(window->Parameters().Value, 4);
}

// The int 42 is passed where the popup expects WindowParameters. The error is logged instead of
// thrown to the caller.
TEST_F(PopupLifecycleTest, ParametersOfTheWrongClassFailTheOpenAndTheStackDisposesThePopup) {
    AddTemplate({"window"});
    Start();
    const auto entry = Stack().Open(PopupParameters::Create("window", 42));
    ASSERT_NE(entry, nullptr);
    // The entry itself is returned, but its popup reference is empty because the popup was
    // disposed. Callers have to check both.
    EXPECT_EQ(entry->Popup, Engine::Ref<Popup<>>());
    EXPECT_TRUE(Stack().Entries().empty());
    EXPECT_TRUE(
        log.Contains("Failed to set parameters to popup 'window'. Reason: Unable to cast object of type 'int' "
                     "to type 'WindowParameters'."));
    EXPECT_TRUE(log.Contains("[Popups] Popup 'TestPopup' failed to open. Disposing.. \n\n Data: "));
    Tick();
    EXPECT_EQ(States(), (Strings{"window#1:PendingOpen", "window#1:Closing", "window#1:Closed"}));
}

// Text parameters are parsed at opening time, so bad text shows up as a failed opening and not as
// an error from the Open call.
TEST_F(PopupLifecycleTest, ParametersGivenAsJsonAreReadWhenThePopupOpens) {
    AddTemplate({"window"});
    Start();
    Manager().Open("window", R"({"Value":3,"Text":"three"})");
    auto* popup = dynamic_cast<TestPopup*>(Manager().Peek());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Parameters().Value, 3);
    EXPECT_EQ(popup->Parameters().Text, "three");

    Manager().Open("window", "not json");
    // The one entry is the first popup. The failed one was removed and left it untouched.
    EXPECT_EQ(Stack().Entries().size(), 1U);
    EXPECT_TRUE(log.Contains("[Popups] Popup 'TestPopup' failed to open. Disposing.. \n\n Data: not json"));
}

// One row of the back button table. The name serves as popup id, template id and trace label, so
// it must differ from row to row.
struct BackCase {
    const char* name;
    bool graph;
    bool ignoreBackButton;
    // Brings the popup to the state the case tests.
    void (*arrange)(PopupManager& manager, TestPopup& popup);
    PopupState expected;
};

TEST_F(PopupLifecycleTest, TheBackButtonClosesOnlyAnOpenPopupThatHeedsIt) {
    const BackCase cases[] = {
        {"open", false, false, [](PopupManager&, TestPopup&) {}, PopupState::Closed},
        {"ignoring", false, true, [](PopupManager&, TestPopup&) {}, PopupState::Open},
        {"opening", true, false, [](PopupManager&, TestPopup&) {}, PopupState::Opening},
        {"hidden", false, false, [](PopupManager&, TestPopup& popup) { popup.Hide(); }, PopupState::Hidden},
        {"closing", true, false,
         [](PopupManager& manager, TestPopup& popup) {
             // The graph is silent in this test, so the popup would still be Opening here. It is
             // set to Open by hand, and Close then starts a closing that stays unfinished.
             popup.SetState(PopupState::Open);
             manager.Close(popup.PopupId());
         },
         PopupState::Closing},
    };
    // Without answers the "opening" and "closing" rows stay in their transition while the button
    // is pressed.
    Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a manager with an empty stack, so popups of earlier rows can't affect it.
        PopupManager::ResetInstance();
        // One template path per case: the store keeps the first template of a path.
        AddTemplate({.Id = c.name, .Graph = c.graph, .IgnoreBackButton = c.ignoreBackButton});
        Start();
        TestPopup* popup = PopupOf(OpenRequest(c.name));
        c.arrange(Manager(), *popup);
        popup->HandleBackButton();
        EXPECT_EQ(popup->State(), c.expected);
    }
}

} // namespace
} // namespace PopupTests
