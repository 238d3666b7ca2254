#pragma once
// Inputs of the unlock commands the engine issues. The commands themselves belong to the models
// of the content they open and are registered when those models are built; until then the command
// processor finds no command for these inputs, and the engine keeps the keys.
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::UnlockKey {

// "Location:Unlock"
struct LocationUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(LocationUnlockInput, "Game.Model.Location.LocationUnlockInput");
    Identifiers::LocationId LocationDefinitionId;
};
// "Location:Disable"
struct LocationDisableInput {
    QUARROWE_COMMAND_INPUT_DECLARE(LocationDisableInput, "Game.Model.Location.LocationDisableInput");
    Identifiers::LocationId LocationDefinitionId;
};
// "Factory:Unlock"
struct FactoryUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(FactoryUnlockInput, "Game.Model.Factory.FactoryUnlockInput");
    Identifiers::FactoryId FactoryDefinitionId;
};
// "LocomotiveMegaJob:Unlock"
struct LocomotiveMegaJobUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(LocomotiveMegaJobUnlockInput, "Game.Model.MegaJob.LocomotiveMegaJobUnlockInput");
    Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId LocomotiveMegaJobDefinitionId;
};
// "CargoAutomationLine:Unlock"
struct CargoAutomationLineUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CargoAutomationLineUnlockInput,
                                   "Game.Model.CargoAutomation.CargoAutomationLineUnlockInput");
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
};
// "PassengerAutomationDepot:UnlockLine"
struct PassengerAutomationDepotUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PassengerAutomationDepotUnlockInput,
                                   "Game.Model.PassengerAutomation.PassengerAutomationDepotUnlockInput");
    Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
};
// "SupplyDepot:Unlock"
struct SupplyDepotUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(SupplyDepotUnlockInput, "Game.Model.SupplyDepot.SupplyDepotUnlockInput");
};
// "Era:UnlockNext"
struct EraUnlockNextInput {
    QUARROWE_COMMAND_INPUT_DECLARE(EraUnlockNextInput, "Game.Model.Era.EraUnlockNextInput");
};

} // namespace Game::Model::UnlockKey
