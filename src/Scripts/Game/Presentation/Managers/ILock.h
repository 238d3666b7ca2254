#pragma once
// A hold on work that waits for something else: asked to lock once, it reports locked until whoever
// owns it releases it. The game has no lock of its own; callers bring theirs.

namespace Game::Presentation::Managers {

class ILock {
public:
    virtual ~ILock() = default;

    virtual bool IsLocked() const = 0;
    // Lock() has been called at least once.
    virtual bool WasLocked() const = 0;
    virtual void Lock() = 0;
};

} // namespace Game::Presentation::Managers
