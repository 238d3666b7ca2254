/*
 * Keeps the income cycles of the unlocked cargo automation lines and answers queries about them.
 * Income gathers in CurrentIncome while a cycle runs; at the cycle's end it moves to
 * UncollectedIncome, and the line stands still, its two times equal, until a command restarts it.
 * ScheduleIncomeAndRecalculate settles the finished cycles and sets one timer for the nearest end
 * to come. The power of a line's locomotives picks its milestone, which fixes the income of a full
 * cycle. Before that power changes, RecalculateCurrentIncome has to credit the time passed, and
 * RecalculateCurrentMilestone follows the change.
 */
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/AutomationCycle.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/TimeSpan.h"

namespace Game::Model::CargoAutomation {

using ::Definitions::CargoAutomationLineDefinition;
using ::Definitions::CargoAutomationLineMilestoneDefinition;
using ::Definitions::CargoAutomationLineMilestoneDefinitionExtension;
using ::Definitions::CargoAutomationLineSlotDefinitionExtension;
using ::Definitions::CargoMilestoneRow;
using namespace Identifiers;
using ValueObjects::Material;
using ValueObjects::MaterialItems;

using namespace AutomationCycle;

namespace {

// Names of settings in the cargo automation module. The first holds a percentage, divided by 100
// where it is used; the second is parsed as a plain factor.
constexpr std::string_view MinSpeedUpPriceCoefficient = "min_speed_up_price_coefficient";
constexpr std::string_view RewardCoefficientForAd = "reward_coefficient_for_ad";

} // namespace

// Cycles whose end has already passed are settled here at once, and the timer is set for the next
// one.
void CargoAutomationLineModel::Init() {
    SortLines();
    ScheduleIncomeAndRecalculate();
}

// The timer's callback is bound to this object, so it must be removed before the object goes away.
// The delegate has to name the same method and object as the scheduled one to be found. The
// scheduler may already be gone, and then there is nothing to remove.
void CargoAutomationLineModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(
            System::Delegate<void()>::Bind<&CargoAutomationLineModel::ScheduleIncomeAndRecalculate>(this));
    }
}

CargoAutomationLineModel::LineRow CargoAutomationLineModel::LineDefinition(const CargoAutomationLineId& lineId) const {
    return Context()->RequireDefinitions().Get<CargoAutomationLineDefinition>(lineId.Id());
}

// Null for an inactive line. Callers either test IsActive() first and dereference the result
// directly, or check it for null.
CargoMilestoneRow CargoAutomationLineModel::CurrentMilestone(const CargoAutomationLineData& line) const {
    if (!line.IsActive()) return nullptr;
    return Context()->RequireDefinitions().Get<CargoAutomationLineMilestoneDefinition>(
        line.CurrentMilestoneDefinitionId.Id());
}

// The pointer leads into the model's own list, so it must not be kept across SortLines or the
// adding of a line. GetLineData is the read-only counterpart.
CargoAutomationLineData* CargoAutomationLineModel::FindLine(const CargoAutomationLineId& lineId) {
    for (auto& line : Data().CargoAutomationLines) {
        if (line.DefinitionId == lineId) return &line;
    }
    return nullptr;
}

// For callers that cannot go on without the line: a line that is not unlocked throws instead of
// giving null.
CargoAutomationLineData& CargoAutomationLineModel::RequireLine(const CargoAutomationLineId& lineId) {
    if (auto* line = FindLine(lineId)) return *line;
    throw System::ArgumentOutOfRangeException("No unlocked cargo automation line " + lineId.ToString());
}

// Active means here that at least one slot holds a locomotive, which differs from IsActive(): a
// line whose locomotives are too weak for any milestone is included too.
CargoAutomationLines CargoAutomationLineModel::GetActiveLinesDataByMaterialIncome(const MaterialId& materialId) const {
    CargoAutomationLines found;
    for (const auto& line : Data().CargoAutomationLines) {
        if (LineDefinition(line.DefinitionId)->IncomeMaterial() != materialId) continue;
        const bool manned =
            std::any_of(line.Slots.begin(), line.Slots.end(),
                        [](const CargoAutomationLineSlotData& slot) { return slot.Locomotive.has_value(); });
        if (manned) found.push_back(&line);
    }
    return found;
}

