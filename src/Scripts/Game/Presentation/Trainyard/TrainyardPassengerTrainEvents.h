#pragma once
// The passenger trains' trainyard events. Train and rail point pointers are valid while the event
// is handled.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"

namespace Game::Model::Trainyard {
class RailPoint;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

struct TrainyardPassengerTrainEvents {
    TrainyardPassengerTrainEvents() = delete;

    // The route's arrival time has passed on the server clock.
    struct TrainArrivedAtStationEvent {
        QUARROWE_VALUE_EVENT(TrainArrivedAtStationEvent,
                             "Game.Presentation.Trainyard.TrainyardPassengerTrainEvents+TrainArrivedAtStationEvent");
        Game::Model::TrainRoute::TrainRouteData RouteData;
    };
    struct TrainArrivedAtUnloadPointEvent {
        QUARROWE_VALUE_EVENT(
            TrainArrivedAtUnloadPointEvent,
            "Game.Presentation.Trainyard.TrainyardPassengerTrainEvents+TrainArrivedAtUnloadPointEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Trainyard::RailPoint* UnloadPoint = nullptr;
    };
};

} // namespace Game::Presentation::Trainyard
