/*
 * Drives number-counting graph nodes through a real graph and checks the text they leave behind.
 * The fixture puts a text and a basic component on a label, and its "Count" handler runs node 0
 * repeatedly inside one execution, storing the text after each run. A test installs a node, sets
 * target and runs, then sends the data, because the handler reads those fields only when the event
 * arrives. The remaining tests check the pure value and formatting helpers that take no graph.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/AnimateChangeNumberNode.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/GraphNodeUtils.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Extensions/NumberExtensions.h"
#include "System/Exception.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphDataPtr;

// A graph whose "Count" runs its number node `runs` times within one execution, as the graph's
// own loop does, recording the text after every run.
class CountingNodesTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        Engine::UIRect* label = AddChild(root, "Label", Engine::Vector2(100, 20));
        text = label->SceneObject()->AddComponent<Engine::TextComponent>();
        component = label->SceneObject()->AddComponent<UXLibBasicComponent>();
        component->Text = Ref<Engine::TextComponent>(text);
        controller = root->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        ResetGraph();
    }

    // Installs a graph with no nodes, so the next Install lands at index 0, where the handler
    // looks. Pointers returned by an earlier Install belong to the replaced graph and must not be
    // used afterwards.
    void ResetGraph() {
        auto graph = std::make_unique<Engine::UIGraph::Graph>();
        graph->On("Count", [this](Execution& execution) {
            // The loop does not stop when the node ends the execution, so runs has to equal the
            // number of steps a test expects; one run more would begin another count.
            for (int i = 0; i < runs; ++i) {
                Engine::UIGraph::GraphNodes::Get(execution.Controller().GetGraph(), 0)->Run(execution, target, execution.Data());
                texts.push_back(text->Text());
            }
            // Read while the execution is still at hand, after the last run, so it tells whether
            // the node itself ended it.
            stillRunning = execution.IsRunning();
        });
        controller->SetGraph(std::move(graph));
    }

    // Hands the node to the current graph and returns a plain pointer for later checks. The
    // pointer is taken before the move empties the unique_ptr, and the graph owns the node from
    // then on. Output 0 is wired to the finished counter.
    template <class TNode>
    TNode* Install(NumberFormatType format) {
        auto node = std::make_unique<TNode>();
        node->Model.Format = format;
        node->Connect(0, [this](Execution&, const GraphDataPtr&) { ++finished; });
        TNode* raw = node.get();
        Engine::UIGraph::GraphNodes::Add(*controller->GetGraph(), std::move(node));
        return raw;
    }

    void Send(GraphDataPtr data) { controller->SendEvent("Count", data); }

    Engine::TextComponent* text = nullptr;
    UXLibBasicComponent* component = nullptr;
    Engine::UIGraph::GraphController* controller = nullptr;
    Engine::Transform* target = nullptr;
    int runs = 0;
    int finished = 0;
    // Starts true so that a handler that never ran cannot pass for an execution that ended.
    bool stillRunning = true;
    std::vector<std::string> texts;
};

// One count from startText to toValue. The segment is the signed amount added per run, and the
// size of expected also decides how many times the node is run.
struct ChangeCase {
    const char* name;
    NumberFormatType format;
    const char* startText;
    int toValue;
    int iterations;
    int segment;
    std::vector<std::string> expected;
};

TEST_F(CountingNodesTest, ChangeNumberCountsFromTheTextAcrossTheThousandsBoundary) {
    // Every run but the last adds the segment, and the last writes toValue itself: 995 gives 999
    // and 1003, then 1005 where another 4 would give 1007. Counting down, 1002 gives 1000 and 998,
    // then 998 again as the final value. With one iteration or none, the first run is already the
    // last, so the segment of 0 has no effect.
    const ChangeCase cases[] = {
        {"spaces", NumberFormatType::WhiteSpaces, "995", 1005, 3, 4, {"999", "1 003", "1 005"}},
        {"dots", NumberFormatType::Dots, "998", 1001, 3, 1, {"999", "1.000", "1.001"}},
        {"plain", NumberFormatType::Undefined, "998", 1001, 3, 1, {"999", "1000", "1001"}},
        // The grouped text reads back as its number.
        {"from grouped text", NumberFormatType::WhiteSpaces, "1 000", 1010, 2, 5, {"1 005", "1 010"}},
        {"down across", NumberFormatType::Dots, "1.002", 998, 3, -2, {"1.000", "998", "998"}},
        {"one iteration", NumberFormatType::WhiteSpaces, "5", 123456, 1, 0, {"123 456"}},
        {"no iterations", NumberFormatType::Undefined, "5", 7, 0, 0, {"7"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh graph per case keeps the previous case's node, with its own format, from being
        // the one at index 0.
        ResetGraph();
        Install<AnimateChangeNumberNode>(c.format);
        text->SetText(c.startText);
        target = component->Transform();
        runs = static_cast<int>(c.expected.size());
        texts.clear();
        finished = 0;
        auto data = std::make_shared<GraphData>();
        data->SetAttribute("toValue", c.toValue);
        data->SetAttribute("countIterations", c.iterations);
        data->SetAttribute("countSegments", c.segment);
        Send(data);
        EXPECT_EQ(texts, c.expected);
        EXPECT_EQ(finished, 1) << "output 0 fires once, at the last step";
        EXPECT_FALSE(stillRunning) << "the last step ends the execution";
    }
}

TEST_F(CountingNodesTest, ChangeNumberRefusesATargetWithoutComponentOrNumber) {
    auto* node = Install<AnimateChangeNumberNode>(NumberFormatType::Undefined);
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("toValue", 10);
    data->SetAttribute("countIterations", 2);
    data->SetAttribute("countSegments", 5);
    runs = 1;
    // The root carries no UXLibBasicComponent. The failure is kept in the node's LastException
    // instead of reaching the sender.
    target = root;
    Send(data);
    EXPECT_EQ(node->LastException(), "Target doesn't contain UXLibBasicComponent");

    // A grouped text read without its format is not a number: nothing is written.
    target = component->Transform();
    text->SetText("1 000");
    Send(data);
    EXPECT_EQ(text->Text(), "1 000");
    EXPECT_EQ(finished, 0);
    // A refused start leaves the node uninitialized, so a later run would read its text and data
    // afresh.
    EXPECT_FALSE(node->IsInternalInitialize());
}

TEST_F(CountingNodesTest, AGraphStoppedInTheMiddleOfACountGoesOnWithTheOldCountAtItsNextRun) {
    auto* node = Install<AnimateChangeNumberNode>(NumberFormatType::Undefined);
    target = component->Transform();
    text->SetText("0");
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("toValue", 30);
    data->SetAttribute("countIterations", 3);
    data->SetAttribute("countSegments", 10);
    runs = 1;
    Send(data);
    EXPECT_EQ(text->Text(), "10");
    controller->Stop();
    EXPECT_TRUE(node->IsInternalInitialize()) << "the stop leaves the node counting";

    // The next play's runs go on from the old count's value and end it, whatever the text shows
    // now and whatever the new data says; the run after that begins a new count from the text.
    text->SetText("500");
    auto other = std::make_shared<GraphData>();
    other->SetAttribute("toValue", 900);
    other->SetAttribute("countIterations", 2);
    other->SetAttribute("countSegments", 100);
    runs = 2;
    texts.clear();
    Send(other);
    // The old count stood at 10 with a segment of 10, so its second step gives 20 and its third
    // writes the old target 30. Neither the 500 in the text nor the new target of 900 plays a
    // part.
    EXPECT_EQ(texts, (std::vector<std::string>{"20", "30"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(node->IsInternalInitialize());
    runs = 2;
    texts.clear();
    Send(other);
    // The finished count left "30" in the text, overwriting the 500, so the new count starts
    // there: 30 + 100 = 130, then the second and last step writes 900.
    EXPECT_EQ(texts, (std::vector<std::string>{"130", "900"}));
    EXPECT_EQ(finished, 2);
}

TEST_F(CountingNodesTest, CollectNumberAddsTheAmountOverTheArrivals) {
    Install<AnimateCollectNumberNode>(NumberFormatType::WhiteSpaces);
    target = component->Transform();
    text->SetText("990");
    // This node receives an amount to add, not a final value: the count runs from the 990 in the
    // text to 990 + 25 = 1015. Three arrivals of 6 reach 1008, and the last one adds 7.
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("amount", 25);
    data->SetAttribute("countSpawnedObjects", 4);
    runs = 4;
    Send(data);
    // 25 / 4 = 6 per arrival; the last arrival writes the exact sum.
    EXPECT_EQ(texts, (std::vector<std::string>{"996", "1 002", "1 008", "1 015"}));
    EXPECT_EQ(finished, 1);
}

TEST(AnimateCollectNodeValues, TheFirstArrivalAbsorbsTheRemainder) {
    struct Case {
        int from, to, count;
        std::vector<int> expected;
    };
    // With segment and remainder from integer division, index 0 gives from + segment + remainder
    // and a later index gives from + segment * (index + 1). For 0 to 10 over 4 the segment is 2
    // and the remainder 2, hence 4, then 4, 6 and 8. A count of 0 yields the target value
    // directly.
    const Case cases[] = {
        {0, 10, 4, {4, 4, 6, 8}},
        {0, 12, 4, {3, 6, 9, 12}},
        {5, 0, 2, {2, 1}}, // d = -5: segment -2, remainder -1
        {0, 10, 0, {10}},
        {-10, 0, 3, {-6, -4, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " over " << c.count);
        std::vector<int> values;
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i)
            values.push_back(AnimateCollectNode::CollectValue(c.from, c.to, i, c.count));
        EXPECT_EQ(values, c.expected);
    }
}

TEST_F(CountingNodesTest, CollectNodeSetsAButtonTextAndNeverEnds) {
    auto node = std::make_unique<AnimateCollectNode>();
    AnimateCollectNode* raw = node.get();
    Engine::UIGraph::GraphNodes::Add(*controller->GetGraph(), std::move(node));
    Engine::UIRect* buttonRect = AddChild(root, "Button", Engine::Vector2(10, 10));
    auto* button = buttonRect->SceneObject()->AddComponent<UXLibButton>();
    auto* label = buttonRect->SceneObject()->AddComponent<Engine::TextComponent>();
    button->Text = Ref<Engine::TextComponent>(label);
    auto data = std::make_shared<GraphData>();
    data->SetAttribute("collectFromValue", 0);
    data->SetAttribute("collectToValue", 10);
    // A maximum of 0 keeps the progress bar out of play, so a target with just a button is enough.
    // Raising it to 20 below makes the same target fail.
    data->SetAttribute("collectMaxValue", 0);
    data->SetAttribute("countSpawnedObjects", 4);
    data->SetAttribute("collectIndex", 2);
    target = buttonRect;
    runs = 1;
    Send(data);
    // Index 2 of 0 to 10 over 4 arrivals: segment 2, so 0 + 2 * 3 = 6.
    EXPECT_EQ(label->Text(), "6");
    // Unlike the change node, this one leaves the execution running after its run.
    EXPECT_TRUE(stillRunning);

    data->SetAttribute("collectMaxValue", 20);
    Send(data);
    EXPECT_EQ(raw->LastException(), "Target doesn't contain UXLibProgressBar component");
}

TEST(NumberFormats, GroupedFormsAndTheirReading) {
    const auto spaces = GraphNodeUtils::GetFormatSettings(NumberFormatType::WhiteSpaces);
    const auto dots = GraphNodeUtils::GetFormatSettings(NumberFormatType::Dots);
    // The optional number format is passed by address, so the settings object has to outlive the
    // call.
    EXPECT_EQ(NumberExtensions::FormatNumber(1234567, NumberFormatType::WhiteSpaces, spaces.FormatText,
                                             &*spaces.NumberFormat),
              "1 234 567");
    EXPECT_EQ(NumberExtensions::FormatNumber(1234567, NumberFormatType::Dots, dots.FormatText, &*dots.NumberFormat),
              "1.234.567");
    EXPECT_EQ(NumberExtensions::FormatNumber(-1234, NumberFormatType::Dots, dots.FormatText, &*dots.NumberFormat),
              "-1.234");
    // The ungrouped format has no number format to point at, hence the null pointer; the next
    // check confirms that its optional is empty.
    EXPECT_EQ(NumberExtensions::FormatNumber(1234567, NumberFormatType::Undefined, "", nullptr), "1234567");
    EXPECT_FALSE(GraphNodeUtils::GetFormatSettings(NumberFormatType::Undefined).NumberFormat.has_value());
    // 7 lies outside the known formats and must throw, not fall back to ungrouped output.
    EXPECT_THROW(GraphNodeUtils::GetFormatSettings(static_cast<NumberFormatType>(7)),
                 System::ArgumentOutOfRangeException);
}

} // namespace
