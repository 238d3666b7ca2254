/*
 * Tests the link between UI code and an animation graph, along with the helpers that prepare
 * number animations. The fixture wires a UXLibAnimations to a controller with an empty graph and
 * records graph events, so tests can inspect what was sent and with which data. Other tests
 * register handlers on the graph to see whether running work is stopped. The last groups need no
 * engine: they check step sizes, durations and the attributes written into GraphData.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Animations/AnimCommonData.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphControllerExtensions.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphDataExtensions.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;

// Gives each test a fresh link, controller and graph. CustomTargets starts empty, so tests that
// need targets call AddTargets first.
class UXLibAnimationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any engine object is created.
        EngineTest::SetUp();
        object = Engine::UIRect::Create("Widget")->SceneObject();
        controller = object->AddComponent<Engine::UIGraph::GraphController>();
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        animations.GraphController = controller;
        // Recording starts once the wiring is done, so the tests look at events that they cause
        // themselves.
        GraphSystem::StartRecording();
    }
    void AddTargets() {
        // The string is the attribute name under which the target later appears in the event data.
        animations.CustomTargets.push_back({"iconRT", Engine::UIRect::Create("Icon")});
        animations.CustomTargets.push_back({"glowRT", Engine::UIRect::Create("Glow")});
    }
    // Needs at least one recorded event, since back() on an empty container is undefined.
    const RecordedGraphEvent& Last() const { return GraphSystem::Recorded().back(); }

    Engine::SceneObject* object = nullptr;
    Engine::UIGraph::GraphController* controller = nullptr;
    UXLibAnimations animations;
};

// The link creates its data object on demand: with no targets and no attributes, Play sends the
// bare event and HasGraphData stays false.
TEST_F(UXLibAnimationsTest, PlayWithoutTargetsOrDataSendsNoDataAndMakesNone) {
    animations.Play("OnPlayShowAnim");
    ASSERT_EQ(GraphSystem::Recorded().size(), 1U);
    EXPECT_EQ(Last().Direction, RecordedGraphEvent::Kind::Sent);
    EXPECT_EQ(Last().EventName, "OnPlayShowAnim");
    EXPECT_FALSE(Last().HasData);
    EXPECT_FALSE(animations.HasGraphData());
}

TEST_F(UXLibAnimationsTest, TargetsGoIntoTheLinksOwnDataWhichLaterAttributesJoin) {
    AddTargets();
    animations.Play("OnShow");
    ASSERT_TRUE(animations.HasGraphData());
    EXPECT_TRUE(Last().HasData);
    EXPECT_TRUE(Last().Data.HasAttribute("iconRT"));
    EXPECT_TRUE(Last().Data.HasAttribute("glowRT"));
    animations.SetAttribute("isClickSound", true);
    // The second Play must reuse the existing data without adding the targets again: two targets
    // plus isClickSound make 3.
    animations.Play("OnHide");
    // One object for the link's life; attributes accumulate.
    EXPECT_EQ(Last().Data.Count(), 3);
    EXPECT_EQ(animations.GraphData()->GetAttribute<bool>("isClickSound"), true);
}

TEST_F(UXLibAnimationsTest, GlobalPlayWithGivenDataLeavesTheTargetsOut) {
    AddTargets();
    // Deliberately empty, so a count of 0 after the call proves that the targets were not merged
    // into the caller's object.
    auto data = std::make_shared<GraphData>();
    animations.PlayGlobal("OnPlayClickGlobalAnim", data);
    EXPECT_EQ(Last().Direction, RecordedGraphEvent::Kind::Global);
    EXPECT_TRUE(Last().HasData);
    EXPECT_EQ(Last().Data.Count(), 0);
    // Without data, the link's own data with the targets goes.
    animations.PlayGlobal("OnPlayClickGlobalAnim");
    EXPECT_EQ(Last().Data.Count(), 2);
}

// The optional second argument of Play decides whether running work is stopped before the new
// event is sent.
TEST_F(UXLibAnimationsTest, PlayCanStopWhatRunsFirst) {
    bool stopped = false;
    // The stop callback serves as the probe: it flips the flag when the execution is stopped.
    controller->GetGraph()->On(
        "Loop", [&](Engine::UIGraph::Execution& execution) { execution.OnStop([&] { stopped = true; }); });
    animations.Play("Loop");
    EXPECT_TRUE(animations.ArePlaying());
    animations.Play("Other", false);
    EXPECT_FALSE(stopped);
    // "Other" has no handler in this graph, so once "Loop" is stopped nothing is left running and
    // ArePlaying turns false.
    animations.Play("Other", true);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(animations.ArePlaying());
}

// The answer about the controller and graph is kept after the first question, whichever way it
// went, whereas Enabled is read on each call. Code that asks too early therefore keeps the early
// answer.
TEST_F(UXLibAnimationsTest, UsabilityIsWorkedOutOnceButEnabledIsAskedEveryTime) {
    EXPECT_TRUE(animations.IsPossibleToUse());
    animations.Enabled = false;
    EXPECT_FALSE(animations.IsPossibleToUse());
    animations.Enabled = true;
    // Removing the graph does not change the result, because the first call above already settled
    // it as usable.
    controller->SetGraph(nullptr);
    EXPECT_TRUE(animations.IsPossibleToUse());

    UXLibAnimations missing;
    // This call matters for its side effect: it fixes the answer as false, so supplying a
    // controller and a graph afterwards makes no difference.
    EXPECT_FALSE(missing.IsPossibleToUse());
    missing.GraphController = controller;
    controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    EXPECT_FALSE(missing.IsPossibleToUse());
    // The operations that drive a graph do nothing without a controller.
    UXLibAnimations none;
    none.Play("OnShow");
    none.StopAnimations();
    none.SetVariable("index", 1);
    EXPECT_FALSE(none.ArePlaying());
}

TEST_F(UXLibAnimationsTest, VariablesAndListenersGoThroughTheController) {
    animations.SetVariable("sibling_index", 4);
    EXPECT_EQ(controller->GetGraph()->GetVariable<int>("sibling_index"), 4);
    int heard = 0;
    // Kept in a variable because the same listener has to be handed to RemoveListener later.
    const auto callback = Engine::UIGraph::GraphController::Listener::FromCallable(
        [&](const Engine::UIGraph::GraphDataPtr&) { ++heard; });
    animations.AddListener("OnCompleteHideTooltip", callback);
    controller->Raise("OnCompleteHideTooltip", nullptr);
    animations.RemoveListener("OnCompleteHideTooltip", callback);
    controller->Raise("OnCompleteHideTooltip", nullptr);
    // The first Raise is counted and the second, after removal, is not.
    EXPECT_EQ(heard, 1);
}

// Unlike the link, which ignores a missing controller, these helpers throw on null.
TEST_F(UXLibAnimationsTest, ControllerExtensionsStopThenSend) {
    bool stopped = false;
    controller->GetGraph()->On(
        "Loop", [&](Engine::UIGraph::Execution& execution) { execution.OnStop([&] { stopped = true; }); });
    // Sent straight through the controller, so the helper has to stop work that it did not start.
    controller->SendEvent("Loop");
    GraphControllerExtensions::StopAndSendEvent(controller, "OnShow");
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Last().EventName, "OnShow");
    EXPECT_FALSE(Last().HasData);
    EXPECT_THROW(GraphControllerExtensions::StopAllAnimations(nullptr), System::NullReferenceException);
}

// Maps an amount to the step used for counting through it. Upper bounds are inclusive, so both
// sides of each threshold are listed: 20 still gives 1, while 21 gives 5. Zero and negative
// amounts give 1, and anything tested above 2000000 gives 500000.
TEST(AnimCommonDataTest, SegmentTable) {
    const std::pair<int, int> cases[] = {
        {-5, 1},         {0, 1},          {20, 1},          {21, 5},           {100, 5},          {101, 10},
        {200, 10},       {201, 50},       {1000, 50},       {1001, 100},       {2000, 100},       {2001, 500},
        {10000, 500},    {10001, 1000},   {20000, 1000},    {20001, 5000},     {100000, 5000},    {100001, 10000},
        {200000, 10000}, {200001, 50000}, {1000000, 50000}, {1000001, 100000}, {2000000, 100000}, {2000001, 500000},
    };
    for (const auto& [amount, segment] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(AnimCommonData::GetCountSegments(amount), segment);
    }
}

// The expected time is the distance divided by its step, rounded down, times 0.02 seconds. From 0
// to 21 the step is 5, giving 4 iterations and 0.08 seconds, less than the 0.4 seconds for 0 to
// 20. From 40 to 100 the distance is 60, so the step is again 5: 12 iterations, 0.24 seconds.
// Equal ends take no time.
TEST(AnimCommonDataTest, ProgressTimeCyclesInStepsOfTwoHundredths) {
    struct Case {
        int from;
        int to;
        float seconds;
    };
    const Case cases[] = {
        {0, 5, 0.2F},    {0, 20, 0.4F},     {0, 21, 0.08F}, {0, 1000, 0.4F},
        {0, 1001, 0.2F}, {0, 12345, 0.24F}, {7, 7, 0.0F},   {40, 100, 0.24F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_FLOAT_EQ(AnimCommonData::GetProgressAnimTime(c.from, c.to), c.seconds);
    }
    EXPECT_FLOAT_EQ(AnimCommonData::DEFAULT_ITERATION_TIME, 0.02F);
}

TEST(GraphDataExtensionsTest, NumberAnimationPreset) {
    GraphData data;
    // Counting down: the distance of 60 selects step 5, the sign follows the direction, and 60 / 5
    // gives 12 iterations. Despite its name, countSegments holds the signed step.
    GraphDataExtensions::SetAttributesForNumberAnim(data, 100, 40);
    EXPECT_EQ(data.GetAttribute<int>("fromValue"), 100);
    EXPECT_EQ(data.GetAttribute<int>("toValue"), 40);
    EXPECT_EQ(data.GetAttribute<float>("onIterationDelay"), 0.02F);
    EXPECT_EQ(data.GetAttribute<int>("countSegments"), -5);
    EXPECT_EQ(data.GetAttribute<int>("countIterations"), 12);
    // Reuses the same object to show that a second call overwrites the earlier values. The
    // distance of 500 selects step 50, hence 10 iterations; the end values themselves do not
    // choose the step.
    GraphDataExtensions::SetAttributesForNumberAnim(data, 1000, 1500);
    EXPECT_EQ(data.GetAttribute<int>("countSegments"), 50);
    EXPECT_EQ(data.GetAttribute<int>("countIterations"), 10);
}

TEST(GraphDataExtensionsTest, PresetsAndTheAttributeTest) {
    GraphData data;
    // An empty list of names is satisfied by any data, even data with no attributes.
    EXPECT_TRUE(GraphDataExtensions::ContainsSpecificAttributes(data, {}));
    GraphDataExtensions::SetAttributesProgressValues(data, 1, 2, 3);
    GraphDataExtensions::SetAttributesProgressIndicatorFillAmount(data, 0.4F, 0.5F);
    GraphDataExtensions::SetAttributesTimeAnimation(data, System::TimeSpan::FromSeconds(3), System::TimeSpan());
    // The presets are applied to one object and their attributes accumulate. The check concerns
    // presence, not value: additionalTimeSpan counts although it was set from a default TimeSpan.
    EXPECT_TRUE(GraphDataExtensions::ContainsSpecificAttributes(
        data,
        {"fromValue", "toValue", "maxValue", "animTime", "animObjective", "deltaTimeSpan", "additionalTimeSpan"}));
    // One absent name is enough to fail, even though fromValue is there.
    EXPECT_FALSE(GraphDataExtensions::ContainsSpecificAttributes(data, {"fromValue", "groupHolder"}));
    EXPECT_EQ(data.GetAttribute<float>("animObjective"), 0.5F);
    EXPECT_EQ(data.GetAttribute<System::TimeSpan>("deltaTimeSpan"), System::TimeSpan::FromSeconds(3));
}

} // namespace
