#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::PassengerAutomation {

// The holder of the depot's line events is itself an event type without fields, unrelated to the two.
struct PassengerAutomationDepotEvents {
    QUARROWE_VALUE_EVENT(PassengerAutomationDepotEvents,
                         "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents");

    // A line was unlocked, got a slot or new trains, or its milestone was recalculated.
    struct PassengerAutomationLineChangedEvent {
        QUARROWE_VALUE_EVENT(
            PassengerAutomationLineChangedEvent,
            "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents+PassengerAutomationLineChangedEvent");
        Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
        // Set only when a slot was bought.
        Identifiers::PassengerAutomationLineSlotId PassengerAutomationLineSlotDefinitionId;
    };
    // The depot's current or uncollected income changed, or its cycle moved.
    struct PassengerAutomationLineIncomeChangedEvent {
        QUARROWE_VALUE_EVENT(PassengerAutomationLineIncomeChangedEvent,
                             "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents+"
                             "PassengerAutomationLineIncomeChangedEvent");
    };
};

} // namespace Game::Model::PassengerAutomation
