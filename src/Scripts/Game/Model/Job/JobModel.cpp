/*
 * Keeps the open jobs in one vector, in the order they were added, and answers queries by joining
 * each job with its definition rows. Lookups by id or material return pointers into that vector,
 * while the list queries return copies. Adding or erasing a job can invalidate such pointers, so
 * they must not be held across a change. The same id may occur more than once, and lookups and
 * RemoveJob then act on the first record.
 */
#include "Scripts/Game/Model/Job/JobModel.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "System/Exception.h"

namespace Game::Model::Job {

using ::Definitions::JobDefinition;
using ::Definitions::LocationDefinition;
using namespace Identifiers;

const JobData* JobModel::GetJobData(const JobId& jobId) const {
    for (const JobData& job : Data().Jobs) {
        if (job.DefinitionId == jobId) return &job;
    }
    return nullptr;
}

// Uses the same first-match scan as GetJobData, but lets the caller edit the stored record in
// place.
JobData* JobModel::GetMutableJobData(const JobId& jobId) {
    for (JobData& job : Data().Jobs) {
        if (job.DefinitionId == jobId) return &job;
    }
    return nullptr;
}

// Shared by the region and location queries: keep receives a job's definition row and decides
// whether the job is copied into the result.
template <class Keep>
std::vector<JobData> JobModel::Sorted(Keep keep) const {
    std::vector<JobData> jobs;
    auto& definitions = Context()->RequireDefinitions();
    for (const JobData& job : Data().Jobs) {
        const auto row = definitions.Get<JobDefinition>(job.DefinitionId.Id());
        if (keep(*row)) jobs.push_back(job);
    }
    // Stable, so two records with the same id, which compare equal, stay in the order they were
    // added.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [this](const JobData& a, const JobData& b) { return SortJobsByTypeThenOrder(a, b); });
    return jobs;
}

// Follows job to location to region to reach the era. The result keeps the stored order, unlike
// the region and location queries, which sort.
std::vector<JobData> JobModel::GetJobsInEra(const EraId& eraId) const {
    std::vector<JobData> jobs;
    auto& definitions = Context()->RequireDefinitions();
    for (const JobData& job : Data().Jobs) {
        const auto row = definitions.Get<JobDefinition>(job.DefinitionId.Id());
        const auto location = definitions.Get<LocationDefinition>(row->LocationId().Id());
        const auto region = definitions.Get<::Definitions::RegionDefinition>(location->RegionId().Id());
        if (region->EraId() == eraId) jobs.push_back(job);
    }
    return jobs;
}

std::vector<JobData> JobModel::GetJobsInRegion(const RegionId& regionId) const {
    auto& definitions = Context()->RequireDefinitions();
    return Sorted([&](const JobDefinition& row) {
        return definitions.Get<LocationDefinition>(row.LocationId().Id())->RegionId() == regionId;
    });
}

std::vector<JobData> JobModel::GetJobsInLocation(const LocationId& locationId) const {
    return Sorted([&](const JobDefinition& row) { return row.LocationId() == locationId; });
}

std::vector<JobData> JobModel::GetJobsInLocations(const std::unordered_set<LocationId>& locationIds) const {
    return Sorted([&](const JobDefinition& row) { return locationIds.contains(row.LocationId()); });
}

const JobData* JobModel::GetRawMaterialJobData(const MaterialId& materialId) const {
    auto& definitions = Context()->RequireDefinitions();
    for (const JobData& job : Data().Jobs) {
        // The material is compared first, so a definition is looked up only for jobs that could
        // match.
        if (job.MaterialProgress.DefinitionId != materialId) continue;
        if (::Definitions::IsRawMaterialJob(definitions.Get<JobDefinition>(job.DefinitionId.Id())->JobType()))
            return &job;
    }
    return nullptr;
}

bool JobModel::SortJobsByTypeThenOrder(const JobData& job1, const JobData& job2) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto type1 = definitions.Get<JobDefinition>(job1.DefinitionId.Id())->JobType();
    const auto type2 = definitions.Get<JobDefinition>(job2.DefinitionId.Id())->JobType();
    // Ids compare as text, not as numbers: "job_10" comes before "job_2". Across types the type
    // value decides alone, so any job of type 2 precedes any of type 4.
    if (type1 == type2) return job1.DefinitionId.Id() < job2.DefinitionId.Id();
    return static_cast<int>(type1) < static_cast<int>(type2);
}

std::int32_t JobModel::GetJobFuelCost(const JobId& jobId) const {
    const JobData* job = GetJobData(jobId);
    if (job == nullptr) throw System::ArgumentOutOfRangeException("The job is not open: " + jobId.Id());
    return job->FuelCost;
}

// Reads only the definition, so the job need not be open.
std::string JobModel::GetJobTypeName(const JobId& jobId) const {
    return System::Enum::ToString(Context()->RequireDefinitions().Get<JobDefinition>(jobId.Id())->JobType());
}

void JobModel::AddJob(JobData jobData) {
    // Copied before the move below, which may leave jobData's id empty.
    const JobId id = jobData.DefinitionId;
    Data().Jobs.push_back(std::move(jobData));
    TriggerEvent(JobModelEvents::JobsChangedEvent{id});
}

// Raises no event; the caller announces the removal. An id that is not open changes nothing.
void JobModel::RemoveJob(const JobId& jobId) {
    auto& jobs = Data().Jobs;
    const auto found =
        std::find_if(jobs.begin(), jobs.end(), [&](const JobData& job) { return job.DefinitionId == jobId; });
    if (found != jobs.end()) jobs.erase(found);
}

void JobModel::RemoveAllJobsUsedInEndEvent() {
    auto& definitions = Context()->RequireDefinitions();
    const auto& events = Context()->Require<RollingStock::IRollingStockEventModel>();
    auto& jobs = Data().Jobs;
    // Counts down so that an erase shifts only jobs already visited. With three jobs i runs 2, 1,
    // 0; with none the test fails at once and the unsigned index is not used.
    for (std::size_t i = jobs.size(); i-- > 0;) {
        // A copy, since the erase below destroys the record and the event still needs the id.
        const JobId id = jobs[i].DefinitionId;
        const auto run = Event::EventRunExtension::GetEventRunDefinitionByLocationId(
            definitions, definitions.Get<JobDefinition>(id.Id())->LocationId());
        // A null run means the job's location belongs to no event run, so the job stays.
        if (run == nullptr || events.IsEventActiveOrInExpiration(run->EventId())) continue;
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
        TriggerEvent(JobModelEvents::JobsChangedEvent{id});
    }
}

void JobModel::AddMaterialsToJob(const JobId& jobId, const ValueObjects::Material& material) {
    JobData* job = GetMutableJobData(jobId);
    if (job == nullptr) return;
    if (::Definitions::IsRawMaterialJob(Context()->RequireDefinitions().Get<JobDefinition>(jobId.Id())->JobType()))
        return;
    // CurrentAmount counts down: 50 left and 20 delivered leaves 30. Nothing here stops at zero,
    // removes a finished job or raises an event.
    job->MaterialProgress.CurrentAmount =
        ValueObjects::Detail::WrappingSubtract(job->MaterialProgress.CurrentAmount, material.Amount);
}

} // namespace Game::Model::Job
