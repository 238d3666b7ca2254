#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Message {

struct MessagesEvents {
    MessagesEvents() = delete;

    // A message was read; the board and the HUD badge refresh their unread state. Its full name
    // keeps the news area's namespace.
    struct MessagesReadStatusChangesEvent {
        QUARROWE_VALUE_EVENT(MessagesReadStatusChangesEvent,
                             "Game.Model.News.MessagesEvents+MessagesReadStatusChangesEvent");
    };
};

} // namespace Game::Model::Message
