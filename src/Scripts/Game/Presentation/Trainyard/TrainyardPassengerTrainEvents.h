#pragma once
// The passenger trains' trainyard events. Train and rail point pointers are valid while the event
// is handled.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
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
                             "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtStationEvent");
        Game::Model::TrainRoute::TrainRouteData RouteData;
    };
    // The player sent a passenger train from its held rail.
    struct TrainBuildEvent {
        QUARROWE_VALUE_EVENT(TrainBuildEvent,
                             "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainBuildEvent");
        TrainyardTrain* Train = nullptr;
    };
    // A queued train entered the trainyard at a start point.
    struct TrainSpawnedAtStationEvent {
        QUARROWE_VALUE_EVENT(TrainSpawnedAtStationEvent,
                             "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainSpawnedAtStationEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
    // The train was removed at the end of its path; its object goes at the end of the frame.
    struct TrainDespawnedFromStationEvent {
        QUARROWE_VALUE_EVENT(
            TrainDespawnedFromStationEvent,
            "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainDespawnedFromStationEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
    struct TrainArrivedAtUnloadPointEvent {
        QUARROWE_VALUE_EVENT(
            TrainArrivedAtUnloadPointEvent,
            "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtUnloadPointEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Trainyard::RailPoint* UnloadPoint = nullptr;
    };
    // The train was taken apart on its way out.
    struct TrainDisassembledEvent {
        QUARROWE_VALUE_EVENT(TrainDisassembledEvent,
                             "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainDisassembledEvent");
        TrainyardTrain* Train = nullptr;
    };
    // The train reached the despawn point at the end of its path.
    struct TrainArrivedAtDespawnPointEvent {
        QUARROWE_VALUE_EVENT(
            TrainArrivedAtDespawnPointEvent,
            "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtDespawnPointEvent");
        Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    };
};

} // namespace Game::Presentation::Trainyard
