/*
 * Runs the depot's shared income cycle and decides which lines earn in it. Active lines accrue
 * into CurrentIncome, which becomes UncollectedIncome when the cycle ends at
 * NextCollectAvailableAt; LastRecalculatedAt marks the point up to which income is booked. The
 * capacity of a line's trains selects its milestone, and the passengers that milestone uses, held
 * against the station's supply, decide whether the line is active. Accrual reads the milestones
 * and flags as they stand, so income has to be booked before either changes.
 */
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/AutomationCycle.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model::PassengerAutomation {

using ::Definitions::PassengerAutomationLineDefinition;
using ::Definitions::PassengerAutomationLineMilestoneDefinition;
using ::Definitions::PassengerAutomationLineMilestoneDefinitionExtension;
using ::Definitions::PassengerAutomationLineSlotDefinitionExtension;
using ::Definitions::PassengerMilestoneRow;
using namespace Identifiers;
using ValueObjects::Material;
using ValueObjects::MaterialItems;

using namespace AutomationCycle;

namespace {

constexpr std::string_view TravelTimeSetting = "travel_time";

} // namespace

// A cycle whose end has already passed is closed during this call; otherwise the timer for its end
// is set.
void PassengerAutomationDepotModel::Init() {
    SortLines();
    ScheduleIncomeAndRecalculate();
}

// The scheduled callback is bound to this object and would run on a dead model if it stayed
// behind. The delegate is built from the same method and object as in ScheduleIncomeAndRecalculate
// so that it names the same entry.
void PassengerAutomationDepotModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(
            System::Delegate<void()>::Bind<&PassengerAutomationDepotModel::ScheduleIncomeAndRecalculate>(this));
    }
}

// Length of one cycle in seconds, taken from the first value of the setting. It is the same for
// all lines, as they share the cycle.
std::int32_t PassengerAutomationDepotModel::TravelTime() const {
    return ::Definitions::DefinitionExtensions::GetSetting(Context()->RequireDefinitions(),
                                                           ::Definitions::GameSettingModule::PassengerAutomationLine,
                                                           TravelTimeSetting)
        ->Get(0);
}

PassengerMilestoneRow PassengerAutomationDepotModel::CurrentMilestone(const PassengerAutomationLineData& line) const {
    // A line without a milestone yields null, so callers test the result before they read income
    // or passengers from it.
    if (!line.CurrentMilestoneDefinitionId) return nullptr;
    return Context()->RequireDefinitions().Get<PassengerAutomationLineMilestoneDefinition>(
        line.CurrentMilestoneDefinitionId.Id());
}

// Gives commands a line they can change. The pointer leads into the list and must not be kept
// across an append or SortLines, which move the lines.
PassengerAutomationLineData* PassengerAutomationDepotModel::FindLine(const PassengerAutomationLineId& lineId) {
    for (auto& line : Data().Lines) {
        if (line.DefinitionId == lineId) return &line;
    }
    return nullptr;
}

// For callers that cannot go on without the line: it throws where FindLine returns null.
PassengerAutomationLineData& PassengerAutomationDepotModel::RequireLine(const PassengerAutomationLineId& lineId) {
    if (auto* line = FindLine(lineId)) return *line;
    throw System::ArgumentOutOfRangeException("No unlocked passenger automation line " + lineId.ToString());
}

const PassengerAutomationLineData* PassengerAutomationDepotModel::GetLineData(
    const PassengerAutomationLineId& lineId) const {
    for (const auto& line : Data().Lines) {
        if (line.DefinitionId == lineId) return &line;
    }
    return nullptr;
}

const PassengerAutomationLineSlotData* PassengerAutomationDepotModel::GetSlotData(
    const PassengerAutomationLineId& lineId, std::int32_t slotId) const {
    // Saved slots carry their row id, not their position, so the position is first translated
    // through the definitions. A row can exist while the player does not own the slot; the second
    // lookup then returns null.
    const auto row = PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotByLineAndSlotOrderId(
        Context()->RequireDefinitions(), lineId, slotId);
    if (!row) return nullptr;
    return GetSlotData(lineId, row->Id());
}

