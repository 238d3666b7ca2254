/*
 * Carries out the mega-job commands on the records that LocomotiveMegaJobModel holds. Dispatch and
 * speed-up fetch a shared record by its id, charge the warehouse, touch the locomotives in its
 * slots and raise the route event last, so listeners read the finished state. Both collect
 * commands run through one helper that takes the record out of the model. The backend's unlock at
 * the end adds new records, which the other commands then find.
 */
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/String.h"

namespace Game::Model::MegaJob {

using Quarrowe::Common::ICommandOutputData;
using Quarrowe::Common::ValidationResult;

namespace {

constexpr std::string_view LogTag = "MegaJobCommands";

// Shared by the two collect commands: rewards points at the input's reward, or is null to take the
// definition's. The later steps need only the id and the definitions, so the held record can go
// first.
const ICommandOutputData* Collect(GameModelContext& context, const MegaJobId& id,
                                  const ValueObjects::ItemCollectionVO* rewards) {
    auto& definitions = context.RequireDefinitions();
    const auto row = definitions.Get<::Definitions::LocomotiveMegaJobDefinition>(id.Id());
    context.Require<LocomotiveMegaJobModel>().RemoveMegaJob(id);
    if (rewards != nullptr) {
        GameModelExtensions::AddReward(context, *rewards, RewardOptions::ApplyMoneyReduction);
    } else {
        GameModelExtensions::AddReward(context, row->Rewards(), RewardOptions::None);
    }
    const auto location = definitions.Get<::Definitions::LocationDefinition>(row->LocationId().Id());
    // Where the region has no data the reward still stands; only the count is left out.
    if (auto* region = context.Require<Region::RegionModel>().GetRegionData(location->RegionId())) {
        ++region->CompletedLocomotiveMegaJobCount;
    }
    // Raised last, so a listener finds the mega job gone and the count already up. It carries the
    // id alone.
    context.EventAggregator()->Trigger(LocomotiveMegaJobEvents::FinishMegaJobEvent{id});
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* LocomotiveMegaJobDispatchCommand::Execute(LocomotiveMegaJobDispatchInput data) {
    auto& model = Context()->Require<LocomotiveMegaJobModel>();
    // The model's own shared record: the writes below change the held mega job directly, and the
    // event passes on the same pointer.
    const auto megaJob = model.GetMegaJobData(data.LocomotiveMegaJobDefinitionId);
    if (!megaJob) {
        Log::Debug(System::String::Format("Mega job {0} not found", data.LocomotiveMegaJobDefinitionId.ToString()),
                   LogTag);
        return nullptr;
    }
    // The screens offer the dispatch only while it can go; the command trusts them. The input's
    // slots follow those the mega job holds already: a second dispatch adds a second set.
    auto& locomotives = Context()->Require<Locomotive::LocomotiveModel>();
    for (const auto& slot : data.Slots) {
        LocomotiveMegaJobSlot filled;
        filled.DefinitionId = slot.DefinitionId;
        filled.Locomotive.LocomotiveReference = slot.LocomotiveReference;
        // Stored before the locomotive is looked up, so a reference that is not held still fills
        // its slot and only skips the wear. Power, Speed and FuelEfficiency stay 0, because the
        // input brings just the reference.
        megaJob->Slots.push_back(filled);
        const Identifiers::LocomotiveReferenceId reference(slot.LocomotiveReference);
        if (locomotives.GetLocomotiveData(reference) == nullptr) {
            Log::Warning("Mega job slot locomotive not held: " + slot.LocomotiveReference, LogTag);
            continue;
        }
        auto& locomotive = locomotives.RequireLocomotive(reference);
        locomotives.AdjustDurability(locomotive, data.DurabilityCost);
        // Uses the same TravelTime that sets FinishedAt below, so the pause and the trip have the
        // same length.
        locomotives.AdjustDurabilityRegeneration(locomotive, static_cast<double>(data.TravelTime));
    }
    // Taken once for the whole dispatch, outside the loop: FuelCost is not multiplied by the
    // number of slots.
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::Fuel, data.FuelCost);
    // From here on JobHasBegun is true. With a server time of 12:00:00 and a TravelTime of 3600,
    // FinishedAt is 13:00:00, and JobHasArrived holds only after that moment.
    megaJob->FinishedAt = Context()->ServerTime().AddSeconds(data.TravelTime);
    megaJob->TravelTime = data.TravelTime;
    Context()->EventAggregator()->Trigger(LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent{megaJob, false});
    return CommandOutput::Server();
}

const ICommandOutputData* LocomotiveMegaJobSpeedUpCommand::Execute(LocomotiveMegaJobSpeedUpCommandInput data) {
    auto& model = Context()->Require<LocomotiveMegaJobModel>();
    const auto megaJob = model.GetMegaJobData(data.LocomotiveMegaJobDefinitionId);
    if (!megaJob) {
        Log::Warning("Mega job to speed up not held: " + data.LocomotiveMegaJobDefinitionId.ToString(), LogTag);
        return nullptr;
    }
    // One reading of the clock serves the price, the new end and the regeneration, so the three
    // agree.
    const System::DateTime now = Context()->ServerTime();
    // Priced while the record still has its old FinishedAt; once that is overwritten, the time
    // left of the trip can no longer be told from it.
    const ValueObjects::Material price = model.CalculateTrainSpeedUpCost(*megaJob, now);
    Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(price.DefinitionId, price.Amount);
    // JobHasArrived compares strictly, so it is still false for this very time and true for a
    // later one.
    megaJob->FinishedAt = now;
    megaJob->IsSpedUp = true;
    auto& locomotives = Context()->Require<Locomotive::LocomotiveModel>();
    // Dispatch set the regeneration for the full trip, so it has to be brought forward to the new
    // end. A locomotive that is not held is skipped, as at dispatch.
    for (const LocomotiveMegaJobSlot& slot : megaJob->Slots) {
        const Identifiers::LocomotiveReferenceId reference(slot.Locomotive.LocomotiveReference);
        if (locomotives.GetLocomotiveData(reference) != nullptr)
            locomotives.SetDurabilityRegenerationAt(reference, now);
    }
    // The flag tells the two senders of this event apart: true for a speed-up, false for a
    // dispatch.
    Context()->EventAggregator()->Trigger(LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent{megaJob, true});
    return CommandOutput::Server();
}

const ICommandOutputData* LocomotiveMegaJobCollectCommand::Execute(LocomotiveMegaJobCollectCommandInput data) {
    // A pointer is passed even when the reward is empty, so an empty reward does not fall back on
    // the definition's.
    return Collect(*Context(), data.LocomotiveMegaJobDefinitionId, &data.Rewards);
}

// Outside a development build the result is a failure with the code DevelopmentBuildOnly, which is
// 1.
ValidationResult LocomotiveMegaJobForceCollectCommand::Validate(LocomotiveMegaJobForceCollectInput) {
    return Engine::Application::IsDevelopmentBuild() ? Pass() : Fail(DevelopmentBuildOnly);
}

const ICommandOutputData* LocomotiveMegaJobForceCollectCommand::Execute(LocomotiveMegaJobForceCollectInput data) {
    return Collect(*Context(), data.LocomotiveMegaJobDefinitionId, nullptr);
}

// Leaves the model alone; the record is added by LocomotiveMegaJobUnlockCommandServer below.
const ICommandOutputData* LocomotiveMegaJobUnlockCommand::Execute(LocomotiveMegaJobUnlockInput) {
    return CommandOutput::Server();
}
const ICommandOutputData* LocomotiveMegaJobSpeedUpWithVideoAdCommand::Execute(
    LocomotiveMegaJobSpeedUpWithVideoAdCommandInput) {
    return CommandOutput::Server();
}
const ICommandOutputData* WagonMegaJobCollectCommand::Execute(WagonMegaJobCollectCommandInput) {
    return CommandOutput::Server();
}
const ICommandOutputData* WagonMegaJobDispatchCommand::Execute(WagonMegaJobDispatchCommandInput) {
    return CommandOutput::Server();
}
const ICommandOutputData* WagonMegaJobSpeedUpCommand::Execute(WagonMegaJobSpeedUpCommandInput) {
    return CommandOutput::Server();
}
const ICommandOutputData* WagonMegaJobUnlockCommand::Execute(WagonMegaJobUnlockCommandInput) {
    return CommandOutput::Server();
}

void LocomotiveMegaJobUnlockCommandServer::Execute(
    const std::shared_ptr<LocomotiveMegaJobUnlockCommandServerInput>& data) {
    // A command without a record is dropped without a log entry.
    if (!data || !data->Data) return;
    auto& model = Context()->Require<LocomotiveMegaJobModel>();
    // With 0 only the DefinitionId is used: a TravelTime of 600 sent beside it is ignored.
    // Otherwise the sent record itself is handed to the model.
    if (data->Data->MinPower != 0) {
        model.AddMegaJob(data->Data);
    } else {
        model.AddMegaJob(data->Data->DefinitionId);
    }
}

} // namespace Game::Model::MegaJob
