#pragma once
// An open job as the presentation reads it, and the job types it tells apart.
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Game::Model::Job {

enum class JobTypeEnum : int {
    undefined = 0,
    passenger = 1,
    cargo = 2,
    generated_cargo = 3,
    exchange = 4,
    generated_exchange = 5,
    raw_material = 6,
    generated_raw_material = 7,
};
SYSTEM_ENUM(JobTypeEnum, undefined, passenger, cargo, generated_cargo, exchange, generated_exchange, raw_material,
            generated_raw_material)

struct JobData {
    // The job's definition id, by which jobs are also looked up.
    Identifiers::JobId DefinitionId;
};

} // namespace Game::Model::Job
