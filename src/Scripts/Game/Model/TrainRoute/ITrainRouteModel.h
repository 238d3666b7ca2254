#pragma once
// What the presentation reads of the trains' routes: a job's route and the price of speeding a
// train up. The rolling-stock model's route model implements it.
#include <optional>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/DateTime.h"

namespace Game::Model::TrainRoute {

struct TrainRouteData {
    Identifiers::TrainReference TrainReference;
};

class ITrainRouteModel {
public:
    virtual ~ITrainRouteModel() = default;
    virtual ValueObjects::Material CalculateTrainSpeedUpCost(const Identifiers::LocomotiveReferenceId& reference,
                                                             System::DateTime now) const = 0;
    virtual ValueObjects::Material CalculateTrainSpeedUpCost(const Identifiers::PassengerTrainReferenceId& reference,
                                                             System::DateTime now) const = 0;
    // None when no route runs the job.
    virtual std::optional<TrainRouteData> GetTrainRouteByJobId(const Identifiers::JobId& jobId) const = 0;
};

} // namespace Game::Model::TrainRoute
