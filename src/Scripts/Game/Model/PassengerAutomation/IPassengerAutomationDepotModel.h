#pragma once
// What the presentation reads of the passenger automation depot: its lines, their milestones and
// the depot's shared income. Line and slot pointers point into the model's data and stay valid
// until the list of lines changes.
#include <cstdint>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotSessionData.h"

namespace Game::Model::PassengerAutomation {

class IPassengerAutomationDepotModel : public virtual IReadOnlyModel {
public:
    // Null when the line is not unlocked.
    virtual const PassengerAutomationLineData* GetLineData(
        const Identifiers::PassengerAutomationLineId& lineId) const = 0;
    virtual const PassengerAutomationDepotSessionData& GetData() const = 0;
    // The slot at that position of the line; null when the line or the slot is missing.
    virtual const PassengerAutomationLineSlotData* GetSlotData(const Identifiers::PassengerAutomationLineId& lineId,
                                                               std::int32_t slotId) const = 0;
    virtual const PassengerAutomationLineSlotData* GetSlotData(
        const Identifiers::PassengerAutomationLineId& lineId,
        const Identifiers::PassengerAutomationLineSlotId& lineSlotId) const = 0;
    // Of the current milestone, whether the line is active or not; 0 without a milestone.
    virtual std::int32_t GetCurrentIncomeAmountByLine(const Identifiers::PassengerAutomationLineId& lineId) const = 0;
    // 0..100 of the shared cycle; 0 for a missing or inactive line.
    virtual std::int32_t GetTotalIncomeProgressByLineInPercent(
        const Identifiers::PassengerAutomationLineId& lineId) const = 0;
    virtual std::int32_t GetMilestoneProgressInPercent(const Identifiers::PassengerAutomationLineId& lineId) const = 0;
    virtual std::int32_t GetPassengerUsedInLine(const Identifiers::PassengerAutomationLineId& lineId) const = 0;
    // Lines with a milestone.
    virtual std::int32_t GetActiveLinesCount() const = 0;
};

} // namespace Game::Model::PassengerAutomation
