#pragma once
// Today's daily task set as the tasks popup reads it.
#include <cstdint>
#include <vector>

#include "Scripts/Game/Model/DailyTask/DailyTaskSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/TimeSpan.h"

namespace Game::Model::DailyTask {

class IDailyTaskModel : public virtual IReadOnlyModel {
public:
    // Negative once the day is over.
    virtual System::TimeSpan TimeLeftTillRegenerate() const = 0;
    virtual const Identifiers::DailyTaskSetId& CurrentSetId() const = 0;
    virtual bool AreTasksSet() const = 0;
    // A new list of the tasks, ordered by task id as text.
    virtual std::vector<DailyTaskData> GetDailyTasks() const = 0;
    // Tasks whose progress has reached their row's total progress.
    virtual std::int32_t CompletedDailyTasksAmount() const = 0;
    virtual bool IsRewardClaimed() const = 0;
    // False without a set; else enough tasks complete and the reward not claimed.
    virtual bool IsRewardClaimable() const = 0;
    // A regeneration request is on its way and unanswered.
    virtual bool WaitingForRegeneration() const = 0;
    // A new set arrived that the player has not seen.
    virtual bool DailyTasksNew() const = 0;
    // The player has seen the set: the new flag is cleared.
    virtual void SetDailyTasksSeen() = 0;
    virtual const DailyTaskSessionData& GetData() const = 0;
};

} // namespace Game::Model::DailyTask
