#pragma once
// The graph controller on a UI object: its graph (which may be missing), the events sent to it and
// the listeners of the events it raises.
//
// Sending: recorded when recording is on (GraphSystem); nothing more without a graph; an event the
// graph handles starts an execution inside the send; any other event gets its default answer, if
// the table has one, in a later Animation phase (see GraphSystem), never inside the send.
//
// Listeners by event name: higher priority first, equal priorities in the order added. Adding an
// equal listener (same target and function) again keeps one entry. During a dispatch the listener
// list is a snapshot: listeners added meanwhile hear the next raise; listeners removed meanwhile
// are not called. A once-only listener is removed before it is called. A listener whose target is
// gone is dropped without a call.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphData.h"
#include "System/Delegate.h"

namespace Engine::UIGraph {

class GraphController : public Cloneable<GraphController> {
public:
    using Listener = System::Delegate<void(const GraphDataPtr&)>;
    static constexpr int DefaultPriority = 0;

    GraphController() = default;
    // A copy has a copy of the graph and no listeners.
    GraphController(const GraphController& other);
    ~GraphController() override;

    Graph* GetGraph() const noexcept { return _graph.get(); }
    bool HasGraph() const noexcept { return _graph != nullptr; }
    // Stops the old graph first; null removes it.
    void SetGraph(std::unique_ptr<Graph> graph);

    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const GraphDataPtr& data);
    // Stops every execution (stop hooks run, timers die unfired) and drops default answers still
    // to come.
    void Stop();
    // An execution runs or a default answer is still to come.
    bool IsPlaying() const noexcept;

    void AddListener(const std::string& eventName, const Listener& listener, int priority = DefaultPriority,
                     bool once = false);
    void RemoveListener(const std::string& eventName, const Listener& listener);
    void RemoveAllListeners();
    // Drops every listener of the name, then adds this one: the name has exactly one listener.
    void ReplaceListeners(const std::string& eventName, const Listener& listener, int priority = DefaultPriority);
    int ListenerCount(const std::string& eventName) const;

    // An event raised by the graph to the listeners of its name.
    void Raise(const std::string& eventName, const GraphDataPtr& data);

    std::string TypeName() const override { return "GraphController"; }

private:
    friend class GraphSystem;
    // A global event: an execution when the graph handles it, else nothing.
    void ReceiveGlobal(const std::string& eventName, const GraphDataPtr& data);

    struct Entry {
        Listener listener;
        int priority = DefaultPriority;
        bool once = false;
        bool removed = false;
    };

    std::unique_ptr<Graph> _graph;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> _listeners;
    // Default answers of this controller still to come; a stop starts a new generation, which
    // voids the older ones.
    int _pendingAnswers = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine::UIGraph
