/*
 * Replaces a callback's pending schedule with one computed from the finish time and the server
 * clock.
 */
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Trainyard::UpgradeTimer {

void Refresh(Quarrowe::Common::UpdateScheduler::Scheduler* scheduler, const GameModelContext* context,
             const System::Delegate<void()>& callback, const System::DateTime& finishedAt) {
    if (scheduler == nullptr || context == nullptr) return;
    // Removed before the time check, so a finish time already reached also cancels the earlier
    // schedule instead of leaving it to fire.
    scheduler->Unschedule(callback);
    const System::DateTime now = context->ServerTime();
    if (finishedAt > now) scheduler->ScheduleOnce(callback, finishedAt - now);
}

} // namespace Game::Model::Trainyard::UpgradeTimer
