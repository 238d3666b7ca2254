/*
 * Carries out the two group commands by passing the group name to the tutorial model, which is
 * required from the context, and answering with the server output.
 */
#include "Scripts/Game/Model/Tutorial/Commands/TutorialGroupCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Tutorial/TutorialModel.h"

namespace Game::Model::Tutorial {

// Names the input's field for the command input code, so a renamed or added field has to be
// changed here too.
QUARROWE_COMMAND_INPUT_DEFINE(TutorialAddGroupInput, Group);
QUARROWE_COMMAND_INPUT_DEFINE(TutorialRemoveGroupInput, Group);

const Quarrowe::Common::ICommandOutputData* TutorialAddGroupCommand::Execute(TutorialAddGroupInput data) {
    Context()->Require<TutorialModel>().AddGroup(data.Group);
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* TutorialRemoveGroupCommand::Execute(TutorialRemoveGroupInput data) {
    Context()->Require<TutorialModel>().RemoveGroup(data.Group);
    return CommandOutput::Server();
}

} // namespace Game::Model::Tutorial
