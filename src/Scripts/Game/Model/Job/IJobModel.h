#pragma once
// What the fuel cost and the presentation read of the open jobs; the jobs model implements it.
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobData.h"

namespace Game::Model::Job {

class IJobModel : public virtual IReadOnlyModel {
public:
    // The open job's session FuelCost; the model's own failure for an unknown job.
    virtual std::int32_t GetJobFuelCost(const Identifiers::JobId& jobId) const = 0;
    // The name of the job's type (its definition's JobType), the affected thing of the job fuel boost.
    virtual std::string GetJobTypeName(const Identifiers::JobId& jobId) const = 0;
    // None when jobId is none or names no open job.
    virtual std::optional<JobData> GetJobData(const Identifiers::JobId& jobId) const = 0;
    // The JobType of the job definition; undefined when there is no such definition.
    virtual JobTypeEnum GetJobDefinitionType(const Identifiers::JobId& definitionId) const = 0;
};

} // namespace Game::Model::Job
