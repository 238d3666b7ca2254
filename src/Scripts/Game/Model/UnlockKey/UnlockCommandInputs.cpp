/*
 * Supplies the definitions behind the header's input declarations, naming for each struct the
 * fields its command carries.
 */
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"

namespace Game::Model::UnlockKey {

QUARROWE_COMMAND_INPUT_DEFINE(LocationUnlockInput, LocationDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(LocationDisableInput, LocationDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(FactoryUnlockInput, FactoryDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(LocomotiveMegaJobUnlockInput, LocomotiveMegaJobDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(CargoAutomationLineUnlockInput, CargoAutomationLineDefinitionId);
QUARROWE_COMMAND_INPUT_DEFINE(PassengerAutomationDepotUnlockInput, PassengerAutomationLineDefinitionId);
// This input and the era one carry no id, so the engine has to check which era is next before it
// issues.
QUARROWE_COMMAND_INPUT_DEFINE(SupplyDepotUnlockInput);
QUARROWE_COMMAND_INPUT_DEFINE(EraUnlockNextInput);

} // namespace Game::Model::UnlockKey
