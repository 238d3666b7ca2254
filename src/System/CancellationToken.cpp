/*
 * Implements cancellation around one mutex-guarded state. The source and its tokens share
 * ownership of that state, while registrations and timers hold it weakly. Cancelling sets a flag
 * and runs the stored callbacks; closing refuses new callbacks and drops the stored ones. User
 * callbacks run outside the lock, so they may call back into the same state.
 */
#include "System/CancellationToken.h"

#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "System/MainThread.h"

namespace System {

namespace detail {

class CancellationState {
public:
    bool IsCancellationRequested() const noexcept {
        std::lock_guard lock(_mutex);
        return _canceled;
    }

    // 0 when the callback was run at once or dropped.
    std::uint64_t Register(std::function<void()>& callback) {
        {
            std::lock_guard lock(_mutex);
            // Cancelled is tested before closed, so a token cancelled before its source went away
            // still runs a late callback at once.
            if (!_canceled) {
                if (_closed) return 0;
                // Ids start at 1, which leaves 0 free to mean that nothing is stored.
                const auto id = ++_nextId;
                _callbacks.emplace(id, std::move(callback));
                return id;
            }
        }
        callback();
        return 0;
    }

    void Unregister(std::uint64_t id) {
        // Declared before the lock, so it is destroyed after the unlock: destructors of captured
        // objects may then use this state without deadlocking.
        std::function<void()> removed;
        std::lock_guard lock(_mutex);
        auto it = _callbacks.find(id);
        // Also the case once Cancel has taken the map, so disposing a registration from inside a
        // callback does not stop the others in that run.
        if (it == _callbacks.end()) return;
        removed = std::move(it->second);
        _callbacks.erase(it);
    }

    void Cancel() {
        std::map<std::uint64_t, std::function<void()>> callbacks;
        {
            std::lock_guard lock(_mutex);
            if (_canceled) return;
            _canceled = true;
            callbacks.swap(_callbacks);
        }
        std::exception_ptr first;
        // Ids grow with each registration, so reverse map order is newest first.
        for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
            try {
                it->second();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }

    // The source is gone or disposed: nothing can cancel any more.
    void Close() {
        // Outlives the lock, for the same reason as in Unregister.
        std::map<std::uint64_t, std::function<void()>> dropped;
        std::lock_guard lock(_mutex);
        _closed = true;
        ++_timerGeneration;
        dropped.swap(_callbacks);
    }

    bool IsClosed() const {
        std::lock_guard lock(_mutex);
        return _closed;
    }

    std::uint64_t NextTimerGeneration() {
        std::lock_guard lock(_mutex);
        return ++_timerGeneration;
    }

    bool IsTimerCurrent(std::uint64_t generation) const {
        std::lock_guard lock(_mutex);
        return !_closed && generation == _timerGeneration;
    }

private:
    mutable std::mutex _mutex;
    bool _canceled = false;
    bool _closed = false;
    std::uint64_t _nextId = 0;
    std::uint64_t _timerGeneration = 0;
    std::map<std::uint64_t, std::function<void()>> _callbacks;
};

} // namespace detail

void CancellationTokenRegistration::Dispose() {
    // The weak pointer is reset afterwards, which makes a second call do nothing.
    if (auto state = _state.lock()) state->Unregister(_id);
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const noexcept { return _state && _state->IsCancellationRequested(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw detail::TokenOperationCanceledException(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    // The callback is moved from only when it is stored; otherwise it is run or dropped here.
    const auto id = _state->Register(callback);
    if (id == 0) return {};
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Tokens of the replaced state can outlive it, so it is closed first; the self-check keeps
        // a source from closing its own state.
        if (_state) _state->Close();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    if (_state) _state->Close();
}

CancellationToken CancellationTokenSource::Token() const {
    // A moved-from source has no state and counts as disposed.
    if (!_state || _state->IsClosed()) throw ObjectDisposedException();
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    // Still answers after Dispose, because Close leaves the cancelled flag alone.
    return _state && _state->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    if (!_state || _state->IsClosed()) throw ObjectDisposedException();
    _state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (!_state || _state->IsClosed()) throw ObjectDisposedException();
    if (std::isnan(seconds)) throw ArgumentOutOfRangeException("The delay is not a number.");
    if (seconds <= 0) {
        // Retires a pending timer before cancelling at once.
        _state->NextTimerGeneration();
        _state->Cancel();
        return;
    }
    const auto generation = _state->NextTimerGeneration();
    std::weak_ptr<detail::CancellationState> weak = _state;
    // Timers are not removed, only outdated. After CancelAfter(5) and then CancelAfter(10), the
    // first timer carries an old generation and does nothing when it fires. The weak pointer keeps
    // a waiting timer from holding the state alive.
    MainThread::AddTimer(Runtime::Now() + seconds, [weak, generation] {
        if (auto state = weak.lock(); state && state->IsTimerCurrent(generation)) state->Cancel();
    });
}

void CancellationTokenSource::Dispose() {
    if (_state) _state->Close();
}

CancellationToken CancellationTokenOf(const OperationCanceledException& error) {
    // The mix-in is not a base of OperationCanceledException, so this casts across to a sibling
    // base of the thrown object.
    if (auto carrier = dynamic_cast<const detail::CanceledWithToken*>(&error)) return carrier->Token();
    return {};
}

} // namespace System
