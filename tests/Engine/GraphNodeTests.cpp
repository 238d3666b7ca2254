/*
 * Checks that graph nodes keep their state per copy of the graph and that stopping a controller
 * ends their work. A graph is built with one node and an event handler, then given to a
 * controller, and SendEvent runs the handler. The handler finds the node by index in the
 * controller's own graph, which is what makes one handler usable for several copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphNode.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphDataPtr;
using Engine::UIGraph::GraphNodes;

// Counts its runs; the third fires output 0 and ends the execution.
class CountingNode final : public Engine::UIGraph::ClonableNode<CountingNode> {
public:
    int runs = 0;
    int stops = 0;

protected:
    void Execute(Engine::Transform*, const GraphDataPtr& data) override {
        // The first two runs return without ending the execution, so the node still has work open
        // for a stop to interrupt.
        if (++runs < 3) return;
        Fire(0, data);
        EndExecution();
    }
    void OnStop() override { ++stops; }
};

class GraphNodeTest : public TestSupport::EngineTest {
protected:
    Engine::UIGraph::GraphController* MakeController(std::unique_ptr<Engine::UIGraph::Graph> graph) {
        auto* controller = Engine::SceneObject::Create("Graph")->AddComponent<Engine::UIGraph::GraphController>();
        controller->SetGraph(std::move(graph));
        return controller;
    }
};

TEST_F(GraphNodeTest, ACopyOfTheGraphRunsItsOwnNodes) {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    const int index = GraphNodes::Add(*graph, std::make_unique<CountingNode>());
    int finished = 0;
    // Connected before the graph is copied, so both copies carry the connection and add to the
    // same counter.
    GraphNodes::Get(graph.get(), index)->Connect(0, [&](Execution&, const GraphDataPtr&) { ++finished; });
    // The index is captured, not a node pointer. A pointer would lead every copy's handler back to
    // the node of the source graph.
    graph->On("Step", [index](Execution& execution) {
        GraphNodes::Get(execution.Controller().GetGraph(), index)->Run(execution, execution.Data());
    });
    auto* original = MakeController(std::make_unique<Engine::UIGraph::Graph>(*graph));
    auto* copy = MakeController(std::make_unique<Engine::UIGraph::Graph>(*graph));
    // Three steps take the original's node to 3 runs, and the third fires output 0. The copy's
    // node stands at 1 and the source's at 0, so the shared counter ends at 1.
    for (int i = 0; i < 3; ++i) original->SendEvent("Step");
    copy->SendEvent("Step");
    EXPECT_EQ(GraphNodes::Get<CountingNode>(original->GetGraph(), index)->runs, 3);
    EXPECT_EQ(GraphNodes::Get<CountingNode>(copy->GetGraph(), index)->runs, 1);
    EXPECT_EQ(GraphNodes::Get<CountingNode>(graph.get(), index)->runs, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(GraphNodes::Get(copy->GetGraph(), index + 1), nullptr);
    EXPECT_EQ(GraphNodes::Count(copy->GetGraph()), 1);
}

TEST_F(GraphNodeTest, StoppingTheGraphRunsTheStopHookOnceAndSilencesTheNode) {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    const int index = GraphNodes::Add(*graph, std::make_unique<CountingNode>());
    int finished = 0;
    GraphNodes::Get(graph.get(), index)->Connect(0, [&](Execution&, const GraphDataPtr&) { ++finished; });
    std::shared_ptr<Execution> held;
    graph->On("Start", [&, index](Execution& execution) {
        // Holding the execution keeps it alive past Stop, so that it can be passed to Run again
        // below.
        held = execution.shared_from_this();
        auto* node = GraphNodes::Get(execution.Controller().GetGraph(), index);
        // Two runs are left open on one node, yet the stop hook must be called once and not once
        // per run.
        node->Run(execution, nullptr, execution.Data());
        node->Run(execution, nullptr, execution.Data());
    });
    auto* controller = MakeController(std::move(graph));
    controller->SendEvent("Start");
    controller->Stop();
    auto* node = GraphNodes::Get<CountingNode>(controller->GetGraph(), index);
    EXPECT_EQ(node->stops, 1);
    // A run in a stopped execution does nothing.
    node->Run(*held, nullptr, std::make_shared<GraphData>());
    // A third run would have counted to 3 and fired output 0, so 2 runs and no finish show that
    // Execute was not entered.
    EXPECT_EQ(node->runs, 2);
    EXPECT_EQ(finished, 0);
}

} // namespace
