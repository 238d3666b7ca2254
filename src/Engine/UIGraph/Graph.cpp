/*
 * Runs event handlers as executions and ties their timers to the execution's life. Graph::Run
 * creates an execution, keeps it in the list and calls the handler, which may start timers that
 * outlast the call. End finishes a run without its stop hooks, while StopAll stops the runs still
 * active and calls them.
 */
#include "Engine/UIGraph/Graph.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time.h"
#include "Engine/UIGraph/GraphController.h"

namespace Engine::UIGraph {

Execution::Execution(GraphController& controller, std::string eventName, GraphDataPtr data)
    : _controller(&controller), _eventName(std::move(eventName)), _data(std::move(data)) {}

void Execution::StartTimer(float seconds, std::function<void()> onElapsed) {
    if (!_running) return;
    // Held weakly, so that a timer does not keep its own execution alive.
    std::weak_ptr<Execution> self = weak_from_this();
    Tween timer = Tweens::Timer(seconds).SetLink(_controller).OnComplete([self, callback = std::move(onElapsed)] {
        auto execution = self.lock();
        if (execution && execution->_running && callback) callback();
    });
    _timers.push_back(timer);
}

void Execution::StartTicker(float seconds, std::function<void()> onTick) {
    // A period of zero would keep the loop below from ever ending.
    if (!_running || !onTick || !std::isfinite(seconds) || !(seconds > 0.0F)) return;
    std::weak_ptr<Execution> self = weak_from_this();
    // An endless timer whose steps carry the game time run since the last tick.
    Tween ticker = Tweens::Timer(seconds).SetLoops(-1).SetLink(_controller).OnUpdate(
        [self, seconds, callback = std::move(onTick), sinceTick = 0.0F]() mutable {
            sinceTick += Time::DeltaTime();
            // With a period of 0.5, a step of 1.2 ticks twice and carries 0.2 over. The running
            // check is repeated before each tick because a callback may end the execution.
            while (sinceTick >= seconds) {
                sinceTick -= seconds;
                auto execution = self.lock();
                if (!execution || !execution->_running) return;
                callback();
            }
        });
    _timers.push_back(ticker);
}

void Execution::Raise(const std::string& eventName, const GraphDataPtr& data) {
    if (!_running) return;
    _controller->Raise(eventName, data);
}

void Execution::OnStop(std::function<void()> hook) { _stopHooks.push_back(std::move(hook)); }

void Execution::End() {
    _running = false;
    for (Tween& timer : _timers) timer.Kill();
    _timers.clear();
}

void Execution::Stop() {
    if (!_running) return;
    // Cleared before the hooks run, so a hook can no longer start timers, raise events or stop
    // this execution again.
    _running = false;
    for (Tween& timer : _timers) timer.Kill();
    _timers.clear();
    auto hooks = std::move(_stopHooks);
    _stopHooks.clear();
    for (auto& hook : hooks) {
        if (hook) hook();
    }
}

Graph::Graph(const Graph& other)
    : _variables(other._variables), _handlers(other._handlers), _answerMode(other._answerMode),
      _answerDelay(other._answerDelay) {}

void Graph::On(const std::string& eventName, Handler handler) { _handlers[eventName] = std::move(handler); }

void Graph::SetDefaultAnswer(DefaultAnswerMode mode, float delaySeconds) {
    _answerMode = mode;
    _answerDelay = std::isfinite(delaySeconds) && delaySeconds > 0.0F ? delaySeconds : 0.0F;
}

int Graph::RunningExecutions() const noexcept {
    return static_cast<int>(
        std::count_if(_executions.begin(), _executions.end(), [](const auto& e) { return e->IsRunning(); }));
}

void Graph::Run(GraphController& controller, const std::string& eventName, const GraphDataPtr& data) {
    std::erase_if(_executions, [](const auto& e) { return !e->IsRunning(); });
    // The event must have a handler, as the lookup is not checked. The copy keeps the function
    // alive if the handler replaces itself through On.
    auto handler = _handlers.find(eventName)->second;
    auto execution = std::make_shared<Execution>(controller, eventName, data);
    // Listed before the handler runs, so StopAll called from inside it reaches this execution too.
    _executions.push_back(execution);
    handler(*execution);
}

void Graph::StopAll() {
    // Moved out first, so a hook that starts a new run does not disturb the loop; that run is not
    // stopped here.
    auto executions = std::move(_executions);
    _executions.clear();
    for (auto& execution : executions) execution->Stop();
}

} // namespace Engine::UIGraph
