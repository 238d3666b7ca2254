#include "Engine/FrameDriver.h"

#include <algorithm>
#include <exception>

#include "Engine/Application.h"
#include "Engine/EngineCore.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "System/Exception.h"
#include "System/MainThread.h"
#include "System/Task.h"

namespace Engine {

namespace {

FrameDriver* g_current = nullptr;

struct ModuleCallback {
    FramePhase phase;
    std::string key;
    // Shared, so a phase's snapshot copies pointers rather than the callables.
    std::shared_ptr<const FrameDriver::PhaseCallback> callback;
};

std::vector<ModuleCallback>& ModuleCallbacks() {
    static std::vector<ModuleCallback> callbacks;
    return callbacks;
}

void Guarded(const FrameDriver::PhaseCallback& callback) {
    EngineCore::Guard([&callback] { callback(); });
}

} // namespace

const char* ToString(FramePhase phase) noexcept {
    switch (phase) {
    case FramePhase::SceneLoads: return "SceneLoads";
    case FramePhase::Input: return "Input";
    case FramePhase::Start: return "Start";
    case FramePhase::Update: return "Update";
    case FramePhase::Routines: return "Routines";
    case FramePhase::MainThreadTasks: return "MainThreadTasks";
    case FramePhase::Animation: return "Animation";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::Layout: return "Layout";
    case FramePhase::CameraBrain: return "CameraBrain";
    case FramePhase::EndOfFrameRoutines: return "EndOfFrameRoutines";
    case FramePhase::DeferredDestroys: return "DeferredDestroys";
    }
    return "Unknown";
}

FrameDriver::FrameDriver(std::unique_ptr<Engine::Clock> clock) : _clock(std::move(clock)) {
    if (!_clock) throw System::ArgumentNullException::ForParameter("clock");
    if (g_current != nullptr) throw System::InvalidOperationException("A frame driver is already running.");
    g_current = this;
    System::MainThread::Bind();
    Engine::Clock* raw = _clock.get();
    System::Runtime::SetClock([raw] { return raw->Now(); });
    Time::SetClock(raw);
    // Failures of fire-and-forget tasks reach the engine's log, like any other unhandled error.
    System::TaskFailureHandler::Set([](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Debug::DefaultLogger().LogException(e);
        } catch (...) {
            Debug::DefaultLogger().LogError("Task", "Unknown failure of a task");
        }
    });
    _lastFrameStart = _clock->Now();
}

FrameDriver::~FrameDriver() {
    System::TaskFailureHandler::Set({});
    System::Runtime::SetClock({});
    Time::SetClock(nullptr);
    g_current = nullptr;
}

FrameDriver* FrameDriver::Current() noexcept { return g_current; }

void FrameDriver::RegisterPhase(FramePhase phase, const std::string& key, PhaseCallback callback) {
    for (auto& entry : ModuleCallbacks()) {
        if (entry.phase == phase && entry.key == key) {
            entry.callback = std::make_shared<const PhaseCallback>(std::move(callback));
            return;
        }
    }
    ModuleCallbacks().push_back({phase, key, std::make_shared<const PhaseCallback>(std::move(callback))});
}

void FrameDriver::UnregisterPhase(FramePhase phase, const std::string& key) {
    auto& callbacks = ModuleCallbacks();
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                   [&](const ModuleCallback& e) { return e.phase == phase && e.key == key; }),
                    callbacks.end());
}

std::uint64_t FrameDriver::AddPhaseCallback(FramePhase phase, PhaseCallback callback) {
    const std::uint64_t id = _nextId++;
    _own.push_back({id, phase, std::make_shared<const PhaseCallback>(std::move(callback))});
    return id;
}

void FrameDriver::RemovePhaseCallback(std::uint64_t id) {
    _own.erase(std::remove_if(_own.begin(), _own.end(), [id](const OwnCallback& e) { return e.id == id; }), _own.end());
}

SimulatedClock* FrameDriver::Simulated() noexcept { return dynamic_cast<SimulatedClock*>(_clock.get()); }

void FrameDriver::RunFrame(double deltaSeconds) {
    if (deltaSeconds < 0.0) throw System::ArgumentOutOfRangeException("A frame cannot go back in time.");
    if (SimulatedClock* simulated = Simulated()) {
        simulated->AdvanceRealTime(deltaSeconds);
    } else {
        _clock->WaitUntil(_lastFrameStart + deltaSeconds);
    }
    _lastFrameStart = _clock->Now();
    RunOneFrame(deltaSeconds);
}

void FrameDriver::RunFrame() {
    const double now = _clock->Now();
    const double delta = now - _lastFrameStart;
    _lastFrameStart = now;
    RunOneFrame(delta);
}

