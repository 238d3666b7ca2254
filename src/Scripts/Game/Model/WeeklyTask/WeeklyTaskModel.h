#pragma once
// The weekly task the backend assigns and counts. The client decides neither progress nor the
// week's end: it answers which milestones are claimable and grants a claim's reward locally.
// The two flags live in memory only.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/WeeklyTask/IWeeklyTaskModel.h"

namespace Game::Model::WeeklyTask {

class WeeklyTaskModel final : public ModelBase<WeeklyTaskSessionData>, public IWeeklyTaskModel {
public:
    QUARROWE_TYPE_NAME(WeeklyTaskModel, "Game.Model.WeeklyTask.WeeklyTaskModel");
    static constexpr ModelAttribute Model{"weekly_task"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IWeeklyTaskModel>;

    System::TimeSpan TimeLeftTillRegenerate() const override;
    const Identifiers::WeeklyTaskId& WeeklyTaskId() const override { return Data().DefinitionId; }
    std::int32_t GetCurrentProgress() const override { return Data().Progress; }
    const Identifiers::WeeklyTaskMilestoneId& LastClaimedMilestone() const override {
        return Data().LastClaimedMilestoneDefinitionId;
    }
    const WeeklyTaskSessionData& GetData() const override { return Data(); }
    std::vector<Milestone> GetWeeklyTaskMilestones() const override;
    std::int32_t GetTotalClaimableRewards() const override;
    Milestone NextClaimableMilestone() const override;
    bool IsFullyClaimed() const override;
    bool WeeklyTasksNew() const override { return _weeklyTasksNew; }
    bool WeeklyTaskRewardClaimBlock() const override { return _weeklyTaskRewardClaimBlock; }

    void SetWeeklyTasksNew(bool value) noexcept { _weeklyTasksNew = value; }
    void SetWeeklyTaskRewardClaimBlock(bool value) noexcept { _weeklyTaskRewardClaimBlock = value; }
    void SetWeeklyTasksSeen() noexcept override { _weeklyTasksNew = false; }
    void SetRewardClaimed(const ::Definitions::WeeklyTaskMilestone& milestone);

    // Grants the next claimable milestone's reward (scaled as an ordinary reward) and records it
    // as claimed, then WeeklyTaskChangedEvent. InvalidOperationException when none is claimable.
    void ClaimNextMilestone();
    // Exactly 1 more, then WeeklyTaskProgressChangedEvent; an exception naming the id for another
    // task than this week's, changing nothing.
    void IncrementProgress(const Identifiers::WeeklyTaskId& definitionId);
    // The new week's task: nothing claimed, the new flag set, the claim block cleared.
    void Regenerate(const Identifiers::WeeklyTaskId& definitionId, std::int32_t progress,
                    System::DateTime availableTo);

private:
    // The claimable milestones in claim order.
    std::vector<Milestone> ClaimableMilestones() const;

    bool _weeklyTasksNew = false;
    bool _weeklyTaskRewardClaimBlock = false;
};

} // namespace Game::Model::WeeklyTask
