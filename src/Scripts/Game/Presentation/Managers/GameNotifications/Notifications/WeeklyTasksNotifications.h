#pragma once
// The task badges: rewards to claim (the daily reward counts one, plus every weekly reward), and
// new daily tasks.
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class WeeklyTasksNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void ClaimTasksCheck();
    void NewTasksCheck();

private:
    void OnDailyTaskChanged(const Game::Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent& evt);
    void OnWeeklyTaskChanged(const Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
