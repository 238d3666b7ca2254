#pragma once
// The factory buildings' events of the trainyard visuals.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Trainyard::Buildings {

struct FactoryEvents {
    FactoryEvents() = delete;

    // A factory's upgrade time ran out (raised once per upgrade by its view).
    struct FactoryUpgradeTimeCompletedEvent {
        QUARROWE_VALUE_EVENT(
            FactoryUpgradeTimeCompletedEvent,
            "Game.Presentation.Trainyard.Factory.Events.FactoryEvents+FactoryUpgradeTimeCompletedEvent");
        Game::Model::Identifiers::FactoryId FactoryId;
    };

    // The player claimed a factory's finished upgrade.
    struct FactoryUpgradeClaimedEvent {
        QUARROWE_VALUE_EVENT(FactoryUpgradeClaimedEvent,
                             "Game.Presentation.Trainyard.Factory.Events.FactoryEvents+FactoryUpgradeClaimedEvent");
        Game::Model::Identifiers::FactoryId FactoryId;
    };
};

} // namespace Game::Presentation::Trainyard::Buildings
