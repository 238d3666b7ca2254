#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"

namespace Game::Model::CargoCrane {

struct CargoCraneModelEvent {
    CargoCraneModelEvent() = delete;

    // The upgrade time ran out or was sped up; the level is always left empty.
    struct CargoCraneUpgradeEndEvent {
        QUARROWE_VALUE_EVENT(CargoCraneUpgradeEndEvent,
                             "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradeEndEvent");
        std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition> Level;
    };
    // A claimed upgrade was applied; the trainyard's rails follow the new level.
    struct CargoCraneUpgradedEvent {
        QUARROWE_VALUE_EVENT(CargoCraneUpgradedEvent,
                             "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradedEvent");
        // The new current row.
        std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition> Level;
    };
};

} // namespace Game::Model::CargoCrane
