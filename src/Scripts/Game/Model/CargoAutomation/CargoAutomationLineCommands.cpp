/*
 * Runs the commands that unlock, man, collect from and speed up cargo automation lines. Each takes
 * its models from the game context, does its work there and raises its closing events last. A line
 * stands still while LastRecalculatedAt equals NextCollectAvailableAt, so a command that starts or
 * stops a cycle has to bring both times in step. A command that moves the cycle end of an existing
 * line then calls ScheduleIncomeAndRecalculate, because the model's timer would otherwise still
 * aim at the old end.
 */
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"

#include <algorithm>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "System/Exception.h"
#include "System/String.h"
#include "System/TimeSpan.h"

namespace Game::Model::CargoAutomation {

// CargoAutomationLineUnlockInput has no entry in this list because it is only an alias of the
// unlock engine's type.
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationLineUnlockSlotInput, CargoAutomationLineDefinitionId,
                              CargoAutomationLineSlotDefinitionId);
QUARROWE_BACKEND_JSON_DEFINE(CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput::SlotsConfigurationData, SlotId,
                             LocomotiveReference)
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput, CargoAutomationLineDefinitionId,
                              SlotsConfiguration);
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationLineCollectIncomeInput, CargoAutomationLineDefinitionId, MaterialAmounts);
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationLineSpeedUpInput, CargoAutomationLineDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationLineClaimAdBonusInput, CargoAutomationLineDefinitionId);

using ::Definitions::CargoAutomationLineDefinition;
using ::Definitions::CargoAutomationLineSlotDefinition;
using ::Definitions::CargoAutomationLineSlotDefinitionExtension;
using Presentation::Trainyard::TrainyardCargoTrainEvents;
using Quarrowe::Common::ICommandOutputData;
using namespace Identifiers;
using ValueObjects::MaterialItems;

namespace {

using Events = CargoAutomationLineEvents;

// The material items of a milestone's income reward, as a new list.
MaterialItems IncomeOf(const ::Definitions::CargoAutomationLineMilestoneDefinition& milestone) {
    const auto& reward = milestone.IncomeReward();
    // The reward's item list can be unset, so it is tested before it is dereferenced; an unset
    // list gives empty items.
    return reward.Items() ? MaterialItems().AddItems(*reward.Items()) : MaterialItems();
}

// Throws when the list is unset or empty, with `what` as the start of the message. The result
// refers into `items`, so the callers copy what they need before they change the list.
const ValueObjects::Material& FirstEntry(const MaterialItems& items, const char* what) {
    if (!items.Items || items.Items->empty()) {
        throw System::ArgumentOutOfRangeException(std::string(what) + " has no entry.");
    }
    return items.Items->front();
}

} // namespace

const ICommandOutputData* CargoAutomationLineUnlockCommand::Execute(CargoAutomationLineUnlockInput data) {
    auto& context = *Context();
    auto& definitions = context.RequireDefinitions();
    auto& model = context.Require<CargoAutomationLineModel>();
    const auto row = definitions.Get<CargoAutomationLineDefinition>(data.CargoAutomationLineDefinitionId.Id());
    const System::DateTime now = context.ServerTime();

    CargoAutomationLineData line;
    line.DefinitionId = data.CargoAutomationLineDefinitionId;
    line.UnlockedAt = now;
    line.LastRecalculatedAt = now;
    // The two times differ by the travel time, which makes the line count as running from the
    // start: with 300 seconds, a line unlocked at 12:00:00 ends its first cycle at 12:05:00.
    line.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(row->TravelTime);
    for (const auto& slot :
         CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotsByLine(definitions, row->Id())) {
        // Slots without a price come with the line, still empty; the others have to be bought
        // through the slot command.
        if (slot->UnlockPrice().IsEmpty()) line.Slots.push_back({slot->Id(), std::nullopt});
    }
    model.Data().CargoAutomationLines.push_back(std::move(line));
    // The line was appended at the end, while the model's searches expect the lines in their
    // defined order. `line` has been moved from by now, so the event takes the id from the input.
    model.SortLines();
    context.EventAggregator()->Trigger(
        Events::CargoAutomationLineChangedEvent{data.CargoAutomationLineDefinitionId, {}});
    return CommandOutput::Server();
}

