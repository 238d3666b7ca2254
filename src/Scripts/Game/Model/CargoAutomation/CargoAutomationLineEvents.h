#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::CargoAutomation {

// The holder of the line events is itself an event type without fields, unrelated to the two.
struct CargoAutomationLineEvents {
    QUARROWE_VALUE_EVENT(CargoAutomationLineEvents, "Game.Model.CargoAutomationLine.CargoAutomationLineEvents");

    // A line was unlocked, got a slot or new locomotives, or its milestone was recalculated.
    struct CargoAutomationLineChangedEvent {
        QUARROWE_VALUE_EVENT(
            CargoAutomationLineChangedEvent,
            "Game.Model.CargoAutomationLine.CargoAutomationLineEvents+CargoAutomationLineChangedEvent");
        Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
        // Set only when a slot was bought.
        Identifiers::CargoAutomationLineSlotId CargoAutomationLineSlotDefinitionId;
    };
    // A line's current or uncollected income changed, or its cycle moved.
    struct CargoAutomationLineIncomeChangedEvent {
        QUARROWE_VALUE_EVENT(
            CargoAutomationLineIncomeChangedEvent,
            "Game.Model.CargoAutomationLine.CargoAutomationLineEvents+CargoAutomationLineIncomeChangedEvent");
        Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
    };
};

} // namespace Game::Model::CargoAutomation
