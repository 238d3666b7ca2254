/*
 * Applies the cargo wizard's commands to the client's models. The three setup steps ignore their
 * input and only return the server output, so they change no state here. Completion reads the job,
 * the locomotive and the wagon level first, then pays the costs, fills in the locomotive's session
 * record and schedules the trip. Its steps share that one locomotive record, so their order
 * decides what later steps and event listeners see.
 */
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Job/JobDispatch.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"

namespace Game::Model::CargoJobDispatchingWizard {

using Quarrowe::Common::ICommandOutputData;

const ICommandOutputData* CargoJobDispatchingWizardSetupJobDefinitionCommand::Execute(
    CargoJobDispatchingWizardSetupJobDefinitionInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* CargoJobDispatchingWizardSetupRailCommand::Execute(CargoJobDispatchingWizardSetupRailInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* CargoJobDispatchingWizardSetupTrainCommand::Execute(
    CargoJobDispatchingWizardSetupTrainInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* CargoJobDispatchingWizardCompleteCommand::Execute(
    CargoJobDispatchingWizardCompleteInput data) {
    GameModelContext& context = *Context();
    auto& definitions = context.RequireDefinitions();
    auto& jobs = context.Require<Job::JobModel>();
    const auto [job, location] = Job::Dispatch::ReadJobTrip(context, data.JobDefinitionId);
    const Job::JobData* open = jobs.GetJobData(data.JobDefinitionId);
    // Leaves before fuel, warehouse or depot is touched, so a refused dispatch has nothing to
    // undo.
    if (open == nullptr) return nullptr;
    // Copied by value because AddMaterialsToJob below works on the same job; nothing after this
    // line reads through the pointer.
    const std::int32_t durabilityCost = open->DurabilityCost;

    auto& locomotives = context.Require<Locomotive::LocomotiveModel>();
    Locomotive::LocomotiveData& locomotive = locomotives.RequireLocomotive(data.LocomotiveReference);
    // Looked up before the first change: a level that is not defined refuses the whole command.
    const auto level = definitions.Get<::Definitions::WagonDefaultLevelDefinition>(data.WagonDefaultLevelId.Id());

    Job::Dispatch::PayFuel(context, data.JobDefinitionId, data.LocomotiveReference);

    // Without a valid material nothing leaves the warehouse, yet the job below is still handed the
    // material as it came.
    if (data.Material.IsValid()) {
        context.Require<Rewards::IWarehouseRewardTarget>().Remove(data.Material.DefinitionId, data.Material.Amount);
    }
    jobs.AddMaterialsToJob(data.JobDefinitionId, data.Material);

    // Wear comes from the cost saved before the job was changed. It goes in together with the
    // trip's length in seconds, and the stat event follows so that listeners read the adjusted
    // locomotive.
    const std::int32_t wear = Job::Dispatch::BoostedWear(context, *job, durabilityCost);
    const double tripSeconds = locomotives.GetTravelTimeInSeconds(location->Distance, data.LocomotiveReference);
    locomotives.AdjustDurabilityAndRegeneration(locomotive, wear, tripSeconds);
    context.EventAggregator()->Trigger(
        Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent{data.LocomotiveReference});

    auto& depot = context.Require<WagonDepot::WagonDepotModel>();
    depot.RemoveWagonsToDepot(data.WagonsData);
    // Read once and used twice: as the base for the wagon capacity and as WagonsCount. WagonsCount
    // is therefore the power stat and not the number of entries in WagonsData.
    const std::int32_t power = Locomotive::BoostedStats::GetStatPower(context, locomotive);
    locomotive.Wagons = data.WagonsData;
    locomotive.BasicWagonLevelDefinitionId = data.WagonDefaultLevelId;
    locomotive.WagonCapacity = depot.GetWagonCapacityForLocomotive(power, data.WagonsData, level->CategoryId());

    locomotive.JobDefinitionId = data.JobDefinitionId;
    locomotive.WagonsCount = power;
    locomotive.MaterialResourceAmount = data.Material;

    // The cargo trip names no passenger train, hence the default-constructed reference.
    Job::Dispatch::ScheduleTrip(context, data.LocomotiveReference, Identifiers::PassengerTrainReferenceId(),
                                data.JobDefinitionId, *location);

    // Raised last, when wagons, capacity, job and load are all set and the trip is scheduled, so a
    // listener finds the finished train.
    context.EventAggregator()->Trigger(Locomotive::LocomotiveModelEvents::TrainAssembleEvent{data.LocomotiveReference});
    return CommandOutput::Server();
}

} // namespace Game::Model::CargoJobDispatchingWizard
