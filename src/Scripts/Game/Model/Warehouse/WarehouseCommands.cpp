/*
 * Carries out the warehouse commands: each Execute fetches the WarehouseModel from the context,
 * applies the change there and returns the server output. Where there is something to pay, the
 * payment is taken before the effect. A null return means the command was refused and nothing was
 * changed.
 */
#include "Scripts/Game/Model/Warehouse/WarehouseCommands.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Warehouse {

const Quarrowe::Common::ICommandOutputData* WarehouseUpgradeCommand::Execute(WarehouseUpgradeInput) {
    auto& warehouse = Context()->Require<WarehouseModel>();
    // This test also guards the next line, which dereferences the next level's row without a null
    // check of its own.
    if (!warehouse.CanUpgrade()) return nullptr;
    warehouse.Remove(*warehouse.NextLevelDefinition()->UpgradePrice().Items());
    warehouse.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WarehouseUpgradeForGemsCommand::Execute(WarehouseUpgradeForGemsInput) {
    auto& warehouse = Context()->Require<WarehouseModel>();
    const auto next = warehouse.NextLevelDefinition();
    // At the last level there is no gem price to pay: no output, nothing sent.
    if (!next) return nullptr;
    warehouse.Remove(*next->GemPrice().Items());
    warehouse.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WarehouseSpeedUpUpgradeCommand::Execute(WarehouseSpeedUpUpgradeInput) {
    auto& warehouse = Context()->Require<WarehouseModel>();
    // Has to come before SpeedUpUpgrade, because the price is taken from the stored end time: with
    // 90 seconds left the player pays for 90, but once the timer is ended there would be nothing
    // left to charge.
    GameModelExtensions::PayGemSpeedUp(*Context(), warehouse.UpgradeFinishedAt());
    warehouse.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WarehouseUpgradeFinishCommand::Execute(WarehouseFinishUpgradeInput) {
    Context()->Require<WarehouseModel>().LevelUpBuilding();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* UseMaterialConsumableCommand::Execute(UseMaterialConsumableInput data) {
    const auto consumable = Context()->RequireDefinitions().Get<::Definitions::WarehouseMaterialConsumableDefinition>(
        data.WarehouseMaterialConsumableDefinitionId.Id());
    auto& warehouse = Context()->Require<WarehouseModel>();
    // Always uses up exactly one unit; a consumable with a reward amount of 50 takes 1 of its own
    // material and adds 50 of the other.
    warehouse.Remove(ValueObjects::Material(consumable->MaterialId(), 1));
    warehouse.Add(ValueObjects::Material(consumable->RewardMaterialId(), consumable->RewardMaterialAmount));
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WarehouseRemoveMaterialCommand::Execute(WarehouseRemoveMaterialInput data) {
    Context()->Require<WarehouseModel>().Remove(ValueObjects::Material(data.MaterialDefinitionId, data.Amount));
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WarehouseForceAddMaterialsCommand::Execute(
    WarehouseForceAddMaterialsInput data) {
    // Refuses before the warehouse is touched, so a player who is no tester leaves the stock
    // unchanged.
    if (!Context()->Require<Player::IPlayerModel>().IsTester(false)) return nullptr;
    auto& warehouse = Context()->Require<WarehouseModel>();
    // Input without Items adds nothing, yet the command still returns the server output.
    if (data.MaterialAmounts.Items) warehouse.Add(*data.MaterialAmounts.Items);
    return CommandOutput::Server();
}

} // namespace Game::Model::Warehouse
