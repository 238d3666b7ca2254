#pragma once
// The "job" block: the open jobs in the order they were received.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/MaterialProgress.h"
#include "System/DateTime.h"

namespace Game::Model::Job {

struct JobData {
    Identifiers::JobId DefinitionId;
    // CurrentAmount is what is still to deliver; a TotalAmount of -1 marks a job whose load is not
    // taken from the warehouse.
    ValueObjects::MaterialProgress MaterialProgress;
    ValueObjects::ItemCollectionVO Rewards;
    System::DateTime CreatedAt;
    std::int32_t FuelCost = 0;
    std::int32_t SpeedUpFuelCost = 0;
    std::int32_t DurabilityCost = 0;
};
QUARROWE_BACKEND_JSON(JobData, DefinitionId, MaterialProgress, Rewards, CreatedAt, FuelCost, SpeedUpFuelCost,
                      DurabilityCost)

struct JobSessionData {
    std::vector<JobData> Jobs;
};
QUARROWE_BACKEND_JSON(JobSessionData, Jobs)

} // namespace Game::Model::Job
