#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::PassengerStation {

struct PassengerStationEvents {
    PassengerStationEvents() = delete;

    // The station reached its next level; the trainyard unlocks platform rails on it.
    struct PassengerStationUpgradedEvent {
        QUARROWE_VALUE_EVENT(PassengerStationUpgradedEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradedEvent");
        // The new level's number.
        int Level = 0;
    };
};

} // namespace Game::Model::PassengerStation
