#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::TrainAI {
class ITrainyardTrain;
}

namespace Game::Model::Trainyard::Station::MainTrains {

struct TrainyardMainRailEvents {
    TrainyardMainRailEvents() = delete;

    // A rail point with a rail id was occupied by a convoy (true) or left by one (false).
    struct StationRailOccupiedEvent {
        QUARROWE_VALUE_EVENT(
            StationRailOccupiedEvent,
            "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+StationRailOccupiedEvent");
        bool IsOccupied = false;
        Identifiers::RailId RailId;
    };
    // The fuel train stopped at its unload point. The train is valid while the event is
    // delivered; raise it at once (Trigger), not queued.
    struct FuelTrainArrivedAtStationEvent {
        QUARROWE_VALUE_EVENT(
            FuelTrainArrivedAtStationEvent,
            "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+FuelTrainArrivedAtStationEvent");
        ::Game::Presentation::TrainAI::ITrainyardTrain* Train = nullptr;
    };
};

} // namespace Game::Model::Trainyard::Station::MainTrains
