/*
 * Applies the job commands to the open jobs held by JobModel. Normal and forced completion share
 * one routine, which pays, removes, counts and only then announces the job. Creation stores the
 * backend's job first and announces it afterwards. Handlers on the event aggregator therefore find
 * the job list already up to date.
 */
#include "Scripts/Game/Model/Job/JobCommands.h"

#include "Engine/Application.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModel.h"

namespace Game::Model::Job {

namespace {

const Quarrowe::Common::ICommandOutputData* CompleteJob(GameModelContext& context, const Identifiers::JobId& jobId) {
    auto& jobs = context.Require<JobModel>();
    const JobData* open = jobs.GetJobData(jobId);
    if (open == nullptr) return nullptr;
    // A copy, because RemoveJob erases the record that open points to and the completed event
    // below still needs the rewards.
    const ValueObjects::ItemCollectionVO rewards = open->Rewards;
    GameModelExtensions::AddReward(context, rewards, RewardOptions::ApplyMoneyReduction);
    jobs.RemoveJob(jobId);
    auto& definitions = context.RequireDefinitions();
    const auto job = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    if (job->IsStoryJob()) {
        const auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());
        // A region without session data is skipped; the job still counts as completed.
        if (auto* region = context.Require<Region::RegionModel>().GetRegionData(location->RegionId())) {
            ++region->CompletedStoryJobCount;
        }
    }
    auto* bus = context.EventAggregator();
    // Carries the rewards as listed on the job, since the money reduction is applied inside
    // AddReward.
    bus->Trigger(JobModelEvents::JobsCompletedEvent{jobId, rewards});
    bus->Trigger(JobModelEvents::JobsChangedEvent{jobId});
    return CommandOutput::Server();
}

} // namespace

const Quarrowe::Common::ICommandOutputData* JobCompleteCommand::Execute(JobCompleteInput data) {
    return CompleteJob(*Context(), data.JobDefinitionId);
}

Quarrowe::Common::ValidationResult JobForceCompleteCommand::Validate(JobForceCompleteInput) {
    // Checked at run time, so the command exists in each build but fails with DevelopmentBuildOnly
    // outside development ones.
    return Engine::Application::IsDevelopmentBuild() ? Pass() : Fail(DevelopmentBuildOnly);
}

const Quarrowe::Common::ICommandOutputData* JobForceCompleteCommand::Execute(JobForceCompleteInput data) {
    return CompleteJob(*Context(), data.JobDefinitionId);
}

const Quarrowe::Common::ICommandOutputData* JobDispatchTrainCommand::Execute(JobDispatchTrainInput) {
    return CommandOutput::Server();
}

void JobCreateCommand::Execute(const std::shared_ptr<JobCreateData>& data) {
    // A missing payload or job ends the command without a change or an event.
    if (!data || !data->Job) return;
    const Identifiers::JobId id = data->Job->DefinitionId;
    Context()->Require<JobModel>().AddJob(*data->Job);
    auto* bus = Context()->EventAggregator();
    bus->Trigger(JobModelEvents::JobsChangedEvent{id});
    bus->Trigger(JobModelEvents::JobCreatedEvent{id});
}

} // namespace Game::Model::Job
