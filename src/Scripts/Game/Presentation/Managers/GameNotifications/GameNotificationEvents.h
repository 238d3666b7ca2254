#pragma once
// What the badge manager announces: the codes whose state changed (badge views redraw on every
// one), and that the badge preference record changed.
#include <vector>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"

namespace Game::Presentation::Managers {

struct GameNotificationEvents {
    GameNotificationEvents() = delete;

    struct GameNotificationChangedEvent {
        QUARROWE_OBJECT_EVENT(
            GameNotificationChangedEvent,
            "Game.Presentation.Managers.GameNotifications.GameNotificationEvents+GameNotificationChangedEvent");
        std::vector<GameNotificationTypeEnum> NotificationTypesChanged;
    };
    struct GameNotificationPrefsDataChangedEvent {
        QUARROWE_OBJECT_EVENT(GameNotificationPrefsDataChangedEvent,
                              "Game.Presentation.Managers.GameNotifications.GameNotificationEvents+"
                              "GameNotificationPrefsDataChangedEvent");
    };
};

} // namespace Game::Presentation::Managers
