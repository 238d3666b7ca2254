#pragma once
// The main thread's dispatcher and the clock the runtime's timers follow. The engine's frame
// driver binds the main thread, installs its clock, and calls RunPending once a frame (the
// main-thread continuation phase). Posts from any thread run there in posting order; a post from
// the main thread also waits for that phase, never runs inline.
#include <cstddef>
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

// Where a continuation goes back to: the main thread's dispatcher, or the worker pool for a
// capture made on any other thread.
class SynchronizationContext {
public:
    // The context of the calling thread.
    static SynchronizationContext Current();
    static SynchronizationContext Main() { return SynchronizationContext(true); }
    static SynchronizationContext Pool() { return SynchronizationContext(false); }

    bool IsMainThread() const noexcept { return _main; }
    // Safe from any thread; never runs work inline.
    void Post(std::function<void()> work) const;

    friend bool operator==(SynchronizationContext a, SynchronizationContext b) noexcept { return a._main == b._main; }

private:
    explicit SynchronizationContext(bool main) : _main(main) {}
    bool _main;
};

class MainThread {
public:
    // Makes the calling thread the main thread.
    static void Bind();
    static bool IsCurrent();
    // Queues work for the next RunPending. Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs a callback in RunPending once Runtime::Now() has reached dueTime. Safe from any thread.
    // Throws ArgumentOutOfRangeException for NaN.
    static void AddTimer(double dueTime, std::function<void()> callback);
    // Main thread only (InvalidOperationException elsewhere): fires the timers that are due (in due
    // order, then adding order), then runs the posts queued so far, in order, those the timers
    // just made included, so a delay awaited on the main thread resumes in the call that completes
    // it, and the task continuations those posts make (System/Detail/SamePhasePost.h). Other work
    // posted while the posts run, and timers added meanwhile, wait for the next call. An exception
    // escaping a callback goes to TaskFailureHandler and the rest still run.
    static void RunPending();
    // The context a worker posts to later to reach the thread that captured it.
    static SynchronizationContext Capture() { return SynchronizationContext::Current(); }
    // Number of posts and timers waiting.
    static std::size_t PendingCount();
    // Posts only (timers left out): work that runs in the next RunPending whatever the clock says.
    static std::size_t PendingPostCount();
    // Tests: forget every waiting post and timer (and what discarding them posts in turn). The
    // tasks waiting on them are abandoned: they never finish, and their awaiters are discarded.
    static void Reset();
};

} // namespace System