const PassengerAutomationLineSlotData* PassengerAutomationDepotModel::GetSlotData(
    const PassengerAutomationLineId& lineId, const PassengerAutomationLineSlotId& lineSlotId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr) return nullptr;
    for (const auto& slot : line->Slots) {
        if (slot.Definition == lineSlotId) return &slot;
    }
    return nullptr;
}

std::int32_t PassengerAutomationDepotModel::GetCurrentIncomeAmountByLine(
    const PassengerAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr) return 0;
    const auto milestone = CurrentMilestone(*line);
    return milestone ? milestone->IncomeAmount() : 0;
}

std::int32_t PassengerAutomationDepotModel::GetTotalIncomeProgressByLineInPercent(
    const PassengerAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr || !line->Active || !line->CurrentMilestoneDefinitionId) return 0;
    const std::int32_t travelTime = TravelTime();
    // The start is not stored, so it is counted back from the end. With 3600 seconds and an end at
    // 11:00 the start is 10:00, and at 10:15 the result is 900 / 3600 * 100 = 25. Once the end has
    // passed, the clamp holds the value at 100.
    const System::DateTime started = Data().NextCollectAvailableAt - System::TimeSpan::FromSeconds(travelTime);
    const double percent = (Context()->ServerTime() - started).TotalSeconds() / travelTime * 100.0;
    return std::clamp(System::Convert::CastToInt32(percent), 0, 100);
}

std::int32_t PassengerAutomationDepotModel::GetMilestoneProgressInPercent(
    const PassengerAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    // The milestone test also protects the dereference below, because CurrentMilestone returns
    // null for a line without one.
    if (line == nullptr || !line->Active || !line->CurrentMilestoneDefinitionId) return 0;
    return PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestionesCountByMilestone(
        Context()->RequireDefinitions(), *CurrentMilestone(*line));
}

std::int32_t PassengerAutomationDepotModel::GetPassengerUsedInLine(const PassengerAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr) return 0;
    const auto milestone = CurrentMilestone(*line);
    return milestone ? milestone->UsePassengers : 0;
}

std::int32_t PassengerAutomationDepotModel::GetActiveLinesCount() const {
    // The Active flag plays no part: of three lines, two with a milestone and one of those
    // inactive, the count is 2.
    return static_cast<std::int32_t>(std::count_if(
        Data().Lines.begin(), Data().Lines.end(),
        [](const PassengerAutomationLineData& line) { return line.CurrentMilestoneDefinitionId.HasValue(); }));
}

void PassengerAutomationDepotModel::SortLines() {
    auto& lines = Data().Lines;
    // Each line is paired with its sort value so that the definition is looked up once per line,
    // not on every comparison. The lines are moved out and back, which invalidates pointers and
    // references to them held by a caller.
    std::vector<std::pair<std::int32_t, PassengerAutomationLineData>> keyed;
    keyed.reserve(lines.size());
    auto& definitions = Context()->RequireDefinitions();
    for (auto& line : lines) {
        keyed.emplace_back(definitions.Get<PassengerAutomationLineDefinition>(line.DefinitionId.Id())->Sort,
                           std::move(line));
    }
    // Compares the sort value alone, so lines with equal values may end up in either order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    lines.clear();
    for (auto& entry : keyed) lines.push_back(std::move(entry.second));
}

// Adds the given share of a full cycle's income for each active line with a milestone: an income
// of 200 at a fraction of 0.25 adds 50. LastRecalculatedAt is left to the caller, which must move
// it or the same stretch would be booked again.
void PassengerAutomationDepotModel::AccrueActiveLines(float fraction) {
    auto& data = Data();
    for (const auto& line : data.Lines) {
        if (!line.Active) continue;
        const auto milestone = CurrentMilestone(line);
        if (!milestone) continue;
        const auto scaled = milestone->IncomeReward().MultiplyFRound(fraction);
        if (scaled.Items()) data.CurrentIncome = data.CurrentIncome.AddItems(*scaled.Items());
    }
}

