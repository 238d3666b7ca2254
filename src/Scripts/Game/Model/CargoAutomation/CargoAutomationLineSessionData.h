#pragma once
// The "cargo_automation_line" block: the player's unlocked cargo automation lines, kept sorted by
// their rows' Sort. A line's cycle runs while LastRecalculatedAt differs from
// NextCollectAvailableAt; when the two are equal the line stands still until a collect.
#include <cstdint>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/DateTime.h"

namespace Game::Model::CargoAutomation {

struct CargoAutomationLineSessionData {
    struct CargoAutomationLocomotiveData {
        Identifiers::LocomotiveReferenceId Reference;
        // The locomotive's stored power stat when it was assigned.
        std::int32_t Power = 0;
        System::DateTime AssignedFrom;
    };

    struct CargoAutomationLineSlotData {
        Identifiers::CargoAutomationLineSlotId Definition;
        // Empty while no locomotive stands in the slot.
        std::optional<CargoAutomationLocomotiveData> Locomotive;
    };

    struct CargoAutomationLineData {
        Identifiers::CargoAutomationLineId DefinitionId;
        // None: the line is inactive and earns nothing.
        Identifiers::CargoAutomationLineMilestoneId CurrentMilestoneDefinitionId;
        std::vector<CargoAutomationLineSlotData> Slots;
        // Accrued in the running cycle.
        ValueObjects::MaterialItems CurrentIncome;
        // Of the last finished cycle, not yet collected.
        ValueObjects::MaterialItems UncollectedIncome;
        System::DateTime UnlockedAt;
        System::DateTime LastRecalculatedAt;
        System::DateTime NextCollectAvailableAt;

        bool IsActive() const { return CurrentMilestoneDefinitionId.HasValue(); }
        bool IsRunning() const { return LastRecalculatedAt != NextCollectAvailableAt; }
    };

    std::vector<CargoAutomationLineData> CargoAutomationLines;
};

QUARROWE_BACKEND_JSON_DECLARE(CargoAutomationLineSessionData::CargoAutomationLocomotiveData);
QUARROWE_BACKEND_JSON_DECLARE(CargoAutomationLineSessionData::CargoAutomationLineSlotData);
QUARROWE_BACKEND_JSON_DECLARE(CargoAutomationLineSessionData::CargoAutomationLineData);
QUARROWE_BACKEND_JSON_DECLARE(CargoAutomationLineSessionData);

using CargoAutomationLineData = CargoAutomationLineSessionData::CargoAutomationLineData;
using CargoAutomationLineSlotData = CargoAutomationLineSessionData::CargoAutomationLineSlotData;
using CargoAutomationLocomotiveData = CargoAutomationLineSessionData::CargoAutomationLocomotiveData;

} // namespace Game::Model::CargoAutomation
