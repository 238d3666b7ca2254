#pragma once
// Hot coroutine tasks: the work starts when the task is made.
//
// A Task<T> is a handle to a shared state: copies see the same task, and a handle may be dropped
// before or after the work ends (the work still runs to its end and frees itself). A coroutine
// returning Task<T> starts at once on the calling thread. co_await on a finished task continues
// inline; otherwise the awaiter resumes on the context it awaited from, never inline: on the main
// thread when it awaited there (in the RunPending that is running when the task finishes on the
// main thread, else in the next one), through the worker pool from any other thread (on the
// finishing worker once its current item returns, when the task finishes on a worker; see
// System/Detail/SamePhasePost.h). An exception leaving the coroutine fails the task and is
// rethrown at co_await; an OperationCanceledException cancels it instead.
//
// A task whose every completer is gone before it finished (a coroutine discarded while suspended,
// by MainThread::Reset, ThreadPool shutdown at exit, or because what it awaited was abandoned; a
// TaskCompletionSource destroyed unset; a delay timer discarded) is abandoned: it stays unfinished
// for good, and the coroutines awaiting it are destroyed on their own context without resuming,
// so their frames are freed.
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "System/CancellationToken.h"
#include "System/Exception.h"
#include "System/MainThread.h"
#include "System/TaskFwd.h"
#include "System/ThreadPool.h"

