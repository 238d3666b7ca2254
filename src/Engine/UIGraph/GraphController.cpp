/*
 * Routes events between callers, a graph and listeners. A sent event either runs in the graph at
 * once or, when the graph has no handler for it, may be queued in GraphSystem as a default answer
 * that comes back later through Raise. GraphSystem stores the controller's generation with each
 * queued answer, and Stop changes that number, so older answers no longer match. Raise walks a
 * copy of the listener list, and the flag on the shared entries carries removals into that copy.
 */
#include "Engine/UIGraph/GraphController.h"

#include <algorithm>

#include "Engine/UIGraph/GraphSystem.h"

namespace Engine::UIGraph {

// The pending count and generation start from zero, since queued answers refer to the original
// controller and not to the copy.
GraphController::GraphController(const GraphController& other)
    : Cloneable<GraphController>(other), _graph(other._graph ? std::make_unique<Graph>(*other._graph) : nullptr) {}

GraphController::~GraphController() {
    if (_graph) _graph->StopAll();
}

void GraphController::SetGraph(std::unique_ptr<Graph> graph) {
    // Runs even when no graph is set, so an answer still queued from earlier is voided.
    Stop();
    _graph = std::move(graph);
}

void GraphController::SendEvent(const std::string& eventName) { SendEvent(eventName, nullptr); }

void GraphController::SendEvent(const std::string& eventName, const GraphDataPtr& data) {
    GraphSystem::Record(RecordedGraphEvent::Kind::Sent, *this, eventName, data);
    if (!_graph) return;
    if (_graph->Handles(eventName)) {
        _graph->Run(*this, eventName, data);
        return;
    }
    if (_graph->AnswerMode() == DefaultAnswerMode::Never) return;
    if (const std::string* answer = GraphSystem::DefaultAnswerFor(eventName)) {
        const float delay = _graph->AnswerMode() == DefaultAnswerMode::AfterDelay ? _graph->AnswerDelay() : 0.0F;
        GraphSystem::QueueAnswer(*this, *answer, data, delay);
    }
}

void GraphController::ReceiveGlobal(const std::string& eventName, const GraphDataPtr& data) {
    if (_graph && _graph->Handles(eventName)) _graph->Run(*this, eventName, data);
}

void GraphController::Stop() {
    // Both fields change before the stop hooks run, so an answer queued by a hook belongs to the
    // new generation and is counted. With two answers queued at generation 4, this leaves
    // generation 5 and count 0, and TakeAnswer later refuses both.
    ++_generation;
    _pendingAnswers = 0;
    if (_graph) _graph->StopAll();
}

bool GraphController::IsPlaying() const noexcept {
    return _pendingAnswers > 0 || (_graph && _graph->RunningExecutions() > 0);
}

void GraphController::AddListener(const std::string& eventName, const Listener& listener, int priority, bool once) {
    auto& entries = _listeners[eventName];
    for (const auto& entry : entries) {
        if (!entry->removed && entry->listener == listener) return;
    }
    auto entry = std::make_shared<Entry>();
    entry->listener = listener;
    entry->priority = priority;
    entry->once = once;
    // Stops at the first strictly lower priority: adding 5 to 10, 5, 0 puts it after the equal 5
    // and before the 0.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->priority < priority; });
    entries.insert(at, std::move(entry));
}

void GraphController::RemoveListener(const std::string& eventName, const Listener& listener) {
    auto found = _listeners.find(eventName);
    if (found == _listeners.end()) return;
    auto& entries = found->second;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // The flag tells a Raise in progress, whose snapshot shares this entry, to skip it.
        if ((*it)->listener == listener) {
            (*it)->removed = true;
            entries.erase(it);
            return;
        }
    }
}

void GraphController::ReplaceListeners(const std::string& eventName, const Listener& listener, int priority) {
    auto found = _listeners.find(eventName);
    if (found != _listeners.end()) {
        for (auto& entry : found->second) entry->removed = true;
        found->second.clear();
    }
    AddListener(eventName, listener, priority);
}

void GraphController::RemoveAllListeners() {
    for (auto& [name, entries] : _listeners) {
        for (auto& entry : entries) entry->removed = true;
    }
    _listeners.clear();
}

int GraphController::ListenerCount(const std::string& eventName) const {
    auto found = _listeners.find(eventName);
    return found == _listeners.end() ? 0 : static_cast<int>(found->second.size());
}

void GraphController::Raise(const std::string& eventName, const GraphDataPtr& data) {
    GraphSystem::Record(RecordedGraphEvent::Kind::Raised, *this, eventName, data);
    auto found = _listeners.find(eventName);
    if (found == _listeners.end() || found->second.empty()) return;
    const auto snapshot = found->second;
    const Ref<GraphController> self(this);
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        if (entry->once || entry->listener.TargetIsGone()) {
            entry->removed = true;
            // Looked up again because a listener that added another event name may have rehashed
            // the map and invalidated the earlier iterator.
            auto& entries = _listeners[eventName];
            std::erase(entries, entry);
        }
        if (entry->listener.TargetIsGone()) continue;
        entry->listener(data);
        // A listener may have destroyed this controller's object; the memory stays until the end of
        // the frame, but nothing more belongs to this dispatch.
        if (!self) return;
    }
}

} // namespace Engine::UIGraph
