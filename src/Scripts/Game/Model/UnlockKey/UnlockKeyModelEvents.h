#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::UnlockKey {

struct UnlockKeyModelEvents {
    UnlockKeyModelEvents() = delete;

    // The owned keys changed, or one content type's check pass ended.
    struct UnlockKeyModelKedChangedEvent {
        QUARROWE_VALUE_EVENT(UnlockKeyModelKedChangedEvent,
                             "Game.Model.UnlockKey.UnlockKeyModelEvents+UnlockKeyModelKedChangedEvent");
    };
};

} // namespace Game::Model::UnlockKey
