/*
 * Connects the daily task commands to DailyTaskModel. Client commands change the model and return
 * the server output, while backend commands pass their payload on to it. Regeneration uses both:
 * the client command sets the waiting flag, and the backend command installs the new set, which
 * clears it.
 */
#include "Scripts/Game/Model/DailyTask/DailyTaskCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"
#include "System/Exception.h"

namespace Game::Model::DailyTask {

QUARROWE_COMMAND_INPUT_DEFINE(DailyTasksClaimRewardsInput);
QUARROWE_COMMAND_INPUT_DEFINE(DailyTasksRegenerateInput);
QUARROWE_BACKEND_JSON_DEFINE(DailyTasksIncreaseProgressData, DailyTaskDefinitionId, IncreaseBy)
QUARROWE_BACKEND_JSON_DEFINE(DailyTasksRegenerate, DailyTasks)

Quarrowe::Common::ValidationResult DailyTasksClaimRewardsCommand::Validate(DailyTasksClaimRewardsInput) {
    // ClaimReward repeats this test and throws; checking here first turns an early claim into a
    // failure code.
    return Context()->Require<DailyTaskModel>().IsRewardClaimable() ? Pass() : Fail(NothingToClaim);
}

const Quarrowe::Common::ICommandOutputData* DailyTasksClaimRewardsCommand::Execute(DailyTasksClaimRewardsInput) {
    Context()->Require<DailyTaskModel>().ClaimReward();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* DailyTasksRegenerateCommand::Execute(DailyTasksRegenerateInput) {
    // The flag keeps TryRegenerateDailyTasks from sending a second request before Regenerate has
    // cleared it.
    Context()->Require<DailyTaskModel>().SetWaitingForRegeneration(true);
    return CommandOutput::Server();
}

void DailyTaskIncreaseProgressCommand::Execute(const std::shared_ptr<DailyTasksIncreaseProgressData>& data) {
    // A missing payload throws before the model is touched.
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<DailyTaskModel>().IncreaseProgress(data->DailyTaskDefinitionId, data->IncreaseBy);
}

void DailyTasksRegenerateBackendCommand::Execute(const std::shared_ptr<DailyTasksRegenerate>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<DailyTaskModel>().Regenerate(data->DailyTasks);
}

} // namespace Game::Model::DailyTask
