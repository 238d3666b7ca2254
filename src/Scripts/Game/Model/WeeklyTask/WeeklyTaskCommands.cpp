/*
 * Connects the weekly task commands to WeeklyTaskModel: each command gets the model from its
 * context and forwards to it, so the rules and state changes stay in the model. The claim is split
 * into Validate and Execute, while the two backend commands reject null data and then pass their
 * payload fields on.
 */
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"
#include "System/Exception.h"

namespace Game::Model::WeeklyTask {

QUARROWE_COMMAND_INPUT_DEFINE(WeeklyTaskClaimMilestoneRewardsInput);
// The names listed here are the struct members that take part in the conversion, so a new payload
// field has to be added to its list.
QUARROWE_BACKEND_JSON_DEFINE(WeeklyTaskIncreaseProgressData, DefinitionId)
QUARROWE_BACKEND_JSON_DEFINE(WeeklyTaskRegenerateData, DefinitionId, Progress, AvailableTo)
QUARROWE_BACKEND_JSON_DEFINE(WeeklyTaskRegenerate, WeeklyTask)

Quarrowe::Common::ValidationResult WeeklyTaskClaimMilestoneRewardsCommand::Validate(
    WeeklyTaskClaimMilestoneRewardsInput) {
    // Uses the same lookup as ClaimNextMilestone, so after a pass the claim finds a milestone as
    // long as the model's data has not changed in between.
    return Context()->Require<WeeklyTaskModel>().NextClaimableMilestone() == nullptr ? Fail(NothingToClaim) : Pass();
}

const Quarrowe::Common::ICommandOutputData* WeeklyTaskClaimMilestoneRewardsCommand::Execute(
    WeeklyTaskClaimMilestoneRewardsInput) {
    Context()->Require<WeeklyTaskModel>().ClaimNextMilestone();
    return CommandOutput::Server();
}

void WeeklyTaskIncrementProgressCommand::Execute(const std::shared_ptr<WeeklyTaskIncreaseProgressData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<WeeklyTaskModel>().IncrementProgress(data->DefinitionId);
}

void WeeklyTaskRegenerateCommand::Execute(const std::shared_ptr<WeeklyTaskRegenerate>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<WeeklyTaskModel>().Regenerate(data->WeeklyTask.DefinitionId, data->WeeklyTask.Progress,
                                                     data->WeeklyTask.AvailableTo);
}

} // namespace Game::Model::WeeklyTask
