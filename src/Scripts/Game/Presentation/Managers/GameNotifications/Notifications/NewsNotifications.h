#pragma once
// The news badge: the unread messages, one id per message, counted.
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class NewsNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void UnreadNewsCheck();

private:
    void OnMessagesReadStatusChanges(const Game::Model::Message::MessagesEvents::MessagesReadStatusChangesEvent& evt);
};

} // namespace Game::Presentation::Managers
