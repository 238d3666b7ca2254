#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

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
};

} // namespace Game::Model::Trainyard::Station::MainTrains
