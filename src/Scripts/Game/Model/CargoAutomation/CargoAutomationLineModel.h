#pragma once
// The player's cargo automation lines: each earns its income material in cycles of its travel
// time on the server clock, at the milestone its locomotives' summed power reaches. A finished
// cycle's income waits uncollected and the line stands still until a collect; the end of a cycle
// replaces whatever was still uncollected. Main thread only.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RollingStockServices.h"

namespace Game::Model::CargoAutomation {

class CargoAutomationLineModel final : public ModelBase<CargoAutomationLineSessionData>,
                                       public ICargoAutomationLineModel,
                                       public RollingStock::ICargoAutomationLineUpkeep {
public:
    QUARROWE_TYPE_NAME(CargoAutomationLineModel, "Game.Model.CargoAutomation.CargoAutomationLineModel");
    static constexpr ModelAttribute Model{"cargo_automation_line"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<ICargoAutomationLineModel, RollingStock::ICargoAutomationLineUpkeep>;
    using LineRow = std::shared_ptr<const ::Definitions::CargoAutomationLineDefinition>;

    // Sorts the lines and runs the cycle scheduling: cycles that ended while the game was closed
    // are closed now.
    void Init() override;
    void Dispose() override;

    const CargoAutomationLineSessionData& GetData() const override { return Data(); }
    CargoAutomationLines GetActiveLinesDataByMaterialIncome(const Identifiers::MaterialId& materialId) const override;
    CargoAutomationLines GetLinesDataByMaterialIncome(const Identifiers::MaterialId& materialId) const override;
    const CargoAutomationLineData* GetLineData(const Identifiers::CargoAutomationLineId& lineId) const override;
    const CargoAutomationLineSlotData* GetSlotData(const Identifiers::CargoAutomationLineId& lineId,
                                                   std::int32_t slotId) const override;
    const CargoAutomationLineSlotData* GetSlotData(
        const Identifiers::CargoAutomationLineId& lineId,
        const Identifiers::CargoAutomationLineSlotId& lineSlotId) const override;
    std::int32_t GetCurrentIncomeAmountByLine(const Identifiers::CargoAutomationLineId& lineId) const override;
    std::int32_t GetTotalIncomeProgressByLineInPercent(const Identifiers::CargoAutomationLineId& lineId) const override;
    std::int32_t GetMilestoneProgressInPercent(const Identifiers::CargoAutomationLineId& lineId) const override;
    std::int32_t GetPowerUsedInLine(const Identifiers::CargoAutomationLineId& lineId) const override;
    std::int32_t GetMaximumMaterialAmountInLines(const Identifiers::MaterialId& materialId) const override;
    std::optional<System::DateTime> GetClosestTimeToNextIncomeInLinesByMaterial(
        const Identifiers::MaterialId& materialId) const override;
    std::vector<CargoAutomationLineIncomePair> GetCollectingIncomePairsFromLinesByAmount(
        const Identifiers::MaterialId& materialId, std::int32_t amount) const override;
    const CargoAutomationLineData* GetClosestLineToFinishWithZeroUncollectedIncome(
        const Identifiers::MaterialId& materialId) const override;
    const CargoAutomationLineData* GetLineWithHeighestIncome(const Identifiers::MaterialId& materialId) const override;
    std::int32_t CalculateLineSpeedUpCost(const CargoAutomationLineData& lineData,
                                          System::DateTime serverTime) const override;
    ValueObjects::Item GetAdRewardItem(const Identifiers::CargoAutomationLineId& lineId) const override;
    bool IsAnyLineActive(const CargoAutomationLines& lines) const override;
    std::int32_t GetActiveLinesCount() const override;
    bool IsAnyLineActive() const override;
    bool HasAllLinesInFullUncollectedIncome(const CargoAutomationLines& lines) const override;
    bool HasAnyUncollectedIncome(const CargoAutomationLines& lines) const override;
    std::int32_t GetTotalPowerOfLocomotivesInLine(const Identifiers::CargoAutomationLineId& lineId) const override;

    // By the rows' Sort, ascending; lines of equal Sort keep no fixed order.
    void SortLines();
    // Closes every due cycle, then arms one scheduler entry for the nearest cycle end at least a
    // second away (none when there is none).
    void ScheduleIncomeAndRecalculate();
    // Accrues the running cycles of the active lines of that id up to timeOfRecalculation and marks
    // every running line of the id as accrued up to now; raises the income event for the id (also
    // when nothing accrued).
    void RecalculateCurrentIncome(const Identifiers::CargoAutomationLineId& lineId,
                                  System::DateTime timeOfRecalculation) override;
    // The milestone for the line's summed locomotive power, or none; raises the changed event.
    void RecalculateCurrentMilestone(const Identifiers::CargoAutomationLineId& lineId) override;

    // The writable line, null when it is not unlocked.
    CargoAutomationLineData* FindLine(const Identifiers::CargoAutomationLineId& lineId);
    // System::ArgumentOutOfRangeException when the line is not unlocked.
    CargoAutomationLineData& RequireLine(const Identifiers::CargoAutomationLineId& lineId);
    // DefinitionNotFoundException for a milestone id without a row; null for an inactive line.
    ::Definitions::CargoMilestoneRow CurrentMilestone(const CargoAutomationLineData& line) const;
    LineRow LineDefinition(const Identifiers::CargoAutomationLineId& lineId) const;

private:
    // Closes the line's cycle when its end has passed.
    void RecalculateIncome(CargoAutomationLineData& line);
    // Adds the milestone's income x fraction (each amount rounded half to even) to the current income.
    static void Accrue(CargoAutomationLineData& line,
                       const ::Definitions::CargoAutomationLineMilestoneDefinition& milestone, float fraction);
};

} // namespace Game::Model::CargoAutomation
