#pragma once
// The passenger automation depot: passenger lines earn without trains in the trainyard, each at
// the milestone its trains' summed passenger capacity reaches, in one depot-wide cycle whose
// length is the setting "passenger_automation_depot"/"travel_time". A line earns only while the
// station's passengers per hour cover what its milestone uses. A finished cycle's income waits in
// one pot until it is collected; the end of a cycle replaces whatever was still uncollected.
// Main thread only.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotSessionData.h"
#include "Scripts/Game/Model/RollingStockServices.h"

namespace Game::Model::PassengerAutomation {

class PassengerAutomationDepotModel final : public ModelBase<PassengerAutomationDepotSessionData>,
                                            public IPassengerAutomationDepotModel,
                                            public RollingStock::IPassengerAutomationUpkeep {
public:
    QUARROWE_TYPE_NAME(PassengerAutomationDepotModel, "Game.Model.PassengerAutomation.PassengerAutomationDepotModel");
    static constexpr ModelAttribute Model{"passenger_automation_depot"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<IPassengerAutomationDepotModel, RollingStock::IPassengerAutomationUpkeep>;

    // Sorts the lines and runs the shared cycle: a cycle that ended while the game was closed is
    // closed now.
    void Init() override;
    void Dispose() override;

    const PassengerAutomationLineData* GetLineData(const Identifiers::PassengerAutomationLineId& lineId) const override;
    const PassengerAutomationDepotSessionData& GetData() const override { return Data(); }
    const PassengerAutomationLineSlotData* GetSlotData(const Identifiers::PassengerAutomationLineId& lineId,
                                                       std::int32_t slotId) const override;
    const PassengerAutomationLineSlotData* GetSlotData(
        const Identifiers::PassengerAutomationLineId& lineId,
        const Identifiers::PassengerAutomationLineSlotId& lineSlotId) const override;
    std::int32_t GetCurrentIncomeAmountByLine(const Identifiers::PassengerAutomationLineId& lineId) const override;
    std::int32_t GetTotalIncomeProgressByLineInPercent(
        const Identifiers::PassengerAutomationLineId& lineId) const override;
    std::int32_t GetMilestoneProgressInPercent(const Identifiers::PassengerAutomationLineId& lineId) const override;
    std::int32_t GetPassengerUsedInLine(const Identifiers::PassengerAutomationLineId& lineId) const override;
    std::int32_t GetActiveLinesCount() const override;

    std::int32_t UsedPassengersAmount() const override { return Data().UsedPassengersAmount; }

    // By the rows' Sort, ascending; lines of equal Sort keep no fixed order.
    void SortLines();
    // Closes the shared cycle when it is due, then arms one scheduler entry for its end when that is
    // at least a second away.
    void ScheduleIncomeAndRecalculate();
    // Accrues the running cycle up to now for the active lines; nothing (and no event) while the
    // depot stands still.
    void RecalculateCurrentIncome() override;
    // The milestone for the line's summed capacity, then the line's activation; raises the changed event.
    void RecalculateCurrentMilestone(const Identifiers::PassengerAutomationLineId& lineId) override;
    // Re-decides every line with a milestone against the station's passengers, the heaviest first;
    // run whenever the city's population changes. A cycle this starts again gets its end scheduled.
    void RecalculateLinesActivation();
    // Decides this line alone against the whole regeneration, then refreshes the passengers used.
    void RecalculateLineActivationFromNewSetup(PassengerAutomationLineData& lineData);
    void RefreshPopuplation();
    // A depot whose cycle ended in the past with nothing accrued starts a new cycle from now.
    void CalculateNextCollectInPastWithZeroIncome();
    // The stored passenger capacity stats (boosts not applied) of the trains in the line's slots.
    std::int32_t GetTotalCapacityOfTrainsInLine(const Identifiers::PassengerAutomationLineId& lineId) const;

    // Seconds of the shared cycle; 0 when the setting is missing or not a number.
    std::int32_t TravelTime() const;
    PassengerAutomationLineData* FindLine(const Identifiers::PassengerAutomationLineId& lineId);
    // System::ArgumentOutOfRangeException when the line is not unlocked.
    PassengerAutomationLineData& RequireLine(const Identifiers::PassengerAutomationLineId& lineId);
    // Null for a line without a milestone.
    ::Definitions::PassengerMilestoneRow CurrentMilestone(const PassengerAutomationLineData& line) const;

private:
    // The station's passengers per hour, the depot's own use not subtracted.
    std::int32_t AvailablePassengers() const;
    // Adds the income of every active line with a milestone, times the fraction of a cycle.
    void AccrueActiveLines(float fraction);
};

} // namespace Game::Model::PassengerAutomation