const ICommandOutputData* CargoAutomationLineUnlockSlotCommand::Execute(CargoAutomationLineUnlockSlotInput data) {
    auto& context = *Context();
    const auto row = context.RequireDefinitions().Get<CargoAutomationLineSlotDefinition>(
        data.CargoAutomationLineSlotDefinitionId.Id());
    auto& line = context.Require<CargoAutomationLineModel>().RequireLine(data.CargoAutomationLineDefinitionId);
    // The slot starts without a locomotive, so the line's power and milestone stay as they are and
    // no recalculation is needed.
    line.Slots.push_back({data.CargoAutomationLineSlotDefinitionId, std::nullopt});
    GameModelExtensions::RemoveMaterials(context, row->UnlockPrice());
    context.EventAggregator()->Trigger(Events::CargoAutomationLineChangedEvent{
        data.CargoAutomationLineDefinitionId, data.CargoAutomationLineSlotDefinitionId});
    return CommandOutput::Server();
}

const ICommandOutputData* CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsCommand::Execute(
    CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput data) {
    auto& context = *Context();
    auto& definitions = context.RequireDefinitions();
    auto& model = context.Require<CargoAutomationLineModel>();
    auto& locomotives = context.Require<Locomotive::LocomotiveModel>();
    const CargoAutomationLineId lineId = data.CargoAutomationLineDefinitionId;
    auto& line = model.RequireLine(lineId);
    const auto row = definitions.Get<CargoAutomationLineDefinition>(lineId.Id());
    const System::DateTime now = context.ServerTime();

    // Has to be read before the loop below fills the slots.
    const bool firstFill =
        std::none_of(line.Slots.begin(), line.Slots.end(),
                     [](const CargoAutomationLineSlotData& slot) { return slot.Locomotive.has_value(); });
    if (firstFill) line.LastRecalculatedAt = now;
    // Must come before the slots change: it credits the time passed so far at the milestone still
    // in force. Later, the same time would be paid at the new milestone's rate.
    model.RecalculateCurrentIncome(lineId, now);

    std::vector<LocomotiveReferenceId> used;
    std::vector<LocomotiveReferenceId> madeAvailable;
    bool durabilityChanged = false;
    // Takes a locomotive off its line and drains its durability. The slot itself is left to the
    // caller, which either empties it or puts another locomotive in.
    const auto release = [&](const LocomotiveReferenceId& reference) {
        auto& locomotive = locomotives.RequireLocomotive(reference);
        locomotive.Durability = 0;
        // Tested before the next line clears the assignment, so only a locomotive that really was
        // on a line is reported as available.
        if (locomotive.CargoAutomationLineDefinitionId) madeAvailable.push_back(reference);
        locomotive.CargoAutomationLineDefinitionId = CargoAutomationLineId();
        durabilityChanged = true;
    };
    for (auto& slot : line.Slots) {
        const auto slotRow = definitions.Get<CargoAutomationLineSlotDefinition>(slot.Definition.Id());
        // Entries are matched by the slot's position in the line. If two entries name the same
        // position the first one wins, and an entry for a slot the line does not have is ignored.
        const auto entry =
            std::find_if(data.SlotsConfiguration.begin(), data.SlotsConfiguration.end(),
                         [&](const auto& configured) { return configured.SlotId == slotRow->SlotOrderId; });
        if (entry == data.SlotsConfiguration.end()) {
            if (slot.Locomotive) {
                release(slot.Locomotive->Reference);
                slot.Locomotive.reset();
            }
            continue;
        }
        // A locomotive that stays in its slot is not released here, so it keeps its durability.
        if (slot.Locomotive && slot.Locomotive->Reference != entry->LocomotiveReference) {
            release(slot.Locomotive->Reference);
        }
        auto& locomotive = locomotives.RequireLocomotive(entry->LocomotiveReference);
        // Written again even for a locomotive that stays, so the stored power and time are those
        // of this sync.
        slot.Locomotive = CargoAutomationLocomotiveData{entry->LocomotiveReference, locomotive.Stats.Power.Power, now};
        // Tested before the assignment below, so a locomotive already on a line raises no used
        // event.
        if (!locomotive.CargoAutomationLineDefinitionId) used.push_back(entry->LocomotiveReference);
        locomotive.CargoAutomationLineDefinitionId = lineId;
    }

    // Has to follow the loop, as it adds up the power of the locomotives now in the slots; the
    // first fill below then reads the milestone it sets.
    model.RecalculateCurrentMilestone(lineId);

    if (firstFill) {
        // A setup that reaches no milestone has no cycle income to hand out: the line keeps running.
        if (const auto milestone = model.CurrentMilestone(line)) {
            // The first cycle's income is given at once, not earned over time. LastRecalculatedAt
            // was already set to now above, so setting the cycle end to now as well makes the line
            // stand still until the player collects.
            line.UncollectedIncome = IncomeOf(*milestone);
            line.NextCollectAvailableAt = now;
        }
        // Only a first fill can move the cycle end; a later sync leaves it alone, so the timer
        // already set stays right.
        model.ScheduleIncomeAndRecalculate();
        GameModelExtensions::AddReward(context, row->FirstTimeReward(), RewardOptions::None);
    }
    // One call after the loop covers all the locomotives drained above.
    if (durabilityChanged) locomotives.RegenerateDurability();

    auto* bus = context.EventAggregator();
    // Raised after every slot is set, so that no handler can meet a half-filled line.
    for (const auto& reference : used) bus->Trigger(TrainyardCargoTrainEvents::LocomotiveUsedEvent{reference});
    for (const auto& reference : madeAvailable) {
        bus->Trigger(TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent{reference});
    }
    bus->Trigger(Events::CargoAutomationLineChangedEvent{lineId, {}});
    return CommandOutput::Server();
}

