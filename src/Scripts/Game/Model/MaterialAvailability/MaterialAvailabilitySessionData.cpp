/*
 * Defines the JSON conversion of the unlocked-materials block and of the unlock command's input,
 * each by naming its one member.
 */
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilitySessionData.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::MaterialAvailability {

QUARROWE_BACKEND_JSON_DEFINE(MaterialAvailabilitySessionData, Materials)
QUARROWE_COMMAND_INPUT_DEFINE(MaterialAvailabilityUnlockInput, MaterialDefinitionId);

} // namespace Game::Model::MaterialAvailability