namespace System {

// The states a hot task can be in, with their fixed numbers.
enum class TaskStatus : int { Running = 3, RanToCompletion = 5, Canceled = 6, Faulted = 7 };

// Receives the failures nobody observes: a Forget task that faulted, an exception escaping a
// main-thread post or a pool work item. May be called on any thread. The default writes the
// message to stderr; the engine's application host installs one that writes to the engine's
// default logger before the first frame.
class TaskFailureHandler {
public:
    using Handler = std::function<void(std::exception_ptr)>;
    // An empty handler restores the default.
    static void Set(Handler handler);
    static void Report(std::exception_ptr failure) noexcept;
};

namespace detail {

// True for an OperationCanceledException or one derived from it.
bool IsCancellation(const std::exception_ptr& failure) noexcept;

class TaskStateBase;

class Continuation {
public:
    virtual ~Continuation() = default;
    // Runs once, outside the state's lock, on the thread that finished the task.
    virtual void Invoke(TaskStateBase& finished) = 0;
};

template <class F>
class CallbackContinuation final : public Continuation {
public:
    explicit CallbackContinuation(F callback) : _callback(std::move(callback)) {}
    void Invoke(TaskStateBase& finished) override { _callback(finished); }

private:
    F _callback;
};

template <class F>
std::unique_ptr<Continuation> MakeCallback(F callback) {
    return std::make_unique<CallbackContinuation<F>>(std::move(callback));
}

// Owns a suspended coroutine: resumes it once, or destroys it if it is never resumed.
class Resumer {
public:
    explicit Resumer(std::coroutine_handle<> handle) noexcept : _handle(handle) {}
    Resumer(const Resumer&) = delete;
    Resumer& operator=(const Resumer&) = delete;
    ~Resumer() {
        if (_handle) _handle.destroy();
    }
    void Resume() {
        if (auto handle = std::exchange(_handle, {})) handle.resume();
    }
    void Release() noexcept { _handle = {}; }

private:
    std::coroutine_handle<> _handle;
};

// Resumes an awaiting coroutine on the context it awaited from; when discarded unrun, sends the
// coroutine to that context to be destroyed there.
class ResumeContinuation final : public Continuation {
public:
    ResumeContinuation(SynchronizationContext context, std::coroutine_handle<> handle) noexcept
        : _context(context), _handle(handle) {}
    ~ResumeContinuation() override;
    void Invoke(TaskStateBase& finished) override;
    void Release() noexcept { _handle = {}; }

private:
    SynchronizationContext _context;
    std::coroutine_handle<> _handle;
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const {
        std::lock_guard lock(_mutex);
        return _status;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    // The error of a faulted task, or the cancellation error a canceled one holds (may be null).
    std::exception_ptr Exception() const {
        std::lock_guard lock(_mutex);
        return _exception;
    }

    // Keeps continuation to run when the task finishes and returns true; returns false, leaving
    // it with the caller, when the task has finished. On an abandoned task it is discarded.
    bool TryAddContinuation(std::unique_ptr<Continuation>& continuation);
    // Runs continuation at once when the task has finished, else when it does.
    void OnCompleted(std::unique_ptr<Continuation> continuation) {
        if (!TryAddContinuation(continuation)) InvokeReporting(*continuation);
    }

    bool TrySetException(std::exception_ptr failure) {
        return TryComplete(TaskStatus::Faulted, std::move(failure), [] {});
    }
    // failure: the cancellation error to rethrow at co_await, or null for a TaskCanceledException.
    bool TrySetCanceled(std::exception_ptr failure = nullptr) {
        return TryComplete(TaskStatus::Canceled, std::move(failure), [] {});
    }
    // No completer is left: the task can never finish.
    void Abandon();

    // For a finished task: throws its failure (TaskCanceledException for a canceled one holding
    // none). InvalidOperationException while it runs.
    void ThrowIfNotSuccessful() const;

protected:
    template <class Store>
    bool TryComplete(TaskStatus status, std::exception_ptr failure, Store&& store) {
        std::vector<std::unique_ptr<Continuation>> continuations;
        {
            std::lock_guard lock(_mutex);
            if (_status != TaskStatus::Running || _abandoned) return false;
            store();
            _exception = std::move(failure);
            _status = status;
            continuations.swap(_continuations);
        }
        for (auto& continuation : continuations) InvokeReporting(*continuation);
        return true;
    }

private:
    void InvokeReporting(Continuation& continuation) noexcept;

    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Running;
    bool _abandoned = false;
    std::exception_ptr _exception;
    std::vector<std::unique_ptr<Continuation>> _continuations;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        return TryComplete(TaskStatus::RanToCompletion, nullptr, [&] { _value.emplace(std::forward<U>(value)); });
    }
    // A copy of the value, or the value itself when T cannot be copied (then it can be taken once).
    T TakeResult() {
        ThrowIfNotSuccessful();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_value;
        } else {
            if (!_value) throw InvalidOperationException("The task's result has already been taken.");
            T value = std::move(*_value);
            _value.reset();
            return value;
        }
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return TryComplete(TaskStatus::RanToCompletion, nullptr, [] {});
    }
    void TakeResult() { ThrowIfNotSuccessful(); }
};

// The right to finish a task. When the last completer goes while the task runs, it is abandoned.
template <class T>
class Completer {
public:
    Completer() : _state(std::make_shared<TaskState<T>>()) {}
    Completer(const Completer&) = delete;
    Completer& operator=(const Completer&) = delete;
    ~Completer() {
        if (_state) _state->Abandon();
    }
    const std::shared_ptr<TaskState<T>>& State() const noexcept { return _state; }
    // Hands the state over without abandoning it (the caller finishes it).
    std::shared_ptr<TaskState<T>> Release() noexcept { return std::move(_state); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    bool await_ready() const { return _state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiting) {
        std::unique_ptr<Continuation> continuation =
            std::make_unique<ResumeContinuation>(SynchronizationContext::Current(), awaiting);
        // Once the continuation is in, another thread may resume and finish the awaiting
        // coroutine, this awaiter with it: touch no member after that.
        auto state = _state;
        if (state->TryAddContinuation(continuation)) return true;
        static_cast<ResumeContinuation&>(*continuation).Release();
        return false;
    }
    T await_resume() { return _state->TakeResult(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class PromiseBase;

template <class T>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        // Free the frame before anyone sees the task finish.
        auto& promise = handle.promise();
        auto state = promise._completer.Release();
        auto failure = std::move(promise._failure);
        if constexpr (std::is_void_v<T>) {
            handle.destroy();
            Finish(*state, failure, [&] { state->TrySetResult(); });
        } else {
            auto value = std::move(promise._value);
            handle.destroy();
            Finish(*state, failure, [&] {
                if (!value) throw InvalidOperationException("The coroutine ended without a result.");
                state->TrySetResult(std::move(*value));
            });
        }
    }
    void await_resume() const noexcept {}

private:
    template <class Succeed>
    static void Finish(TaskState<T>& state, const std::exception_ptr& failure, Succeed&& succeed) noexcept {
        try {
            if (!failure) {
                succeed();
            } else if (IsCancellation(failure)) {
                state.TrySetCanceled(failure);
            } else {
                state.TrySetException(failure);
            }
        } catch (...) {
            state.TrySetException(std::current_exception());
        }
    }
};

template <class T>
class PromiseBase {
public:
    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter<T> final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

private:
    friend struct FinalAwaiter<T>;
    Completer<T> _completer;
    std::exception_ptr _failure;

protected:
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> _value;
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->_value.emplace(std::forward<U>(value)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    void return_void() const noexcept {}
};

template <class X>
struct IsTask : std::false_type {};
template <class U>
struct IsTask<Task<U>> : std::true_type {};

template <class R>
struct RunValue {
    using Type = R;
};
template <class U>
struct RunValue<Task<U>> {
    using Type = U;
};

template <class F>
using RunResult = typename RunValue<std::invoke_result_t<F&>>::Type;

template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

// Moves the awaiting coroutine onto the worker pool (runs on when the pool has closed for good).
struct SwitchToPool {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

template <class R, class F>
Task<R> RunOnPool(F fn) {
    co_await SwitchToPool{};
    using Returned = std::invoke_result_t<F&>;
    if constexpr (IsTask<Returned>::value) {
        if constexpr (std::is_void_v<R>) {
            co_await fn();
        } else {
            co_return co_await fn();
        }
    } else if constexpr (std::is_void_v<R>) {
        fn();
    } else {
        co_return fn();
    }
}

std::shared_ptr<TaskState<void>> MakeDelay(double seconds, const CancellationToken& token);
std::shared_ptr<TaskState<void>> MakeCompleted();
// ArgumentException for an empty handle in the list, or for an empty list when that is refused.
void CheckTasks(bool emptyList, bool emptyHandle);

template <class T>
Task<WhenAllValue<T>> WhenAllOf(std::vector<Task<T>> tasks);
template <class T>
Task<Task<T>> WhenAnyOf(std::vector<Task<T>> tasks);

} // namespace detail

// Copyable handle to a task's shared state; an empty (default) handle throws
// NullReferenceException on every use but comparison and bool.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : _state(std::move(state)) {}

    explicit operator bool() const noexcept { return _state != nullptr; }
    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted task; null otherwise.
    std::exception_ptr Exception() const { return IsFaulted() ? State().Exception() : nullptr; }
    // Never blocks: the value of a finished task, or its failure rethrown (TaskCanceledException
    // or the cancellation error for a canceled one); InvalidOperationException while it runs.
    T GetResult() const { return State().TakeResult(); }
    T Result() const requires(!std::is_void_v<T>) { return GetResult(); }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(CheckedState()); }

    // For the combinators.
    const std::shared_ptr<detail::TaskState<T>>& SharedState() const { return CheckedState(); }

    friend bool operator==(const Task& a, const Task& b) noexcept { return a._state == b._state; }

    // Runs fn on the worker pool (ThreadPool::ThreadCount threads). fn may return a value, nothing,
    // or a task, which the returned task then follows.
    template <class F>
    static Task<detail::RunResult<std::decay_t<F>>> Run(F&& fn) {
        return detail::RunOnPool<detail::RunResult<std::decay_t<F>>>(std::decay_t<F>(std::forward<F>(fn)));
    }
    // Finishes in the first MainThread::RunPending at which Runtime::Now() has advanced by seconds;
    // a delay of 0 or less is finished at once, except InfiniteDelay (-1), which never finishes.
    // Canceled as soon as token is; throws ArgumentOutOfRangeException for NaN.
    static constexpr double InfiniteDelay = -1;
    static Task<> Delay(double seconds, const CancellationToken& token = {}) {
        return Task<>(detail::MakeDelay(seconds, token));
    }
    static Task<> CompletedTask() { return Task<>(detail::MakeCompleted()); }
    template <class U>
    static Task<std::decay_t<U>> FromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<std::decay_t<U>>>();
        state->TrySetResult(std::forward<U>(value));
        return Task<std::decay_t<U>>(std::move(state));
    }
    // Faulted with failure (ArgumentNullException when null), whatever its kind.
    template <class U = void>
    static Task<U> FromException(std::exception_ptr failure) {
        if (!failure) throw ArgumentNullException::ForParameter("exception");
        auto state = std::make_shared<detail::TaskState<U>>();
        state->TrySetException(std::move(failure));
        return Task<U>(std::move(state));
    }
    template <class U = void>
    static Task<U> FromCanceled(const CancellationToken& token = {}) {
        auto state = std::make_shared<detail::TaskState<U>>();
        state->TrySetCanceled(std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)));
        return Task<U>(std::move(state));
    }

    // Finishes when all have: faulted with the first failure in list order if any failed, else
    // canceled if any was, else with the values in list order. ArgumentException for an empty
    // handle in the list.
    template <class U>
    static Task<detail::WhenAllValue<U>> WhenAll(std::vector<Task<U>> tasks) {
        return detail::WhenAllOf(std::move(tasks));
    }
    template <class U>
    static Task<detail::WhenAllValue<U>> WhenAll(std::initializer_list<Task<U>> tasks) {
        return detail::WhenAllOf(std::vector<Task<U>>(tasks));
    }
    // Tasks of any kinds; read their values from the tasks themselves.
    template <class... Us>
    requires(sizeof...(Us) > 0) static Task<> WhenAll(const Task<Us>&... tasks) {
        return detail::WhenAllOf(std::vector<Task<>>{Task<>::Follow(tasks)...});
    }
    // Finishes with the first of tasks to finish. ArgumentException for an empty list.
    template <class U>
    static Task<Task<U>> WhenAny(std::vector<Task<U>> tasks) {
        return detail::WhenAnyOf(std::move(tasks));
    }

    // A Task<> that finishes as task does, without its value.
    template <class U>
    static Task<> Follow(const Task<U>& task);

