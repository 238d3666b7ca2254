/*
 * Raises the company level by one through CompanyModel, whose LevelUp triggers
 * CompanyChangedEvent, then returns the server command output.
 */
#include "Scripts/Game/Model/Company/CompanyLevelUpCommand.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"

namespace Game::Model::Company {

const Quarrowe::Common::ICommandOutputData* CompanyLevelUpCommand::Execute(CompanyLevelUpInput) {
    Context()->Require<CompanyModel>().LevelUp();
    return CommandOutput::Server();
}

} // namespace Game::Model::Company
