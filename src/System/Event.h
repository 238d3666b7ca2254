#pragma once
// Multicast delegates: += appends (duplicates allowed), -= removes
// the last equal entry, and an invocation walks a snapshot taken when it starts, so handlers added
// or removed during it take effect from the next invocation. Safe to use from several threads.
#include <memory>
#include <mutex>
#include <vector>

#include "System/Delegate.h"

namespace System {

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    Event() = default;
    Event(const Event& other) : _handlers(other.Shared()) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            auto shared = other.Shared();
            std::lock_guard lock(_mutex);
            _handlers = std::move(shared);
        }
        return *this;
    }

    Event& operator+=(Handler handler) {
        if (!handler) return *this;
        std::lock_guard lock(_mutex);
        auto next = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        _handlers = std::move(next);
        return *this;
    }

    Event& operator-=(const Handler& handler) {
        std::lock_guard lock(_mutex);
        if (!_handlers) return *this;
        for (auto it = _handlers->rbegin(); it != _handlers->rend(); ++it) {
            if (*it == handler) {
                auto next = std::make_shared<List>(*_handlers);
                next->erase(next->begin() + (std::distance(it, _handlers->rend()) - 1));
                _handlers = std::move(next);
                break;
            }
        }
        return *this;
    }

    // Calls every handler of the snapshot in order. A handler whose engine target has died is
    // skipped. An exception from a handler stops the walk and propagates.
    void Invoke(A... args) const {
        const std::shared_ptr<const List> snapshot = Shared();
        if (!snapshot) return;
        for (const auto& handler : *snapshot) {
            if (handler.TargetIsGone()) continue;
            handler(args...);
        }
    }
    void operator()(A... args) const { Invoke(args...); }

    bool Empty() const {
        std::lock_guard lock(_mutex);
        return !_handlers || _handlers->empty();
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _handlers ? _handlers->size() : 0;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.reset();
    }
    std::vector<Handler> Snapshot() const {
        const std::shared_ptr<const List> snapshot = Shared();
        return snapshot ? *snapshot : std::vector<Handler>();
    }

private:
    using List = std::vector<Handler>;

    // The list is never changed in place: a change publishes a new list, so a snapshot is the list
    // itself, shared, and an invocation copies nothing.
    std::shared_ptr<const List> Shared() const {
        std::lock_guard lock(_mutex);
        return _handlers;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _handlers;
};

// Action<T...> is multicast too: the same type as Event.
template <class... A>
using Action = Event<A...>;

} // namespace System
