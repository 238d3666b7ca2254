#pragma once
// A node of a graph written in code. A handler of the graph runs the node inside its execution;
// the node works on its target (by default the transform in the data's "target" attribute, or a
// named child of it), continues the flow through its numbered outputs, which the graph's author
// connects, and may end the execution. A node that lacks a component on its target reports it
// (logged as an error, kept for tests) and fires nothing.
//
// A node keeps its state between runs (counting nodes are run once per step by the graph's own
// loop). The graph owns its nodes (GraphNodes) and a copy of the graph copies them, so the copies
// of a template never share a node's state. When the execution a node runs in is stopped, the
// node's stop hook runs once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphData.h"

namespace Engine {
class Transform;
}

namespace Engine::UIGraph {

class GraphNode {
public:
    using Output = std::function<void(Execution&, const GraphDataPtr&)>;
    static constexpr const char* TargetAttribute = "target";

    GraphNode() = default;
    // A copy keeps the connections and the target selection, and runs in no execution.
    GraphNode(const GraphNode& other) : RetargetChild(other.RetargetChild), _outputs(other._outputs) {}
    GraphNode& operator=(const GraphNode&) = delete;
    virtual ~GraphNode() = default;
    virtual std::unique_ptr<GraphNode> Clone() const = 0;

    // Empty: the default target itself; else the first child of that name.
    std::string RetargetChild;

    void Connect(int output, Output next);
    // The target from the data (none when the data holds no transform there).
    void Run(Execution& execution, const GraphDataPtr& data);
    void Run(Execution& execution, Engine::Transform* target, const GraphDataPtr& data);

    // The last component check that failed, for tests; empty when none did.
    const std::string& LastException() const noexcept { return _lastException; }
    static Engine::Transform* TargetOf(const GraphData* data);

protected:
    virtual void Execute(Engine::Transform* target, const GraphDataPtr& data) = 0;
    virtual void OnStop() {}

    // Outputs fire only while the execution runs; an unconnected output goes nowhere.
    void Fire(int output, const GraphDataPtr& data);
    void EndExecution();
    void ReportException(const std::string& message);
    // A timer of the current execution (see Execution::StartTimer); nothing outside a run.
    void StartTimer(float seconds, std::function<void()> onElapsed);
    // The execution of the latest run; null once it is gone.
    std::shared_ptr<Execution> CurrentExecution() const { return _execution.lock(); }

private:
    std::weak_ptr<Execution> _execution;
    // The execution whose stop already calls this node's stop hook.
    std::weak_ptr<Execution> _hooked;
    std::vector<Output> _outputs;
    std::string _lastException;
};

// The nodes of a graph, kept as one of its variables so that a copy of the graph holds copies of
// them. Handlers reach a node by the index Add answered.
class GraphNodes {
public:
    static constexpr const char* VariableName = "[GraphNodes]";

    GraphNodes() = default;
    GraphNodes(const GraphNodes& other);
    GraphNodes& operator=(const GraphNodes& other);
    GraphNodes(GraphNodes&&) noexcept = default;
    GraphNodes& operator=(GraphNodes&&) noexcept = default;

    static int Add(Graph& graph, std::unique_ptr<GraphNode> node);
    // Null outside the graph's nodes.
    static GraphNode* Get(const Graph* graph, int index);
    template <class T>
    static T* Get(const Graph* graph, int index) {
        return dynamic_cast<T*>(Get(graph, index));
    }
    static int Count(const Graph* graph);

private:
    std::vector<std::shared_ptr<GraphNode>> _nodes;
};

// The Clone of a node kind, from its copy constructor.
template <class Derived, class Base = GraphNode>
class ClonableNode : public Base {
public:
    using Base::Base;
    std::unique_ptr<GraphNode> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Engine::UIGraph