// Serves both as the timer's callback and as the call to make after the cycle's end has moved. It
// closes a cycle that is over, then sets a timer if an end still lies ahead.
void PassengerAutomationDepotModel::ScheduleIncomeAndRecalculate() {
    auto* scheduler = ApplicationScheduler();
    const auto callback =
        System::Delegate<void()>::Bind<&PassengerAutomationDepotModel::ScheduleIncomeAndRecalculate>(this);
    // Drops the earlier timer first, so that repeated calls do not leave one behind for an end
    // that no longer holds.
    if (scheduler != nullptr) scheduler->Unschedule(callback);
    auto& data = Data();
    const System::DateTime now = Context()->ServerTime();
    if (data.NextCollectAvailableAt <= now) {
        if (data.IsRunning()) {
            // Accrues up to the cycle's end, not up to now. If income was booked until 10:30, the
            // end was 11:00 and this runs at 13:00, only the half hour to 11:00 counts and the two
            // hours after it earn nothing.
            AccrueActiveLines(CycleFraction(data.LastRecalculatedAt, data.NextCollectAvailableAt, TravelTime()));
            // The finished cycle's income replaces whatever was still uncollected.
            data.UncollectedIncome = MaterialItems(Entries(data.CurrentIncome));
            // Cleared once its entries have been handed over; otherwise the next cycle would
            // deliver them a second time.
            data.CurrentIncome.ClearItems();
            // Both times take the same moment, which leaves no open stretch to accrue. The depot
            // then waits for something to give it a new end.
            data.LastRecalculatedAt = now;
            data.NextCollectAvailableAt = now;
        } else if (!HasEntries(data.UncollectedIncome)) {
            // A depot standing still passes on leftover current income only when nothing is
            // waiting to be collected, so entries still waiting are not overwritten here.
            data.UncollectedIncome = MaterialItems(Entries(data.CurrentIncome));
            data.CurrentIncome.ClearItems();
        }
        TriggerEvent(PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent{});
    }
    const std::int32_t seconds = WholeSeconds(now, data.NextCollectAvailableAt);
    // A cycle closed above stops here too, as its end is now and no seconds remain.
    if (seconds < 1) return;
    Engine::Debug::DefaultLogger().Log("Automation Passenger, next recalculation in (sec): " + std::to_string(seconds));
    // The timer fires once; the callback itself sets the next one when there is an end to wait
    // for.
    if (scheduler != nullptr) scheduler->ScheduleOnce(callback, static_cast<double>(seconds));
}

// Books the running cycle up to now and moves the mark, so the next accrual starts where this one
// stopped. In a cycle from 10:00 to 11:00, a call at 10:15 books the first quarter and the close
// books the other three. A depot standing still earns nothing.
void PassengerAutomationDepotModel::RecalculateCurrentIncome() {
    auto& data = Data();
    if (!data.IsRunning()) return;
    const System::DateTime now = Context()->ServerTime();
    AccrueActiveLines(CycleFraction(data.LastRecalculatedAt, now, TravelTime()));
    data.LastRecalculatedAt = now;
    TriggerEvent(PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent{});
}

// Sums the trains' present capacity. An empty slot or a train the train model does not find adds
// nothing, and a missing line or train model gives 0.
std::int32_t PassengerAutomationDepotModel::GetTotalCapacityOfTrainsInLine(
    const PassengerAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    const auto* trains = Context()->Get<PassengerTrain::PassengerTrainModel>();
    if (line == nullptr || trains == nullptr) return 0;
    std::int32_t capacity = 0;
    for (const auto& slot : line->Slots) {
        if (!slot.Train) continue;
        if (const auto* train = trains->FindPassengerTrain(slot.Train->Reference)) {
            capacity = ValueObjects::Detail::WrappingAdd(capacity, train->Stats.PassengerCapacity.Capacity);
        }
    }
    return capacity;
}

