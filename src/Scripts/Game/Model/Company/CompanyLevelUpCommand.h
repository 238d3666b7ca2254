#pragma once
// "Company:LevelUp": queued with the current collection. The company value screen offers it once
// the value reaches the next level; the command itself checks nothing and the backend decides.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Company {

struct CompanyLevelUpInput {
    QUARROWE_COMMAND_INPUT(CompanyLevelUpInput, "Game.Model.Company.Commands.CompanyLevelUpInput");
};

class CompanyLevelUpCommand : public Quarrowe::Common::CommandBase<GameModelContext, CompanyLevelUpInput> {
    QUARROWE_COMMAND(CompanyLevelUpCommand, "Game.Model.Company.Commands.CompanyLevelUpCommand",
                     Quarrowe::Common::CommandAttribute("Company:LevelUp"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CompanyLevelUpInput data) override;
};

} // namespace Game::Model::Company