CargoAutomationLines CargoAutomationLineModel::GetLinesDataByMaterialIncome(const MaterialId& materialId) const {
    CargoAutomationLines found;
    for (const auto& line : Data().CargoAutomationLines) {
        if (LineDefinition(line.DefinitionId)->IncomeMaterial() == materialId) found.push_back(&line);
    }
    return found;
}

const CargoAutomationLineData* CargoAutomationLineModel::GetLineData(const CargoAutomationLineId& lineId) const {
    for (const auto& line : Data().CargoAutomationLines) {
        if (line.DefinitionId == lineId) return &line;
    }
    return nullptr;
}

// slotId is the slot's position in the line. It is translated to the row id first, so the result
// is null both for a position that is not defined and for a slot that is not unlocked.
const CargoAutomationLineSlotData* CargoAutomationLineModel::GetSlotData(const CargoAutomationLineId& lineId,
                                                                         std::int32_t slotId) const {
    const auto row = CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotOrderId(
        Context()->RequireDefinitions(), lineId, slotId);
    if (!row) return nullptr;
    return GetSlotData(lineId, row->Id());
}

const CargoAutomationLineSlotData* CargoAutomationLineModel::GetSlotData(
    const CargoAutomationLineId& lineId, const CargoAutomationLineSlotId& lineSlotId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr) return nullptr;
    for (const auto& slot : line->Slots) {
        if (slot.Definition == lineSlotId) return &slot;
    }
    return nullptr;
}

std::int32_t CargoAutomationLineModel::GetCurrentIncomeAmountByLine(const CargoAutomationLineId& lineId) const {
    std::int32_t amount = 0;
    for (const auto& line : Data().CargoAutomationLines) {
        if (line.DefinitionId != lineId || !line.IsActive()) continue;
        // Sums of amounts go through WrappingAdd, since plain signed overflow would be undefined
        // behaviour.
        amount = ValueObjects::Detail::WrappingAdd(amount, CurrentMilestone(line)->IncomeAmount());
    }
    return amount;
}

std::int32_t CargoAutomationLineModel::GetTotalIncomeProgressByLineInPercent(
    const CargoAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr || !line->IsActive()) return 0;
    const std::int32_t travelTime = LineDefinition(lineId)->TravelTime;
    // The start is worked out from the cycle's end because LastRecalculatedAt also moves in
    // mid-cycle. With a travel time of 200 seconds and 50 left, the start lies 150 seconds back
    // and the result is 75. For a line that stands still the end is not in the future, so the
    // result is 100.
    const System::DateTime started = line->NextCollectAvailableAt - System::TimeSpan::FromSeconds(travelTime);
    const double percent = (Context()->ServerTime() - started).TotalSeconds() / travelTime * 100.0;
    return std::clamp(System::Convert::CastToInt32(percent), 0, 100);
}

std::int32_t CargoAutomationLineModel::GetMilestoneProgressInPercent(const CargoAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr || !line->IsActive()) return 0;
    return CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestionesCountByMilestone(
        Context()->RequireDefinitions(), *CurrentMilestone(*line));
}

std::int32_t CargoAutomationLineModel::GetPowerUsedInLine(const CargoAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    if (line == nullptr || !line->IsActive()) return 0;
    // This is the power the milestone asks for, not what the locomotives bring: 130 power on a
    // milestone that needs 100 gives 100.
    return CurrentMilestone(*line)->MinPower;
}

