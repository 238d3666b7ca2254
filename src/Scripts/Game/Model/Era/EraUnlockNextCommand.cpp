/*
 * Refuses the move with NoNextEra when the era model gives an absent next id; otherwise has that
 * model unlock the era and returns the shared server output.
 */
#include "Scripts/Game/Model/Era/EraUnlockNextCommand.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyServices.h"

namespace Game::Model::Era {

Quarrowe::Common::ValidationResult EraUnlockNextCommand::Validate(EraUnlockNextInput) {
    return Context()->Require<UnlockKey::IUnlockKeyEraModel>().GetNextEraId() ? Pass() : Fail(NoNextEra);
}

const Quarrowe::Common::ICommandOutputData* EraUnlockNextCommand::Execute(EraUnlockNextInput) {
    Context()->Require<UnlockKey::IUnlockKeyEraModel>().UnlockNextEra();
    return CommandOutput::Server();
}

} // namespace Game::Model::Era
