#pragma once
#include <memory>
#include <optional>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"

namespace Game::Model::PassengerStation {

struct PassengerStationEvents {
    PassengerStationEvents() = delete;

    // The station reached its next level; the trainyard unlocks platform rails on it.
    struct PassengerStationUpgradedEvent {
        QUARROWE_VALUE_EVENT(PassengerStationUpgradedEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradedEvent");
        // The new level's number.
        int Level = 0;
        // Its row.
        std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> LevelDefinition;
    };
    // The upgrade timer ran out or was sped up; the level is still to be claimed and always left empty.
    struct PassengerStationUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(PassengerStationUpgradeEndEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradeEndEvent");
        std::optional<int> Level;
    };
    // The station gained passengers, or a dispatch took some.
    struct PassengerChangedEvent {
        QUARROWE_VALUE_EVENT(PassengerChangedEvent,
                             "Game.Model.PassengerStation.PassengerStationEvents+PassengerChangedEvent");
    };
};

} // namespace Game::Model::PassengerStation
