/*
 * Feeds two task badges from the daily and weekly task models. Checks registered in Init do the
 * counting, and the change events of the two models queue the codes whose checks read them.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/WeeklyTasksNotifications.h"

#include "Scripts/Game/Model/DailyTask/IDailyTaskModel.h"
#include "Scripts/Game/Model/WeeklyTask/IWeeklyTaskModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

using Code = GameNotificationTypeEnum;

void WeeklyTasksNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::WEEKLY_TASKS_CLAIM, [this] { ClaimTasksCheck(); });
    RegisterCheck(Code::WEEKLY_TASKS_UNSEEN, [this] { NewTasksCheck(); });
    Subscribe<&WeeklyTasksNotifications::OnDailyTaskChanged>(this);
    Subscribe<&WeeklyTasksNotifications::OnWeeklyTaskChanged>(this);
}

// The daily reward adds at most 1, the weekly model its full number: a claimable daily reward and
// 3 weekly ones give 4. A missing model adds 0, so the other one still counts. The brackets around
// both conditionals are needed, since + binds tighter than ?:.
void WeeklyTasksNotifications::ClaimTasksCheck() {
    const auto* daily = Context()->GetModel<Game::Model::DailyTask::IDailyTaskModel>();
    const auto* weekly = Context()->GetModel<Game::Model::WeeklyTask::IWeeklyTaskModel>();
    const std::int32_t total = (daily != nullptr && daily->IsRewardClaimable() ? 1 : 0) +
                               (weekly != nullptr ? weekly->GetTotalClaimableRewards() : 0);
    Manager()->RefreshNotificationType(Code::WEEKLY_TASKS_CLAIM, total > 0, total);
}

// Reads the daily model alone, so new weekly tasks do not raise this badge.
void WeeklyTasksNotifications::NewTasksCheck() {
    const auto* daily = Context()->GetModel<Game::Model::DailyTask::IDailyTaskModel>();
    Manager()->RefreshNotificationType(Code::WEEKLY_TASKS_UNSEEN, daily != nullptr && daily->DailyTasksNew(), 1);
}

void WeeklyTasksNotifications::OnDailyTaskChanged(const Game::Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::WEEKLY_TASKS_UNSEEN);
    Manager()->AddTypeToRefreshList(Code::WEEKLY_TASKS_CLAIM);
}

// The unseen code is left out because its check does not use the weekly model.
void WeeklyTasksNotifications::OnWeeklyTaskChanged(
    const Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::WEEKLY_TASKS_CLAIM);
}

} // namespace Game::Presentation::Managers
