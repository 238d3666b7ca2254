/*
 * Gathers small event structs under one name, each declared as a value event with its own string
 * name. The slot events carry no data, while the set-up events carry just the id of their line, so
 * a listener has to get further details elsewhere.
 */
#pragma once
// Events of the automation popups: trains put into and taken out of slots, and the set-up of a
// passenger or cargo line confirmed, failed or warned about.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {

struct AutomationEvents {
    // The struct serves as a scope for the nested types; no object of it can be constructed.
    AutomationEvents() = delete;

    struct AutomationTrainAddedToSlotEvent {
        // The string repeats the outer and nested names by hand, joined by a plus sign, so
        // renaming the struct does not change it.
        QUARROWE_VALUE_EVENT(AutomationTrainAddedToSlotEvent,
                             "Game.Presentation.Events.AutomationEvents+AutomationTrainAddedToSlotEvent");
    };
    // Tells that a removal happened, without naming the slot or the train.
    struct AutomationTrainRemovedFromSlotEvent {
        QUARROWE_VALUE_EVENT(AutomationTrainRemovedFromSlotEvent,
                             "Game.Presentation.Events.AutomationEvents+AutomationTrainRemovedFromSlotEvent");
    };
    struct PassengerAutomationSetupConfirmedEvent {
        QUARROWE_VALUE_EVENT(PassengerAutomationSetupConfirmedEvent,
                             "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupConfirmedEvent");
        Game::Model::Identifiers::PassengerAutomationLineId LineId;
    };
    // Names the line but not how many trains are lacking.
    struct PassengerAutomationSetupFailedNotEnoughTrainsEvent {
        QUARROWE_VALUE_EVENT(
            PassengerAutomationSetupFailedNotEnoughTrainsEvent,
            "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupFailedNotEnoughTrainsEvent");
        Game::Model::Identifiers::PassengerAutomationLineId LineId;
    };
    struct PassengerAutomationSetupWarningEvent {
        QUARROWE_VALUE_EVENT(PassengerAutomationSetupWarningEvent,
                             "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupWarningEvent");
        Game::Model::Identifiers::PassengerAutomationLineId LineId;
    };
    struct CargoAutomationSetupConfirmedEvent {
        QUARROWE_VALUE_EVENT(CargoAutomationSetupConfirmedEvent,
                             "Game.Presentation.Events.AutomationEvents+CargoAutomationSetupConfirmedEvent");
        // Cargo lines use their own id type, separate from the passenger events above.
        Game::Model::Identifiers::CargoAutomationLineId LineId;
    };
};

} // namespace Game::Presentation
