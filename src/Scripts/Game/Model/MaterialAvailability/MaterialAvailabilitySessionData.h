#pragma once
// The material-availability block of the player's data and the input of
// "MaterialAvailability:Unlock".
#include <vector>

#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::MaterialAvailability {

struct MaterialAvailabilitySessionData {
    // Newest first.
    std::vector<Identifiers::MaterialId> Materials;
};
QUARROWE_BACKEND_JSON(MaterialAvailabilitySessionData, Materials)

struct MaterialAvailabilityUnlockInput {
    QUARROWE_COMMAND_INPUT(MaterialAvailabilityUnlockInput,
                           "Game.Model.MaterialAvailability.MaterialAvailabilityUnlockInput", MaterialDefinitionId);
    Identifiers::MaterialId MaterialDefinitionId;
};

} // namespace Game::Model::MaterialAvailability
