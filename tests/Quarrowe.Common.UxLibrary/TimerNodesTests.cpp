// The kit's graph nodes that work over time: what they show when, what they fire, and that a
// stopped graph's timers neither show nor fire.
#include <gtest/gtest.h>

#include "Engine/UI/RectMask2D.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/AnimateRectMaskNode.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/TimerNodes.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphDataPtr;
using Strings = std::vector<std::string>;

// A graph whose "Play" runs node 0 on the label; every output is recorded as "<output>".
class TimerNodesTest : public TestSupport::UIRectTest {
protected:
    // The base set-up comes first because it provides the root that the label and the controller
    // hang on. The event handler looks up node 0 and reads the target when "Play" is sent, so a
    // test can install its node and change the target after the graph is in place.
    void SetUp() override {
        UIRectTest::SetUp();
        label = AddChild(root, "Label", Engine::Vector2(100, 20));
        text = label->SceneObject()->AddComponent<Engine::TextComponent>();
        controller = root->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        auto graph = std::make_unique<Engine::UIGraph::Graph>();
        graph->On("Play", [this](Execution& execution) {
            Engine::UIGraph::GraphNodes::Get(execution.Controller().GetGraph(), 0)->Run(execution, target, execution.Data());
        });
        controller->SetGraph(std::move(graph));
        target = label;
    }
    // Connects outputs 0 and 1 to recorders and hands the node to the graph. The graph then owns
    // it, and the returned pointer is for setting the model or reading results while the graph
    // lives. "Play" runs node 0, so the node under test has to be the first one added.
    template <class TNode>
    TNode* Install() {
        auto node = std::make_unique<TNode>();
        for (int output = 0; output < 2; ++output) {
            node->Connect(output, [this, output](Execution&, const GraphDataPtr& data) {
                fired.push_back(std::to_string(output));
                firedData.push_back(data);
            });
        }
        TNode* raw = node.get();
        Engine::UIGraph::GraphNodes::Add(*controller->GetGraph(), std::move(node));
        return raw;
    }
    void Play(GraphDataPtr data) { controller->SendEvent("Play", std::move(data)); }
    // Game time in frames of 0.01 s.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

    Engine::UIRect* label = nullptr;
    Engine::TextComponent* text = nullptr;
    Engine::UIGraph::GraphController* controller = nullptr;
    Engine::Transform* target = nullptr;
    Strings fired;
    // Runs in step with fired while both are cleared together. It keeps the pointers themselves,
    // so a test can tell a copy from the incoming data.
    std::vector<GraphDataPtr> firedData;
};

TEST(HighestTwoFormat, TheTwoHighestUnitsOfASpan) {
    struct Case {
        System::TimeSpan Span;
        std::string Text;
    };
    const HighestTwoFormatStrategy strategy;
    // The first unit that is not zero leads and the next smaller one follows even when it is zero,
    // as in "1h 0m". Anything below is dropped: 2 days, 5 hours and 3 minutes become "2d 5h".
    // Seconds have no smaller unit, so they stand alone.
    for (const Case& c : {Case{System::TimeSpan::FromHours(1), "1h 0m"},
                          Case{System::TimeSpan::FromDays(2) + System::TimeSpan::FromHours(5) + System::TimeSpan::FromMinutes(3), "2d 5h"},
                          Case{System::TimeSpan::FromMinutes(3) + System::TimeSpan::FromSeconds(7), "3m 7s"},
                          Case{System::TimeSpan::FromSeconds(45), "45s"}, Case{System::TimeSpan::Zero, "0s"}}) {
        EXPECT_EQ(strategy.Format(c.Span), c.Text);
    }
    EXPECT_EQ(DefaultFormatStrategy().Format(System::TimeSpan::FromSeconds(75)), "00:01:15");
}

TEST_F(TimerNodesTest, AProgressCountsInSegmentsEveryFiftiethOfASecondThenShowsItsEnd) {
    Install<AnimateProgressNode>();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("fromValue", 0);
    data->SetAttribute("toValue", 100);
    data->SetAttribute("maxValue", 200);
    data->SetAttribute("isPercentageValue", false);
    data->SetAttribute("isProgressLabel", false);
    Play(data);
    EXPECT_EQ(text->Text(), "0/200") << "the start at once";
    // Ten segments have passed by now, 10 * 5 = 50. The times are chosen between two ticks, so a
    // small rounding error in the frame times cannot change the count.
    Seconds(0.205);
    EXPECT_EQ(text->Text(), "50/200") << "a segment of 5 every 0.02 s";
    EXPECT_TRUE(fired.empty());
    Seconds(0.2);
    EXPECT_EQ(text->Text(), "100/200");
    // The steps fire nothing here; output 0 marks the end, once.
    EXPECT_EQ(fired, (Strings{"0"}));
}

