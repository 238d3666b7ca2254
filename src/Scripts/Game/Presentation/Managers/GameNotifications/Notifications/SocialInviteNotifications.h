#pragma once
// The social-invite badge: the reward of a generated link can be claimed now.
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class SocialInviteNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void SocialInviteRewardCheck();

private:
    void OnSocialInviteGenerated(const Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
