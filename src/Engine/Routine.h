#pragma once
// Routines: coroutines that run on a component across frames.
//
//   Engine::Routine Blink(Lamp* lamp) {
//       for (;;) {
//           lamp->Toggle();
//           co_await Engine::WaitForSeconds{0.5F};
//       }
//   }
//   Engine::StartRoutine(this, Blink(this));
//
// StartRoutine runs the routine at once up to its first wait. Then:
// - WaitForNextFrame: resumes in the routine phase of the next frame.
// - WaitForSeconds / WaitForSecondsRealtime: resumes in the first routine phase, in a later frame
//   than the one the wait began in, where the game (or real) time elapsed since then has reached
//   the seconds given.
// - WaitUntil(predicate): the predicate is tested at once (true goes straight on), then in the
//   routine phase of each later frame.
// - WaitForEndOfFrame: resumes in the end-of-frame phase of the same frame; begun during or after
//   that phase, in the next frame's.
// - co_await another Routine: runs it nested, its first step at once; the outer routine goes on
//   right after the nested one ends, and an exception leaving the nested one is rethrown at the
//   co_await.
// - co_await *operation (an AsyncOperation): goes straight on when it is done, else resumes in
//   the first routine phase that finds it done.
// Waiting routines are resumed in the order they were started.
//
// A routine ends when it returns, when StopRoutine or StopAllRoutines is called, when its component
// is disabled or destroyed, and when its object stops being active in a loaded scene; an ended
// routine's frame is destroyed without resuming it. Code after a stop requested from inside the
// routine runs up to its next wait, which then does not resume. An exception leaving a routine is
// logged and ends that routine only.
//
// Starting one on a component that is not active and enabled on an object of a loaded scene (an
// inactive object, a disabled component, a prototype) starts nothing and logs an error.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/AsyncOperation.h"
#include "Engine/Ref.h"

namespace Engine {

class Component;
class Routine;

namespace RoutineDetail {
struct Record;
struct Promise;
using Handle = std::coroutine_handle<Promise>;

// The waits a routine accepts; anything else is a compile error (a System::Task resumes through the
// main-thread dispatcher and would escape the routine's owner checks: await its IsCompleted with
// WaitUntil instead).
struct WaitTag {};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle handle) noexcept;
    void await_resume() const noexcept {}
};

struct OperationWait : WaitTag {
    std::shared_ptr<const AsyncOperation> operation;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle handle);
    void await_resume() const noexcept {}
};

struct Promise {
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <class W>
    requires std::is_base_of_v<WaitTag, std::remove_cvref_t<W>> W && await_transform(W&& wait)
    const noexcept { return std::forward<W>(wait); }
    auto await_transform(Routine&& nested) const noexcept;
    // The operation must be owned by a shared_ptr (as the engine's are); it is kept alive while
    // the routine waits.
    OperationWait await_transform(const AsyncOperation& operation) const {
        OperationWait wait;
        wait.operation = operation.shared_from_this();
        return wait;
    }
    OperationWait await_transform(std::shared_ptr<AsyncOperation> operation) const noexcept {
        OperationWait wait;
        wait.operation = std::move(operation);
        return wait;
    }

    Record* record = nullptr;
    Handle parent;
    std::exception_ptr exception;
};
} // namespace RoutineDetail

// The return type of a routine. Owns the coroutine until it is started (or nested); a routine
// that is never started is destroyed without running.
class Routine {
public:
    using promise_type = RoutineDetail::Promise;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }

private:
    friend struct RoutineDetail::Promise;
    friend struct NestedRoutineAwaiter;
    friend class RoutineRunner;
    explicit Routine(RoutineDetail::Handle handle) noexcept : _handle(handle) {}
    void Reset() noexcept {
        if (_handle) std::exchange(_handle, {}).destroy();
    }
    RoutineDetail::Handle Release() noexcept { return std::exchange(_handle, {}); }

    RoutineDetail::Handle _handle;
};

struct NestedRoutineAwaiter : RoutineDetail::WaitTag {
    Routine nested;
    bool await_ready() const noexcept { return !nested._handle; }
    std::coroutine_handle<> await_suspend(RoutineDetail::Handle outer);
    void await_resume() const;
};

inline Routine RoutineDetail::Promise::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
inline auto RoutineDetail::Promise::await_transform(Routine&& nested) const noexcept {
    NestedRoutineAwaiter awaiter;
    awaiter.nested = std::move(nested);
    return awaiter;
}

struct WaitForNextFrame : RoutineDetail::WaitTag {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineDetail::Handle handle) const;
    void await_resume() const noexcept {}
};

// Game seconds (scaled).
struct WaitForSeconds : RoutineDetail::WaitTag {
    float seconds = 0.0F;
    explicit WaitForSeconds(float s) noexcept : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineDetail::Handle handle) const;
    void await_resume() const noexcept {}
};

// Real seconds, on the frame driver's clock.
struct WaitForSecondsRealtime : RoutineDetail::WaitTag {
    double seconds = 0.0;
    explicit WaitForSecondsRealtime(double s) noexcept : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineDetail::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitUntil : RoutineDetail::WaitTag {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineDetail::Handle handle);
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame : RoutineDetail::WaitTag {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineDetail::Handle handle) const;
    void await_resume() const noexcept {}
};

// A started routine. Empty when nothing was started; it outlives the routine harmlessly.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    // True until the routine ends.
    bool IsRunning() const noexcept;
    explicit operator bool() const noexcept { return !_record.expired(); }
    bool operator==(const RoutineHandle& other) const noexcept {
        return !_record.owner_before(other._record) && !other._record.owner_before(_record);
    }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RoutineDetail::Record> record) noexcept : _record(std::move(record)) {}
    std::weak_ptr<RoutineDetail::Record> _record;
};

// Starts routine on owner (see the top of this file). Null owner: NullReferenceException; an empty
// routine: ArgumentNullException.
RoutineHandle StartRoutine(Component* owner, Routine routine);
// Ends the routine; an empty or ended handle does nothing.
void StopRoutine(const RoutineHandle& routine);
// Ends every routine started on owner.
void StopAllRoutines(const Component* owner);
// Routines of owner still running.
int RunningRoutineCount(const Component* owner);

} // namespace Engine
