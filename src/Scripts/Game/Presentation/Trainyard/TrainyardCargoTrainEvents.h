#pragma once
// The cargo trains' trainyard events. The model raises the first two too (an automation line or a
// mega job took a locomotive, or gave one back), so this header needs nothing else of the
// presentation. Train and rail point pointers are valid while the event is handled.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"

namespace Game::Model::Trainyard {
class RailPoint;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

struct TrainyardCargoTrainEvents {
    TrainyardCargoTrainEvents() = delete;

    // The locomotive left the trainyard's reach (its depot rail or its despawn road).
    struct LocomotiveUsedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveUsedEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveUsedEvent");
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // The locomotive is free again and parks in its depot.
    struct LocomotiveMadeAvailableEvent {
        QUARROWE_VALUE_EVENT(LocomotiveMadeAvailableEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveMadeAvailableEvent");
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // The station has placed the trains that had arrived before it started.
    struct TrainyardInitializedEvent {
        QUARROWE_VALUE_EVENT(TrainyardInitializedEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainyardInitializedEvent");
    };
    // The route's arrival time has passed on the server clock.
    struct TrainArrivedAtStationEvent {
        QUARROWE_VALUE_EVENT(TrainArrivedAtStationEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainArrivedAtStationEvent");
        Game::Model::TrainRoute::TrainRouteData RouteData;
    };
    // A train built for dispatch leaves its held rail.
    struct TrainBuiltEvent {
        QUARROWE_VALUE_EVENT(TrainBuiltEvent, "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainBuiltEvent");
        TrainyardTrain* Train = nullptr;
    };
    // A queued train entered the trainyard at a start point.
    struct TrainSpawnedAtStationEvent {
        QUARROWE_VALUE_EVENT(TrainSpawnedAtStationEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainSpawnedAtStationEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // A train with a locomotive was removed at the end of its path; its object goes at the end of
    // the frame.
    struct TrainDespawnedFromStationEvent {
        QUARROWE_VALUE_EVENT(TrainDespawnedFromStationEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainDespawnedFromStationEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
    // A detached locomotive was removed at its despawn point: it parks in its depot.
    struct LocomotiveDespawnedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveDespawnedEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveDespawnedEvent");
        Game::Model::Locomotive::LocomotiveData LocomotiveData;
    };
    struct TrainArrivedAtUnloadPointEvent {
        QUARROWE_VALUE_EVENT(TrainArrivedAtUnloadPointEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainArrivedAtUnloadPointEvent");
        TrainyardTrain* Train = nullptr;
        Game::Model::Trainyard::RailPoint* UnloadPoint = nullptr;
    };
    // The train's locomotive and wagons went their separate ways.
    struct TrainDisassembledEvent {
        QUARROWE_VALUE_EVENT(TrainDisassembledEvent,
                             "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainDisassembledEvent");
        TrainyardTrain* Train = nullptr;
    };
    struct LocomotiveArrivedAtDespawnPointEvent {
        QUARROWE_VALUE_EVENT(
            LocomotiveArrivedAtDespawnPointEvent,
            "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveArrivedAtDespawnPointEvent");
        Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    };
};

} // namespace Game::Presentation::Trainyard
