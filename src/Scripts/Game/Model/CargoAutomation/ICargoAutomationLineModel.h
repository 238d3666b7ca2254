#pragma once
// What the automation screens read of the player's cargo automation lines. The income amount of a
// milestone is the amount of the first item of its income reward. Line pointers point into the
// model's data and stay valid until the list of lines changes.
#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "System/DateTime.h"

namespace Game::Model::CargoAutomation {

// An amount of a material to collect from one line.
struct CargoAutomationLineIncomePair {
    Identifiers::CargoAutomationLineId LineId;
    Identifiers::MaterialId MaterialId;
    std::int32_t Amount = 0;
    friend bool operator==(const CargoAutomationLineIncomePair&, const CargoAutomationLineIncomePair&) = default;
};

using CargoAutomationLines = std::vector<const CargoAutomationLineData*>;

class ICargoAutomationLineModel : public virtual IReadOnlyModel {
public:
    virtual const CargoAutomationLineSessionData& GetData() const = 0;
    // Lines of that income material with at least one slot holding a locomotive.
    virtual CargoAutomationLines GetActiveLinesDataByMaterialIncome(
        const Identifiers::MaterialId& materialId) const = 0;
    virtual CargoAutomationLines GetLinesDataByMaterialIncome(const Identifiers::MaterialId& materialId) const = 0;
    // Null when the line is not unlocked.
    virtual const CargoAutomationLineData* GetLineData(const Identifiers::CargoAutomationLineId& lineId) const = 0;
    // The slot at that position of the line; null when the line or the slot is missing.
    virtual const CargoAutomationLineSlotData* GetSlotData(const Identifiers::CargoAutomationLineId& lineId,
                                                           std::int32_t slotId) const = 0;
    virtual const CargoAutomationLineSlotData* GetSlotData(
        const Identifiers::CargoAutomationLineId& lineId,
        const Identifiers::CargoAutomationLineSlotId& lineSlotId) const = 0;
    // Summed over the lines of that id; 0 for an inactive line.
    virtual std::int32_t GetCurrentIncomeAmountByLine(const Identifiers::CargoAutomationLineId& lineId) const = 0;
    // 0..100; 0 for a missing or inactive line, 100 for a line that stands still.
    virtual std::int32_t GetTotalIncomeProgressByLineInPercent(
        const Identifiers::CargoAutomationLineId& lineId) const = 0;
    virtual std::int32_t GetMilestoneProgressInPercent(const Identifiers::CargoAutomationLineId& lineId) const = 0;
    // MinPower of the current milestone; 0 for an inactive line.
    virtual std::int32_t GetPowerUsedInLine(const Identifiers::CargoAutomationLineId& lineId) const = 0;
    virtual std::int32_t GetMaximumMaterialAmountInLines(const Identifiers::MaterialId& materialId) const = 0;
    virtual std::optional<System::DateTime> GetClosestTimeToNextIncomeInLinesByMaterial(
        const Identifiers::MaterialId& materialId) const = 0;
    // Takes the amount from the lines' uncollected income in list order.
    virtual std::vector<CargoAutomationLineIncomePair> GetCollectingIncomePairsFromLinesByAmount(
        const Identifiers::MaterialId& materialId, std::int32_t amount) const = 0;
    virtual const CargoAutomationLineData* GetClosestLineToFinishWithZeroUncollectedIncome(
        const Identifiers::MaterialId& materialId) const = 0;
    virtual const CargoAutomationLineData* GetLineWithHeighestIncome(
        const Identifiers::MaterialId& materialId) const = 0;
    // "train_fuel" to finish the cycle at serverTime; the line must be active.
    virtual std::int32_t CalculateLineSpeedUpCost(const CargoAutomationLineData& lineData,
                                                  System::DateTime serverTime) const = 0;
    // The video-ad bonus in the line's income material; the line must be active. A missing or
    // non-numeric ad coefficient setting is a System::FormatException.
    virtual ValueObjects::Item GetAdRewardItem(const Identifiers::CargoAutomationLineId& lineId) const = 0;
    virtual bool IsAnyLineActive(const CargoAutomationLines& lines) const = 0;
    virtual std::int32_t GetActiveLinesCount() const = 0;
    virtual bool IsAnyLineActive() const = 0;
    virtual bool HasAllLinesInFullUncollectedIncome(const CargoAutomationLines& lines) const = 0;
    virtual bool HasAnyUncollectedIncome(const CargoAutomationLines& lines) const = 0;
    // The stored power stats (boosts not applied) of the locomotives in the line's slots.
    virtual std::int32_t GetTotalPowerOfLocomotivesInLine(const Identifiers::CargoAutomationLineId& lineId) const = 0;
};

} // namespace Game::Model::CargoAutomation
