#pragma once
// What the traffic graph tells the cars on it.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/World/Roads/IntPosition3.h"

namespace Game::Presentation::World {

struct CarEvents {
    CarEvents() = delete;

    // The curve between these points is gone; a car on it leaves the road. Raised at once.
    struct CityPathRemovedEvent {
        QUARROWE_VALUE_EVENT(CityPathRemovedEvent, "Game.Presentation.World.Roads.CarEvents+CityPathRemovedEvent");
        IntPosition3 StartPosition;
        IntPosition3 EndPosition;
    };
    // The city's roads are in the graph; the car spawner starts on it.
    struct CityPathsInitializedEvent {
        QUARROWE_VALUE_EVENT(CityPathsInitializedEvent,
                             "Game.Presentation.World.Roads.CarEvents+CityPathsInitializedEvent");
    };
};

} // namespace Game::Presentation::World
