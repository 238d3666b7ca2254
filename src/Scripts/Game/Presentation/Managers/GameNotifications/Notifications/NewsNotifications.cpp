/*
 * Keeps the news badge in step with the message model. A change of read status queues the code,
 * and the check then collects the ids of all unread messages afresh, so no running count has to be
 * kept in step.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NewsNotifications.h"

#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

void NewsNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(GameNotificationTypeEnum::MESSAGES_UNSEEN, [this] { UnreadNewsCheck(); });
    Subscribe<&NewsNotifications::OnMessagesReadStatusChanges>(this);
}

void NewsNotifications::UnreadNewsCheck() {
    std::vector<std::string> ids;
    // With no message model, or with no unread message, the empty list is still reported, which
    // turns the badge off.
    if (const auto* messages = Context()->GetModel<Game::Model::Message::IMessageModel>()) {
        for (const auto& message : messages->GetUnreadMessages()) ids.push_back(message.DefinitionId.Id());
    }
    ReportIds(GameNotificationTypeEnum::MESSAGES_UNSEEN, std::move(ids));
}

void NewsNotifications::OnMessagesReadStatusChanges(
    const Game::Model::Message::MessagesEvents::MessagesReadStatusChangesEvent&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::MESSAGES_UNSEEN);
}

} // namespace Game::Presentation::Managers
