/*
 * Shows the invite reward badge with a count of 1 or 0, computed from the invite model and queued
 * again when the reward changes.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/SocialInviteNotifications.h"

#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

void SocialInviteNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(GameNotificationTypeEnum::SOCIAL_INVITE_REWARD, [this] { SocialInviteRewardCheck(); });
    Subscribe<&SocialInviteNotifications::OnSocialInviteGenerated>(this);
}

// Being available to claim is not enough: a generated reward item must exist too. The count
// follows the condition, so a missing model, an unavailable claim or an absent item all give false
// and 0.
void SocialInviteNotifications::SocialInviteRewardCheck() {
    const auto* invite = Context()->GetModel<Game::Model::SocialInvite::ISocialInviteModel>();
    const bool condition =
        invite != nullptr && invite->IsAvailableToClaim() && invite->GetGeneratedRewardItem().has_value();
    Manager()->RefreshNotificationType(GameNotificationTypeEnum::SOCIAL_INVITE_REWARD, condition, condition ? 1 : 0);
}

void SocialInviteNotifications::OnSocialInviteGenerated(
    const Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::SOCIAL_INVITE_REWARD);
}

} // namespace Game::Presentation::Managers
