/*
 * Carries out the fuel station commands by taking the price, where there is one, and then calling
 * FuelStationModel, which holds the state and the timers. The upgrade and finish commands return
 * null when there is no next level, before anything is paid or changed.
 */
#include "Scripts/Game/Model/FuelStation/FuelStationCommands.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"

namespace Game::Model::FuelStation {

using Quarrowe::Common::ICommandOutputData;

namespace {

const ICommandOutputData* Upgrade(GameModelContext& context, bool forGems) {
    auto& station = context.Require<FuelStationModel>();
    const auto next = station.NextLevelDefinition();
    if (!next) return nullptr;
    // The row that is priced here is the one whose duration BeginUpgrade then uses.
    GameModelExtensions::RemoveMaterials(context, forGems ? next->GemPrice() : next->UpgradePrice());
    station.BeginUpgrade();
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* FuelStationCollectCommand::Execute(FuelStationCollectInput) {
    Context()->Require<FuelStationModel>().CollectFuel();
    return CommandOutput::Server();
}

const ICommandOutputData* FuelStationUpgradeCommand::Execute(FuelStationUpgradeInput) {
    return Upgrade(*Context(), false);
}

const ICommandOutputData* FuelStationUpgradeForGemsCommand::Execute(FuelStationUpgradeForGemsInput) {
    return Upgrade(*Context(), true);
}

const ICommandOutputData* FuelStationSpeedUpUpgradeCommand::Execute(FuelStationSpeedUpUpgradeInput) {
    auto& station = Context()->Require<FuelStationModel>();
    // Payment has to come first: SpeedUpUpgrade moves the end time to now, which would leave no
    // remaining seconds to price.
    GameModelExtensions::PayGemSpeedUp(*Context(), station.UpgradeFinishedAt());
    station.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const ICommandOutputData* FuelStationFinishUpgradeCommand::Execute(FuelStationFinishUpgradeInput) {
    auto& station = Context()->Require<FuelStationModel>();
    // LevelUpBuilding would merely log an error here; the early return also keeps the command from
    // producing output.
    if (!station.HasAnotherLevel()) return nullptr;
    station.LevelUpBuilding();
    return CommandOutput::Server();
}

} // namespace Game::Model::FuelStation
