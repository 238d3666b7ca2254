/*
 * Forwards named events, listeners and stop requests to a graph controller, which is looked up
 * through its Ref on each call so that a missing one turns the call into a no-op. Attribute data
 * is created lazily, and a play with neither data nor custom targets sends the bare event.
 * Otherwise the custom targets are written into the data just before sending. Global plays go to
 * the graph system instead and need no controller.
 */
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"

#include "Engine/Component.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphSystem.h"

namespace Quarrowe::Common::UxLibrary {

UXLibAnimations::UXLibAnimations(const UXLibAnimations& other)
    : Enabled(other.Enabled), GraphController(other.GraphController), CustomTargets(other.CustomTargets) {}

UXLibAnimations& UXLibAnimations::operator=(const UXLibAnimations& other) {
    // Without this check, self-assignment would throw away the link's own data and its usability
    // answer.
    if (this == &other) return *this;
    Enabled = other.Enabled;
    GraphController = other.GraphController;
    CustomTargets = other.CustomTargets;
    _graphData.reset();
    _isGraphDataInitialization = false;
    _wasInternalControlOfAnimationComponents = false;
    _areAnimationComponents = false;
    return *this;
}

Engine::UIGraph::Graph* UXLibAnimations::Graph() const {
    Engine::UIGraph::GraphController* controller = GraphController.Get();
    return controller != nullptr ? controller->GetGraph() : nullptr;
}

// Ownership passes on only when there is a live controller; otherwise the graph is destroyed when
// the call returns.
void UXLibAnimations::SetGraph(std::unique_ptr<Engine::UIGraph::Graph> graph) {
    if (Engine::UIGraph::GraphController* controller = GraphController.Get()) controller->SetGraph(std::move(graph));
}

const Engine::UIGraph::GraphDataPtr& UXLibAnimations::GraphData() {
    if (!_isGraphDataInitialization) {
        _graphData = std::make_shared<Engine::UIGraph::GraphData>();
        _isGraphDataInitialization = true;
    }
    return _graphData;
}

void UXLibAnimations::SetGraphData(Engine::UIGraph::GraphDataPtr data) {
    // Called for its side effect of setting the initialization flag. Without it, the next
    // GraphData call would replace the data stored here with a new, empty object.
    GraphData();
    _graphData = std::move(data);
}

bool UXLibAnimations::ArePlaying() const {
    Engine::UIGraph::Graph* graph = Graph();
    return graph != nullptr && graph->RunningExecutions() > 0;
}

bool UXLibAnimations::IsPossibleToUse() {
    // Tested ahead of the stored answer and not stored itself, so toggling Enabled takes effect at
    // once, and a call made while disabled does not use up the first check.
    if (!Enabled) return false;
    if (_wasInternalControlOfAnimationComponents) return _areAnimationComponents;
    _wasInternalControlOfAnimationComponents = true;
    Engine::UIGraph::GraphController* controller = GraphController.Get();
    _areAnimationComponents = controller != nullptr && controller->HasGraph();
    return _areAnimationComponents;
}

void UXLibAnimations::Play(const std::string& eventName, bool stopAnimations) {
    // Once data exists, every play carries it, so attributes set earlier reach the graph even when
    // there are no custom targets.
    if (_isGraphDataInitialization) {
        Play(eventName, GraphData(), stopAnimations);
        return;
    }
    if (stopAnimations) StopAnimations();
    Engine::UIGraph::GraphController* controller = GraphController.Get();
    if (CustomTargets.empty()) {
        if (controller != nullptr) controller->SendEvent(eventName);
        return;
    }
    // Creating the data here sets the flag, so later plays take the first branch.
    const Engine::UIGraph::GraphDataPtr& data = GraphData();
    WriteCustomTargets(*data);
    if (controller != nullptr) controller->SendEvent(eventName, data);
}

void UXLibAnimations::Play(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data,
                           bool stopAnimations) {
    // Stopping has to come before sending, or it would also end what this event starts.
    if (stopAnimations) StopAnimations();
    // Writes into the caller's own object, replacing attributes of the same names. Null data is
    // passed on without targets.
    if (data) WriteCustomTargets(*data);
    if (Engine::UIGraph::GraphController* controller = GraphController.Get()) controller->SendEvent(eventName, data);
}

void UXLibAnimations::PlayGlobal(const std::string& eventName) {
    if (!_isGraphDataInitialization && CustomTargets.empty()) {
        Engine::UIGraph::GraphSystem::SendGlobalEvent(eventName);
        return;
    }
    const Engine::UIGraph::GraphDataPtr& data = GraphData();
    WriteCustomTargets(*data);
    Engine::UIGraph::GraphSystem::SendGlobalEvent(eventName, data);
}

void UXLibAnimations::PlayGlobal(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data) {
    Engine::UIGraph::GraphSystem::SendGlobalEvent(eventName, data);
}

void UXLibAnimations::AddListener(const std::string& eventName, const Listener& callback) {
    if (Engine::UIGraph::GraphController* controller = GraphController.Get())
        controller->AddListener(eventName, callback);
}

void UXLibAnimations::RemoveListener(const std::string& eventName, const Listener& callback) {
    if (Engine::UIGraph::GraphController* controller = GraphController.Get())
        controller->RemoveListener(eventName, callback);
}

void UXLibAnimations::StopAnimations() {
    if (Engine::UIGraph::GraphController* controller = GraphController.Get()) controller->Stop();
}

void UXLibAnimations::RemapReferences(const Engine::ReferenceMap& map) {
    map(GraphController);
    // Custom targets are references too, so they are remapped along with the controller.
    for (UXLibAnimationCustomTarget& target : CustomTargets) map(target.Value);
}

void UXLibAnimations::WriteCustomTargets(Engine::UIGraph::GraphData& data) const {
    // When two targets share a name, the later one in the list wins.
    for (const UXLibAnimationCustomTarget& target : CustomTargets) data.SetAttribute(target.Name, target.Value);
}

} // namespace Quarrowe::Common::UxLibrary
