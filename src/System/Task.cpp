/*
 * Implements the non-template half of the tasks: how a finished or dropped task releases its
 * waiters, how coroutines move between threads, and where unobserved failures go. A waiter is
 * stored under the state's mutex while the task runs, then invoked by whoever completes it, or
 * discarded by Abandon. Resuming goes through a shared Resumer inside a posted callback, so
 * dropping the callback destroys the coroutine frame instead of leaking it. Delays are ordinary
 * states completed by a main-thread timer or a token.
 */
#include "System/Task.h"

#include "System/Detail/SamePhasePost.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace System {

namespace {

struct HandlerState {
    std::mutex mutex;
    TaskFailureHandler::Handler handler;
};

// Never destroyed: failures can be reported while other statics are torn down.
HandlerState& Handlers() {
    static HandlerState* state = new HandlerState;
    return *state;
}

void WriteToStderr(const std::exception_ptr& failure) {
    std::string text = "Unobserved task failure";
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& error) {
        text += ": " + error.ToString();
    } catch (const std::exception& error) {
        text += ": " + std::string(error.what());
    } catch (...) {}
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace

void TaskFailureHandler::Set(Handler handler) {
    auto& state = Handlers();
    // Declared before the lock so the old handler is destroyed after the mutex is released; its
    // captures may run code that comes back to Set or Report.
    Handler previous;
    std::lock_guard lock(state.mutex);
    previous = std::exchange(state.handler, std::move(handler));
}

void TaskFailureHandler::Report(std::exception_ptr failure) noexcept {
    if (!failure) return;
    try {
        // The handler is copied under the lock and called outside it, so it may itself call Set or
        // Report without deadlocking.
        Handler handler;
        {
            auto& state = Handlers();
            std::lock_guard lock(state.mutex);
            handler = state.handler;
        }
        if (handler) {
            handler(failure);
        } else {
            WriteToStderr(failure);
        }
    } catch (...) {
        // A failing handler must not take the reporting thread down.
        WriteToStderr(std::current_exception());
    }
}

namespace detail {

// An exception_ptr reveals its type only by being rethrown; the catch also matches derived types
// such as TaskCanceledException.
bool IsCancellation(const std::exception_ptr& failure) noexcept {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {}
    return false;
}

ResumeContinuation::~ResumeContinuation() {
    if (!_handle) return;
    auto resumer = std::make_shared<Resumer>(_handle);
    // Never run: the coroutine is destroyed on its own context when the post is dropped.
    _context.Post([resumer] {});
}

void ResumeContinuation::Invoke(TaskStateBase&) {
    // Emptying _handle leaves the destructor nothing to post. The Resumer is shared because
    // std::function needs a copyable callable.
    auto resumer = std::make_shared<Resumer>(std::exchange(_handle, {}));
    std::function<void()> resume = [resumer] { resumer->Resume(); };
    if (_context.IsMainThread()) {
        detail::PostSamePhase(std::move(resume));
    } else {
        detail::PostOnThisWorker(std::move(resume));
    }
}

bool TaskStateBase::TryAddContinuation(std::unique_ptr<Continuation>& continuation) {
    // Outlives the lock below, because destroying a continuation can post to a context or abandon
    // further tasks.
    std::unique_ptr<Continuation> discarded;
    std::lock_guard lock(_mutex);
    if (_abandoned) {
        discarded = std::move(continuation);
        return true;
    }
    // TryComplete changes the status and takes the list under this same mutex, so a continuation
    // is either in that list or refused here, never lost.
    if (_status != TaskStatus::Running) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::Abandon() {
    std::vector<std::unique_ptr<Continuation>> discarded;
    std::lock_guard lock(_mutex);
    if (_status != TaskStatus::Running) return;
    // The status stays Running; this flag is what makes later completions fail and later
    // continuations be discarded.
    _abandoned = true;
    discarded.swap(_continuations);
}

void TaskStateBase::ThrowIfNotSuccessful() const {
    TaskStatus status;
    std::exception_ptr failure;
    {
        std::lock_guard lock(_mutex);
        status = _status;
        failure = _exception;
    }
    switch (status) {
    case TaskStatus::Running: throw InvalidOperationException("The task has not finished yet.");
    case TaskStatus::Faulted: std::rethrow_exception(failure);
    case TaskStatus::Canceled:
        if (failure) std::rethrow_exception(failure);
        throw TaskCanceledException();
    case TaskStatus::RanToCompletion: break;
    }
}

void TaskStateBase::InvokeReporting(Continuation& continuation) noexcept {
    try {
        continuation.Invoke(*this);
    } catch (...) {
        TaskFailureHandler::Report(std::current_exception());
    }
}

bool SwitchToPool::await_suspend(std::coroutine_handle<> handle) {
    auto resumer = std::make_shared<Resumer>(handle);
    std::function<void()> work = [resumer] { resumer->Resume(); };
    if (ThreadPool::TryPost(work)) return true;
    // Returning false continues the coroutine on the current thread, so the Resumer must let go
    // first or its destructor would destroy the live frame.
    resumer->Release();
    return false;
}

std::shared_ptr<TaskState<void>> MakeCompleted() {
    auto state = std::make_shared<TaskState<void>>();
    state->TrySetResult();
    return state;
}

std::shared_ptr<TaskState<void>> MakeDelay(double seconds, const CancellationToken& token) {
    if (std::isnan(seconds)) throw ArgumentOutOfRangeException("The delay is not a number.");
    auto canceled = [token] { return std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)); };
    if (token.IsCancellationRequested()) {
        auto state = std::make_shared<TaskState<void>>();
        state->TrySetCanceled(canceled());
        return state;
    }
    constexpr double infinite = -1;
    // A delay of 0 or -0.5 completes here, while exactly -1 goes on to wait for the token. A token
    // already canceled has won before this point.
    if (seconds <= 0 && seconds != infinite) return MakeCompleted();

    auto completer = std::make_shared<Completer<void>>();
    auto state = completer->State();
    if (seconds == infinite) {
        // Only the token can finish it: its callback holds the completer, and the task is abandoned
        // once nothing can cancel it any more.
        if (token.CanBeCanceled()) {
            (void)token.Register([completer, canceled] { completer->State()->TrySetCanceled(canceled()); });
        }
        return state;
    }
    auto registration = std::make_shared<CancellationTokenRegistration>();
    if (token.CanBeCanceled()) {
        // Weak, so the timer callback alone keeps the completer alive; if the timer is discarded,
        // the task is abandoned even though the token still holds this callback.
        std::weak_ptr<Completer<void>> weak = completer;
        *registration = token.Register([weak, canceled] {
            if (auto alive = weak.lock()) alive->State()->TrySetCanceled(canceled());
        });
    }
    // Registered before the timer exists, so the timer never races the assignment above.
    MainThread::AddTimer(Runtime::Now() + seconds, [completer, registration] {
        // Does nothing when the token canceled the task first, since only the first completion
        // counts.
        completer->State()->TrySetResult();
        registration->Dispose();
    });
    return state;
}

// WhenAllOf passes false for emptyList, as joining no tasks is allowed; WhenAnyOf passes the real
// answer, since no task could ever finish it.
void CheckTasks(bool emptyList, bool emptyHandle) {
    if (emptyHandle) throw ArgumentException("The tasks argument included a null value.");
    if (emptyList) throw ArgumentException("The tasks argument contains no tasks.");
}

} // namespace detail

} // namespace System
