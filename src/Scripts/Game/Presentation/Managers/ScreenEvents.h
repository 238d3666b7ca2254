#pragma once
// The screen manager's events.
#include <cstdint>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"

namespace Game::Behaviour {

// Triggered at once each time the screen manager switches every container.
struct OnScreenChangedEvent {
    QUARROWE_VALUE_EVENT(OnScreenChangedEvent, "Game.Behaviour.OnScreenChangedEvent");
    Game::Presentation::Managers::ScreenEnum FromScreen{};
    Game::Presentation::Managers::ScreenEnum ToScreen{};
    std::int32_t RegionId = 0;
};

// Queued when a screen's Show has finished loading it.
struct OnScreenChangedAndLoadedEvent {
    QUARROWE_VALUE_EVENT(OnScreenChangedAndLoadedEvent, "Game.Behaviour.OnScreenChangedAndLoadedEvent");
};

} // namespace Game::Behaviour
