#pragma once
#include "System/Enum.h"

namespace Game::Presentation::Managers {

// The game's main screens; there is no value 3.
enum class ScreenEnum : int { Station = 0, Map = 1, Depot = 2, DebugDepot = 4, HQ = 5, Region = 6 };
SYSTEM_ENUM(ScreenEnum, Station, Map, Depot, DebugDepot, HQ, Region)

} // namespace Game::Presentation::Managers
