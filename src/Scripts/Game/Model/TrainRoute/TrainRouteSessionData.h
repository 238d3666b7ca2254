#pragma once
// The "train_route" block: one trip per train that is or was out on a job, on the server clock.
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::TrainRoute {

struct TrainScheduleData {
    System::DateTime DepartureAt;
    System::DateTime ArrivalAt;
};
QUARROWE_BACKEND_JSON(TrainScheduleData, DepartureAt, ArrivalAt)

struct TrainRouteData {
    Identifiers::TrainReference TrainReference;
    Identifiers::JobId JobDefinitionId;
    TrainScheduleData Schedule;
};
QUARROWE_BACKEND_JSON(TrainRouteData, TrainReference, JobDefinitionId, Schedule)

struct TrainRouteSessionData {
    std::vector<TrainRouteData> TrainRoutes;
};
QUARROWE_BACKEND_JSON(TrainRouteSessionData, TrainRoutes)

} // namespace Game::Model::TrainRoute
