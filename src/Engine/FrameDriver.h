#pragma once
// Runs frames. One frame is one table of steps, written down in FrameDriver.cpp: the engine's
// modules (owned by the driver's runtime) step only where that table names them.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "System/Event.h"

namespace Engine {

enum class FramePhase : int {
    SceneLoads = 1,          // scene-load and unload completions, in request order
    Input = 2,               // input, then UI pointer events
    Start = 3,               // Start of new components
    Update = 4,              // Update, in creation order
    Routines = 5,            // routines resumed
    MainThreadTasks = 6,     // main-thread task continuations
    Animation = 7,           // tweens, animators, UI animation graph timers
    LateUpdate = 8,          // LateUpdate, in creation order
    Layout = 9,              // UI layout rebuild
    CameraBrain = 10,        // camera brain
    EndOfFrameRoutines = 11, // end-of-frame routines
    DeferredDestroys = 12,   // deferred destroys
};
inline constexpr int FramePhaseCount = 12;

const char* ToString(FramePhase phase) noexcept;

class FrameDriver;

// One step of a frame: the phase it belongs to, its name, and what it runs.
struct FrameStep {
    FramePhase phase;
    const char* name;
    void (*run)(FrameDriver& driver);
};

class FrameDriver {
public:
    using PhaseCallback = std::function<void()>;
    // The name of the step that runs the driver's own callbacks of a phase.
    static constexpr const char* CallbacksStep = "driver callbacks";

    // Binds System::MainThread to the calling thread, installs the clock as the runtime clock
    // (Task::Delay and timers) and as Time's real-time source, and makes the engine's runtime.
    // One driver at a time.
    explicit FrameDriver(std::unique_ptr<Engine::Clock> clock);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // The driver alive now, or nullptr.
    static FrameDriver* Current() noexcept;

    // Every step of one frame in the order it runs; phases come in their numeric order.
    static std::span<const FrameStep> Steps() noexcept;

    // The engine's modules; nullptr only while RebuildRuntime replaces them.
    Engine::Runtime* Runtime() noexcept { return _runtime.get(); }
    // Destroys the runtime, then makes a new one (the engine reset does this). Refused with
    // InvalidOperationException inside a frame, where a step may still be walking a module.
    void RebuildRuntime();

    // A callback for this driver only (tests, the executable), run at the phase's "driver
    // callbacks" step in the order added; returns an id for removal.
    std::uint64_t AddPhaseCallback(FramePhase phase, PhaseCallback callback);
    void RemovePhaseCallback(std::uint64_t id);

    // Advances the clock by dt (a simulated clock jumps; a real one is waited on), then runs
    // exactly one frame with that delta.
    void RunFrame(double deltaSeconds);
    // Runs one frame with the real time since the previous frame as its delta.
    void RunFrame();
    // The executable's loop: frames paced by Time::TargetFrameRate until quit is requested or
    // keepRunning (checked between frames) returns false.
    void Run(const std::function<bool()>& keepRunning = {});

    Engine::Clock& Clock() noexcept { return *_clock; }
    // The clock as a simulated one, or nullptr for a real clock.
    SimulatedClock* Simulated() noexcept;

    // Signals between frames (a test or the client's signal handling); delivered at the start of
    // the next frame, before its first phase, to every enabled component on an active object in
    // creation order, then to the events below.
    void InjectFocus(bool hasFocus);
    void InjectPause(bool paused);
    // Focus false, then pause true.
    void GoToBackground();
    // Pause false, then focus true.
    void ReturnToForeground();
    // OnApplicationQuit is delivered at the start of the next frame; Run stops after it.
    void RequestQuit();
    bool QuitRequested() const noexcept { return _quitDelivered; }

    bool HasFocus() const noexcept { return _hasFocus; }
    bool IsPaused() const noexcept { return _paused; }
    System::Event<bool>& FocusChanged() noexcept { return _focusChanged; }
    System::Event<bool>& PauseChanged() noexcept { return _pauseChanged; }
    System::Event<>& Quitting() noexcept { return _quitting; }

    // The phase running now, or 0 between frames.
    int CurrentPhase() const noexcept { return _currentPhase; }
    // True from the delivery of the frame's signals to the end of its last step: an engine reset
    // is refused then, since hooks and steps may be walking the lists it would free.
    bool InFrame() const noexcept { return _inFrame; }

private:
    enum class Signal { Focus, Unfocus, Pause, Resume, Quit };
    struct OwnCallback {
        std::uint64_t id;
        FramePhase phase;
        std::shared_ptr<const PhaseCallback> callback;
    };

    static const FrameStep Table[];

    void RunOneFrame(double rawDelta);
    void DeliverSignals();
    void RunCallbacks(FramePhase phase);

    // Shared with the runtime clock it installs: a worker that took that clock (a delay it starts)
    // reads it to the end, even when the driver is destroyed meanwhile.
    std::shared_ptr<Engine::Clock> _clock;
    std::unique_ptr<Engine::Runtime> _runtime;
    double _lastFrameStart = 0.0;
    std::deque<Signal> _signals;
    std::vector<OwnCallback> _own;
    std::vector<std::shared_ptr<const PhaseCallback>> _scratch;
    std::uint64_t _nextId = 1;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitDelivered = false;
    int _currentPhase = 0;
    bool _inFrame = false;
    System::Event<bool> _focusChanged;
    System::Event<bool> _pauseChanged;
    System::Event<> _quitting;
};

} // namespace Engine
