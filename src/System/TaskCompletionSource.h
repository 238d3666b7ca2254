#pragma once
// The producer side of a task that no coroutine runs: whoever holds the source finishes the task,
// from any thread. Copies share one source; when the last copy goes unset the task is abandoned
// (see Task.h). Setting through a const handle is allowed: the handle does not change, the task does.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "System/Task.h"

namespace System {

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _completer(std::make_shared<detail::Completer<T>>()) {}

    System::Task<T> Task() const { return System::Task<T>(State()); }

    template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void SetResult(U&& value) const {
        if (!TrySetResult(std::forward<U>(value))) ThrowAlreadyCompleted();
    }
    template <class U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) bool TrySetResult(U&& value) const {
        return State()->TrySetResult(T(std::forward<U>(value)));
    }
    void SetResult() const requires std::is_void_v<T> {
        if (!TrySetResult()) ThrowAlreadyCompleted();
    }
    bool TrySetResult() const requires std::is_void_v<T> { return State()->TrySetResult(); }

    // Faults the task with failure, whatever its kind (ArgumentNullException when null).
    void SetException(std::exception_ptr failure) const {
        if (!TrySetException(std::move(failure))) ThrowAlreadyCompleted();
    }
    bool TrySetException(std::exception_ptr failure) const {
        if (!failure) throw ArgumentNullException::ForParameter("exception");
        return State()->TrySetException(std::move(failure));
    }
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    void SetException(E&& failure) const { SetException(std::make_exception_ptr(std::forward<E>(failure))); }
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    bool TrySetException(E&& failure) const {
        return TrySetException(std::make_exception_ptr(std::forward<E>(failure)));
    }

    // Awaiting the task then throws TaskCanceledException naming token.
    void SetCanceled(const CancellationToken& token = {}) const {
        if (!TrySetCanceled(token)) ThrowAlreadyCompleted();
    }
    bool TrySetCanceled(const CancellationToken& token = {}) const {
        return State()->TrySetCanceled(std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)));
    }

private:
    const std::shared_ptr<detail::TaskState<T>>& State() const {
        if (!_completer) throw NullReferenceException();
        return _completer->State();
    }
    [[noreturn]] static void ThrowAlreadyCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<detail::Completer<T>> _completer;
};

} // namespace System
