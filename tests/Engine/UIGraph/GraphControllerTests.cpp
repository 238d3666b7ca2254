/*
 * Drives a graph controller through sends, raises and stepped frames, and checks who hears what
 * and in which frame. An event the graph does not handle is looked up in the default answers, and
 * its answer waits for a later animation phase before it is raised to the listeners. A handled
 * event runs an execution at once, which can own timers and tickers and lives until it ends or is
 * stopped. Answers and recordings go through the shared graph system, so the tests set its answer
 * table and inspect its records directly. The rest covers typed graph data, global events and
 * coloured console lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/ColorLog.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Engine::UIGraph;

// A component that keeps what it hears, in order. The shared pointers are stored as they come, so
// a test can check for the very same data object. Its name is also that of the controller's
// callback type, which is why that one is written with its class in front.
class Listener : public Engine::Cloneable<Listener> {
public:
    std::vector<GraphDataPtr> heard;
    void OnHeard(const GraphDataPtr& data) { heard.push_back(data); }
    GraphController::Listener Bound() { return GraphController::Listener::Bind<&Listener::OnHeard>(this); }
};

class GraphControllerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The graph set below is empty, so it handles neither event and both fall through to this
        // table. Without a graph there would be no answer at all.
        GraphSystem::SetDefaultAnswers({{"Open", "OnOpened"}, {"Close", "OnClosed"}});
        object = Engine::SceneObject::Create("Popup");
        controller = object->AddComponent<GraphController>();
        controller->SetGraph(std::make_unique<Graph>());
        listener = object->AddComponent<Listener>();
    }
    Engine::SceneObject* object = nullptr;
    GraphController* controller = nullptr;
    Listener* listener = nullptr;
};

TEST_F(GraphControllerTest, DefaultAnswerArrivesInTheNextAnimationPhaseNeverInsideTheSend) {
    controller->SendEvent("Open");
    // Added after the send, still hears it.
    controller->AddListener("OnOpened", listener->Bound());
    EXPECT_TRUE(listener->heard.empty());
    // A pending answer counts as playing, although no execution runs.
    EXPECT_TRUE(controller->IsPlaying());
    RunFrame();
    ASSERT_EQ(listener->heard.size(), 1U);
    // An event sent without data is answered with a null pointer, so a listener must be ready for
    // one.
    EXPECT_EQ(listener->heard[0], nullptr);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(GraphControllerTest, AnswerCarriesTheSentData) {
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("fromValue", 3);
    controller->AddListener("OnClosed", listener->Bound());
    controller->SendEvent("Close", data);
    RunFrame();
    ASSERT_EQ(listener->heard.size(), 1U);
    // Compares pointers: the listener gets the sent object itself and not a copy.
    EXPECT_EQ(listener->heard[0], data);
}

TEST_F(GraphControllerTest, AnswerSentFromAListenerComesInTheNextFrame) {
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<Listener>();
    // This listener runs while the answers are being delivered, and the answer to its own send is
    // not added to that same round. That keeps events that trigger each other from looping within
    // one frame.
    controller->AddListener("OnOpened", GraphController::Listener::FromCallable(
                                            [&](const GraphDataPtr&) { controller->SendEvent("Close"); }));
    controller->AddListener("OnClosed", second->Bound());
    controller->SendEvent("Open");
    RunFrame();
    EXPECT_TRUE(second->heard.empty());
    RunFrame();
    EXPECT_EQ(second->heard.size(), 1U);
}

TEST_F(GraphControllerTest, StopDropsAnswersStillToCome) {
    controller->AddListener("OnOpened", listener->Bound());
    controller->AddListener("OnClosed", listener->Bound());
    controller->SendEvent("Open");
    // Drops the answer to the first event but does not switch the controller off: the event sent
    // afterwards is still answered, hence exactly one call.
    controller->Stop();
    controller->SendEvent("Close");
    RunFrames(2);
    ASSERT_EQ(listener->heard.size(), 1U);
    // Nothing is recorded until recording is started.
    EXPECT_EQ(GraphSystem::Recorded().size(), 0U);
}

TEST_F(GraphControllerTest, ModesNeverAndAfterDelay) {
    controller->AddListener("OnOpened", listener->Bound());
    controller->GetGraph()->SetDefaultAnswer(DefaultAnswerMode::Never);
    controller->SendEvent("Open");
    RunFrames(3);
    EXPECT_TRUE(listener->heard.empty());
    controller->GetGraph()->SetDefaultAnswer(DefaultAnswerMode::AfterDelay, 0.5F);
    controller->SendEvent("Open");
    // Three steps of 0.125 reach 0.375, short of the delay. The fourth reaches exactly 0.5, which
    // is enough. These steps have exact binary values, so the sum does not drift past or short of
    // the limit.
    RunFrames(3, 0.125);
    EXPECT_TRUE(listener->heard.empty());
    RunFrame(0.125);
    EXPECT_EQ(listener->heard.size(), 1U);
}

TEST_F(GraphControllerTest, NoGraphNoAnswerAndUnknownEventsAreNotAnswered) {
    controller->AddListener("OnOpened", listener->Bound());
    // The first send has a graph but no entry in the table, the second an entry but no graph.
    // Either lack is enough to leave the event unanswered.
    controller->SendEvent("Unknown");
    controller->SetGraph(nullptr);
    controller->SendEvent("Open");
    RunFrames(2);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(GraphControllerTest, DestroyedControllerGetsNothingAndNothingIsTouched) {
    // The listener sits on an object that survives, so its silence can only come from the
    // controller being gone.
    auto* outside = Engine::SceneObject::Create("Outside")->AddComponent<Listener>();
    controller->AddListener("OnOpened", outside->Bound());
    controller->GetGraph()->SetDefaultAnswer(DefaultAnswerMode::AfterDelay, 0.3F);
    controller->SendEvent("Open");
    Engine::Object::Destroy(object);
    // Half a second in all, well past the delay of 0.3. The pending count then shows that the
    // answer was discarded and is not still waiting.
    RunFrames(4, 0.125);
    EXPECT_TRUE(outside->heard.empty());
    EXPECT_EQ(GraphSystem::PendingAnswerCount(), 0);
}

TEST_F(GraphControllerTest, ListenersByPriorityOnceAndNoDuplicates) {
    std::vector<std::string> order;
    auto low = GraphController::Listener::FromCallable([&](const GraphDataPtr&) { order.push_back("low"); });
    auto high = GraphController::Listener::FromCallable([&](const GraphDataPtr&) { order.push_back("high"); });
    controller->AddListener("E", low, 0);
    // The same callback for the same event is kept once, so the count below is 2 and not 3.
    controller->AddListener("E", low, 0);
    // The last argument makes it a one-time listener. Its higher priority puts it first although
    // it was added last, and the second raise reaches only the other one.
    controller->AddListener("E", high, 5, true);
    EXPECT_EQ(controller->ListenerCount("E"), 2);
    controller->Raise("E", nullptr);
    controller->Raise("E", nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "low", "low"}));
}

TEST_F(GraphControllerTest, ListenerRemovedDuringDispatchIsNotCalled) {
    int calls = 0;
    auto second = GraphController::Listener::FromCallable([&](const GraphDataPtr&) { ++calls; });
    // With equal priority the earlier listener runs first, so it removes the other one in the
    // middle of the dispatch. A dispatch that walked a fixed copy of the list without checking
    // again would still call it.
    controller->AddListener("E", GraphController::Listener::FromCallable(
                                     [&](const GraphDataPtr&) { controller->RemoveListener("E", second); }));
    controller->AddListener("E", second);
    controller->Raise("E", nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(GraphControllerTest, HandledEventRunsAnExecutionWhoseTimersDieOnStop) {
    bool stopped = false;
    bool fired = false;
    // The handler returns without ending its execution, so the controller keeps playing until the
    // stop. That runs the stop callback and drops the timer, which the full second stepped
    // afterwards would otherwise have fired.
    controller->GetGraph()->On("Play", [&](Execution& execution) {
        execution.OnStop([&] { stopped = true; });
        execution.StartTimer(0.5F, [&] { fired = true; });
    });
    controller->SendEvent("Play");
    EXPECT_TRUE(controller->IsPlaying());
    controller->Stop();
    RunFrames(4, 0.25);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(controller->IsPlaying());
}

// Steps of 5/16 s: a tick each time another second has run, what a step ran past a second counted
// towards the next (10 steps are 3.125 seconds, 3 ticks), none after the execution ends.
TEST_F(GraphControllerTest, ATickerTicksForEachSecondRunUntilTheExecutionEnds) {
    constexpr double Step = 0.3125;
    int ticks = 0;
    controller->GetGraph()->On("Count", [&](Execution& execution) {
        execution.StartTicker(1.0F, [&ticks, &execution] {
            // Ends the execution from inside its own tick, so the ticker has to cope with its
            // owner finishing during the callback. The fourth tick falls in step 13, at 4.0625
            // seconds, and the remaining steps add none.
            if (++ticks == 4) execution.End();
        });
    });
    controller->SendEvent("Count");
    RunFrames(3, Step);
    EXPECT_EQ(ticks, 0);
    RunFrame(Step);
    EXPECT_EQ(ticks, 1);
    RunFrames(6, Step);
    EXPECT_EQ(ticks, 3);
    RunFrames(20, Step);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(GraphControllerTest, RecordingKeepsEventsWithASnapshotOfTheirData) {
    GraphSystem::StartRecording();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("amount", 1);
    controller->SendEvent("Open", data);
    // Changed after the send: the record must still show 1, although the sender and the controller
    // share this object.
    data->SetAttribute("amount", 2);
    controller->SendEvent("Close");
    RunFrame();
    const auto& recorded = GraphSystem::Recorded();
    // Two sends, then their two answers in the order sent. The answers are recorded although no
    // listener is registered for them.
    ASSERT_EQ(recorded.size(), 4U);
    EXPECT_EQ(recorded[0].EventName, "Open");
    EXPECT_EQ(recorded[0].ObjectName, "Popup");
    EXPECT_TRUE(recorded[0].HasData);
    EXPECT_EQ(recorded[0].Data.GetAttribute<int>("amount"), 1);
    EXPECT_FALSE(recorded[1].HasData);
    EXPECT_EQ(recorded[2].Direction, RecordedGraphEvent::Kind::Raised);
    EXPECT_EQ(recorded[2].EventName, "OnOpened");
    EXPECT_EQ(recorded[3].EventName, "OnClosed");
}

// The Animation phase's modules keep one order (tweens before the graphs' answers) and a send
// from inside that phase waits for the next frame's, whichever module the process used first.
TEST_F(GraphControllerTest, TweenMadeByAnAnswerListenerFirstStepsInTheNextFrame) {
    Engine::Tweens::Timer(10.0F); // the tween layer is used after the graph runtime here
    float value = 0.0F;
    controller->AddListener("OnOpened", GraphController::Listener::FromCallable([&](const GraphDataPtr&) {
                                // With a duration of zero the tween finishes on its first step.
                                // Tweens have already stepped when the answer arrives, so the
                                // value is still 0 after this frame and 1 after the next.
                                Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0F, 0.0F);
                            }));
    controller->SendEvent("Open");
    RunFrame();
    EXPECT_EQ(value, 0.0F);
    RunFrame();
    EXPECT_EQ(value, 1.0F);
}

// Has no setup of its own, because the other fixture touches the graph system first and the order
// of first use is what this test varies.
class GraphAnswerTimingTest : public TestSupport::EngineTest {};

TEST_F(GraphAnswerTimingTest, AnswerToAnEventSentFromATweenComesInTheNextFrame) {
    // The tween layer is used before the graph runtime here.
    Engine::UIGraph::GraphController* controller = nullptr;
    // The callback holds the variable by reference and runs only when a frame is stepped, so the
    // controller must be assigned before the first frame.
    Engine::Tweens::DelayedCall(0.0F, [&] { controller->SendEvent("Open"); });
    GraphSystem::SetDefaultAnswers({{"Open", "OnOpened"}});
    auto* object = Engine::SceneObject::Create("Popup");
    controller = object->AddComponent<GraphController>();
    controller->SetGraph(std::make_unique<Graph>());
    auto* listener = object->AddComponent<Listener>();
    controller->AddListener("OnOpened", listener->Bound());
    RunFrame();
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_TRUE(controller->IsPlaying());
    RunFrame();
    EXPECT_EQ(listener->heard.size(), 1U);
}

TEST(GraphDataTest, TypedReadsAndErrors) {
    GraphData data;
    data.SetAttribute("n", 5);
    // The type is named so that a string is stored and not a pointer to the literal. Reads need
    // the exact type, as the failed float read of an int shows.
    data.SetAttribute<std::string>("s", "x");
    EXPECT_EQ(data.GetAttribute<int>("n"), 5);
    EXPECT_THROW(data.GetAttribute<float>("n"), System::InvalidCastException);
    EXPECT_THROW(data.GetAttribute<int>("missing"), System::KeyNotFoundException);
    float f = 0.0F;
    EXPECT_FALSE(data.TryGetAttribute("n", f));
    auto copy = data.Copy();
    data.SetAttribute("n", 6);
    // The copy was taken before the change and keeps its own values.
    EXPECT_EQ(copy->GetAttribute<int>("n"), 5);
}

// The global core reaches the bound controllers whose graph handles the name, inside the send, in
// binding order; unbound, dead or uninterested graphs and default answers play no part.
TEST_F(GraphControllerTest, GlobalEventsRunOnBoundGraphsThatHandleThem) {
    std::vector<std::string> runs;
    auto makeGraph = [&](const std::string& tag) {
        auto graph = std::make_unique<Graph>();
        // The tag is captured by value because the handler outlives this call; the list of runs is
        // shared by reference.
        graph->On("OnClick", [&runs, tag](Execution& execution) {
            runs.push_back(tag + (execution.Data() ? ":data" : ":none"));
            execution.End();
        });
        return graph;
    };
    controller->SetGraph(makeGraph("first"));
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<GraphController>();
    second->SetGraph(makeGraph("second"));
    auto* unbound = Engine::SceneObject::Create("Unbound")->AddComponent<GraphController>();
    unbound->SetGraph(makeGraph("unbound"));
    auto* deaf = Engine::SceneObject::Create("Deaf")->AddComponent<GraphController>();
    deaf->SetGraph(std::make_unique<Graph>());
    // This would make the unhandled event audible on the last graph if global events used default
    // answers. The listener there must stay silent.
    GraphSystem::SetDefaultAnswers({{"OnClick", "OnClicked"}});
    auto* ear = Engine::SceneObject::Create("Ear")->AddComponent<Listener>();
    deaf->AddListener("OnClicked", ear->Bound());

    GraphSystem::BindGlobal(*second);
    GraphSystem::BindGlobal(*controller);
    // Binding again neither adds a second run nor moves the controller in the order.
    GraphSystem::BindGlobal(*controller);
    GraphSystem::BindGlobal(*deaf);
    GraphSystem::StartRecording();
    GraphSystem::SendGlobalEvent("OnClick");
    EXPECT_EQ(runs, (std::vector<std::string>{"second:none", "first:none"}));

    GraphSystem::UnbindGlobal(*second);
    EXPECT_FALSE(GraphSystem::IsBoundGlobal(*second));
    GraphSystem::SendGlobalEvent("OnClick", std::make_shared<GraphData>());
    EXPECT_EQ(runs.back(), "first:data");
    EXPECT_EQ(runs.size(), 3U);

    Engine::Object::Destroy(object);
    RunFrame();
    // The last bound controller with a handler is gone, so nothing runs, but the send itself is
    // still recorded.
    GraphSystem::SendGlobalEvent("OnClick");
    EXPECT_EQ(runs.size(), 3U);
    EXPECT_TRUE(ear->heard.empty());

    const auto& recorded = GraphSystem::Recorded();
    // One record for each global send, however many graphs ran it.
    ASSERT_EQ(recorded.size(), 3U);
    EXPECT_EQ(recorded[0].Direction, RecordedGraphEvent::Kind::Global);
    EXPECT_EQ(recorded[0].EventName, "OnClick");
    EXPECT_FALSE(recorded[0].HasData);
    EXPECT_TRUE(recorded[1].HasData);
}

TEST(ColorLogTest, WritesEmphasisedColouredLinesToTheEngineConsole) {
    // Collects the console's output from here on, so it comes before the calls whose lines are
    // checked.
    Engine::ConsoleCapture console;
    Engine::ColorLog::Error("UXLibRadioButton with id 3 already exists!");
    Engine::ColorLog::Debug("pool grew");
    const auto records = console.Records();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].type, Engine::LogType::Error);
    EXPECT_EQ(records[0].condition, "<b><color=#FF0000>UXLibRadioButton with id 3 already exists!</color></b>");
    EXPECT_EQ(records[1].type, Engine::LogType::Log);
    EXPECT_EQ(records[1].condition, "<b><color=#FFFF00>pool grew</color></b>");
}

} // namespace
