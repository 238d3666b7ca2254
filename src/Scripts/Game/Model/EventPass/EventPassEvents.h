#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EventPass {

struct EventPassEvents {
    EventPassEvents() = delete;

    // After a claim, an activation and a progress.
    struct EventPassChangedEvent {
        QUARROWE_VALUE_EVENT(EventPassChangedEvent, "Game.Model.EventPass.EventPassEvents+EventPassChangedEvent");
        Identifiers::EventPassId EventPassId;
    };
    // The premium row was unlocked.
    struct EventPassBoughtEvent {
        QUARROWE_VALUE_EVENT(EventPassBoughtEvent, "Game.Model.EventPass.EventPassEvents+EventPassBoughtEvent");
        Identifiers::EventPassId EventPassId;
    };
    // The booster was bought.
    struct EventPassUpgradeBoughtEvent {
        QUARROWE_VALUE_EVENT(EventPassUpgradeBoughtEvent,
                             "Game.Model.EventPass.EventPassEvents+EventPassUpgradeBoughtEvent");
        Identifiers::EventPassId EventPassId;
    };
};

} // namespace Game::Model::EventPass
