/*
 * Keeps the reward badges of the era pass and the event passes current. Model events do not touch
 * the badges directly: their handlers queue the matching code, and the manager later runs the
 * check, which reads the models afresh and reports the number of unclaimed rewards.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/EraPassNotifications.h"

#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

using Code = GameNotificationTypeEnum;

void EraPassNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    // Comes first because RegisterCheck needs the manager passed in here and throws without one.
    NotificationsBase::Init(context, manager);
    // The checks are registered ahead of the subscriptions, since the manager ignores refresh
    // requests for a code that has no check.
    RegisterCheck(Code::ERA_PASS_REWARD, [this] { EraPassRewardCheck(); });
    RegisterCheck(Code::EVENT_PASS_REWARD, [this] { EventPassRewardCheck(); });
    Subscribe<&EraPassNotifications::OnEraPassChangedEvent>(this);
    Subscribe<&EraPassNotifications::OnEraPassHasUnClaimed>(this);
    Subscribe<&EraPassNotifications::OnEventChangedEvent>(this);
    Subscribe<&EraPassNotifications::OnEventPassChanged>(this);
}

// A missing model counts as zero rewards, which turns the badge off. The badge is reported without
// ids, so it can only be asked for as a whole.
void EraPassNotifications::EraPassRewardCheck() {
    const auto* pass = Context()->GetModel<Game::Model::EraPass::IEraPassModel>();
    const std::int32_t unclaimed = pass != nullptr ? pass->GetNumberOfUnclaimedRewards() : 0;
    Manager()->RefreshNotificationType(Code::ERA_PASS_REWARD, unclaimed > 0, unclaimed);
}

// Collects the runs that have something to claim and adds up their rewards. With 2, 0 and 3
// unclaimed, two ids are reported and the count is 5. If either model is missing, the list stays
// empty and the badge goes off.
void EraPassNotifications::EventPassRewardCheck() {
    std::vector<std::string> ids;
    std::int32_t total = 0;
    const auto* events = Context()->GetModel<Game::Model::Event::IEventModel>();
    const auto* passes = Context()->GetModel<Game::Model::EventPass::IEventPassModel>();
    if (events != nullptr && passes != nullptr) {
        for (const auto& event : events->GetActiveOrInExpirationEvents()) {
            const std::int32_t unclaimed = passes->GetNumberOfUnclaimedRewards(event.EventRunDefinitionId);
            if (unclaimed < 1) continue;
            ids.push_back(event.EventRunDefinitionId.Id());
            total += unclaimed;
        }
    }
    // Worked out before the ids are moved into the call below.
    const bool condition = !ids.empty();
    Manager()->RefreshNotificationType(Code::EVENT_PASS_REWARD, condition, std::move(ids), total);
}

// Only queues the code, so a burst of events leads to one check.
void EraPassNotifications::RefreshEraPassNotification() { Manager()->AddTypeToRefreshList(Code::ERA_PASS_REWARD); }
void EraPassNotifications::RefreshEventPassNotification() {
    Manager()->AddTypeToRefreshList(Code::EVENT_PASS_REWARD);
}

// The event's content is not used; the check asks the model for the current number.
void EraPassNotifications::OnEraPassChangedEvent(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent&) {
    RefreshEraPassNotification();
}
void EraPassNotifications::OnEraPassHasUnClaimed(
    const Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards&) {
    RefreshEraPassNotification();
}
void EraPassNotifications::OnEventChangedEvent(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    RefreshEventPassNotification();
}
void EraPassNotifications::OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent&) {
    RefreshEventPassNotification();
}

} // namespace Game::Presentation::Managers
