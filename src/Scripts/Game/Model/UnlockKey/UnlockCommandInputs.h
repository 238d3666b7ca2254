#pragma once
// Inputs of the unlock commands the engine issues. The commands themselves belong to the models
// of the content they open and are registered when those models are built; until then the command
// processor finds no command for these inputs, and the engine keeps the keys.
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::UnlockKey {

// "Location:Unlock"
struct LocationUnlockInput {
    QUARROWE_COMMAND_INPUT(LocationUnlockInput, "Game.Model.Location.LocationUnlockInput", LocationDefinitionId);
    Identifiers::LocationId LocationDefinitionId;
};
// "Location:Disable"
struct LocationDisableInput {
    QUARROWE_COMMAND_INPUT(LocationDisableInput, "Game.Model.Location.LocationDisableInput", LocationDefinitionId);
    Identifiers::LocationId LocationDefinitionId;
};
// "Factory:Unlock"
struct FactoryUnlockInput {
    QUARROWE_COMMAND_INPUT(FactoryUnlockInput, "Game.Model.Factory.FactoryUnlockInput", FactoryDefinitionId);
    Identifiers::FactoryId FactoryDefinitionId;
};
// "LocomotiveMegaJob:Unlock"
struct LocomotiveMegaJobUnlockInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobUnlockInput, "Game.Model.MegaJob.LocomotiveMegaJobUnlockInput",
                           LocomotiveMegaJobDefinitionId);
    Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId LocomotiveMegaJobDefinitionId;
};
// "CargoAutomationLine:Unlock"
struct CargoAutomationLineUnlockInput {
    QUARROWE_COMMAND_INPUT(CargoAutomationLineUnlockInput, "Game.Model.CargoAutomation.CargoAutomationLineUnlockInput",
                           CargoAutomationLineDefinitionId);
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
};
// "PassengerAutomationDepot:UnlockLine"
struct PassengerAutomationDepotUnlockLineInput {
    QUARROWE_COMMAND_INPUT(PassengerAutomationDepotUnlockLineInput,
                           "Game.Model.PassengerAutomation.PassengerAutomationDepotUnlockLineInput",
                           PassengerAutomationLineDefinitionId);
    Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
};
// "SupplyDepot:Unlock"
struct SupplyDepotUnlockInput {
    QUARROWE_COMMAND_INPUT(SupplyDepotUnlockInput, "Game.Model.SupplyDepot.SupplyDepotUnlockInput");
};
// "Era:UnlockNext"
struct EraUnlockNextInput {
    QUARROWE_COMMAND_INPUT(EraUnlockNextInput, "Game.Model.Era.EraUnlockNextInput");
};

} // namespace Game::Model::UnlockKey
