#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"

namespace Game::Model::TrainRoute {

struct TrainRouteEvents {
    TrainRouteEvents() = delete;

    // The backend scheduled a route (WasSpedUp false) or a trip was sped up (true).
    struct TrainRouteChangedEvent {
        QUARROWE_VALUE_EVENT(TrainRouteChangedEvent, "Game.Model.Job.TrainRouteEvents+TrainRouteChangedEvent");
        TrainRoute::TrainRouteData TrainRouteData;
        bool WasSpedUp = false;
    };
};

} // namespace Game::Model::TrainRoute