TEST_F(TimerNodesTest, ALabelledTimedProgressCountsOneUnitAtATimeOverItsTime) {
    Install<AnimateProgressNode>();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("fromValue", 4);
    data->SetAttribute("toValue", 0);
    data->SetAttribute("maxValue", 10);
    data->SetAttribute("isPercentageValue", false);
    data->SetAttribute("isProgressLabel", true);
    data->SetAttribute("progressLabel", std::string("Fuel"));
    data->SetAttribute("isSetAnimTime", true);
    // Going from 4 to 0 is four units, so one second is divided into steps of 0.25 s. After 0.55 s
    // two have passed and 4 - 2 = 2 is shown.
    data->SetAttribute("animTime", 1.0F);
    Play(data);
    Seconds(0.55);
    EXPECT_EQ(text->Text(), "Fuel 2/10") << "counting down a unit every quarter second";
    Seconds(0.5);
    EXPECT_EQ(text->Text(), "Fuel 0/10");
    EXPECT_EQ(fired, (Strings{"0"}));
}

TEST_F(TimerNodesTest, ACountdownOfTenSecondsInTenStepsShowsEachSecondAndZeroAtTheEnd) {
    auto* node = Install<AnimateTimeNode>();
    // The span of ten seconds is cut into ten parts of one second each, and a part is shown every
    // 0.1 s, so the whole countdown plays in about one second.
    node->Model.divisor = 10;
    node->Model.countdown = true;
    node->Model.formatType = TimeFormatType::HighestTwo;
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("deltaTimeSpan", System::TimeSpan::FromSeconds(10));
    Play(data);
    Seconds(0.005);
    EXPECT_EQ(text->Text(), "10s");
    Seconds(0.5);
    EXPECT_EQ(text->Text(), "5s");
    Seconds(0.5);
    EXPECT_EQ(text->Text(), "0s");
    // Output 0 fires for each of the ten steps, from "10s" down to "1s". The closing "0s" belongs
    // to the end and goes with output 1.
    EXPECT_EQ(fired, (Strings{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
}

TEST_F(TimerNodesTest, ATimeWithoutStepsEndsAtOnceAndALabelLeadsTheText) {
    auto* node = Install<AnimateTimeNode>();
    // No steps means nothing to divide the span by, so the node goes straight to its end within
    // the call and leaves the text as it was.
    node->Model.divisor = 0;
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("deltaTimeSpan", System::TimeSpan::FromSeconds(10));
    text->SetText("unchanged");
    Play(data);
    EXPECT_EQ(text->Text(), "unchanged");
    EXPECT_EQ(fired, (Strings{"1"}));

    fired.clear();
    node->Model.divisor = 1;
    node->Model.formatType = TimeFormatType::HighestTwo;
    data->SetAttribute("isTimeLabel", true);
    data->SetAttribute("timeLabel", std::string("Ends in"));
    // The value counts up from this offset: 2 minutes plus the full 10 seconds gives "2m 10s"
    // after the single step.
    data->SetAttribute("additionalTimeSpan", System::TimeSpan::FromMinutes(2));
    Play(data);
    Seconds(0.15);
    EXPECT_EQ(text->Text(), "Ends in 2m 10s") << "counted up onto the additional time";
}

TEST_F(TimerNodesTest, ATextSequenceShowsOneEntryASecondAndAnEmptyOneEndsAtOnce) {
    Install<AnimateTextSequenceNode>();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("textSequence", Strings{"first", "second"});
    Play(data);
    Seconds(0.05);
    EXPECT_EQ(text->Text(), "first");
    Seconds(1.0);
    EXPECT_EQ(text->Text(), "second");
    // The last entry also keeps its full second, so the end comes about two seconds after the
    // start.
    Seconds(1.0);
    EXPECT_EQ(fired, (Strings{"0", "0", "1"}));
    // Compares pointers: a step that handed on the incoming object would let later changes reach
    // what earlier listeners still hold.
    EXPECT_NE(firedData[0], data) << "each step fires its own copy";

    fired.clear();
    // An empty sequence has no entry to wait for, so output 1 fires before the call returns and
    // the last text stays.
    data->SetAttribute("textSequence", Strings{});
    Play(data);
    EXPECT_EQ(fired, (Strings{"1"}));
    EXPECT_EQ(text->Text(), "second");
}

TEST_F(TimerNodesTest, TypingRevealsOneCharacterAtATimeInEitherDirectionAndAnEmptyTextEndsAtOnce) {
    auto* node = Install<AnimateTypingTextNode>();
    text->SetText("abc");
    Play(std::make_shared<GraphData>());
    Seconds(0.06);
    // The limit grows by one per step, so "abc" shows one character here and is complete by 0.16
    // s.
    EXPECT_EQ(text->MaxVisibleCharacters(), 1);
    Seconds(0.1);
    // The end raises the limit far beyond the text's three characters, so a longer text set
    // afterwards is not cut off.
    EXPECT_EQ(text->MaxVisibleCharacters(), 99999);
    EXPECT_TRUE(node->IsAnimationComplete());
    EXPECT_EQ(fired, (Strings{"0", "0", "0", "1"}));

    fired.clear();
    // In reverse the limit starts from the text's length and falls: 3 - 1 = 2 after the first
    // step, and 0 at the end hides the text.
    node->Model.inReverse = true;
    Play(std::make_shared<GraphData>());
    Seconds(0.06);
    EXPECT_EQ(text->MaxVisibleCharacters(), 2);
    Seconds(0.1);
    EXPECT_EQ(text->MaxVisibleCharacters(), 0);

    fired.clear();
    text->SetText("");
    Play(std::make_shared<GraphData>());
    EXPECT_EQ(fired, (Strings{"1"}));
}

TEST_F(TimerNodesTest, AStoppedGraphsTimersNeitherShowNorFire) {
    Install<AnimateTextSequenceNode>();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("textSequence", Strings{"first", "second"});
    text->SetText("before");
    Play(data);
    // Stopping before a frame has run also holds back the first entry, because even that one is
    // shown by a timer.
    controller->Stop();
    // Longer than the two seconds the sequence would have needed, so a timer that survived the
    // stop would have shown itself.
    Seconds(3.0);
    EXPECT_EQ(text->Text(), "before");
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerNodesTest, TheListFanOutRetargetsACopyPerLiveEntryAndKeepsTheIndexesOfTheGoneOnes) {
    auto* node = Install<RetargetFromListNode>();
    node->Model.addIndexAttribute = true;
    node->Model.indexAttribute = "collectIndex";
    std::vector<Engine::Ref<Engine::Transform>> icons;
    for (int i = 0; i < 3; ++i) icons.emplace_back(AddChild(root, ("Icon" + std::to_string(i)).c_str(), Engine::Vector2(10, 10)));
    // Destroyed immediately so that the reference is already dead when the list is played; the
    // list still has three slots.
    Engine::Object::DestroyImmediate(icons[1]->SceneObject());
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("animListTransforms", icons);
    Play(data);
    ASSERT_EQ(fired, (Strings{"0", "0", "1"})) << "no delays: all within the call";
    EXPECT_EQ(firedData[0]->GetAttribute<int>("collectIndex"), 0);
    // Reading 0 from the first copy and 2 from the second also proves that the entries do not
    // share one data object, where the later index would have replaced the earlier.
    EXPECT_EQ(firedData[1]->GetAttribute<int>("collectIndex"), 2) << "the gone entry keeps its index";
    EXPECT_EQ(Engine::UIGraph::GraphNode::TargetOf(firedData[1].get()), icons[2].Get());
    EXPECT_EQ(firedData[2], data) << "the end fires the incoming data";

    fired.clear();
    firedData.clear();
    // Slots are due at 0, 0.1 and 0.2 s. In reverse these are icon 2, the destroyed icon 1 and
    // icon 0, so two entries have fired by 0.25 s. The end follows at 3 * 0.1 + 0.5 = 0.8 s.
    node->Model.objectDelay = 0.1F;
    node->Model.finishDelay = 0.5F;
    node->Model.inReverse = true;
    Play(data);
    EXPECT_TRUE(fired.empty()) << "with a delay even the first entry waits for its timer";
    Seconds(0.05);
    ASSERT_EQ(fired, (Strings{"0"}));
    EXPECT_EQ(Engine::UIGraph::GraphNode::TargetOf(firedData[0].get()), icons[2].Get()) << "reversed";
    Seconds(0.2);
    EXPECT_EQ(fired, (Strings{"0", "0"})) << "the gone entry's slot passes empty";
    Seconds(0.6);
    EXPECT_EQ(fired, (Strings{"0", "0", "1"})) << "after three slots and the finish delay";
}

TEST_F(TimerNodesTest, SetActiveVotesThroughTheVisibilityControllerOrSwitchesTheObjectAndAlwaysFires) {
    auto* node = Install<ConditionalSetActiveNode>();
    node->Model.active = false;
    Play(std::make_shared<GraphData>());
    EXPECT_FALSE(label->SceneObject()->ActiveSelf());
    // The first run switched the object off directly. It is turned on again so the second run
    // starts from a visible object, this time with a controller to vote through.
    label->SceneObject()->SetActive(true);
    auto* visibility = label->SceneObject()->AddComponent<UXLibObjectVisibilityController>();
    Play(std::make_shared<GraphData>());
    // Asserted first because reading a missing key with at would throw.
    ASSERT_EQ(visibility->VisibilityStates().count("graph"), 1u);
    EXPECT_FALSE(visibility->VisibilityStates().at("graph"));
    target = nullptr;
    Play(std::make_shared<GraphData>());
    EXPECT_EQ(fired, (Strings{"0", "0", "0"})) << "without a target too";
}

TEST_F(TimerNodesTest, TheRectMaskRevealsWhatTheProgressLeftHiddenThenFires) {
    auto* mask = label->SceneObject()->AddComponent<Engine::RectMask2D>();
    Install<AnimateRectMaskNode>();
    struct Case {
        float progress;
        float start;
    };
    // The hidden part starts at (1 - progress) * 280, so 0.25 gives 210 and 0 gives the full 280,
    // whatever the label's width of 100. A progress of 1 starts at 0 but still takes the whole
    // duration before it fires.
    for (const Case c : {Case{0.25F, 210.0F}, Case{1.0F, 0.0F}, Case{0.0F, 280.0F}}) {
        SCOPED_TRACE(c.progress);
        fired.clear();
        auto data = std::make_shared<GraphData>();
        data->SetAttribute("currentProgressValue", c.progress);
        data->SetAttribute("duration", 1.0F);
        Play(data);
        Seconds(0.01);
        // One frame is a hundredth of the duration, so 99 percent of the start is left: 207.9 for
        // a start of 210.
        EXPECT_NEAR(mask->Padding().z, c.start * 0.99F, 0.5F);
        EXPECT_FLOAT_EQ(mask->Padding().x, 0.0F);
        Seconds(0.49);
        EXPECT_NEAR(mask->Padding().z, c.start * 0.5F, 0.5F) << "linear";
        EXPECT_TRUE(fired.empty());
        Seconds(0.52);
        EXPECT_FLOAT_EQ(mask->Padding().z, 0.0F);
        EXPECT_EQ(fired, Strings{"0"});
    }
    // Stopped half way, the reveal stays where it is and fires nothing.
    fired.clear();
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("currentProgressValue", 0.0F);
    data->SetAttribute("duration", 1.0F);
    Play(data);
    Seconds(0.5);
    controller->Stop();
    // Read after the stop, so the later comparison shows that no timer moves the padding any more,
    // neither onwards nor to its end value.
    const float stopped = mask->Padding().z;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(mask->Padding().z, stopped);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerNodesTest, TheRectMaskNodeWithoutAMaskReportsAndEndsThroughOutputZero) {
    auto* node = Install<AnimateRectMaskNode>();
    Play(std::make_shared<GraphData>());
    EXPECT_EQ(node->LastException(), "No UIRect component found on target");
    // The failure leaves by the same output as a finished reveal and within the call, so nodes
    // connected behind it still run. Only the stored exception text tells the two apart.
    EXPECT_EQ(fired, Strings{"0"});
    // No timer was started, so the controller has nothing left to play.
    EXPECT_FALSE(controller->IsPlaying());
}

} // namespace
