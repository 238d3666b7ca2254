#pragma once
// The main thread's dispatcher and the clock the runtime's timers follow. The engine's frame
// driver binds the main thread, installs its clock, and calls RunPending once a frame (the
// main-thread continuation phase). Posts from any thread run there in posting order; a post from
// the main thread also waits for that phase, never runs inline.
#include <functional>

namespace System {

class Runtime {
public:
    using ClockFunction = std::function<double()>;
    // Installs the clock (seconds). An empty function restores the process's steady clock.
    static void SetClock(ClockFunction clock);
    // Seconds on the installed clock.
    static double Now();
};

class MainThread {
public:
    // Makes the calling thread the main thread.
    static void Bind();
    static bool IsCurrent();
    // Queues work for the next RunPending. Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs a callback in RunPending once Runtime::Now() has reached dueTime. Safe from any thread.
    static void AddTimer(double dueTime, std::function<void()> callback);
    // Main thread: fires the timers that are due (in due order, then adding order), then runs the
    // posts queued before this call, in order. Work posted while running waits for the next call.
    static void RunPending();
    // Number of posts and timers waiting.
    static std::size_t PendingCount();
    // Tests: forget every waiting post and timer.
    static void Reset();
};

} // namespace System
