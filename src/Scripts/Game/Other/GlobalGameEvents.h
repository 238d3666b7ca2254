#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Other {

struct GlobalGameEvents {
    GlobalGameEvents() = delete;

    // The game is back from the background; listeners catch up the time spent away.
    struct GameGainedFocusEvent {
        QUARROWE_VALUE_EVENT(GameGainedFocusEvent, "Game.Other.GlobalGameEvents+GameGainedFocusEvent");
        float SecondsAfterLostFocus{};
    };
};

} // namespace Game::Other
