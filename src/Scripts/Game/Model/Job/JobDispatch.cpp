/*
 * Gathers the shared steps of sending a train on a job as free functions that keep no state of
 * their own. ReadJobTrip supplies the definition rows that BoostedWear and ScheduleTrip take as
 * arguments. Fuel is charged through the fuel payment service, and the route is started by a
 * further command. The wear is only calculated here, so the caller has to apply it to the train.
 */
#include "Scripts/Game/Model/Job/JobDispatch.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteCommands.h"
#include "System/Enum.h"

namespace Game::Model::Job::Dispatch {

JobTrip ReadJobTrip(GameModelContext& context, const Identifiers::JobId& jobId) {
    auto& definitions = context.RequireDefinitions();
    auto job = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    // The location id comes from the job's row, so the job must be read first.
    auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());
    return {std::move(job), std::move(location)};
}

// The reference type picks the CalculateFuelCost overload; the cost is worked out before anything
// is paid.
void PayFuel(GameModelContext& context, const Identifiers::JobId& jobId,
             const Identifiers::LocomotiveReferenceId& locomotive) {
    context.Require<RollingStock::IFuelPayment>().PayFuel(
        GameModelExtensions::CalculateFuelCost(context, jobId, locomotive));
}

void PayFuel(GameModelContext& context, const Identifiers::JobId& jobId,
             const Identifiers::PassengerTrainReferenceId& passengerTrain) {
    context.Require<RollingStock::IFuelPayment>().PayFuel(
        GameModelExtensions::CalculateFuelCost(context, jobId, passengerTrain));
}

std::int32_t BoostedWear(GameModelContext& context, const ::Definitions::JobDefinition& job,
                         std::int32_t durabilityCost) {
    // Required by GetBoostedValue as an argument; only the returned value is used here.
    bool isBoosted = false;
    return context.Require<Boost::IBoostModel>().GetBoostedValue(
        "job_durability_cost", Boost::BoostAffectionFactory::CreateAffectedJob(System::Enum::ToString(job.JobType())),
        context.ServerTime(), static_cast<float>(durabilityCost), isBoosted);
}

void ScheduleTrip(GameModelContext& context, const Identifiers::LocomotiveReferenceId& locomotive,
                  const Identifiers::PassengerTrainReferenceId& passengerTrain, const Identifiers::JobId& jobId,
                  const ::Definitions::LocationDefinition& location) {
    // Runs as a command of its own, with the distance taken from the location's row.
    context.CommandProcessor().Process(
        TrainRoute::TrainRouteScheduleClientCommandInput{locomotive, passengerTrain, jobId, location.Distance});
}

} // namespace Game::Model::Job::Dispatch
