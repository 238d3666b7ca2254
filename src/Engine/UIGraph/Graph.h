#pragma once
// A UI animation graph written in code: named variables, and handlers for the events it reacts to.
// An event with a handler starts an execution; the handler may start timers, raise events back to
// the controller's listeners and end the execution. An event without a handler is answered from
// the default answer table (GraphSystem) with the completion event for its name.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/UIGraph/GraphData.h"
#include "System/Exception.h"

namespace Engine::UIGraph {

class GraphController;
class Graph;

// How the default answer to an event without a handler arrives.
enum class DefaultAnswerMode : int {
    NextFrame = 0,  // in the next Animation phase (the default)
    AfterDelay = 1, // in the first Animation phase after a delay of game time
    Never = 2,      // never: the graph swallows the event
};

// One run of a handler.
class Execution : public std::enable_shared_from_this<Execution> {
public:
    Execution(GraphController& controller, std::string eventName, GraphDataPtr data);

    GraphController& Controller() const noexcept { return *_controller; }
    const std::string& EventName() const noexcept { return _eventName; }
    // The data sent with the event; null when it was sent without data.
    const GraphDataPtr& Data() const noexcept { return _data; }
    bool IsRunning() const noexcept { return _running; }

    // A timer of `seconds` on the tween layer; killed without firing when the execution stops.
    void StartTimer(float seconds, std::function<void()> onElapsed);
    // Calls onTick each time another `seconds` of game time has run (as often as that many have run
    // in one step), until the execution stops: one timer for every tick, which allocates nothing
    // once started.
    void StartTicker(float seconds, std::function<void()> onTick);
    // Raises an event from the graph to the controller's listeners, at once.
    void Raise(const std::string& eventName, const GraphDataPtr& data);
    // Called when the graph is stopped while this execution runs.
    void OnStop(std::function<void()> hook);
    void End();

private:
    friend class Graph;
    void Stop();

    GraphController* _controller;
    std::string _eventName;
    GraphDataPtr _data;
    std::vector<Tween> _timers;
    std::vector<std::function<void()>> _stopHooks;
    bool _running = true;
};

class Graph {
public:
    using Handler = std::function<void(Execution&)>;

    Graph() = default;
    // A copy has the same variables, handlers and answer mode, and no executions.
    Graph(const Graph& other);
    Graph& operator=(const Graph&) = delete;

    bool HasVariable(const std::string& name) const { return _variables.find(name) != _variables.end(); }
    // Adds the variable, or replaces the value of one that exists.
    template <class T>
    void AddVariable(const std::string& name, T value) {
        _variables[name] = std::any(std::move(value));
    }
    // Sets an existing variable; false (nothing changed) when there is none of that name.
    template <class T>
    bool SetVariable(const std::string& name, T value) {
        auto it = _variables.find(name);
        if (it == _variables.end()) return false;
        it->second = std::any(std::move(value));
        return true;
    }
    // KeyNotFoundException when missing, InvalidCastException when of another type.
    template <class T>
    const T& GetVariable(const std::string& name) const {
        auto it = _variables.find(name);
        if (it == _variables.end()) throw System::KeyNotFoundException("The variable '" + name + "' is not present.");
        const T* value = std::any_cast<T>(&it->second);
        if (value == nullptr) throw System::InvalidCastException("The variable '" + name + "' has another type.");
        return *value;
    }

    // The handler of an event; replaces an earlier one.
    void On(const std::string& eventName, Handler handler);
    bool Handles(const std::string& eventName) const { return _handlers.find(eventName) != _handlers.end(); }

    DefaultAnswerMode AnswerMode() const noexcept { return _answerMode; }
    float AnswerDelay() const noexcept { return _answerDelay; }
    void SetDefaultAnswer(DefaultAnswerMode mode, float delaySeconds = 0.0F);

    // Executions running now (default answers still to come are counted by the controller).
    int RunningExecutions() const noexcept;

private:
    friend class GraphController;
    void Run(GraphController& controller, const std::string& eventName, const GraphDataPtr& data);
    void StopAll();

    std::unordered_map<std::string, std::any> _variables;
    std::unordered_map<std::string, Handler> _handlers;
    std::vector<std::shared_ptr<Execution>> _executions;
    DefaultAnswerMode _answerMode = DefaultAnswerMode::NextFrame;
    float _answerDelay = 0.0F;
};

} // namespace Engine::UIGraph
