/*
 * Both handlers pass straight through to EraGoalModel, which changes the records and raises the
 * events; the collect handler answers with the server output once the model returns.
 */
#include "Scripts/Game/Model/EraGoal/EraGoalCommands.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "System/Exception.h"

namespace Game::Model::EraGoal {

const Quarrowe::Common::ICommandOutputData* EraGoalCollectLevelCommand::Execute(EraGoalCollectLevelInput data) {
    Context()->Require<EraGoalModel>().CollectLevel(data.EraGoalLevelDefinitionId);
    return CommandOutput::Server();
}

void EraGoalUpdateProgressCommand::Execute(const std::shared_ptr<EraGoalUpdateProgress>& data) {
    // Checked before the payload's fields are read through the pointer.
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<EraGoalModel>().UpdateProgress(data->DefinitionId, data->Progress, data->LastUpdatedAt);
}

} // namespace Game::Model::EraGoal
