#pragma once
// Multicast delegates: += appends (duplicates allowed), -= removes
// the last equal entry, and an invocation walks a snapshot taken when it starts, so handlers added
// or removed during it take effect from the next invocation. Safe to use from several threads.
#include <mutex>
#include <vector>

#include "System/Delegate.h"

namespace System {

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    Event() = default;
    Event(const Event& other) : _handlers(other.Snapshot()) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            auto copy = other.Snapshot();
            std::lock_guard lock(_mutex);
            _handlers = std::move(copy);
        }
        return *this;
    }

    Event& operator+=(Handler handler) {
        if (!handler) return *this;
        std::lock_guard lock(_mutex);
        _handlers.push_back(std::move(handler));
        return *this;
    }

    Event& operator-=(const Handler& handler) {
        std::lock_guard lock(_mutex);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (*it == handler) {
                _handlers.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }

    // Calls every handler of the snapshot in order. A handler whose engine target has died is
    // skipped. An exception from a handler stops the walk and propagates.
    void Invoke(A... args) const {
        for (const auto& handler : Snapshot()) {
            if (handler.TargetIsGone()) continue;
            handler(args...);
        }
    }
    void operator()(A... args) const { Invoke(args...); }

    bool Empty() const {
        std::lock_guard lock(_mutex);
        return _handlers.empty();
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _handlers.size();
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }
    std::vector<Handler> Snapshot() const {
        std::lock_guard lock(_mutex);
        return _handlers;
    }

private:
    mutable std::mutex _mutex;
    std::vector<Handler> _handlers;
};

// Action<T...> is multicast too: the same type as Event.
template <class... A>
using Action = Event<A...>;

} // namespace System
