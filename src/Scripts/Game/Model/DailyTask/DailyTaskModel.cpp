/*
 * Runs the daily set from its arrival to its replacement. Regenerate stores a set and arms a
 * one-shot timer; the timer calls TryRegenerateDailyTasks, which raises an event, re-arms, or
 * sends the request whose answer comes back to Regenerate. Claiming joins the same loop by arming
 * the timer again. SetData alone changes the set without arming anything or raising an event.
 */
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskCommands.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/DailyTask/Definitions/DailyTaskDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"
#include "System/Delegate.h"
#include "System/Exception.h"

namespace Game::Model::DailyTask {

using ::Definitions::DailyTaskDefinition;
using ::Definitions::DailyTaskSetDefinition;

// Negative once the set has ended: an end at 12:00 read at 12:05 gives minus five minutes.
System::TimeSpan DailyTaskModel::TimeLeftTillRegenerate() const { return Data().AvailableTo - Context()->ServerTime(); }

std::vector<DailyTaskData> DailyTaskModel::GetDailyTasks() const {
    // Sorting a copy leaves the stored order alone.
    std::vector<DailyTaskData> tasks = Data().Tasks;
    std::stable_sort(tasks.begin(), tasks.end(), [](const DailyTaskData& a, const DailyTaskData& b) {
        return a.DailyTaskDefinitionId < b.DailyTaskDefinitionId;
    });
    return tasks;
}

std::int32_t DailyTaskModel::CompletedDailyTasksAmount() const {
    auto& definitions = Context()->RequireDefinitions();
    std::int32_t completed = 0;
    for (const DailyTaskData& task : Data().Tasks) {
        // IncreaseProgress sets no upper limit, so progress can pass the total; 7 of 5 still
        // counts as completed.
        if (task.Progress >= definitions.Get<DailyTaskDefinition>(task.DailyTaskDefinitionId.Id())->TotalProgress)
            ++completed;
    }
    return completed;
}

bool DailyTaskModel::IsRewardClaimed() const { return Data().ClaimedAt != System::DateTime(); }

bool DailyTaskModel::IsRewardClaimable() const {
    // Without a set id there is no definition to look up, so this test comes first.
    if (!AreTasksSet()) return false;
    const auto set = Context()->RequireDefinitions().Get<DailyTaskSetDefinition>(Data().DailyTaskSetDefinitionId.Id());
    return CompletedDailyTasksAmount() >= set->MinCompletedTasks && !IsRewardClaimed();
}

void DailyTaskModel::SetData(DailyTaskSessionData data) { Data() = std::move(data); }

void DailyTaskModel::SetRewardClaimed() { Data().ClaimedAt = Context()->ServerTime(); }

void DailyTaskModel::ClaimReward() {
    if (!IsRewardClaimable()) throw System::InvalidOperationException("The daily task reward is not claimable.");
    auto& context = *Context();
    const auto set = context.RequireDefinitions().Get<DailyTaskSetDefinition>(Data().DailyTaskSetDefinitionId.Id());
    const auto reward = context.Require<Warehouse::IWarehouseModel>().ScaleItems(set->Reward(), false);
    GameModelExtensions::AddReward(context, reward, RewardOptions::None);
    // Marked before the event, so listeners already see the reward as claimed.
    SetRewardClaimed();
    ScheduleNextRegen();
    TriggerEvent(DailyTaskEvents::DailyTaskChangedEvent{});
}

void DailyTaskModel::IncreaseProgress(const Identifiers::DailyTaskId& dailyTaskId, std::int32_t increaseBy) {
    for (DailyTaskData& task : Data().Tasks) {
        if (task.DailyTaskDefinitionId == dailyTaskId) task.Progress += increaseBy;
    }
    TriggerEvent(DailyTaskEvents::DailyTaskProgressChangedEvent{dailyTaskId});
}

void DailyTaskModel::Regenerate(DailyTaskSessionData data) {
    // Stored first, because ScheduleNextRegen computes its delay from the new AvailableTo.
    SetData(std::move(data));
    _waitingForRegeneration = false;
    _dailyTasksNew = true;
    ScheduleNextRegen();
    TriggerEvent(DailyTaskEvents::DailyTaskChangedEvent{});
}

void DailyTaskModel::TryRegenerateDailyTasks() {
    if (!AreTasksSet()) return;
    const System::TimeSpan left = TimeLeftTillRegenerate();
    const bool claimable = IsRewardClaimable();
    // With ten minutes left and no request pending, the timer is re-armed. Five minutes past the
    // end with a claimable reward, the event is raised and no timer is set, so ClaimReward has to
    // start it again. Exactly zero left does not yet count as ended.
    if (left >= System::TimeSpan::Zero || claimable || _waitingForRegeneration) {
        if (claimable && left < System::TimeSpan::Zero) {
            TriggerEvent(DailyTaskEvents::DailyTaskChangedEvent{});
        } else if (!_waitingForRegeneration) {
            ScheduleNextRegen();
        }
        return;
    }
    auto& context = *Context();
    auto& weekly = context.Require<WeeklyTask::WeeklyTaskModel>();
    // Set to true or false each time a request goes out, so a block from an earlier day does not
    // linger.
    weekly.SetWeeklyTaskRewardClaimBlock(weekly.GetTotalClaimableRewards() > 0 &&
                                         weekly.TimeLeftTillRegenerate() < System::TimeSpan::Zero);
    context.CommandProcessor().Process(DailyTasksRegenerateInput{});
}

void DailyTaskModel::ScheduleNextRegen() {
    auto* scheduler = ApplicationScheduler();
    if (scheduler == nullptr) return;
    const System::TimeSpan left = TimeLeftTillRegenerate();
    // An end in the past counts as zero: 30 seconds left gives a delay of 31, five minutes past
    // gives 1. The added second makes the timer fire after the end rather than exactly on it.
    const System::TimeSpan delay = left < System::TimeSpan::Zero ? System::TimeSpan::Zero : left;
    scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&DailyTaskModel::TryRegenerateDailyTasks>(this),
                            delay + System::TimeSpan::FromSeconds(1));
}

// Catches a set that ended while the client was not running; a set still running gets its timer
// here.
void DailyTaskModel::PostInit() { TryRegenerateDailyTasks(); }

// The scheduled delegate is bound to this object and must not outlive it. The scheduler may
// already be gone or disposed, hence both checks.
void DailyTaskModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&DailyTaskModel::TryRegenerateDailyTasks>(this));
}

} // namespace Game::Model::DailyTask
