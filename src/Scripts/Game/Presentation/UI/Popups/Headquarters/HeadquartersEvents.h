#pragma once
// What the headquarters popup tells its scene: which camera preset (and markers) to show.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::UI::Popups {

enum class HeadquartersCameraViewType : int { Main = 0, Company = 1 };

struct HeadquartersSetCameraViewEvent {
    QUARROWE_VALUE_EVENT(HeadquartersSetCameraViewEvent,
                         "Game.Presentation.World.Screens.HeadquartersSetCameraViewEvent");
    HeadquartersCameraViewType ViewType = HeadquartersCameraViewType::Main;
    bool IsInstantBlend = false;
};

} // namespace Game::Presentation::UI::Popups
