/*
 * Carries out the passenger station's upgrade, rail, supply and dispatch commands on models taken
 * from the shared game context. The path through a command that changes state is to check what it
 * needs, take payment, change the models and then raise events for listeners. A null result marks
 * a refusal, which is logged before any model is changed; otherwise the output says whether the
 * command is for the server or stays on the client. The dispatch at the end joins the most models,
 * and its steps depend on their order.
 */
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"

#include <algorithm>
#include <limits>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Job/JobDispatch.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::PassengerStation {

using PassengerTrain::PassengerTrainModelEvents;
using Quarrowe::Common::ICommandOutputData;

namespace {

constexpr std::string_view LogTag = "PassengerStationCommands";

// Shared body of both upgrade commands; forGems only selects which price of the next level's row
// is removed. The row is tested first because both prices are read from it, and a refusal must
// neither take materials nor start the timer.
const ICommandOutputData* Upgrade(GameModelContext& context, bool forGems) {
    auto& station = context.Require<PassengerStationModel>();
    const auto next = station.NextLevelDefinition();
    if (!next) {
        Log::Error("Cant upgrade the passenger station: there is no next level", LogTag);
        return nullptr;
    }
    GameModelExtensions::RemoveMaterials(context, forGems ? next->GemPrice() : next->UpgradePrice());
    station.BeginUpgrade();
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* PassengerStationUpgradeCommand::Execute(PassengerStationUpgradeInput) {
    return Upgrade(*Context(), false);
}

const ICommandOutputData* PassengerStationUpgradeForGemsCommand::Execute(PassengerStationUpgradeForGemsInput) {
    return Upgrade(*Context(), true);
}

const ICommandOutputData* PassengerStationSpeedUpUpgradeCommand::Execute(PassengerStationSpeedUpUpgradeInput) {
    auto& station = Context()->Require<PassengerStationModel>();
    // The gem cost is worked out from the finish time, so it has to be paid before SpeedUpUpgrade
    // ends the timer; in the other order there would be no remaining time to charge for.
    GameModelExtensions::PayGemSpeedUp(*Context(), station.UpgradeFinishedAt());
    station.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerStationFinishUpgradeCommand::Execute(PassengerStationFinishUpgradeInput) {
    auto& station = Context()->Require<PassengerStationModel>();
    if (!station.HasAnotherLevel()) {
        Log::Error("Cant finish the passenger station upgrade: there is no next level", LogTag);
        return nullptr;
    }
    station.LevelUpBuilding();
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerStationReserveRailCommand::Execute(PassengerStationReserveRailInput data) {
    Context()->Require<PassengerStationModel>().SetPassengerTrainToRail(data.PassengerTrainReference, data.RailId);
    // The job data is optional: without it the train still takes the rail and the point is still
    // reserved, and only the sped-up flag is left as it was.
    if (data.TrainJobData) {
        const auto job =
            Context()->RequireDefinitions().Find<::Definitions::JobDefinition>(data.TrainJobData->DefinitionId.Id());
        if (job && job->JobType() == ::Definitions::JobTypeEnum::passenger) {
            auto& trains = Context()->Require<PassengerTrain::PassengerTrainModel>();
            if (auto* train = trains.FindPassengerTrain(data.PassengerTrainReference)) train->WasSpedUp = false;
        }
    }
    // Point() may be null; the reservation is then skipped and the command still succeeds.
    if (Trainyard::RailPoint* point = data.RailPoint.Point()) point->SetIsReserved(true);
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerStationRegeneratePassengerCommand::Execute(
    PassengerStationRegeneratePassengerInput data) {
    // The passengers are warehouse stock under the Passenger material id. They are added before
    // the event is raised, so a listener that reads the stock finds the new amount.
    Context()->Require<Rewards::IWarehouseRewardTarget>().Add(Warehouse::MaterialIds::Passenger, data.PassengerToAdd);
    Context()->EventAggregator()->Trigger(PassengerStationEvents::PassengerChangedEvent{});
    return CommandOutput::Client();
}

// This and the next two setup commands change no model: the player's choice travels in the input,
// and Execute only returns the server output.
const ICommandOutputData* PassengerJobDispatchingWizardSetupJobDefinitionCommand::Execute(
    PassengerJobDispatchingWizardSetupJobDefinitionInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerJobDispatchingWizardSetupRailCommand::Execute(
    PassengerJobDispatchingWizardSetupRailInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerJobDispatchingWizardSetupTrainCommand::Execute(
    PassengerJobDispatchingWizardSetupTrainInput) {
    return CommandOutput::Server();
}

const ICommandOutputData* PassengerJobDispatchingWizardCompleteCommand::Execute(
    PassengerJobDispatchingWizardCompleteInput data) {
    GameModelContext& context = *Context();
    auto& jobs = context.Require<Job::JobModel>();
    const auto [job, location] = Job::Dispatch::ReadJobTrip(context, data.JobDefinitionId);
    const Job::JobData* open = jobs.GetJobData(data.JobDefinitionId);
    auto& trains = context.Require<PassengerTrain::PassengerTrainModel>();
    PassengerTrain::PassengerTrainData* train = trains.FindPassengerTrain(data.PassengerTrainReference);
    // Both lookups are tested before PayFuel, so a refused dispatch costs neither fuel nor
    // passengers.
    if (open == nullptr || train == nullptr) {
        Log::Error("Passenger dispatch without an open job or an owned train", LogTag);
        return nullptr;
    }
    // Copied now because open points at data handed out by the job model, and AddMaterialsToJob
    // changes that model before the cost is used for the wear.
    const std::int32_t durabilityCost = open->DurabilityCost;

    Job::Dispatch::PayFuel(context, data.JobDefinitionId, data.PassengerTrainReference);
    // The same material leaves the warehouse and enters the job, and its amount is also noted on
    // the train: with 40 passengers, 40 are removed here, 40 are added to the job and
    // PassengersAmount becomes 40.
    context.Require<Rewards::IWarehouseRewardTarget>().Remove(data.Material.DefinitionId, data.Material.Amount);
    jobs.AddMaterialsToJob(data.JobDefinitionId, data.Material);

    train->JobDefinitionId = data.JobDefinitionId;
    train->PassengersAmount = data.Material.Amount;

    // The wear starts from the job's copied cost with boosts applied, while the trip time comes
    // from the location's distance and this train; the durability update needs both.
    const std::int32_t wear = Job::Dispatch::BoostedWear(context, *job, durabilityCost);
    const float tripSeconds = trains.GetTravelTimeInSeconds(location->Distance, data.PassengerTrainReference);
    trains.AdjustDurabilityAndRegeneration(*train, wear, static_cast<double>(tripSeconds));

    // The locomotive id is left default because a passenger train makes this trip; the second
    // reference identifies it.
    Job::Dispatch::ScheduleTrip(context, Identifiers::LocomotiveReferenceId(), data.PassengerTrainReference,
                                data.JobDefinitionId, *location);

    // Raised only after the job, train and trip are all updated, so a handler that reads any of
    // them sees the finished dispatch.
    auto* bus = context.EventAggregator();
    bus->Trigger(PassengerTrainModelEvents::PassengerTrainStatChangedEvent{data.PassengerTrainReference});
    bus->Trigger(PassengerTrainModelEvents::PassengerTrainAssembleEvent{data.PassengerTrainReference});
    bus->Trigger(PassengerStationEvents::PassengerChangedEvent{});
    return CommandOutput::Server();
}

} // namespace Game::Model::PassengerStation
