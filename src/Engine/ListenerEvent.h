#pragma once
// The event a scene component exposes to listeners (a button's click, a toggle's change). It keeps
// two kinds apart: persistent listeners, configured where the object is built (a template or a
// scene builder) and copied with the object, and listeners added by code at run time, which a copy
// does not carry and RemoveAllListeners removes. Invoke calls the persistent ones first, then the
// run-time ones, each in the order added, over a snapshot: listeners added or removed during a
// call take effect from the next one. A listener whose target has gone is skipped.
#include <vector>

#include "System/Delegate.h"

namespace Engine {

template <class... A>
class ListenerEvent {
public:
    using Listener = System::Delegate<void(A...)>;

    ListenerEvent() = default;
    ListenerEvent(const ListenerEvent& other) : _persistent(other._persistent) {}
    ListenerEvent& operator=(const ListenerEvent& other) {
        _persistent = other._persistent;
        _runtime.clear();
        return *this;
    }

    void AddPersistentListener(Listener listener) {
        if (listener) _persistent.push_back(std::move(listener));
    }
    void AddListener(Listener listener) {
        if (listener) _runtime.push_back(std::move(listener));
    }
    // The last run-time listener equal to this one (same target and method).
    void RemoveListener(const Listener& listener) {
        for (auto it = _runtime.rbegin(); it != _runtime.rend(); ++it) {
            if (*it == listener) {
                _runtime.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveAllListeners() { _runtime.clear(); }

    int PersistentListenerCount() const noexcept { return static_cast<int>(_persistent.size()); }
    int RuntimeListenerCount() const noexcept { return static_cast<int>(_runtime.size()); }
    const std::vector<Listener>& RuntimeListeners() const noexcept { return _runtime; }

    void Invoke(A... args) const {
        const std::vector<Listener> persistent = _persistent;
        const std::vector<Listener> runtime = _runtime;
        for (const auto& l : persistent) {
            if (!l.TargetIsGone()) l(args...);
        }
        for (const auto& l : runtime) {
            if (!l.TargetIsGone()) l(args...);
        }
    }

private:
    std::vector<Listener> _persistent;
    std::vector<Listener> _runtime;
};

} // namespace Engine
