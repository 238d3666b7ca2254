#pragma once
// Runs delayed and periodic callbacks on the main thread within a time budget per tick.
//
// Times are seconds of real time since start-up (Engine::Time::RealtimeSinceStartup), read afresh
// each time they are needed. Due times and periods are raised to the budget, so nothing scheduled
// runs in the tick that scheduled it. One tick sorts the store once, then runs due entries oldest
// first (equal due times in the order they were stored) until the first entry that is not due, or
// until the budget is used up (tested after each callback, so at least one due entry runs per
// tick).
//
// During a tick, callbacks may Schedule, Unschedule, Clear and dispose handles; removals take
// effect at once. A nested Tick from inside a callback does nothing. Dispose (or destroying the
// scheduler) from inside a callback ends the tick after that callback.
//
// A callback whose engine target has been destroyed is never called: its entry is dropped when it
// comes due.
//
// After Dispose: Schedule, ScheduleOnce (an empty callback included) and Tick throw
// ObjectDisposedException; Unschedule, Clear, Dispose and the handles do nothing. Handles stay safe after the scheduler is gone.
//
// Once the store has grown to its size and the handles of earlier calls are gone, Schedule and
// Tick allocate nothing.
#include <memory>
#include <vector>

#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "Quarrowe.Common.UpdateScheduler/ScheduleStore.h"
#include "System/Enum.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::UpdateScheduler {

class Scheduler {
public:
    enum class Options : int { None = 0, SkipEmptyTargets = 1, SkipInactiveComponents = 2 };
    SYSTEM_NESTED_FLAGS_ENUM(Options, None, SkipEmptyTargets, SkipInactiveComponents)

    static constexpr double DefaultTimePerFrame = 0.016;
    static constexpr int StorageCapacity = 64;

    Scheduler() : Scheduler(DefaultTimePerFrame, Options::None) {}
    explicit Scheduler(double timePerFrame, Options options = Options::None);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler();

    // First call after dueTime seconds, then every period seconds when period > 0. An entry of
    // the same callback is replaced. Returns nullptr (and changes nothing) for an empty callback;
    // otherwise a handle whose Dispose unschedules this callback, whatever entry it has then.
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, double dueTime, double period);
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime, System::TimeSpan period);
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, double dueTime);
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime);
    // Removes the entry of this callback; nothing when it has none.
    void Unschedule(const ScheduledUpdate& update);
    void Tick();
    void Clear();
    virtual void Dispose();

    bool IsDisposed() const noexcept { return _disposed; }
    double TimePerFrame() const noexcept { return _timePerFrame; }

    // For the library and its tests: the stored entries, due or not, in stored order.
    int Count() const noexcept;
    // Throws like the runtime's list copy when the room after arrayIndex is too small.
    void CopyTo(std::vector<ScheduledEntry>& array, int arrayIndex) const;

private:
    // Outlives the scheduler for the handles and for a tick whose callback destroyed it.
    struct Anchor {
        Scheduler* scheduler;
    };
    // The handles' memory comes from a pool of their own, so a re-arm allocates nothing once a
    // handle it returned earlier is gone.
    struct HandlePool;
    template <class T>
    struct HandleAllocator;
    class Handle;

    void TickInternal(double executionStartedAt, const std::shared_ptr<Anchor>& anchor);
    bool IsInactiveComponent(const ScheduledUpdate& update) const;
    void ThrowIfDisposed() const;

    ScheduleStore _storage;
    double _lastUpdatedAt = 0.0;
    double _timePerFrame;
    bool _inProgress = false;
    bool _skipInactiveComponents;
    bool _skipEmptyTargets;
    bool _disposed = false;
    bool _ticking = false;
    std::shared_ptr<Anchor> _anchor;
    std::shared_ptr<HandlePool> _handles;
};

} // namespace Quarrowe::Common::UpdateScheduler
