#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::PassengerAutomation {

struct PassengerAutomationDepotEvents {
    PassengerAutomationDepotEvents() = delete;

    // A line was unlocked, got a slot or new trains, or its milestone was recalculated.
    struct PassengerAutomationLineChangedEvent {
        QUARROWE_VALUE_EVENT(
            PassengerAutomationLineChangedEvent,
            "Game.Model.PassengerAutomation.PassengerAutomationDepotEvents+PassengerAutomationLineChangedEvent");
        Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
        // Set only when a slot was bought.
        Identifiers::PassengerAutomationLineSlotId PassengerAutomationLineSlotDefinitionId;
    };
    // The depot's current or uncollected income changed, or its cycle moved.
    struct PassengerAutomationLineIncomeChangedEvent {
        QUARROWE_VALUE_EVENT(
            PassengerAutomationLineIncomeChangedEvent,
            "Game.Model.PassengerAutomation.PassengerAutomationDepotEvents+PassengerAutomationLineIncomeChangedEvent");
    };
};

} // namespace Game::Model::PassengerAutomation
