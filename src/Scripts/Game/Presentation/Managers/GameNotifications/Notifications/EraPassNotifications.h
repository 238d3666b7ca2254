#pragma once
// The pass badges: the era pass's rewards waiting to be claimed (counted), and the event passes'
// rewards waiting over the runs that are active or expiring (one id per run, all counted).
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class EraPassNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void EraPassRewardCheck();
    void EventPassRewardCheck();

private:
    void RefreshEraPassNotification();
    void RefreshEventPassNotification();
    void OnEraPassChangedEvent(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent& evt);
    void OnEraPassHasUnClaimed(const Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards& evt);
    void OnEventChangedEvent(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
