/*
 * Tests the popup controller's opening and closing steps and the toggle group's selection. The
 * popup tests build a panel with or without a graph, then compare the order of its hooks, whether
 * the main holder was shown at each, and the events sent to the graph. With a graph the tests
 * raise the completion events themselves, because the empty graph never answers. The toggle tests
 * click engine buttons and compare the reported indices with the number of state calls on each
 * toggle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Controllers/BasePopupUIController.h"
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Records its hooks with whether the main holder was shown at that moment.
class RecordingPanel : public Engine::Cloneable<RecordingPanel, BasePopupUIController> {
public:
    std::vector<std::string> calls;
    std::string TypeName() const override { return "RecordingPanel"; }

protected:
    void Initialize() override { Note("Initialize"); }
    void OnOpen() override { Note("OnOpen"); }
    void OnOpenComplete() override { Note("OnOpenComplete"); }
    void OnClose() override { Note("OnClose"); }
    void OnCloseComplete() override { Note("OnCloseComplete"); }

private:
    // Reads the holder on each call, so the holder has to be assigned before the first hook runs.
    // An entry such as "OnOpen hidden" means the hook ran before the holder was shown.
    void Note(const std::string& hook) {
        calls.push_back(hook + (_mainHolder.Get()->SceneObject()->ActiveSelf() ? " shown" : " hidden"));
    }
};

class PopupUIControllerTest : public TestSupport::UIRectTest {
protected:
    // Builds the panel on an inactive object and activates it only after the holder, close button
    // and controller are assigned, so nothing that runs on activation meets a half-filled panel.
    // The holder starts hidden too, so a later "shown" can only come from opening.
    RecordingPanel* MakePanel(bool withGraph) {
        UIRect* rect = AddChild(root, "Panel", Vector2(100, 100));
        rect->SceneObject()->SetActive(false);
        auto* panel = rect->SceneObject()->AddComponent<RecordingPanel>();
        holder = AddChild(rect, "Holder", Vector2(100, 100));
        holder->SceneObject()->SetActive(false);
        closeButton = AddChild(holder, "Close", Vector2(10, 10))->SceneObject()->AddComponent<Engine::Button>();
        panel->_mainHolder = Ref<UIRect>(holder);
        panel->_closeButtons = {Ref<Engine::Button>(closeButton)};
        controller = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        // The controller is assigned in either case; only the graph is optional, and without it
        // AvailableAnimations is false.
        if (withGraph) controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        panel->_graphController = Ref<Engine::UIGraph::GraphController>(controller);
        rect->SceneObject()->SetActive(true);
        GraphSystem::StartRecording();
        return panel;
    }
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        UIRectTest::TearDown();
    }
    // Keeps only the events sent to a graph, so the completions raised by a test do not appear in
    // the result.
    static std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        for (const auto& event : GraphSystem::Recorded())
            if (event.Direction == RecordedGraphEvent::Kind::Sent) names.push_back(event.EventName);
        return names;
    }

    UIRect* holder = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::UIGraph::GraphController* controller = nullptr;
};

TEST_F(PopupUIControllerTest, WithoutAGraphOpenAndCloseCompleteAtOnce) {
    RecordingPanel* panel = MakePanel(false);
    panel->InitializeAndOpen();
    EXPECT_FALSE(panel->AvailableAnimations());
    // Without a graph all three opening hooks run before the holder becomes visible, so even
    // OnOpenComplete still finds it hidden.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Initialize hidden", "OnOpen hidden", "OnOpenComplete hidden"}));
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
    panel->calls.clear();
    closeButton->Click();
    // Closing is the mirror image: the holder is hidden only after OnCloseComplete has run.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnClose shown", "OnCloseComplete shown"}));
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(PopupUIControllerTest, WithAGraphEachStepWaitsForItsCompletionEvent) {
    RecordingPanel* panel = MakePanel(true);
    panel->InitializeAndOpen();
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"OnInitializePopup", "OnPlayPopupOpenAnim"}));
    // The holder is shown once the opening animation has been requested, while OnOpenComplete
    // still waits for the graph.
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Initialize hidden", "OnOpen hidden"}));
    controller->Raise("OnCompletePopupOpenAnim", nullptr);
    EXPECT_EQ(panel->calls.back(), "OnOpenComplete shown");

    panel->calls.clear();
    closeButton->Click();
    EXPECT_EQ(SentEvents().back(), "OnPlayPopupCloseAnim");
    // The holder must stay visible while the closing animation plays; hiding it already here would
    // cut the animation off.
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
    EXPECT_EQ(panel->calls, std::vector<std::string>{"OnClose shown"});
    controller->Raise("OnCompletePopupCloseAnim", nullptr);
    // With a graph the holder is hidden before this hook, the reverse of the case without one. An
    // OnCloseComplete override cannot count on either state.
    EXPECT_EQ(panel->calls.back(), "OnCloseComplete hidden");
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    // The completion listeners are gone until the next open.
    EXPECT_EQ(controller->ListenerCount("OnCompletePopupOpenAnim"), 0);
    EXPECT_EQ(controller->ListenerCount("OnCompletePopupCloseAnim"), 0);
}

TEST_F(PopupUIControllerTest, AnImmediateCloseWithAGraphCompletesAtOnceAndSendsNothing) {
    RecordingPanel* panel = MakePanel(true);
    panel->InitializeAndOpen();
    // Drops the two events sent by the opening, so the check for an empty list covers the close
    // alone.
    GraphSystem::ClearRecorded();
    panel->calls.clear();
    // The opening has not been completed at this point. The immediate close does not wait for it
    // and follows the same order as a close without a graph.
    panel->Close(true);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnClose shown", "OnCloseComplete shown"}));
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(SentEvents().empty());
    // The close button is listened to once.
    EXPECT_EQ(closeButton->OnClick().RuntimeListenerCount(), 1);
}

// Counts its state calls.
class CountingToggle : public Engine::Cloneable<CountingToggle, ToggleUIController> {
public:
    int selected = 0;
    int unselected = 0;
    // Counts and then passes the call on, so the marks really change and can be checked next to
    // the counters.
    void SetSelectedState() override {
        ++selected;
        ToggleUIController::SetSelectedState();
    }
    void SetUnselectedState() override {
        ++unselected;
        ToggleUIController::SetUnselectedState();
    }
    std::string TypeName() const override { return "CountingToggle"; }
};

class ToggleGroupTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            UIRect* rect = AddChild(root, "Toggle", Vector2(10, 10));
            rect->SceneObject()->AddComponent<Engine::Button>();
            auto* toggle = rect->SceneObject()->AddComponent<CountingToggle>();
            UIRect* mark = AddChild(rect, "Mark", Vector2(5, 5));
            // One mark sits in both lists, so its final state shows which list has the last word:
            // the tests expect it shown after selecting and hidden after unselecting.
            toggle->_selectedComponents = {Ref<UIRect>(mark)};
            toggle->_unselectedComponents = {Ref<UIRect>(mark)};
            toggles.push_back(toggle);
            marks.push_back(mark);
            group._toggleButtons.emplace_back(toggle);
        }
        // The toggles must be in the group before this call, which puts each of them into the
        // unselected state once and starts listening to their buttons.
        group.Initialize([this](int index) { reported.push_back(index); });
    }
    void Click(int i) { toggles[static_cast<std::size_t>(i)]->SceneObject()->GetComponent<Engine::Button>()->Click(); }

    ToggleGroupUIManager group;
    std::vector<CountingToggle*> toggles;
    std::vector<UIRect*> marks;
    std::vector<int> reported;
};

TEST_F(ToggleGroupTest, AClickSelectsItsToggleDeselectsThePreviousOneAndReportsTheIndex) {
    for (auto* toggle : toggles) EXPECT_EQ(toggle->unselected, 1);
    for (auto* mark : marks) EXPECT_FALSE(mark->SceneObject()->ActiveSelf());
    // No toggle is selected at the start, and -1 stands for that.
    EXPECT_EQ(group.CurrentIndex(), -1);

    Click(2);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_TRUE(marks[2]->SceneObject()->ActiveSelf());
    // The first selection has no previous toggle to deselect, so the counts stay at the 1 left by
    // Initialize.
    for (auto* toggle : toggles) EXPECT_EQ(toggle->unselected, 1);

    // Clicking the selected toggle again is ignored: no second report and no second state call.
    Click(2);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(toggles[2]->selected, 1);

    Click(0);
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));
    // One call came from Initialize and the second from losing the selection to toggle 0.
    EXPECT_EQ(toggles[2]->unselected, 2);
    EXPECT_FALSE(marks[2]->SceneObject()->ActiveSelf());
    EXPECT_TRUE(marks[0]->SceneObject()->ActiveSelf());
    EXPECT_EQ(group.CurrentToggleUIController(), toggles[0]);
}

TEST_F(ToggleGroupTest, RemovedListenersIgnoreClicks) {
    // Removal only stops the clicks from arriving; the index keeps its value, here still -1.
    group.RemoveListeners();
    Click(1);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(group.CurrentIndex(), -1);
}

} // namespace
