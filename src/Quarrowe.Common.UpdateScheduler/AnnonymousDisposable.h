#pragma once
// A handle that runs its action once, on the first Dispose. Returned by the scheduler and by other
// deferred-action queues; copies of the shared_ptr share one armed state.
#include <functional>
#include <memory>

namespace Quarrowe::Common::UpdateScheduler {

class AnnonymousDisposable {
public:
    explicit AnnonymousDisposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    AnnonymousDisposable(const AnnonymousDisposable&) = delete;
    AnnonymousDisposable& operator=(const AnnonymousDisposable&) = delete;

    // Runs the action and disarms; when the action throws, the failure reaches the caller and the
    // handle stays armed. Later calls do nothing.
    void Dispose();
    bool IsDisposed() const noexcept { return !_dispose; }

private:
    std::function<void()> _dispose;
};

using AnnonymousDisposablePtr = std::shared_ptr<AnnonymousDisposable>;

} // namespace Quarrowe::Common::UpdateScheduler
