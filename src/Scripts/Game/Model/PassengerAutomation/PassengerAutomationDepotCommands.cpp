/*
 * Carries out the four depot commands by editing the model's data in place: unlocking a line,
 * unlocking a slot, setting a line's trains and collecting income. The arithmetic of income,
 * milestones and the cycle timer stays in PassengerAutomationDepotModel, which the last two
 * commands call in a fixed order. Income is booked under the old setup before trains move, the
 * milestone follows once the slots are final, and the timer is set after the cycle's end is known.
 * Each command finishes with a depot event for its listeners and a server output.
 */
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/TimeSpan.h"

namespace Game::Model::PassengerAutomation {

QUARROWE_COMMAND_INPUT_DEFINE(PassengerAutomationDepotUnlockLineSlotInput, PassengerAutomationLineSlotDefinitionId);
QUARROWE_BACKEND_JSON_DEFINE(PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput::SlotsConfigurationData,
                             SlotId, PassengerTrainReference)
QUARROWE_COMMAND_INPUT_DEFINE(PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput,
                              PassengerAutomationLineDefinitionId, SlotsConfiguration);

using ::Definitions::PassengerAutomationLineDefinition;
using ::Definitions::PassengerAutomationLineSlotDefinition;
using ::Definitions::PassengerAutomationLineSlotDefinitionExtension;
using Quarrowe::Common::ICommandOutputData;
using namespace Identifiers;

namespace {

using Events = PassengerAutomationDepotEvents;

} // namespace

const ICommandOutputData* PassengerAutomationDepotUnlockCommand::Execute(PassengerAutomationDepotUnlockInput data) {
    auto& context = *Context();
    auto& definitions = context.RequireDefinitions();
    auto& model = context.Require<PassengerAutomationDepotModel>();
    auto& depot = model.Data();
    const System::DateTime now = context.ServerTime();

    PassengerAutomationLineData line;
    line.DefinitionId = data.PassengerAutomationLineDefinitionId;
    line.UnlockedAt = now;
    // Tested before the new line is appended, as the list is never empty afterwards. Only the
    // first line sets the shared times: with a travel time of 3600 seconds, a first unlock at
    // 10:00 puts the end at 11:00, and a second line unlocked at 10:20 leaves that end alone.
    if (depot.Lines.empty()) {
        depot.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(model.TravelTime());
        depot.LastRecalculatedAt = now;
        depot.CreatedAt = now;
    }
    for (const auto& slot : PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotsByLine(
             definitions, data.PassengerAutomationLineDefinitionId)) {
        // Slots without a price come with the line, empty of trains. A priced slot gets its record
        // only through the slot unlock command, so a missing record means the slot is still
        // locked.
        if (slot->UnlockPrice().IsEmpty()) line.Slots.push_back({slot->Id(), std::nullopt});
    }
    // The local line is moved from here, so the event below takes the id from the input. Sorting
    // has to follow the append to bring the new line to its place.
    depot.Lines.push_back(std::move(line));
    model.SortLines();
    context.EventAggregator()->Trigger(
        Events::PassengerAutomationLineChangedEvent{data.PassengerAutomationLineDefinitionId, {}});
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerAutomationDepotUnlockLineSlotCommand::Execute(
    PassengerAutomationDepotUnlockLineSlotInput data) {
    auto& context = *Context();
    const auto row = context.RequireDefinitions().Get<PassengerAutomationLineSlotDefinition>(
        data.PassengerAutomationLineSlotDefinitionId.Id());
    // RequireLine throws when the slot's line is not unlocked, which happens before a slot is
    // added or a price is paid.
    auto& line = context.Require<PassengerAutomationDepotModel>().RequireLine(row->LineId());
    line.Slots.push_back({data.PassengerAutomationLineSlotDefinitionId, std::nullopt});
    GameModelExtensions::RemoveMaterials(context, row->UnlockPrice());
    context.EventAggregator()->Trigger(Events::PassengerAutomationLineChangedEvent{row->LineId(), row->Id()});
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsCommand::Execute(
    PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput data) {
    auto& context = *Context();
    auto& definitions = context.RequireDefinitions();
    auto& model = context.Require<PassengerAutomationDepotModel>();
    auto& trains = context.Require<PassengerTrain::PassengerTrainModel>();
    const PassengerAutomationLineId lineId = data.PassengerAutomationLineDefinitionId;
    auto& line = model.RequireLine(lineId);
    const auto row = definitions.Get<PassengerAutomationLineDefinition>(lineId.Id());
    // Books the income earned so far while the line still has its old milestone and active flag.
    // Run after the milestone changes, it would pay the elapsed time at the new rate.
    model.RecalculateCurrentIncome();
    const System::DateTime now = context.ServerTime();

    // A first fill: none of the slots that receive an entry held a train before.
    bool firstFill = true;
    bool durabilityChanged = false;
    // The loop runs over the slots the line owns, not over the input. An entry whose position
    // matches no owned slot therefore has no effect, and of two entries for one position the first
    // is taken.
    for (auto& slot : line.Slots) {
        const auto slotRow = definitions.Get<PassengerAutomationLineSlotDefinition>(slot.Definition.Id());
        const auto entry =
            std::find_if(data.SlotsConfiguration.begin(), data.SlotsConfiguration.end(),
                         [&](const auto& configured) { return configured.SlotId == slotRow->SlotOrderId; });
        if (entry == data.SlotsConfiguration.end()) {
            if (slot.Train) {
                // Removed by omission: the regeneration start is left as it was.
                auto& removed = trains.RequirePassengerTrain(slot.Train->Reference);
                // An empty line id marks the train as belonging to no line.
                removed.PassengerAutomationLineDefinitionId = PassengerAutomationLineId();
                removed.Durability = 0;
                slot.Train.reset();
                durabilityChanged = true;
            }
            continue;
        }
        if (slot.Train) {
            firstFill = false;
            // A slot that keeps its train skips this release, so that train's durability and
            // regeneration start are untouched. A train that gives way to another loses its
            // durability and starts regenerating now.
            if (slot.Train->Reference != entry->PassengerTrainReference) {
                auto& replaced = trains.RequirePassengerTrain(slot.Train->Reference);
                replaced.Durability = 0;
                replaced.DurabilityRegeneratedAt = now;
                replaced.PassengerAutomationLineDefinitionId = PassengerAutomationLineId();
                durabilityChanged = true;
            }
        }
        auto& train = trains.RequirePassengerTrain(entry->PassengerTrainReference);
        // Written anew even when the train stays the same, so the stored capacity and time are
        // those of the latest sync. The milestone does not depend on this copy:
        // GetTotalCapacityOfTrainsInLine reads the train's own stats.
        slot.Train =
            PassengerAutomationTrainData{entry->PassengerTrainReference, train.Stats.PassengerCapacity.Capacity, now};
        train.PassengerAutomationLineDefinitionId = lineId;
    }

    if (firstFill) {
        auto& depot = model.Data();
        // Both ends of the cycle move together. With 3600 seconds of travel time, a first fill at
        // 10:10 ends the cycle at 11:10 even if it was due at 10:30; what other lines had earned
        // in a running cycle was already booked above.
        depot.LastRecalculatedAt = now;
        depot.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(model.TravelTime());
        GameModelExtensions::AddReward(context, row->FirstTimeReward(), RewardOptions::None);
    }
    // Needs the final slots, since it sums the capacity of the trains now in them.
    model.RecalculateCurrentMilestone(lineId);
    model.ScheduleIncomeAndRecalculate();
    // Runs only if a train left its slot, after that train's durability was set to 0.
    if (durabilityChanged) trains.RegenerateDurability();
    context.EventAggregator()->Trigger(Events::PassengerAutomationLineChangedEvent{lineId, {}});
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerAutomationDepotCollectIncomeCommand::Execute(
    PassengerAutomationDepotCollectIncomeInput data) {
    auto& context = *Context();
    auto& model = context.Require<PassengerAutomationDepotModel>();
    auto& depot = model.Data();
    // A missing item list counts as no claims; the rest of the command still runs and can restart
    // the depot.
    const std::vector<ValueObjects::Material> claims =
        data.MaterialAmounts.Items ? *data.MaterialAmounts.Items : std::vector<ValueObjects::Material>{};
    if (!depot.UncollectedIncome.Items) depot.UncollectedIncome.ClearItems();
    // The full claim leaves the uncollected income, while the warehouse gets the amount after the
    // money reduction. If 100 money is claimed and the reduction returns 80, 100 is removed here
    // and 80 is added to the stock.
    for (const auto& claim : claims) depot.UncollectedIncome.Remove(claim);

    const auto& warehouse = context.Require<Warehouse::IWarehouseModel>();
    auto& stock = context.Require<Rewards::IWarehouseRewardTarget>();
    for (const auto& claim : claims) {
        std::int32_t amount = claim.Amount;
        if (claim.DefinitionId == Warehouse::MaterialIds::Money) {
            bool isReduced = false;
            bool isMaxReduction = false;
            amount = warehouse.ApplyMoneyReduction(amount, isReduced, isMaxReduction);
        }
        stock.Add(claim.DefinitionId, amount);
    }
    const System::DateTime now = context.ServerTime();
    // A cycle under way keeps its end, so collecting does not postpone it. For a depot standing
    // still the new end must be set before the scheduling call below, which sets no timer for an
    // end that is not ahead.
    if (!depot.IsRunning()) depot.NextCollectAvailableAt = now + System::TimeSpan::FromSeconds(model.TravelTime());
    depot.LastRecalculatedAt = now;
    model.ScheduleIncomeAndRecalculate();
    context.EventAggregator()->Trigger(Events::PassengerAutomationLineIncomeChangedEvent{});
    return CommandOutput::Server();
}

} // namespace Game::Model::PassengerAutomation
