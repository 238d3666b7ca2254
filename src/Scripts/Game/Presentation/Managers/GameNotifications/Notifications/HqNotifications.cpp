/*
 * Feeds two yes-or-no badges, each from a single model query: one asks client storage whether the
 * headquarters building was seen, the other asks the era goal model whether a goal can be claimed.
 * Init binds the checks to their codes, and the two handlers queue the code that their event can
 * affect. Unlike the unseen check, the claim check also triggers a change event on the context's
 * bus after its refresh.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/HqNotifications.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::MakeHandler;

void HqNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(GameNotificationTypeEnum::HQ_UNSEEN, [this] { UnseenCheck(); });
    RegisterCheck(GameNotificationTypeEnum::HQ_ACHIEVEMENTS_CLAIM, [this] { AchievementsClaimCheck(); });
    Subscribe<&HqNotifications::OnGameNotificationPrefsDataChanged>(this);
    Subscribe<&HqNotifications::OnEraGoalChanged>(this);
}

void HqNotifications::UnseenCheck() {
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    // Missing client storage counts as seen, so the badge stays off when the answer is unknown.
    const bool condition =
        seen != nullptr && !seen->IsTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Headquarters);
    Manager()->RefreshNotificationType(GameNotificationTypeEnum::HQ_UNSEEN, condition, 1);
}

void HqNotifications::AchievementsClaimCheck() {
    const auto* goals = Context()->GetModel<Game::Model::EraGoal::IEraGoalModel>();
    const bool condition = goals != nullptr && goals->IsAnyEraGoalReadyToClaim();
    // The count is a fixed 1 even when the condition is false, so it is the condition that tells
    // whether a goal is waiting; several claimable goals still give 1.
    Manager()->RefreshNotificationType(GameNotificationTypeEnum::HQ_ACHIEVEMENTS_CLAIM, condition, 1);
    // Triggered after the refresh, so the new condition has already been handed to the manager
    // when listeners are told about this code.
    Context()->EventAggregator()->Trigger(std::make_shared<GameNotificationEvents::GameNotificationChangedEvent>(
        std::vector<GameNotificationTypeEnum>{GameNotificationTypeEnum::HQ_ACHIEVEMENTS_CLAIM}));
}

void HqNotifications::OnGameNotificationPrefsDataChanged(
    const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::HQ_UNSEEN);
}

void HqNotifications::OnEraGoalChanged(const Game::Model::Era::EraGoalEvents::EraGoalChangedEvent&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::HQ_ACHIEVEMENTS_CLAIM);
}

} // namespace Game::Presentation::Managers
