/*
 * Works out which milestones are claimable from the session data and the milestone table, and
 * applies claims, progress steps and new weeks to that data. Claimability is not stored: the
 * milestones are filtered, sorted and walked again on each query, and the last claimed id alone
 * marks how far the player has got. Claims, progress steps and new weeks write the data first and
 * trigger their event last, so a listener reading the model sees the new state.
 */
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WeeklyTask/Definitions/WeeklyTaskDefinitions.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"
#include "System/Exception.h"

namespace Game::Model::WeeklyTask {

using ::Definitions::WeeklyTaskMilestone;

// Measured against server time, so the device clock does not affect the result.
System::TimeSpan WeeklyTaskModel::TimeLeftTillRegenerate() const { return Data().AvailableTo - Context()->ServerTime(); }

std::vector<IWeeklyTaskModel::Milestone> WeeklyTaskModel::GetWeeklyTaskMilestones() const {
    std::vector<Milestone> milestones;
    for (const auto& row : *Context()->RequireDefinitions().Get<WeeklyTaskMilestone>()) {
        if (row->WeeklyTaskId() == Data().DefinitionId) milestones.push_back(row);
    }
    // The sort has to be stable: ClaimableMilestones takes list position as claim order, and rows
    // of equal progress that swapped places between calls could be skipped or offered twice.
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const Milestone& a, const Milestone& b) { return a->Progress < b->Progress; });
    return milestones;
}

// Walks the sorted list and collects the reached milestones behind the last claimed one. With
// milestones at 10, 20 and 30, progress 25 and the one at 10 claimed, 10 flips the switch, 20 is
// collected and 30 is out of reach.
std::vector<IWeeklyTaskModel::Milestone> WeeklyTaskModel::ClaimableMilestones() const {
    const std::int32_t progress = Data().Progress;
    const auto& lastClaimed = Data().LastClaimedMilestoneDefinitionId;
    // With nothing claimed yet, collecting starts at the first milestone. A stored id that matches
    // no reached milestone leaves the result empty.
    bool passedLastClaimed = !lastClaimed;
    std::vector<Milestone> claimable;
    for (const Milestone& milestone : GetWeeklyTaskMilestones()) {
        if (milestone->Progress > progress) continue;
        if (passedLastClaimed) {
            claimable.push_back(milestone);
        } else if (milestone->Id() == lastClaimed) {
            passedLastClaimed = true;
        }
    }
    return claimable;
}

std::int32_t WeeklyTaskModel::GetTotalClaimableRewards() const {
    return static_cast<std::int32_t>(ClaimableMilestones().size());
}

IWeeklyTaskModel::Milestone WeeklyTaskModel::NextClaimableMilestone() const {
    const auto claimable = ClaimableMilestones();
    return claimable.empty() ? nullptr : claimable.front();
}

bool WeeklyTaskModel::IsFullyClaimed() const {
    const auto milestones = GetWeeklyTaskMilestones();
    // The empty check comes first because back() on an empty vector is undefined.
    return milestones.empty() || milestones.back()->Id() == Data().LastClaimedMilestoneDefinitionId;
}

void WeeklyTaskModel::SetRewardClaimed(const WeeklyTaskMilestone& milestone) {
    Data().LastClaimedMilestoneDefinitionId = milestone.Id();
}

void WeeklyTaskModel::ClaimNextMilestone() {
    const Milestone milestone = NextClaimableMilestone();
    if (milestone == nullptr) throw System::InvalidOperationException("No weekly task milestone is claimable.");
    auto& context = *Context();
    const auto reward = context.Require<Warehouse::IWarehouseModel>().ScaleItems(milestone->Reward(), false);
    GameModelExtensions::AddReward(context, reward, RewardOptions::None);
    // Recorded after the reward was added, so an exception while granting leaves the milestone
    // claimable. Moving this marker is what makes the next call pick the following milestone.
    SetRewardClaimed(*milestone);
    TriggerEvent(WeeklyTaskEvents::WeeklyTaskChangedEvent{});
}

void WeeklyTaskModel::IncrementProgress(const Identifiers::WeeklyTaskId& definitionId) {
    if (definitionId != Data().DefinitionId)
        throw System::Exception("'WeeklyTask:IncrementProgress' invalid WeeklyTask id!" +
                                (definitionId ? definitionId.ToString() : std::string()));
    Data().Progress += 1;
    TriggerEvent(WeeklyTaskEvents::WeeklyTaskProgressChangedEvent{});
}

void WeeklyTaskModel::Regenerate(const Identifiers::WeeklyTaskId& definitionId, std::int32_t progress,
                                 System::DateTime availableTo) {
    WeeklyTaskSessionData& data = Data();
    data.DefinitionId = definitionId;
    data.Progress = progress;
    data.AvailableTo = availableTo;
    // A leftover id that matches none of the new task's milestones would keep ClaimableMilestones
    // from ever collecting one.
    data.LastClaimedMilestoneDefinitionId = {};
    _weeklyTasksNew = true;
    _weeklyTaskRewardClaimBlock = false;
    TriggerEvent(WeeklyTaskEvents::WeeklyTaskChangedEvent{});
}

} // namespace Game::Model::WeeklyTask