std::int32_t CargoAutomationLineModel::GetMaximumMaterialAmountInLines(const MaterialId& materialId) const {
    std::int32_t amount = 0;
    for (const auto& line : Data().CargoAutomationLines) {
        // Skipping empty income here is also what allows the next line to read the first entry.
        if (!line.IsActive() || line.UncollectedIncome.IsEmptyOrZeroItems()) continue;
        const Material& first = line.UncollectedIncome.Items->front();
        if (first.DefinitionId == materialId) amount = ValueObjects::Detail::WrappingAdd(amount, first.Amount);
    }
    return amount;
}

std::optional<System::DateTime> CargoAutomationLineModel::GetClosestTimeToNextIncomeInLinesByMaterial(
    const MaterialId& materialId) const {
    const System::DateTime now = Context()->ServerTime();
    std::optional<System::DateTime> closest;
    for (const auto& line : Data().CargoAutomationLines) {
        if (!line.IsActive() || LineDefinition(line.DefinitionId)->IncomeMaterial() != materialId) continue;
        // A cycle that has ended brings no further income until the line is restarted, so its time
        // does not count. Without any running cycle the result stays unset.
        if (line.NextCollectAvailableAt <= now) continue;
        if (!closest || line.NextCollectAvailableAt < *closest) closest = line.NextCollectAvailableAt;
    }
    return closest;
}

// Plans how to collect `amount` by emptying the lines in list order and taking only the rest from
// the last one. For 50 wanted and lines holding 30 and 40, the pairs are 30 and 20. The pairs add
// up to less when the lines hold too little, and an amount below 1 gives none. Nothing is
// collected here.
std::vector<CargoAutomationLineIncomePair> CargoAutomationLineModel::GetCollectingIncomePairsFromLinesByAmount(
    const MaterialId& materialId, std::int32_t amount) const {
    std::vector<CargoAutomationLineIncomePair> pairs;
    std::int32_t remaining = amount;
    for (const auto& line : Data().CargoAutomationLines) {
        if (remaining < 1) break;
        if (LineDefinition(line.DefinitionId)->IncomeMaterial() != materialId) continue;
        // The item list can be unset, which counts as nothing to collect.
        const std::int32_t uncollected =
            line.UncollectedIncome.Items ? line.UncollectedIncome.GetMaterialAmount(materialId) : 0;
        if (uncollected < 1) continue;
        if (uncollected >= remaining) {
            pairs.push_back({line.DefinitionId, materialId, remaining});
            break;
        }
        pairs.push_back({line.DefinitionId, materialId, uncollected});
        remaining -= uncollected;
    }
    return pairs;
}

const CargoAutomationLineData* CargoAutomationLineModel::GetClosestLineToFinishWithZeroUncollectedIncome(
    const MaterialId& materialId) const {
    const System::DateTime now = Context()->ServerTime();
    const CargoAutomationLineData* closest = nullptr;
    for (const auto& line : Data().CargoAutomationLines) {
        if (!line.IsActive() || LineDefinition(line.DefinitionId)->IncomeMaterial() != materialId) continue;
        if (HasEntries(line.UncollectedIncome) || line.NextCollectAvailableAt <= now) continue;
        // The strict comparison keeps the earlier line of the list when two end at the same time.
        if (closest == nullptr || line.NextCollectAvailableAt < closest->NextCollectAvailableAt) closest = &line;
    }
    return closest;
}

const CargoAutomationLineData* CargoAutomationLineModel::GetLineWithHeighestIncome(const MaterialId& materialId) const {
    const CargoAutomationLineData* highest = nullptr;
    std::int32_t highestAmount = 0;
    for (const auto& line : Data().CargoAutomationLines) {
        if (!line.IsActive() || LineDefinition(line.DefinitionId)->IncomeMaterial() != materialId) continue;
        const std::int32_t amount = CurrentMilestone(line)->IncomeAmount();
        // The null test lets the first matching line in even when its income is 0; on a tie the
        // earlier line stays.
        if (highest == nullptr || amount > highestAmount) {
            highest = &line;
            highestAmount = amount;
        }
    }
    return highest;
}

