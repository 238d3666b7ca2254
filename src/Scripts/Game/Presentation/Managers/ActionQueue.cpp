/*
 * Keeps waiting actions in order of arrival: Add appends, the scheduled Tick takes from the front,
 * and a handle removes its own entry by serial number. The list sits behind a shared pointer so
 * that handles can outlive the queue.
 */
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::UpdateScheduler::AnnonymousDisposable;
using Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

AnnonymousDisposablePtr ActionQueue::Add(const Action& action) {
    const bool queued =
        std::any_of(_queue->begin(), _queue->end(), [&](const Entry& entry) { return entry.Callback == action; });
    if (queued) return nullptr;
    // The serial marks this one entry: if an equal action is added again after this one has run,
    // the old handle cannot remove the newer entry.
    const std::uint64_t serial = _nextSerial++;
    _queue->push_back({serial, action});
    // Held weakly, so disposing a handle after the queue is gone does nothing.
    std::weak_ptr<std::vector<Entry>> queue = _queue;
    return std::make_shared<AnnonymousDisposable>([queue, serial] {
        if (auto entries = queue.lock()) {
            std::erase_if(*entries, [serial](const Entry& entry) { return entry.Serial == serial; });
        }
    });
}

void ActionQueue::Clear() { _queue->clear(); }

ActionQueue::ActionQueue() : ActionQueue(ContextServices()) {}

void ActionQueue::Init() {
    Require(_services.Scheduler).Schedule(ScheduledUpdate::Bind<&ActionQueue::Tick>(this), 1.0, 1.0);
}

void ActionQueue::Dispose() {
    if (_services.Scheduler != nullptr && !_services.Scheduler->IsDisposed()) {
        _services.Scheduler->Unschedule(ScheduledUpdate::Bind<&ActionQueue::Tick>(this));
    }
}

bool ActionQueue::IsSafeToOpenPopup() const {
    if (Require(_services.NewPopups).Peek() != nullptr) return false;
    // With no active screen the optional is empty and unequal to Station, so the actions go on
    // waiting.
    const std::optional<ScreenEnum> screen = Require(_services.ScreenManager).ActiveScreen();
    return screen == ScreenEnum::Station;
}

void ActionQueue::Tick() {
    if (_queue->empty() || !IsSafeToOpenPopup()) return;
    // The action leaves the list before it runs, so it may itself call Add or Clear, or even queue
    // itself again.
    Action action = std::move(_queue->front().Callback);
    _queue->erase(_queue->begin());
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Error(exception, LogTag);
    } catch (...) {
        Log::Error("An action failed with an exception that is not a standard one", LogTag);
    }
}

} // namespace Game::Presentation::Managers
