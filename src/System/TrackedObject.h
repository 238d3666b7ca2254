#pragma once
// Base of objects whose death other code must be able to observe without touching freed memory
// (engine objects). Handles and delegates keep the shared life state, never the object.
#include <atomic>
#include <memory>

namespace System {

struct LifeState {
    std::atomic<bool> alive{true};
};

class TrackedObject {
public:
    TrackedObject() : _life(std::make_shared<LifeState>()) {}
    // A copy is a new object with a life of its own.
    TrackedObject(const TrackedObject&) : _life(std::make_shared<LifeState>()) {}
    TrackedObject& operator=(const TrackedObject&) { return *this; }
    virtual ~TrackedObject() { _life->alive.store(false); }

    const std::shared_ptr<LifeState>& Life() const noexcept { return _life; }
    bool IsAlive() const noexcept { return _life->alive.load(); }

protected:
    // Called by the owner when the object is destroyed (before its memory goes).
    void MarkDead() noexcept { _life->alive.store(false); }

private:
    std::shared_ptr<LifeState> _life;
};

} // namespace System
