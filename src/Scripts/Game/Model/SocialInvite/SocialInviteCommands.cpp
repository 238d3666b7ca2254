/*
 * Handles the backend's answer to a link request: it pays the waiting reward if the wait is over,
 * restarts the wait and announces the link in either case.
 */
#include "Scripts/Game/Model/SocialInvite/SocialInviteCommands.h"

#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "System/Exception.h"

namespace Game::Model::SocialInvite {

void SocialInviteShareLinkCommand::Execute(const std::shared_ptr<SocialInviteShareLink>& data) {
    if (!data) throw System::NullReferenceException();
    GameModelContext& context = *Context();
    SocialInviteModel* model = &context.Require<SocialInviteModel>();

    // Read once up front, because restarting the wait changes the answer and the event below must
    // report the state before it.
    const bool available = model->IsAvailableToClaim();
    if (available) {
        if (const auto reward = model->GetGeneratedRewardItem()) {
            GameModelExtensions::AddReward(context, GameModelExtensions::ScaleReward(context, *reward, false),
                                           RewardOptions::None);
        }
        // Follows the payment because it can clear the waiting reward. It also runs when no reward
        // is configured.
        model->SetLastLinkWithRewardsGeneratedAt(context.ServerTime());
    }
    context.EventAggregator()->Trigger(SocialInviteEvents::SocialInviteLinkGeneratedEvent{data->Link, available});
}

} // namespace Game::Model::SocialInvite
