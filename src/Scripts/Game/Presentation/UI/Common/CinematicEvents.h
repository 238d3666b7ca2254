#pragma once
// A cinematic starts and ends; the cinematic stripes raise them.
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"

namespace Game::Presentation::UI::Common {

using CinematicEvents = Game::Presentation::Managers::CinematicEvents;

} // namespace Game::Presentation::UI::Common
