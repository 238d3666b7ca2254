#pragma once
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Definitions {
class FuelStationLevelDefinition;
}

namespace Game::Model::FuelStation {

struct FuelStationEvents {
    FuelStationEvents() = delete;

    // A refuel tick ran.
    struct FuelStationRefuelEvent {
        QUARROWE_VALUE_EVENT(FuelStationRefuelEvent, "Game.Model.Fuel.FuelStationEvents+FuelStationRefuelEvent");
    };
    // The upgrade time ran out or was sped up; LevelDefinition is left empty.
    struct FuelStationUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(FuelStationUpgradeEndEvent,
                             "Game.Model.Fuel.FuelStationEvents+FuelStationUpgradeEndEvent");
        std::shared_ptr<const ::Definitions::FuelStationLevelDefinition> LevelDefinition;
    };
    // A claimed upgrade was applied; LevelDefinition is the new row.
    struct FuelStationUpgradedEvent {
        QUARROWE_VALUE_EVENT(FuelStationUpgradedEvent, "Game.Model.Fuel.FuelStationEvents+FuelStationUpgradedEvent");
        std::shared_ptr<const ::Definitions::FuelStationLevelDefinition> LevelDefinition;
    };
    // The station's fuel or its capacity changed.
    struct FuelCapacityChangedEvent {
        QUARROWE_VALUE_EVENT(FuelCapacityChangedEvent, "Game.Model.Fuel.FuelStationEvents+FuelCapacityChangedEvent");
        std::int32_t CurrentCapacity = 0;
    };
};

} // namespace Game::Model::FuelStation
