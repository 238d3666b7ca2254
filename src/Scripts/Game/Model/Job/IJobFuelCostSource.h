#pragma once
// What the fuel cost reads of the open jobs; the jobs model implements it.
#include <cstdint>
#include <string>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Job {

class IJobFuelCostSource : public virtual IReadOnlyModel {
public:
    // The open job's session FuelCost; the model's own failure for an unknown job.
    virtual std::int32_t GetJobFuelCost(const Identifiers::JobId& jobId) const = 0;
    // The name of the job's type (its definition's JobType), the affected thing of the job fuel boost.
    virtual std::string GetJobTypeName(const Identifiers::JobId& jobId) const = 0;
};

} // namespace Game::Model::Job