// The price falls with the square root of the time left, down to a minimum share of the full
// price. Example: coefficient 1.5 and base cost 80 give a full price of 120. With 25 of 100
// seconds left the root of 0.25 is 0.5, so the price is 60. With 1 second left it would be 12, but
// a minimum of 20 percent raises it to 24.
std::int32_t CargoAutomationLineModel::CalculateLineSpeedUpCost(const CargoAutomationLineData& lineData,
                                                                System::DateTime serverTime) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto row = LineDefinition(lineData.DefinitionId);
    const EraId era = Context()->Require<Rewards::IEraRewardTarget>().GetCurrentEra();
    const float coefficient = definitions.Get<::Definitions::EraDefinition>(era.Id())->FuelCostCoefficient;
    const std::int32_t base = System::Convert::RoundToInt32(coefficient * static_cast<float>(row->BaseSpeedUpFuelCost));
    // The clamp keeps the share between 0 and 1, so once the cycle's end has passed only the
    // minimum price remains.
    const float fraction =
        Engine::Mathf::Clamp01(static_cast<float>(WholeSeconds(serverTime, lineData.NextCollectAvailableAt)) /
                               static_cast<float>(row->TravelTime));
    const std::int32_t scaled =
        System::Convert::RoundToInt32(std::sqrt(static_cast<double>(fraction)) * static_cast<double>(base));
    const std::int32_t minCoefficient =
        ::Definitions::DefinitionExtensions::GetSetting(
            definitions, ::Definitions::GameSettingModule::CargoAutomationLine, MinSpeedUpPriceCoefficient)
            ->Get(0);
    // Rounded up so that a small share does not vanish: 1 percent of 5 is 0.05 and costs 1.
    const std::int32_t floorPrice = System::Convert::CeilToInt32(
        static_cast<float>(ValueObjects::Detail::WrappingMultiply(minCoefficient, base)) / 100.0f);
    return std::max(scaled, floorPrice);
}

// Builds the bonus from the full cycle income of the current milestone, whatever the line has
// earned so far. A line that is locked or has no milestone throws.
ValueObjects::Item CargoAutomationLineModel::GetAdRewardItem(const CargoAutomationLineId& lineId) const {
    auto& definitions = Context()->RequireDefinitions();
    const std::string text =
        ::Definitions::DefinitionExtensions::GetSetting(
            definitions, ::Definitions::GameSettingModule::CargoAutomationLine, RewardCoefficientForAd)
            ->Value;
    const float coefficient = System::Single::Parse(text);
    const auto* line = GetLineData(lineId);
    if (line == nullptr) throw System::NullReferenceException();
    const auto milestone = CurrentMilestone(*line);
    if (!milestone) throw System::NullReferenceException();
    std::int32_t amount = 0;
    if (const auto& items = milestone->IncomeReward().Items()) {
        for (const auto& item : *items) {
            // Each entry is scaled and rounded on its own before it is added: a factor of 0.5 on
            // entries of 30 and 10 gives 15 + 5 = 20. The sum is then handed out as one item of
            // the line's income material.
            amount = ValueObjects::Detail::WrappingAdd(
                amount, Utils::MathfExtensions::RoundLikePHP(coefficient * static_cast<float>(item.Amount)));
        }
    }
    return ValueObjects::Item(::Definitions::ItemCategoryEnum::material, LineDefinition(lineId)->IncomeMaterial().Id(),
                              amount, false, 0);
}

bool CargoAutomationLineModel::IsAnyLineActive(const CargoAutomationLines& lines) const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const CargoAutomationLineData* line) { return line != nullptr && line->IsActive(); });
}

std::int32_t CargoAutomationLineModel::GetActiveLinesCount() const {
    return static_cast<std::int32_t>(
        std::count_if(Data().CargoAutomationLines.begin(), Data().CargoAutomationLines.end(),
                      [](const CargoAutomationLineData& line) { return line.IsActive(); }));
}

bool CargoAutomationLineModel::IsAnyLineActive() const { return GetActiveLinesCount() > 0; }

