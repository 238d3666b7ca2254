#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/WagonDefinitions.h"

namespace Game::Model::WagonDepot {

struct WagonDepotEvents {
    WagonDepotEvents() = delete;

    // Queued after every addition to or removal from the stock.
    struct WagonDepotChangedEvent {
        QUARROWE_VALUE_EVENT(WagonDepotChangedEvent, "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotChangedEvent");
    };
    // Queued after the basic-wagon levels rose.
    struct BasicWagonLevelUpChangedEvent {
        QUARROWE_VALUE_EVENT(BasicWagonLevelUpChangedEvent,
                             "Game.Model.WagonDepot.WagonDepotEvents+BasicWagonLevelUpChangedEvent");
    };
    // The depot reached its next level.
    struct WagonDepotUpgradedEvent {
        QUARROWE_VALUE_EVENT(WagonDepotUpgradedEvent, "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotUpgradedEvent");
        std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> Level;
    };
    // The upgrade timer ran out or was sped up; Level is left empty.
    struct WagonDepotUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(WagonDepotUpgradeEndEvent,
                             "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotUpgradeEndEvent");
        std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> Level;
    };
};

} // namespace Game::Model::WagonDepot
