#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::CargoCrane {

struct CargoCraneModelEvent {
    CargoCraneModelEvent() = delete;

    // A claimed upgrade was applied; the trainyard's rails follow the new level.
    struct CargoCraneUpgradedEvent {
        QUARROWE_VALUE_EVENT(CargoCraneUpgradedEvent,
                             "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradedEvent");
        // The new level's number.
        int Level = 0;
    };
};

} // namespace Game::Model::CargoCrane
