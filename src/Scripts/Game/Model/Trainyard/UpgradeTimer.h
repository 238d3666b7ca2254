#pragma once
// The upgrade timer of a trainyard building model: its callback is due once at the stored finish
// time on the server clock.
#include "System/DateTime.h"
#include "System/Delegate.h"

namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}

namespace Game::Model {
class GameModelContext;
}

namespace Game::Model::Trainyard::UpgradeTimer {

// Schedules the callback once at `finishedAt` in place of its earlier schedule; a finish time not
// after the server's now leaves it unscheduled. Nothing without a scheduler or a context.
void Refresh(Quarrowe::Common::UpdateScheduler::Scheduler* scheduler, const GameModelContext* context,
             const System::Delegate<void()>& callback, const System::DateTime& finishedAt);

} // namespace Game::Model::Trainyard::UpgradeTimer
