#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::SupplyDepot {

struct SupplyDepotEvents {
    SupplyDepotEvents() = delete;

    // Unlocked, an upgrade started, or a level reached: the building shows its level's look.
    struct SupplyDepotChangedEvent {
        QUARROWE_VALUE_EVENT(SupplyDepotChangedEvent,
                             "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotChangedEvent");
    };
    // The upgrade timer ran out or was sped up; the level is still to be claimed.
    struct SupplyDepotUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(SupplyDepotUpgradeEndEvent,
                             "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotUpgradeEndEvent");
    };
    // The depot reached its next level.
    struct SupplyDepotUpgradedEvent {
        QUARROWE_VALUE_EVENT(SupplyDepotUpgradedEvent,
                             "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotUpgradedEvent");
    };
};

} // namespace Game::Model::SupplyDepot
