#pragma once
// Today's daily task set. The backend counts progress; the model owns the day's timing: it wakes
// one second after the set's end, prompts the player while an earned reward is unclaimed, and
// otherwise asks the backend for a new set (deciding at that moment whether weekly claims are
// blocked). At most one regeneration timer is pending. The two flags live in memory only.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/DailyTask/IDailyTaskModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::DailyTask {

class DailyTaskModel final : public ModelBase<DailyTaskSessionData>, public IDailyTaskModel {
public:
    QUARROWE_TYPE_NAME(DailyTaskModel, "Game.Model.DailyTask.DailyTaskModel");
    static constexpr ModelAttribute Model{"daily_task"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IDailyTaskModel>;

    System::TimeSpan TimeLeftTillRegenerate() const override;
    const Identifiers::DailyTaskSetId& CurrentSetId() const override { return Data().DailyTaskSetDefinitionId; }
    bool AreTasksSet() const override { return Data().DailyTaskSetDefinitionId.HasValue(); }
    std::vector<DailyTaskData> GetDailyTasks() const override;
    std::int32_t CompletedDailyTasksAmount() const override;
    bool IsRewardClaimed() const override;
    bool IsRewardClaimable() const override;
    bool WaitingForRegeneration() const override { return _waitingForRegeneration; }
    bool DailyTasksNew() const override { return _dailyTasksNew; }
    const DailyTaskSessionData& GetData() const override { return Data(); }

    void SetWaitingForRegeneration(bool value) noexcept { _waitingForRegeneration = value; }
    void SetDailyTasksNew(bool value) noexcept { _dailyTasksNew = value; }
    void SetDailyTasksSeen() noexcept override { _dailyTasksNew = false; }
    // The backend's new set replaces the data whole.
    void SetData(DailyTaskSessionData data);
    // ClaimedAt becomes the server time.
    void SetRewardClaimed();

    // Grants the set's reward (scaled as an ordinary reward), marks it claimed and re-arms the
    // timer, then DailyTaskChangedEvent. InvalidOperationException when it is not claimable.
    void ClaimReward();
    // Adds to every task entry of that id, then DailyTaskProgressChangedEvent.
    void IncreaseProgress(const Identifiers::DailyTaskId& dailyTaskId, std::int32_t increaseBy);
    // The backend's answer to the request: the new set, the new flag, the timer for its end.
    void Regenerate(DailyTaskSessionData data);

    // At the set's end: prompt for an unclaimed earned reward, or ask for a new set, or re-arm.
    void TryRegenerateDailyTasks();
    // TryRegenerateDailyTasks once, one second after the set's end (or one second from now when
    // it has passed), replacing a pending entry.
    void ScheduleNextRegen();

    void PostInit() override;
    void Dispose() override;

private:
    bool _waitingForRegeneration = false;
    bool _dailyTasksNew = false;
};

} // namespace Game::Model::DailyTask
