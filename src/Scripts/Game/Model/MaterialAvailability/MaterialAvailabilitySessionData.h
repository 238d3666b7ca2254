#pragma once
// The material-availability block of the player's data and the input of
// "MaterialAvailability:Unlock".
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::MaterialAvailability {

struct MaterialAvailabilitySessionData {
    // Newest first.
    std::vector<Identifiers::MaterialId> Materials;
};
QUARROWE_BACKEND_JSON_DECLARE(MaterialAvailabilitySessionData);

struct MaterialAvailabilityUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(MaterialAvailabilityUnlockInput,
                                   "Game.Model.MaterialAvailability.MaterialAvailabilityUnlockInput");
    Identifiers::MaterialId MaterialDefinitionId;
};

} // namespace Game::Model::MaterialAvailability
