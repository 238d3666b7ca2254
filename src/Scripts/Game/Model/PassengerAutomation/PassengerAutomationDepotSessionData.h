#pragma once
// The "passenger_automation_depot" block: the unlocked passenger lines, kept sorted by their rows'
// Sort, and the depot's one shared cycle and income pot. The cycle runs while LastRecalculatedAt
// differs from NextCollectAvailableAt; when the two are equal the depot stands still until a
// collect.
#include <cstdint>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/DateTime.h"

namespace Game::Model::PassengerAutomation {

struct PassengerAutomationDepotSessionData {
    struct PassengerAutomationTrainData {
        Identifiers::PassengerTrainReferenceId Reference;
        // The train's stored passenger capacity stat when it was assigned.
        std::int32_t Capacity = 0;
        System::DateTime AssignedFrom;
    };

    struct PassengerAutomationLineSlotData {
        Identifiers::PassengerAutomationLineSlotId Definition;
        // Empty while no train stands in the slot.
        std::optional<PassengerAutomationTrainData> Train;
    };

    struct PassengerAutomationLineData {
        Identifiers::PassengerAutomationLineId DefinitionId;
        Identifiers::PassengerAutomationLineMilestoneId CurrentMilestoneDefinitionId;
        std::vector<PassengerAutomationLineSlotData> Slots;
        // Whether the line earns now: it has a milestone and the station's passengers cover it.
        bool Active = false;
        System::DateTime UnlockedAt;
    };

    std::vector<PassengerAutomationLineData> Lines;
    // Accrued in the running cycle by all lines together.
    ValueObjects::MaterialItems CurrentIncome;
    // Of the last finished cycle, not yet collected.
    ValueObjects::MaterialItems UncollectedIncome;
    // Passengers per hour the active lines take from the station.
    std::int32_t UsedPassengersAmount = 0;
    System::DateTime CreatedAt;
    System::DateTime LastRecalculatedAt;
    System::DateTime NextCollectAvailableAt;

    bool IsRunning() const { return LastRecalculatedAt != NextCollectAvailableAt; }
};

QUARROWE_BACKEND_JSON_DECLARE(PassengerAutomationDepotSessionData::PassengerAutomationTrainData);
QUARROWE_BACKEND_JSON_DECLARE(PassengerAutomationDepotSessionData::PassengerAutomationLineSlotData);
QUARROWE_BACKEND_JSON_DECLARE(PassengerAutomationDepotSessionData::PassengerAutomationLineData);
QUARROWE_BACKEND_JSON_DECLARE(PassengerAutomationDepotSessionData);

using PassengerAutomationLineData = PassengerAutomationDepotSessionData::PassengerAutomationLineData;
using PassengerAutomationLineSlotData = PassengerAutomationDepotSessionData::PassengerAutomationLineSlotData;
using PassengerAutomationTrainData = PassengerAutomationDepotSessionData::PassengerAutomationTrainData;

} // namespace Game::Model::PassengerAutomation
