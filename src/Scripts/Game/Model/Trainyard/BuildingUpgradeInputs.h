/*
 * Gives the trainyard's building commands their input types, one plain struct per command, so a
 * command is told apart by type even where there is nothing to pass. Each struct holds a single
 * QUARROWE_COMMAND_INPUT line that takes the struct, a dotted name and then the fields the struct
 * declares. The warehouse, locomotive depot, fuel station and cargo crane inputs have no fields,
 * the factory inputs name a factory, and the income claim carries material amounts. None of them
 * holds a price, a level or a time.
 */
#pragma once
// Inputs of the trainyard buildings' upgrade commands: upgrade, speed the upgrade up with gems,
// upgrade at once for gems; and the passenger automation depot's income claim. The commands belong
// to the building models. The wagon depot, the supply depot and the passenger station declare
// their inputs with their own commands.
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

namespace Game::Model::Trainyard {

// "Warehouse:Upgrade"
struct WarehouseUpgradeInput {
    // The dotted name goes by Game.Model.Warehouse although the struct lives in
    // Game::Model::Trainyard, so it cannot be derived from the C++ namespace. Moving the struct to
    // another namespace leaves the string as it is.
    QUARROWE_COMMAND_INPUT(WarehouseUpgradeInput, "Game.Model.Warehouse.WarehouseUpgradeInput");
};
// "Warehouse:SpeedUpUpgrade"
struct WarehouseSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(WarehouseSpeedUpUpgradeInput, "Game.Model.Warehouse.WarehouseSpeedUpUpgradeInput");
};
// "Warehouse:UpgradeForGems"
struct WarehouseUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(WarehouseUpgradeForGemsInput, "Game.Model.Warehouse.WarehouseUpgradeForGemsInput");
};
// "Warehouse:FinishUpgrade"
struct WarehouseFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(WarehouseFinishUpgradeInput, "Game.Model.Warehouse.WarehouseFinishUpgradeInput");
};
// "LocomotiveDepot:Upgrade"
struct LocomotiveDepotUpgradeInput {
    // An empty input cannot say which building it is for, so this type and its dotted name are all
    // that set it apart from the warehouse's upgrade input.
    QUARROWE_COMMAND_INPUT(LocomotiveDepotUpgradeInput, "Game.Model.LocomotiveDepot.LocomotiveDepotUpgradeInput");
};
// "LocomotiveDepot:SpeedUpUpgrade"
struct LocomotiveDepotSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(LocomotiveDepotSpeedUpUpgradeInput,
                           "Game.Model.LocomotiveDepot.LocomotiveDepotSpeedUpUpgradeInput");
};
// "LocomotiveDepot:UpgradeForGems"
struct LocomotiveDepotUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(LocomotiveDepotUpgradeForGemsInput,
                           "Game.Model.LocomotiveDepot.LocomotiveDepotUpgradeForGemsInput");
};
// "LocomotiveDepot:FinishUpgrade"
struct LocomotiveDepotFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(LocomotiveDepotFinishUpgradeInput,
                           "Game.Model.LocomotiveDepot.LocomotiveDepotFinishUpgradeInput");
};
// "FuelStation:Upgrade"
struct FuelStationUpgradeInput {
    QUARROWE_COMMAND_INPUT(FuelStationUpgradeInput, "Game.Model.FuelStation.FuelStationUpgradeInput");
};
// "FuelStation:SpeedUpUpgrade"
struct FuelStationSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(FuelStationSpeedUpUpgradeInput, "Game.Model.FuelStation.FuelStationSpeedUpUpgradeInput");
};
// "FuelStation:UpgradeForGems"
struct FuelStationUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(FuelStationUpgradeForGemsInput, "Game.Model.FuelStation.FuelStationUpgradeForGemsInput");
};
// "FuelStation:FinishUpgrade"
struct FuelStationFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(FuelStationFinishUpgradeInput, "Game.Model.FuelStation.FuelStationFinishUpgradeInput");
};
// "CargoCrane:Upgrade"
struct CargoCraneUpgradeInput {
    QUARROWE_COMMAND_INPUT(CargoCraneUpgradeInput, "Game.Model.CargoCrane.CargoCraneUpgradeInput");
};
// "CargoCrane:SpeedUpUpgrade"
struct CargoCraneSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(CargoCraneSpeedUpUpgradeInput, "Game.Model.CargoCrane.CargoCraneSpeedUpUpgradeInput");
};
// "CargoCrane:UpgradeForGems"
struct CargoCraneUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(CargoCraneUpgradeForGemsInput, "Game.Model.CargoCrane.CargoCraneUpgradeForGemsInput");
};
// "CargoCrane:FinishUpgrade"
struct CargoCraneFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(CargoCraneFinishUpgradeInput, "Game.Model.CargoCrane.CargoCraneFinishUpgradeInput");
};
// "Factory:Upgrade"
struct FactoryUpgradeInput {
    // Every field of the structs here is also listed after the dotted name in its macro line, so a
    // field that is added or renamed has to be changed in both places.
    QUARROWE_COMMAND_INPUT(FactoryUpgradeInput, "Game.Model.Factory.FactoryUpgradeInput", FactoryDefinitionId);
    // One input type serves all factories: upgrading two of them takes two inputs that differ only
    // in this id.
    Identifiers::FactoryId FactoryDefinitionId;
};
// "Factory:SpeedUpUpgrade"
struct FactorySpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(FactorySpeedUpUpgradeInput, "Game.Model.Factory.FactorySpeedUpUpgradeInput",
                           FactoryDefinitionId);
    // The factory is named again instead of being taken from an earlier Factory:Upgrade, so this
    // input can be understood by itself.
    Identifiers::FactoryId FactoryDefinitionId;
};
// "Factory:UpgradeForGems"
struct FactoryUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(FactoryUpgradeForGemsInput, "Game.Model.Factory.FactoryUpgradeForGemsInput",
                           FactoryDefinitionId);
    Identifiers::FactoryId FactoryDefinitionId;
};
// "Factory:FinishUpgrade"
struct FactoryFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(FactoryFinishUpgradeInput, "Game.Model.Factory.FactoryFinishUpgradeInput",
                           FactoryDefinitionId);
    Identifiers::FactoryId FactoryDefinitionId;
};
// "PassengerAutomationDepot:CollectIncome"
struct PassengerAutomationDepotCollectIncomeInput {
    // The middle part of this name is PassengerAutomation, without the Depot that the struct and
    // the command have.
    QUARROWE_COMMAND_INPUT(PassengerAutomationDepotCollectIncomeInput,
                           "Game.Model.PassengerAutomation.PassengerAutomationDepotCollectIncomeInput",
                           MaterialAmounts);
    // The claim states the amounts themselves, not just that income is being collected.
    ValueObjects::MaterialItems MaterialAmounts;
};

} // namespace Game::Model::Trainyard
