#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"

namespace Game::Model::LocomotiveDepot {

struct LocomotiveDepotEvents {
    LocomotiveDepotEvents() = delete;

    // The upgrade time ran out or was sped up; Level is left empty.
    struct LocomotiveDepotUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(LocomotiveDepotUpgradeEndEvent,
                             "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotUpgradeEndEvent");
        std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> Level;
    };
    // A claimed upgrade was applied; Level is the new row.
    struct LocomotiveDepotUpgradedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveDepotUpgradedEvent,
                             "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotUpgradedEvent");
        std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> Level;
    };
    // Declared for listeners; the depot model does not raise it.
    struct LocomotiveDepotChangedEvent {
        QUARROWE_VALUE_EVENT(LocomotiveDepotChangedEvent,
                             "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotChangedEvent");
    };
};

} // namespace Game::Model::LocomotiveDepot