// Does not book income itself, so the caller runs RecalculateCurrentIncome first. It throws when
// the line is not unlocked.
void PassengerAutomationDepotModel::RecalculateCurrentMilestone(const PassengerAutomationLineId& lineId) {
    const std::int32_t capacity = GetTotalCapacityOfTrainsInLine(lineId);
    const auto milestone =
        PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestioneByCapacity(
            Context()->RequireDefinitions(), lineId, capacity);
    auto& line = RequireLine(lineId);
    // If no milestone fits the capacity, the id is emptied and the line stops earning. The id must
    // be set before the activation step, which reads the milestone through it.
    line.CurrentMilestoneDefinitionId = milestone ? milestone->Id() : PassengerAutomationLineMilestoneId();
    RecalculateLineActivationFromNewSetup(line);
    TriggerEvent(PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent{lineId, {}});
}

std::int32_t PassengerAutomationDepotModel::AvailablePassengers() const {
    const auto* station = Context()->Get<PassengerStation::PassengerStationModel>();
    // Without a station there are no passengers, so a milestone that uses any cannot be active.
    return station != nullptr ? station->GetPassengerRegenerationPerHour(false) : 0;
}

void PassengerAutomationDepotModel::RecalculateLineActivationFromNewSetup(PassengerAutomationLineData& lineData) {
    const auto milestone = CurrentMilestone(lineData);
    lineData.Active = milestone != nullptr && AvailablePassengers() >= milestone->UsePassengers;
    // The total is built from the Active flags, so it can only be refreshed after this line's flag
    // is set.
    RefreshPopuplation();
}

void PassengerAutomationDepotModel::RefreshPopuplation() {
    // Summed afresh over all active lines, so a changed milestone or flag needs no correction of
    // the old total.
    std::int32_t used = 0;
    for (const auto& line : Data().Lines) {
        if (!line.Active) continue;
        if (const auto milestone = CurrentMilestone(line)) {
            used = ValueObjects::Detail::WrappingAdd(used, milestone->UsePassengers);
        }
    }
    Data().UsedPassengersAmount = used;
}

void PassengerAutomationDepotModel::CalculateNextCollectInPastWithZeroIncome() {
    auto& data = Data();
    const System::DateTime now = Context()->ServerTime();
    // Restarts only a cycle whose end is strictly past and that holds no current income; income
    // still held there keeps the end as it is.
    if (data.NextCollectAvailableAt < now && data.CurrentIncome.IsEmpty()) {
        data.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(TravelTime());
    }
}

// Shares the station's passengers out among the lines again, for when the supply may have changed.
void PassengerAutomationDepotModel::RecalculateLinesActivation() {
    const System::DateTime stoodUntil = Data().NextCollectAvailableAt;
    CalculateNextCollectInPastWithZeroIncome();
    // The step above reports nothing back, so a moved end is how a restart is recognised.
    const bool restarted = Data().NextCollectAvailableAt != stoodUntil;
    // Income is booked under the old flags before the loop below changes them.
    RecalculateCurrentIncome();
    std::int32_t available = AvailablePassengers();
    struct Candidate {
        PassengerAutomationLineData* Line;
        std::int32_t UsePassengers;
    };
    // Holds pointers into the list of lines, so that list must not grow or be sorted until the
    // loop below is done. Lines without a milestone are left out and keep their flag.
    std::vector<Candidate> candidates;
    for (auto& line : Data().Lines) {
        if (const auto milestone = CurrentMilestone(line)) candidates.push_back({&line, milestone->UsePassengers});
    }
    // The largest need is served first; lines with equal needs come in no fixed order.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.UsePassengers > b.UsePassengers; });
    std::int32_t taken = 0;
    for (const Candidate& candidate : candidates) {
        // A line that does not fit is passed over and smaller ones still get their chance. With
        // 100 passengers and needs of 70, 50 and 30, the 70 is taken, the 50 exceeds the 30 left,
        // and the 30 fits, so 100 are used.
        if (available < candidate.UsePassengers) {
            candidate.Line->Active = false;
            continue;
        }
        candidate.Line->Active = true;
        available -= candidate.UsePassengers;
        taken = ValueObjects::Detail::WrappingAdd(taken, candidate.UsePassengers);
    }
    Data().UsedPassengersAmount = taken;
    // A cycle started again here must close at its end like every other, or its income would wait
    // for the next collect or sync, which books it as of then.
    if (restarted) ScheduleIncomeAndRecalculate();
}

} // namespace Game::Model::PassengerAutomation
