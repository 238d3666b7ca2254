#pragma once
// The headquarters' badges: not yet looked at, and an era goal ready to be claimed. Every run of
// the achievements check announces its code itself, so badge views redraw even without a change.
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class HqNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void UnseenCheck();
    void AchievementsClaimCheck();

private:
    void OnGameNotificationPrefsDataChanged(
        const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>& evt);
    void OnEraGoalChanged(const Game::Model::Era::EraGoalEvents::EraGoalChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