// Lines that are null, inactive or without uncollected income are passed over, so an empty list
// gives true. Of the rest, one holding less than a full cycle's income, such as 60 of 100, makes
// the result false.
bool CargoAutomationLineModel::HasAllLinesInFullUncollectedIncome(const CargoAutomationLines& lines) const {
    for (const auto* line : lines) {
        if (line == nullptr || !line->IsActive() || !HasEntries(line->UncollectedIncome)) continue;
        if (line->UncollectedIncome.Items->front().Amount < CurrentMilestone(*line)->IncomeAmount()) return false;
    }
    return true;
}

bool CargoAutomationLineModel::HasAnyUncollectedIncome(const CargoAutomationLines& lines) const {
    return std::any_of(lines.begin(), lines.end(), [](const CargoAutomationLineData* line) {
        // An entry can be present with amount 0, so the amount is tested as well.
        return line != nullptr && line->IsActive() && HasEntries(line->UncollectedIncome) &&
               line->UncollectedIncome.Items->front().Amount > 0;
    });
}

// Reads each locomotive's present power from the locomotive model, not the value stored in the
// slot at the last sync. A locomotive the model does not know adds nothing.
std::int32_t CargoAutomationLineModel::GetTotalPowerOfLocomotivesInLine(const CargoAutomationLineId& lineId) const {
    const auto* line = GetLineData(lineId);
    const auto* locomotives = Context()->GetReadOnly<Locomotive::ILocomotiveModel>();
    if (line == nullptr || locomotives == nullptr) return 0;
    std::int32_t power = 0;
    for (const auto& slot : line->Slots) {
        if (!slot.Locomotive) continue;
        if (const auto* locomotive = locomotives->GetLocomotiveData(slot.Locomotive->Reference)) {
            power = ValueObjects::Detail::WrappingAdd(power, locomotive->Stats.Power.Power);
        }
    }
    return power;
}

// Each line's sort value is looked up once, before the sort, instead of in every comparison. Lines
// with equal values may end up in either order, because std::sort is not stable. The list is
// rebuilt, so pointers and references to lines taken earlier must not be used afterwards.
void CargoAutomationLineModel::SortLines() {
    auto& lines = Data().CargoAutomationLines;
    std::vector<std::pair<std::int32_t, CargoAutomationLineData>> keyed;
    keyed.reserve(lines.size());
    for (auto& line : lines) keyed.emplace_back(LineDefinition(line.DefinitionId)->Sort, std::move(line));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    lines.clear();
    for (auto& entry : keyed) lines.push_back(std::move(entry.second));
}

// Adds a share of the milestone's full income to what the cycle has gathered, so shares earned at
// different milestones add up: 0.4 of an income of 100 and 0.6 of an income of 200 make 160.
void CargoAutomationLineModel::Accrue(CargoAutomationLineData& line,
                                      const CargoAutomationLineMilestoneDefinition& milestone, float fraction) {
    const auto scaled = milestone.IncomeReward().MultiplyFRound(fraction);
    if (!scaled.Items()) return;
    line.CurrentIncome = line.CurrentIncome.AddItems(*scaled.Items());
}

// Credits a running line for the time since LastRecalculatedAt and moves that mark forward, so no
// stretch is paid twice. The cycle's end stays where it is. The income event is raised even when
// no line was changed.
void CargoAutomationLineModel::RecalculateCurrentIncome(const CargoAutomationLineId& lineId,
                                                        System::DateTime timeOfRecalculation) {
    const System::DateTime now = Context()->ServerTime();
    for (auto& line : Data().CargoAutomationLines) {
        // A line that stands still keeps its two times equal: moving one would restart its cycle.
        if (line.DefinitionId != lineId || !line.IsRunning()) continue;
        if (line.IsActive()) {
            Accrue(line, *CurrentMilestone(line),
                   CycleFraction(line.LastRecalculatedAt, timeOfRecalculation, LineDefinition(lineId)->TravelTime));
        }
        // An inactive line has earned nothing up to now either.
        line.LastRecalculatedAt = now;
    }
    TriggerEvent(CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent{lineId});
}

