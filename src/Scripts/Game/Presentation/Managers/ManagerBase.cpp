/*
 * Forwards the managers' scheduling and event needs to the scheduler and bus of the one shared
 * context, looked up anew on each call. The scheduling methods all end in the scheduler's
 * ScheduleOnce or Schedule, with server-time moments first turned into delays. A missing context,
 * bus or scheduler throws NullReferenceException, except in Unschedule and the subscription
 * lookup, which tolerate it.
 */
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::UpdateScheduler::Scheduler;

Quarrowe::Common::EventAggregator* ManagerBase<void>::SubscriptionEventAggregator() noexcept {
    return s_context != nullptr ? s_context->EventAggregator() : nullptr;
}

PresentationServices& ManagerBase<void>::ContextServices() { return CheckedContext().Services(); }

PresentationContext& ManagerBase<void>::CheckedContext() {
    if (s_context == nullptr) throw System::NullReferenceException();
    return *s_context;
}

// Serves both trigger methods. A context can exist without a bus, so the two are checked
// separately, and an event with nowhere to go throws instead of vanishing.
Quarrowe::Common::EventAggregator& ManagerBase<void>::Bus() {
    Quarrowe::Common::EventAggregator* bus = CheckedContext().EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    return *bus;
}

// The scheduling methods all pass through here, so a missing scheduler surfaces at the call and
// not as an update that never runs.
Scheduler& ManagerBase<void>::RequireScheduler() {
    Scheduler* scheduler = CheckedContext().Scheduler();
    if (scheduler == nullptr) throw System::NullReferenceException();
    return *scheduler;
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::ScheduleOnce(const ScheduledUpdate& update,
                                                                           System::TimeSpan dueTime) {
    return RequireScheduler().ScheduleOnce(update, dueTime);
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::ScheduleOnce(const ScheduledUpdate& update,
                                                                           double dueTime) {
    return RequireScheduler().ScheduleOnce(update, dueTime);
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::Schedule(const ScheduledUpdate& update,
                                                                       System::TimeSpan dueTime,
                                                                       System::TimeSpan period) {
    return RequireScheduler().Schedule(update, dueTime, period);
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::Schedule(const ScheduledUpdate& update, double dueTime,
                                                                       double period) {
    return RequireScheduler().Schedule(update, dueTime, period);
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::ScheduleOnceAt(const ScheduledUpdate& update,
                                                                             System::DateTime targetTime) {
    // At server time 12:00:00 a target of 12:00:30 gives a delay of 30 seconds, and one of
    // 11:59:50 gives minus 10, which the scheduler raises to its budget.
    return ScheduleOnce(update, targetTime - CheckedContext().ServerTime());
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::ScheduleAt(const ScheduledUpdate& update,
                                                                         System::DateTime targetTime,
                                                                         System::TimeSpan period) {
    // Only the first run is derived from server time; the period is passed on unchanged and counts
    // in real time.
    return Schedule(update, targetTime - CheckedContext().ServerTime(), period);
}

ManagerBase<void>::AnnonymousDisposablePtr ManagerBase<void>::ScheduleOnNextTick(const ScheduledUpdate& update) {
    // The literal 0.0 selects the overload in seconds, and the scheduler raises it to its budget,
    // the shortest delay it grants.
    return ScheduleOnce(update, 0.0);
}

void ManagerBase<void>::Unschedule(const ScheduledUpdate& update) {
    // Reads the context directly because RequireScheduler would throw; cleanup code can therefore
    // call this even after the context has been cleared.
    if (s_context == nullptr) return;
    if (Scheduler* scheduler = s_context->Scheduler()) scheduler->Unschedule(update);
}

} // namespace Game::Presentation::Managers
