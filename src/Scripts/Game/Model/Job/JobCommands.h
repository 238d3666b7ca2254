#pragma once
// Completing a job (the claim of the arrived train, and the developer's forced completion), the
// unused "Job:DispatchTrain", and the backend's "Job:Create".
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/DateTime.h"

namespace Game::Model::Job {

struct JobCompleteInput {
    QUARROWE_COMMAND_INPUT(JobCompleteInput, "Game.Model.Job.Commands.JobCompleteInput", JobDefinitionId, CompleteAt);
    Identifiers::JobId JobDefinitionId;
    // The server time of the claim.
    System::DateTime CompleteAt;
};

struct JobForceCompleteInput {
    QUARROWE_COMMAND_INPUT(JobForceCompleteInput, "Game.Model.Job.Commands.JobForceCompleteInput", JobDefinitionId,
                           CompleteAt);
    Identifiers::JobId JobDefinitionId;
    System::DateTime CompleteAt;
};

// Pays the open job's rewards (money reduced by the era's reduction), removes the job and counts a
// story job into its region. A job that is not open: no output, nothing sent.
class JobCompleteCommand : public Quarrowe::Common::CommandBase<GameModelContext, JobCompleteInput> {
    QUARROWE_COMMAND(JobCompleteCommand, "Game.Model.Job.Commands.JobCompleteCommand",
                     Quarrowe::Common::CommandAttribute("Job:Complete").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(JobCompleteInput data) override;
};

// The same as "Job:Complete", for the developer's job cards: refused outside development builds.
class JobForceCompleteCommand : public Quarrowe::Common::CommandBase<GameModelContext, JobForceCompleteInput> {
    QUARROWE_COMMAND(JobForceCompleteCommand, "Game.Model.Job.Commands.JobForceCompleteCommand",
                     Quarrowe::Common::CommandAttribute("Job:ForceComplete").SetSendImmediately(true));

public:
    static constexpr std::int32_t DevelopmentBuildOnly = 1;

protected:
    Quarrowe::Common::ValidationResult Validate(JobForceCompleteInput data) override;
    const Quarrowe::Common::ICommandOutputData* Execute(JobForceCompleteInput data) override;
};

struct JobDispatchTrainInput {
    QUARROWE_COMMAND_INPUT(JobDispatchTrainInput, "Game.Model.Job.Commands.JobDispatchTrainInput", JobDefinitionId,
                           TrainReference, RailId, Material);
    Identifiers::JobId JobDefinitionId;
    Identifiers::TrainReference TrainReference;
    Identifiers::RailId RailId;
    ValueObjects::Material Material;
};

// Changes nothing on the client; still sent.
class JobDispatchTrainCommand : public Quarrowe::Common::CommandBase<GameModelContext, JobDispatchTrainInput> {
    QUARROWE_COMMAND(JobDispatchTrainCommand, "Game.Model.Job.Commands.JobDispatchTrainCommand",
                     Quarrowe::Common::CommandAttribute("Job:DispatchTrain").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(JobDispatchTrainInput data) override;
};

struct JobCreateData : Quarrowe::Common::Backend::ICommandData {
    std::shared_ptr<JobData> Job;
};
QUARROWE_BACKEND_JSON(JobCreateData, Job)

// Appends the job (a second record when the id is already open).
class JobCreateCommand final : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, JobCreateData> {
    QUARROWE_BACKEND_COMMAND(JobCreateCommand, "Game.Model.Job.Commands.JobCreateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Job:Create"));

protected:
    void Execute(const std::shared_ptr<JobCreateData>& data) override;
};

} // namespace Game::Model::Job
