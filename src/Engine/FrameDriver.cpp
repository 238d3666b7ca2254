#include "Engine/FrameDriver.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "Engine/Application.h"
#include "Engine/EngineCore.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "Engine/UI/BaseInputModule.h"
#include "System/Exception.h"
#include "System/MainThread.h"
#include "System/Task.h"

namespace Engine {

namespace {

// Read from any thread: the engine's main-thread check runs on workers too.
std::atomic<FrameDriver*> g_current{nullptr};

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
    System::Runtime::SetClock([clock = _clock] { return clock->Now(); });
    // Time's real time is read on the main thread only, which also destroys the driver.
    Time::SetClock(_clock.get());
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
    _runtime = std::make_unique<Engine::Runtime>();
}

FrameDriver::~FrameDriver() {
    // The modules go while the clock and the main thread binding still stand.
    _runtime.reset();
    System::TaskFailureHandler::Set({});
    System::Runtime::SetClock({});
    Time::SetClock(nullptr);
    g_current = nullptr;
}

FrameDriver* FrameDriver::Current() noexcept { return g_current; }

void FrameDriver::RebuildRuntime() {
    if (_inFrame) throw System::InvalidOperationException("The engine cannot be reset inside a frame.");
    // The old modules go first, so that nothing their teardown does lands in the new ones.
    _runtime.reset();
    _runtime = std::make_unique<Engine::Runtime>();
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

// One frame, written down as one table. Phases run in their numeric order; within a phase the
// steps run as listed, and each phase ends with this driver's own callbacks except the last, whose
// destroys come after them. Focus, pause and quit signalled since the last frame are delivered
// before the first step. Each step is guarded: an exception is logged and the frame goes on.
const FrameStep FrameDriver::Table[] = {
    // (1) Scene-load and unload completions, in request order: everything later in the frame sees
    // the scenes as they now stand.
    {FramePhase::SceneLoads, "scene loads", [](FrameDriver& d) { CompleteSceneRequests(d._runtime->Scenes()); }},
    // Resource requests complete after the scene loads of their frame, so an asset asked for by a
    // scene's builder is looked up once that scene exists.
    {FramePhase::SceneLoads, "resource requests",
     [](FrameDriver& d) { CompleteResourceRequests(d._runtime->ResourceRequests()); }},
    // Templates instantiated through the asset catalog come after the scene loads of their frame
    // too, so a copy without a parent goes into the active scene those loads left.
    {FramePhase::SceneLoads, "catalog instantiations",
     [](FrameDriver& d) { CompleteCatalogInstantiations(d._runtime->AssetCatalog()); }},
    {FramePhase::SceneLoads, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::SceneLoads); }},
    // (2) Input, then UI pointer events: the input device reads its script for this frame as the
    // frame begins; the current event system's input module turns it into UI events here, before
    // any Update reads the hits it leaves.
    {FramePhase::Input, "UI event system", [](FrameDriver&) { ProcessEventSystem(); }},
    {FramePhase::Input, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Input); }},
    // (3) Start of the components enabled since the last Start step, before their first Update.
    {FramePhase::Start, "Start", [](FrameDriver&) { EngineCore::RunStarts(); }},
    {FramePhase::Start, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Start); }},
    // (4) Update, in creation order (the application host, created first, runs first).
    {FramePhase::Update, "Update", [](FrameDriver&) { EngineCore::RunUpdates(false); }},
    {FramePhase::Update, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Update); }},
    // (5) Routines resumed after Update, so a routine sees what this frame's Update did.
    {FramePhase::Routines, "routines", [](FrameDriver& d) { ResumeRoutines(d._runtime->Routines()); }},
    {FramePhase::Routines, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Routines); }},
    // (6) Main-thread task continuations and due runtime timers.
    {FramePhase::MainThreadTasks, "main-thread tasks", [](FrameDriver&) { System::MainThread::RunPending(); }},
    {FramePhase::MainThreadTasks, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::MainThreadTasks); }},
    // (7) Animation: tweens first, then animators, then timelines; the UI graphs' default answers
    // last, so an event sent from a tween, animator or timeline callback this frame is answered on
    // the next one, as one sent from a listener during the answers is.
    {FramePhase::Animation, "tweens", [](FrameDriver& d) { StepTweens(d._runtime->Tweens()); }},
    {FramePhase::Animation, "animators", [](FrameDriver& d) { StepAnimators(d._runtime->Animators()); }},
    {FramePhase::Animation, "timelines", [](FrameDriver& d) { StepTimelines(d._runtime->Timelines()); }},
    {FramePhase::Animation, "UI graph answers", [](FrameDriver& d) { StepGraphAnswers(d._runtime->UIGraphs()); }},
    {FramePhase::Animation, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Animation); }},
    // (8) LateUpdate, in creation order, once everything that moves things this frame has run.
    {FramePhase::LateUpdate, "LateUpdate", [](FrameDriver&) { EngineCore::RunUpdates(true); }},
    {FramePhase::LateUpdate, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::LateUpdate); }},
    // (9) UI layout after LateUpdate, then the graphics' meshes, which are built from the rects
    // the layout just set.
    {FramePhase::Layout, "UI layout", [](FrameDriver& d) { RebuildLayouts(d._runtime->Layout()); }},
    {FramePhase::Layout, "UI graphics", [](FrameDriver& d) { RebuildGraphics(d._runtime->Graphics()); }},
    {FramePhase::Layout, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::Layout); }},
    // (10) Camera brains after LateUpdate and layout, so that every camera move of the frame is
    // in when the main camera takes the live virtual camera's pose.
    {FramePhase::CameraBrain, "camera brains", [](FrameDriver& d) { StepCameraBrains(d._runtime->VirtualCameras()); }},
    {FramePhase::CameraBrain, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::CameraBrain); }},
    // (11) End-of-frame routines, once the frame's state is final.
    {FramePhase::EndOfFrameRoutines, "end-of-frame routines",
     [](FrameDriver& d) { ResumeEndOfFrameRoutines(d._runtime->Routines()); }},
    {FramePhase::EndOfFrameRoutines, CallbacksStep,
     [](FrameDriver& d) { d.RunCallbacks(FramePhase::EndOfFrameRoutines); }},
    // (12) Deferred destroys (OnDisable, OnDestroy, detach, release) after the callbacks, so
    // nothing runs on the dead.
    {FramePhase::DeferredDestroys, CallbacksStep, [](FrameDriver& d) { d.RunCallbacks(FramePhase::DeferredDestroys); }},
    {FramePhase::DeferredDestroys, "deferred destroys", [](FrameDriver&) { EngineCore::RunDeferredDestroys(); }},
};

std::span<const FrameStep> FrameDriver::Steps() noexcept { return Table; }

void FrameDriver::RunOneFrame(double rawDelta) {
    Time::BeginFrame(rawDelta);
    _inFrame = true;
    DeliverSignals();
    for (const FrameStep& step : Table) {
        _currentPhase = static_cast<int>(step.phase);
        EngineCore::Guard([this, &step] { step.run(*this); });
    }
    _currentPhase = 0;
    _inFrame = false;
    EngineCore::ReleaseDead();
}

void FrameDriver::RunCallbacks(FramePhase phase) {
    // A snapshot, since a callback may add or remove callbacks. The scratch list keeps its capacity
    // between phases so a frame allocates nothing here; a nested call gets a list of its own.
    std::vector<std::shared_ptr<const PhaseCallback>> callbacks;
    callbacks.swap(_scratch);
    callbacks.clear();
    for (const auto& entry : _own) {
        if (entry.phase == phase && entry.callback && *entry.callback) callbacks.push_back(entry.callback);
    }
    for (const auto& callback : callbacks) Guarded(*callback);
    callbacks.clear();
    if (callbacks.capacity() > _scratch.capacity()) callbacks.swap(_scratch);
}

} // namespace Engine