void FrameDriver::Run(const std::function<bool()>& keepRunning) {
    bool quitForwarded = false;
    while (!_quitDelivered && (!keepRunning || keepRunning())) {
        // Game code quits through Application::Quit; the next frame delivers it, then the loop ends.
        if (!quitForwarded && Application::QuitRequested()) {
            quitForwarded = true;
            RequestQuit();
        }
        const double frameStart = _clock->Now();
        RunFrame();
        const int target = Time::TargetFrameRate();
        if (target > 0) _clock->WaitUntil(frameStart + 1.0 / target);
    }
}

void FrameDriver::InjectFocus(bool hasFocus) { _signals.push_back(hasFocus ? Signal::Focus : Signal::Unfocus); }
void FrameDriver::InjectPause(bool paused) { _signals.push_back(paused ? Signal::Pause : Signal::Resume); }

void FrameDriver::GoToBackground() {
    InjectFocus(false);
    InjectPause(true);
}

void FrameDriver::ReturnToForeground() {
    InjectPause(false);
    InjectFocus(true);
}

void FrameDriver::RequestQuit() { _signals.push_back(Signal::Quit); }

void FrameDriver::DeliverSignals() {
    while (!_signals.empty()) {
        const Signal signal = _signals.front();
        _signals.pop_front();
        switch (signal) {
        case Signal::Focus:
        case Signal::Unfocus: {
            const bool focus = signal == Signal::Focus;
            _hasFocus = focus;
            EngineCore::DeliverFocus(focus);
            EngineCore::Guard([this, focus] { _focusChanged.Invoke(focus); });
            break;
        }
        case Signal::Pause:
        case Signal::Resume: {
            const bool paused = signal == Signal::Pause;
            _paused = paused;
            EngineCore::DeliverPause(paused);
            EngineCore::Guard([this, paused] { _pauseChanged.Invoke(paused); });
            break;
        }
        case Signal::Quit:
            if (_quitDelivered) break;
            EngineCore::DeliverQuit();
            EngineCore::Guard([this] { _quitting.Invoke(); });
            _quitDelivered = true;
            break;
        }
    }
}

// One frame. The order is the engine's contract with game code and is tested phase by phase:
//   before the phases: focus, pause and quit signalled since the last frame
//   (1) scene-load and unload completions, in request order
//   (2) input, then UI pointer events
//   (3) Start of components enabled since the last Start phase
//   (4) Update, in creation order (the application host, created first, runs first)
//   (5) routines resumed
//   (6) main-thread task continuations and due runtime timers
//   (7) tweens, animators, UI animation graph timers
//   (8) LateUpdate, in creation order
//   (9) UI layout rebuild
//   (10) camera brain
//   (11) end-of-frame routines
//   (12) deferred destroys (OnDisable, OnDestroy, detach, release)
// Within a phase the engine's own step runs first, then module callbacks, then the driver's own.
void FrameDriver::RunOneFrame(double rawDelta) {
    Time::BeginFrame(rawDelta);
    DeliverSignals();
    for (int phase = 1; phase <= FramePhaseCount; ++phase) RunPhase(static_cast<FramePhase>(phase));
    _currentPhase = 0;
    EngineCore::ReleaseDead();
}

void FrameDriver::RunPhase(FramePhase phase) {
    _currentPhase = static_cast<int>(phase);
    switch (phase) {
    case FramePhase::Start: EngineCore::RunStarts(); break;
    case FramePhase::Update: EngineCore::RunUpdates(false); break;
    case FramePhase::MainThreadTasks: EngineCore::Guard([] { System::MainThread::RunPending(); }); break;
    case FramePhase::LateUpdate: EngineCore::RunUpdates(true); break;
    case FramePhase::DeferredDestroys: break;  // after the callbacks below, so nothing runs on the dead
    default: break;
    }
    RunCallbacks(phase);
    if (phase == FramePhase::DeferredDestroys) EngineCore::RunDeferredDestroys();
}

void FrameDriver::RunCallbacks(FramePhase phase) {
    // A snapshot, since a callback may add or remove callbacks. The scratch list keeps its capacity
    // between phases so a frame allocates nothing here; a nested call gets a list of its own.
    std::vector<std::shared_ptr<const PhaseCallback>> callbacks;
    callbacks.swap(_scratch);
    callbacks.clear();
    for (const auto& entry : ModuleCallbacks()) {
        if (entry.phase == phase && entry.callback && *entry.callback) callbacks.push_back(entry.callback);
    }
    for (const auto& entry : _own) {
        if (entry.phase == phase && entry.callback && *entry.callback) callbacks.push_back(entry.callback);
    }
    for (const auto& callback : callbacks) Guarded(*callback);
    callbacks.clear();
    if (callbacks.capacity() > _scratch.capacity()) callbacks.swap(_scratch);
}

} // namespace Engine
