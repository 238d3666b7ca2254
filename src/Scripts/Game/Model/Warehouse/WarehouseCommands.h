#pragma once
// The commands that change the warehouse directly: the four steps of its upgrade, the use of a
// material consumable, a removal by the player and the testers' forced addition. None validates:
// the screens check first; only Upgrade (when CanUpgrade is false) and ForceAddMaterials (for a
// player who is no tester) refuse, inside the execution, with no output.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

namespace Game::Model::Warehouse {

using Trainyard::WarehouseFinishUpgradeInput;
using Trainyard::WarehouseSpeedUpUpgradeInput;
using Trainyard::WarehouseUpgradeForGemsInput;
using Trainyard::WarehouseUpgradeInput;

struct UseMaterialConsumableInput {
    QUARROWE_COMMAND_INPUT(UseMaterialConsumableInput, "Game.Model.Warehouse.UseMaterialConsumableInput",
                           WarehouseMaterialConsumableDefinitionId);
    Identifiers::WarehouseMaterialConsumableId WarehouseMaterialConsumableDefinitionId;
};

struct WarehouseRemoveMaterialInput {
    QUARROWE_COMMAND_INPUT(WarehouseRemoveMaterialInput, "Game.Model.Warehouse.WarehouseRemoveMaterialInput",
                           MaterialDefinitionId, Amount, Context);
    WarehouseRemoveMaterialInput() = default;
    WarehouseRemoveMaterialInput(Identifiers::MaterialId materialDefinitionId, std::int32_t amount, std::string context)
        : MaterialDefinitionId(std::move(materialDefinitionId)), Amount(amount), Context(std::move(context)) {}
    Identifiers::MaterialId MaterialDefinitionId;
    std::int32_t Amount = 0;
    // Where the removal came from, for the backend; the command does not read it.
    std::string Context;
};

struct WarehouseForceAddMaterialsInput {
    QUARROWE_COMMAND_INPUT(WarehouseForceAddMaterialsInput, "Game.Model.Warehouse.WarehouseForceAddMaterialsInput",
                           MaterialAmounts);
    ValueObjects::MaterialItems MaterialAmounts;
};

// Pays the next level's material price and starts the timer; no output when CanUpgrade is false.
class WarehouseUpgradeCommand : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseUpgradeInput> {
    QUARROWE_COMMAND(WarehouseUpgradeCommand, "Game.Model.Warehouse.WarehouseUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:Upgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseUpgradeInput data) override;
};

// Pays the next level's gem price and starts the timer; neither the gems nor the era year are tested.
class WarehouseUpgradeForGemsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseUpgradeForGemsInput> {
    QUARROWE_COMMAND(WarehouseUpgradeForGemsCommand, "Game.Model.Warehouse.WarehouseUpgradeForGemsCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:UpgradeForGems"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseUpgradeForGemsInput data) override;
};

// Pays gems for the whole seconds left and ends the timer now; the level is still to be claimed.
class WarehouseSpeedUpUpgradeCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseSpeedUpUpgradeInput> {
    QUARROWE_COMMAND(WarehouseSpeedUpUpgradeCommand, "Game.Model.Warehouse.WarehouseSpeedUpUpgradeCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:SpeedUpUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseSpeedUpUpgradeInput data) override;
};

// Applies the next level, with its capacity at once.
class WarehouseUpgradeFinishCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseFinishUpgradeInput> {
    QUARROWE_COMMAND(WarehouseUpgradeFinishCommand, "Game.Model.Warehouse.WarehouseUpgradeFinishCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:FinishUpgrade"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseFinishUpgradeInput data) override;
};

// One unit of the consumable's material for its reward amount of another.
class UseMaterialConsumableCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, UseMaterialConsumableInput> {
    QUARROWE_COMMAND(UseMaterialConsumableCommand, "Game.Model.Warehouse.UseMaterialConsumableCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:UseMaterialConsumable"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(UseMaterialConsumableInput data) override;
};

class WarehouseRemoveMaterialCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseRemoveMaterialInput> {
    QUARROWE_COMMAND(WarehouseRemoveMaterialCommand, "Game.Model.Warehouse.WarehouseRemoveMaterialCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:RemoveMaterial"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseRemoveMaterialInput data) override;
};

// Testers only; the backend decides what the addition is worth.
class WarehouseForceAddMaterialsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WarehouseForceAddMaterialsInput> {
    QUARROWE_COMMAND(WarehouseForceAddMaterialsCommand, "Game.Model.Warehouse.WarehouseForceAddMaterialsCommand",
                     Quarrowe::Common::CommandAttribute("Warehouse:ForceAddMaterials"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(WarehouseForceAddMaterialsInput data) override;
};

} // namespace Game::Model::Warehouse
