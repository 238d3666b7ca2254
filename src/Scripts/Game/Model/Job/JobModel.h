#pragma once
// The open jobs: what the backend has offered, the material each still wants, and their removal
// once completed.
#include <unordered_set>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Job/IJobFuelCostSource.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::Job {

class IJobModel : public virtual IReadOnlyModel {
public:
    // The first open job of that id; null when none is open.
    virtual const JobData* GetJobData(const Identifiers::JobId& jobId) const = 0;
    virtual const std::vector<JobData>& GetJobs() const = 0;
    virtual std::vector<JobData> GetJobsInEra(const Identifiers::EraId& eraId) const = 0;
    virtual std::vector<JobData> GetJobsInRegion(const Identifiers::RegionId& regionId) const = 0;
    virtual std::vector<JobData> GetJobsInLocation(const Identifiers::LocationId& locationId) const = 0;
    virtual std::vector<JobData> GetJobsInLocations(
        const std::unordered_set<Identifiers::LocationId>& locationIds) const = 0;
    // The first open raw-material job of that material; null when none.
    virtual const JobData* GetRawMaterialJobData(const Identifiers::MaterialId& materialId) const = 0;
    // A strict weak order: by type value, then by job id text (ordinal) within one type.
    virtual bool SortJobsByTypeThenOrder(const JobData& job1, const JobData& job2) const = 0;
};

class JobModel final : public ModelBase<JobSessionData>, public IJobModel, public IJobFuelCostSource {
public:
    QUARROWE_TYPE_NAME(JobModel, "Game.Model.Job.JobModel");
    static constexpr ModelAttribute Model{"job"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IJobModel, IJobFuelCostSource>;

    const JobData* GetJobData(const Identifiers::JobId& jobId) const override;
    const std::vector<JobData>& GetJobs() const override { return Data().Jobs; }
    std::vector<JobData> GetJobsInEra(const Identifiers::EraId& eraId) const override;
    std::vector<JobData> GetJobsInRegion(const Identifiers::RegionId& regionId) const override;
    std::vector<JobData> GetJobsInLocation(const Identifiers::LocationId& locationId) const override;
    std::vector<JobData> GetJobsInLocations(
        const std::unordered_set<Identifiers::LocationId>& locationIds) const override;
    const JobData* GetRawMaterialJobData(const Identifiers::MaterialId& materialId) const override;
    bool SortJobsByTypeThenOrder(const JobData& job1, const JobData& job2) const override;

    // System::ArgumentOutOfRangeException for a job that is not open.
    std::int32_t GetJobFuelCost(const Identifiers::JobId& jobId) const override;
    std::string GetJobTypeName(const Identifiers::JobId& jobId) const override;

    void AddJob(JobData jobData);
    void RemoveJob(const Identifiers::JobId& jobId);
    // From the last job to the first: a job at a location of an event run (the first run listing
    // it) whose event is no longer active or in expiration is removed, with JobsChangedEvent.
    void RemoveAllJobsUsedInEndEvent();
    // Raw-material jobs are left unchanged; others lose the amount from what is still to deliver.
    void AddMaterialsToJob(const Identifiers::JobId& jobId, const ValueObjects::Material& material);
    JobData* GetMutableJobData(const Identifiers::JobId& jobId);

private:
    template <class Keep>
    std::vector<JobData> Sorted(Keep keep) const;
};

} // namespace Game::Model::Job
