#pragma once
// The steps a job dispatch takes the same way for a locomotive and for a passenger train: the
// job's and its location's rows, the fuel the train pays, the boosted wear of the trip and the
// trip's route. What the dispatch loads and sets on its train stays with its own command.
#include <cstdint>
#include <memory>

#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Job::Dispatch {

struct JobTrip {
    std::shared_ptr<const ::Definitions::JobDefinition> Job;
    std::shared_ptr<const ::Definitions::LocationDefinition> Location;
};

// The definitions' not-found error when the job or its location has no row.
JobTrip ReadJobTrip(GameModelContext& context, const Identifiers::JobId& jobId);

// The train's fuel cost for the job, taken from the fuel stock.
void PayFuel(GameModelContext& context, const Identifiers::JobId& jobId,
             const Identifiers::LocomotiveReferenceId& locomotive);
void PayFuel(GameModelContext& context, const Identifiers::JobId& jobId,
             const Identifiers::PassengerTrainReferenceId& passengerTrain);

// The open job's durability cost after the boosts on jobs of its type.
std::int32_t BoostedWear(GameModelContext& context, const ::Definitions::JobDefinition& job,
                         std::int32_t durabilityCost);

// Schedules the train's trip to the job's location; the other kind's reference stays empty.
void ScheduleTrip(GameModelContext& context, const Identifiers::LocomotiveReferenceId& locomotive,
                  const Identifiers::PassengerTrainReferenceId& passengerTrain, const Identifiers::JobId& jobId,
                  const ::Definitions::LocationDefinition& location);

} // namespace Game::Model::Job::Dispatch
