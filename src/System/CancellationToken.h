#pragma once
// Cooperative cancellation: a source is cancelled once, its tokens observe it, and callbacks
// registered on a token run once, on the thread that cancels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "System/Exception.h"

namespace System {

namespace detail {
class CancellationState;
}

class CancellationToken;

// Returned by CancellationToken::Register. It is a plain value: dropping it
// leaves the callback registered; Dispose removes it.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    // Removes the callback if it has not run. Does not wait for a callback running on another
    // thread. Safe to call more than once.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // The token that is never cancelled, same as None().
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    bool IsCancellationRequested() const noexcept;
    // Throws OperationCanceledException ("The operation was canceled.") naming this token.
    void ThrowIfCancellationRequested() const;
    // Runs callback once when cancellation is requested, on the cancelling thread, or at once on
    // this thread when it already was. On None, or once the source is gone, the callback is dropped.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

// Owns one cancellation; movable, not copyable (share it through a smart pointer). Destroying or
// disposing the source drops the callbacks that have not run: nothing can cancel it any more.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource();

    // Throws ObjectDisposedException after Dispose.
    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;
    // The first call runs the registered callbacks, the latest registered first. Every callback
    // runs even if one throws; the first exception is then rethrown. Later calls do nothing.
    void Cancel();
    // Cancels in the first MainThread::RunPending at which Runtime::Now() has advanced by seconds;
    // at once for 0 or less. A later call replaces the pending one.
    void CancelAfter(double seconds);
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

namespace detail {
// Mix-in of the cancellation errors that name their token.
class CanceledWithToken {
public:
    explicit CanceledWithToken(CancellationToken token) : _token(std::move(token)) {}
    virtual ~CanceledWithToken() = default;
    const CancellationToken& Token() const noexcept { return _token; }

private:
    CancellationToken _token;
};

// What ThrowIfCancellationRequested throws: an OperationCanceledException to every catch.
class TokenOperationCanceledException : public OperationCanceledException, public CanceledWithToken {
public:
    explicit TokenOperationCanceledException(CancellationToken token)
        : OperationCanceledException(), CanceledWithToken(std::move(token)) {}
};
} // namespace detail

// What awaiting a canceled task throws when the task holds no cancellation error of its own.
class TaskCanceledException : public OperationCanceledException, public detail::CanceledWithToken {
public:
    TaskCanceledException() : TaskCanceledException("A task was canceled.") {}
    explicit TaskCanceledException(std::string message, CancellationToken token = {},
                                   std::shared_ptr<const Exception> inner = nullptr)
        : OperationCanceledException(std::move(message), std::move(inner)), CanceledWithToken(std::move(token)) {}
    const char* TypeName() const noexcept override { return "System.Threading.Tasks.TaskCanceledException"; }
};

// The token a cancellation error reports on; None when it names none.
CancellationToken CancellationTokenOf(const OperationCanceledException& error);

} // namespace System
