#pragma once
#include <optional>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::PassengerStation {

struct PassengerStationEvents {
    PassengerStationEvents() = delete;

    // The upgrade time ran out or was sped up; the level is always left empty.
    struct PassengerStationUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(PassengerStationUpgradeEndEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradeEndEvent");
        std::optional<int> Level;
    };
    // The station gained passengers, or a passenger dispatch took some.
    struct PassengerChangedEvent {
        QUARROWE_VALUE_EVENT(PassengerChangedEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerChangedEvent");
    };
    // The station reached its next level; the trainyard unlocks platform rails on it.
    struct PassengerStationUpgradedEvent {
        QUARROWE_VALUE_EVENT(PassengerStationUpgradedEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradedEvent");
        // The new level's number.
        int Level = 0;
    };
};

} // namespace Game::Model::PassengerStation
