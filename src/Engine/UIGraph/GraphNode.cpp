/*
 * Runs nodes inside an execution and stores them with their graph. Run remembers the execution
 * weakly, hooks its stop, picks the target and hands over to the Execute of the concrete node.
 * Fire, EndExecution and StartTimer work on the remembered execution and do nothing once it is
 * gone. The node list lives in a graph variable, and copying it clones the nodes in order, so an
 * index means the same node in the copy.
 */
#include "Engine/UIGraph/GraphNode.h"

#include "Engine/ColorLog.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UIGraph {

GraphNodes::GraphNodes(const GraphNodes& other) {
    _nodes.reserve(other._nodes.size());
    for (const auto& node : other._nodes) _nodes.push_back(std::shared_ptr<GraphNode>(node->Clone()));
}

GraphNodes& GraphNodes::operator=(const GraphNodes& other) {
    // Builds the full copy first and then moves it in, so a Clone that throws leaves this list as
    // it was.
    if (this != &other) *this = GraphNodes(other);
    return *this;
}

int GraphNodes::Add(Graph& graph, std::unique_ptr<GraphNode> node) {
    if (node == nullptr) throw System::ArgumentNullException("node");
    if (!graph.HasVariable(VariableName)) graph.AddVariable(VariableName, GraphNodes());
    // The stored value is not const: the graph hands it out read-only only.
    auto& nodes = const_cast<GraphNodes&>(graph.GetVariable<GraphNodes>(VariableName));
    nodes._nodes.push_back(std::shared_ptr<GraphNode>(std::move(node)));
    // Nodes are appended, so earlier indices stay valid: the first node gets 0, the second 1.
    return static_cast<int>(nodes._nodes.size()) - 1;
}

GraphNode* GraphNodes::Get(const Graph* graph, int index) {
    if (graph == nullptr || !graph->HasVariable(VariableName) || index < 0) return nullptr;
    const GraphNodes& nodes = graph->GetVariable<GraphNodes>(VariableName);
    if (static_cast<std::size_t>(index) >= nodes._nodes.size()) return nullptr;
    return nodes._nodes[static_cast<std::size_t>(index)].get();
}

int GraphNodes::Count(const Graph* graph) {
    if (graph == nullptr || !graph->HasVariable(VariableName)) return 0;
    return static_cast<int>(graph->GetVariable<GraphNodes>(VariableName)._nodes.size());
}

void GraphNode::Connect(int output, Output next) {
    if (output < 0) return;
    // Connecting output 2 of a fresh node grows the list to three and leaves 0 and 1 empty, which
    // Fire skips.
    if (static_cast<std::size_t>(output) >= _outputs.size()) _outputs.resize(static_cast<std::size_t>(output) + 1);
    _outputs[static_cast<std::size_t>(output)] = std::move(next);
}

Engine::Transform* GraphNode::TargetOf(const GraphData* data) {
    if (data == nullptr) return nullptr;
    Engine::Ref<Engine::Transform> transform;
    if (data->TryGetAttribute(TargetAttribute, transform)) return transform.Get();
    // The typed read matches only the exact stored type, so a reference stored as a UIRect is not
    // found by the Transform read above.
    Engine::Ref<Engine::UIRect> rect;
    if (data->TryGetAttribute(TargetAttribute, rect)) return rect.Get();
    return nullptr;
}

void GraphNode::Run(Execution& execution, const GraphDataPtr& data) { Run(execution, TargetOf(data.get()), data); }

void GraphNode::Run(Execution& execution, Engine::Transform* target, const GraphDataPtr& data) {
    if (!execution.IsRunning()) return;
    // Requires an execution owned by a shared pointer, and keeps it alive until Execute returns.
    std::shared_ptr<Execution> self = execution.shared_from_this();
    _execution = self;
    // A node run again and again by a loop in one execution adds its hook only on the first run;
    // otherwise OnStop would be called once per run.
    if (_hooked.lock() != self) {
        _hooked = self;
        // The node outlives its executions: both belong to the graph, which stops them first.
        execution.OnStop([this] { OnStop(); });
    }
    // Looks at direct children only. When none has the name, Execute gets a null target, not the
    // parent.
    if (target != nullptr && !RetargetChild.empty()) {
        Engine::Transform* child = nullptr;
        for (int i = 0; i < target->ChildCount(); ++i) {
            Engine::Transform* candidate = target->GetChild(i);
            if (candidate != nullptr && candidate->SceneObject()->Name() == RetargetChild) {
                child = candidate;
                break;
            }
        }
        target = child;
    }
    Execute(target, data);
}

void GraphNode::Fire(int output, const GraphDataPtr& data) {
    std::shared_ptr<Execution> execution = _execution.lock();
    if (!execution || !execution->IsRunning()) return;
    if (output < 0 || static_cast<std::size_t>(output) >= _outputs.size()) return;
    // A copy: the output may reconnect this node while it runs.
    const Output next = _outputs[static_cast<std::size_t>(output)];
    if (next) next(*execution, data);
}

void GraphNode::EndExecution() {
    if (std::shared_ptr<Execution> execution = _execution.lock()) execution->End();
}

void GraphNode::ReportException(const std::string& message) {
    // Stays until the next report; a later run without a problem does not clear it.
    _lastException = message;
    ColorLog::Error(message);
}

void GraphNode::StartTimer(float seconds, std::function<void()> onElapsed) {
    if (std::shared_ptr<Execution> execution = _execution.lock()) execution->StartTimer(seconds, std::move(onElapsed));
}

} // namespace Engine::UIGraph