private:
    const std::shared_ptr<detail::TaskState<T>>& CheckedState() const {
        if (!_state) throw NullReferenceException();
        return _state;
    }
    detail::TaskState<T>& State() const { return *CheckedState(); }

    std::shared_ptr<detail::TaskState<T>> _state;
};

// Fire and forget: the task runs on; a failure other than a cancellation goes to
// TaskFailureHandler, on the thread that finishes the task.
template <class T>
void Forget(const Task<T>& task) {
    task.SharedState()->OnCompleted(detail::MakeCallback([](detail::TaskStateBase& finished) {
        if (finished.Status() != TaskStatus::Faulted) return;
        auto failure = finished.Exception();
        if (!detail::IsCancellation(failure)) TaskFailureHandler::Report(failure);
    }));
}

namespace detail {

template <class T>
Task<T> PromiseBase<T>::get_return_object() {
    return Task<T>(_completer.State());
}

// Finishes a joined task from its inputs once all have finished.
template <class T>
struct AllJoin {
    std::vector<Task<T>> tasks;
    Completer<WhenAllValue<T>> completer;
    std::atomic<std::size_t> remaining{0};

    void Finish() {
        auto& state = *completer.State();
        for (auto& task : tasks) {
            if (task.IsFaulted()) {
                state.TrySetException(task.SharedState()->Exception());
                return;
            }
        }
        for (auto& task : tasks) {
            if (task.IsCanceled()) {
                state.TrySetCanceled();
                return;
            }
        }
        try {
            if constexpr (std::is_void_v<T>) {
                state.TrySetResult();
            } else {
                std::vector<T> values;
                values.reserve(tasks.size());
                for (auto& task : tasks) values.push_back(task.SharedState()->TakeResult());
                state.TrySetResult(std::move(values));
            }
        } catch (...) {
            state.TrySetException(std::current_exception());
        }
    }
};

template <class T>
Task<WhenAllValue<T>> WhenAllOf(std::vector<Task<T>> tasks) {
    bool anyEmpty = false;
    for (auto& task : tasks) anyEmpty = anyEmpty || !task;
    CheckTasks(false, anyEmpty);
    auto join = std::make_shared<AllJoin<T>>();
    join->tasks = std::move(tasks);
    Task<WhenAllValue<T>> result(join->completer.State());
    if (join->tasks.empty()) {
        join->Finish();
        return result;
    }
    join->remaining = join->tasks.size();
    for (auto& task : join->tasks) {
        task.SharedState()->OnCompleted(MakeCallback([join](TaskStateBase&) {
            if (--join->remaining == 0) join->Finish();
        }));
    }
    return result;
}

template <class T>
struct AnyJoin {
    Completer<Task<T>> completer;
    std::atomic<bool> done{false};
};

template <class T>
Task<Task<T>> WhenAnyOf(std::vector<Task<T>> tasks) {
    bool anyEmpty = false;
    for (auto& task : tasks) anyEmpty = anyEmpty || !task;
    CheckTasks(tasks.empty(), anyEmpty);
    auto join = std::make_shared<AnyJoin<T>>();
    Task<Task<T>> result(join->completer.State());
    for (auto& task : tasks) {
        task.SharedState()->OnCompleted(MakeCallback([join, task](TaskStateBase&) {
            if (!join->done.exchange(true)) join->completer.State()->TrySetResult(task);
        }));
    }
    return result;
}

} // namespace detail

template <class T>
template <class U>
Task<> Task<T>::Follow(const Task<U>& task) {
    auto completer = std::make_shared<detail::Completer<void>>();
    Task<> result(completer->State());
    task.SharedState()->OnCompleted(detail::MakeCallback([completer](detail::TaskStateBase& finished) {
        auto& state = *completer->State();
        switch (finished.Status()) {
        case TaskStatus::Faulted: state.TrySetException(finished.Exception()); break;
        case TaskStatus::Canceled: state.TrySetCanceled(finished.Exception()); break;
        default: state.TrySetResult(); break;
        }
    }));
    return result;
}

} // namespace System