const ICommandOutputData* CargoAutomationLineCollectIncomeCommand::Execute(CargoAutomationLineCollectIncomeInput data) {
    auto& context = *Context();
    auto& model = context.Require<CargoAutomationLineModel>();
    const CargoAutomationLineId lineId = data.CargoAutomationLineDefinitionId;
    auto& line = model.RequireLine(lineId);
    const auto row = model.LineDefinition(lineId);
    const ValueObjects::Material claim = FirstEntry(data.MaterialAmounts, "The claim");
    const std::int32_t uncollected = FirstEntry(line.UncollectedIncome, "The uncollected income").Amount;
    // Checked before the warehouse is touched, so a refused claim changes nothing.
    if (uncollected < claim.Amount) {
        throw System::Exception(System::String::Format(
            "You cant claim more amount in CargoAutomation than you have! You want claim: {0}, you have: {1}",
            claim.Amount, uncollected));
    }
    context.Require<Rewards::IWarehouseRewardTarget>().Add(claim.DefinitionId, claim.Amount);
    // Collecting everything clears the list, so the model no longer sees income waiting and can
    // move up what is left in the current income. A part claim, such as 30 of 100, leaves 70
    // waiting.
    if (claim.Amount == uncollected) {
        line.UncollectedIncome.ClearItems();
    } else {
        line.UncollectedIncome.Remove(claim);
    }
    const System::DateTime now = context.ServerTime();
    // A running line keeps its cycle. One that stands still starts a new cycle even when only part
    // of its income was claimed.
    if (!line.IsRunning()) {
        line.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(row->TravelTime);
        line.LastRecalculatedAt = now;
    }
    model.ScheduleIncomeAndRecalculate();
    context.EventAggregator()->Trigger(Events::CargoAutomationLineIncomeChangedEvent{lineId});
    return CommandOutput::Server();
}

const ICommandOutputData* CargoAutomationLineSpeedUpCommand::Execute(CargoAutomationLineSpeedUpInput data) {
    auto& context = *Context();
    auto& model = context.Require<CargoAutomationLineModel>();
    const CargoAutomationLineId lineId = data.CargoAutomationLineDefinitionId;
    auto& line = model.RequireLine(lineId);
    // Without a milestone there is no cycle income to hand out, so the command stops before any
    // fuel is paid.
    const auto milestone = model.CurrentMilestone(line);
    if (!milestone)
        throw System::NullReferenceException("The cargo automation line " + lineId.ToString() + " is inactive.");
    const System::DateTime now = context.ServerTime();
    // Must be computed before the cycle end is moved below, since the price depends on the time
    // left.
    const std::int32_t price = model.CalculateLineSpeedUpCost(line, now);
    context.Require<Rewards::IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::Fuel, price);
    // The part earned so far is dropped; otherwise it would be paid on top of the full cycle's
    // income.
    line.CurrentIncome.ClearItems();
    line.UncollectedIncome = IncomeOf(*milestone);
    line.LastRecalculatedAt = now;
    line.NextCollectAvailableAt = now;
    model.ScheduleIncomeAndRecalculate();
    context.EventAggregator()->Trigger(Events::CargoAutomationLineIncomeChangedEvent{lineId});
    return CommandOutput::Server();
}

const ICommandOutputData* CargoAutomationLineClaimAdBonusCommand::Execute(CargoAutomationLineClaimAdBonusInput data) {
    auto& context = *Context();
    // Throws for a line that is not unlocked or has no milestone, before anything reaches the
    // warehouse.
    const ValueObjects::Item item =
        context.Require<CargoAutomationLineModel>().GetAdRewardItem(data.CargoAutomationLineDefinitionId);
    context.Require<Rewards::IWarehouseRewardTarget>().Add(MaterialId(item.Value), item.Amount);
    context.EventAggregator()->Trigger(
        Events::CargoAutomationLineIncomeChangedEvent{data.CargoAutomationLineDefinitionId});
    return CommandOutput::Server();
}

} // namespace Game::Model::CargoAutomation