// Settles one line whose cycle end has been reached; a line still on its way is left alone.
// Calling it again for a settled line does not pay a second time, because equal times no longer
// count as running.
void CargoAutomationLineModel::RecalculateIncome(CargoAutomationLineData& line) {
    const System::DateTime now = Context()->ServerTime();
    if (line.NextCollectAvailableAt > now) return;
    if (line.IsRunning()) {
        const bool active = line.IsActive();
        if (active) {
            // Credited up to the cycle's end and not up to now, so a late call, for example 30
            // seconds after the end, pays no more than a punctual one.
            Accrue(line, *CurrentMilestone(line),
                   CycleFraction(line.LastRecalculatedAt, line.NextCollectAvailableAt,
                                 LineDefinition(line.DefinitionId)->TravelTime));
            // The finished cycle's income replaces whatever was still uncollected.
            line.UncollectedIncome = MaterialItems(Entries(line.CurrentIncome));
            line.CurrentIncome.ClearItems();
        }
        // Equal times are the mark of a line that stands still. An inactive line gets here too and
        // stops without income.
        line.LastRecalculatedAt = now;
        line.NextCollectAvailableAt = now;
        if (active) TriggerEvent(CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent{line.DefinitionId});
    } else if (!HasEntries(line.UncollectedIncome)) {
        // The line already stands still and its last income has been taken, so anything left in
        // the current income moves up. While something is waiting this branch is skipped, so it
        // cannot be overwritten.
        line.UncollectedIncome = MaterialItems(Entries(line.CurrentIncome));
        line.CurrentIncome.ClearItems();
    }
}

void CargoAutomationLineModel::ScheduleIncomeAndRecalculate() {
    auto* scheduler = ApplicationScheduler();
    const auto callback = System::Delegate<void()>::Bind<&CargoAutomationLineModel::ScheduleIncomeAndRecalculate>(this);
    // Commands call this while an earlier timer may still be waiting; removing it first leaves at
    // most one.
    if (scheduler != nullptr) scheduler->Unschedule(callback);
    const System::DateTime now = Context()->ServerTime();
    std::optional<std::int32_t> nearest;
    for (auto& line : Data().CargoAutomationLines) {
        // Settled before its time is read: a line that has just finished now stands still and must
        // not set the timer.
        RecalculateIncome(line);
        const std::int32_t seconds = WholeSeconds(now, line.NextCollectAvailableAt);
        if (seconds >= 1 && (!nearest || seconds < *nearest)) nearest = seconds;
    }
    // With no cycle running there is nothing to wait for. The collect command calls this method
    // again after it restarts a line.
    if (!nearest) return;
    Engine::Debug::DefaultLogger().Log("Automation Cargo, next recalculation in (sec): " + std::to_string(*nearest));
    // The timer runs once, and its callback is this method, which settles the finished line and
    // sets the next timer. With ends in 40 and 90 seconds it fires after 40 and then waits another
    // 50.
    if (scheduler != nullptr) scheduler->ScheduleOnce(callback, static_cast<double>(*nearest));
}

void CargoAutomationLineModel::RecalculateCurrentMilestone(const CargoAutomationLineId& lineId) {
    const std::int32_t power = GetTotalPowerOfLocomotivesInLine(lineId);
    const auto milestone = CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestoneByPower(
        Context()->RequireDefinitions(), lineId, power);
    auto& line = RequireLine(lineId);
    // Too little power for any milestone stores an empty id, which makes the line inactive. Income
    // earned at the old milestone is not credited here, so the caller has to do that first.
    line.CurrentMilestoneDefinitionId = milestone ? milestone->Id() : CargoAutomationLineMilestoneId();
    TriggerEvent(CargoAutomationLineEvents::CargoAutomationLineChangedEvent{lineId, {}});
}

} // namespace Game::Model::CargoAutomation
