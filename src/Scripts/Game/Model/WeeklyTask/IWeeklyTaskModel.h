#pragma once
// This week's task as the tasks popup reads it. Milestones are claimed one at a time, in progress
// order: a milestone reached after the last claimed one is never skipped.
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskSessionData.h"
#include "System/TimeSpan.h"

namespace Definitions {
class WeeklyTaskMilestone;
}

namespace Game::Model::WeeklyTask {

class IWeeklyTaskModel : public virtual IReadOnlyModel {
public:
    using Milestone = std::shared_ptr<const ::Definitions::WeeklyTaskMilestone>;

    // Negative once the week is over.
    virtual System::TimeSpan TimeLeftTillRegenerate() const = 0;
    virtual const Identifiers::WeeklyTaskId& WeeklyTaskId() const = 0;
    virtual std::int32_t GetCurrentProgress() const = 0;
    virtual const Identifiers::WeeklyTaskMilestoneId& LastClaimedMilestone() const = 0;
    virtual const WeeklyTaskSessionData& GetData() const = 0;
    // The task's milestone rows by progress, rows of equal progress in table order; made anew on
    // every call.
    virtual std::vector<Milestone> GetWeeklyTaskMilestones() const = 0;
    virtual std::int32_t GetTotalClaimableRewards() const = 0;
    // The milestone the next claim takes; null when none is claimable.
    virtual Milestone NextClaimableMilestone() const = 0;
    // No milestones, or the last one was claimed.
    virtual bool IsFullyClaimed() const = 0;
    // A new task arrived that the player has not seen.
    virtual bool WeeklyTasksNew() const = 0;
    // The player has seen the task: the new flag is cleared.
    virtual void SetWeeklyTasksSeen() = 0;
    // The week ended with rewards unclaimed: the popup refuses claims until the next task.
    virtual bool WeeklyTaskRewardClaimBlock() const = 0;
};

} // namespace Game::Model::WeeklyTask
