#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"

namespace Quarrowe::Common::UpdateScheduler {

void AnnonymousDisposable::Dispose() {
    if (!_dispose) return;
    // Moved out first so that an action which disposes this handle again finds it disarmed.
    auto action = std::move(_dispose);
    _dispose = nullptr;
    try {
        action();
    } catch (...) {
        if (!_dispose) _dispose = std::move(action);
        throw;
    }
}

} // namespace Quarrowe::Common::UpdateScheduler
