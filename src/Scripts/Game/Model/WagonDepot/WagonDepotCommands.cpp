/*
 * Carries out the wagon depot's upgrade steps as commands that end in a server output when they
 * succeed. Starting an upgrade takes the next level's material or gem price and then starts the
 * timer, speeding up pays for the time left, and finishing raises the level. The state changes
 * themselves are made by the depot model.
 */
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"

#include <cmath>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::WagonDepot {

const Quarrowe::Common::ICommandOutputData* WagonDepotUpgradeCommand::Execute(WagonDepotUpgradeInput) {
    auto& depot = Context()->Require<WagonDepotModel>();
    const auto next = depot.NextLevelDefinition();
    if (!next) return nullptr;
    GameModelExtensions::RemoveMaterials(*Context(), next->UpgradePrice());
    depot.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WagonDepotUpgradeForGemsCommand::Execute(WagonDepotUpgradeForGemsInput) {
    auto& depot = Context()->Require<WagonDepotModel>();
    const auto next = depot.NextLevelDefinition();
    if (!next) return nullptr;
    GameModelExtensions::RemoveMaterials(*Context(), next->GemPrice());
    depot.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WagonDepotSpeedUpUpgradeCommand::Execute(WagonDepotSpeedUpUpgradeInput) {
    auto& depot = Context()->Require<WagonDepotModel>();
    // Must come before SpeedUpUpgrade, which overwrites the end time this payment is based on with
    // the current time.
    GameModelExtensions::PayGemSpeedUp(*Context(), depot.UpgradeFinishedAt());
    depot.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* WagonDepotFinishUpgradeCommand::Execute(WagonDepotFinishUpgradeInput) {
    auto& depot = Context()->Require<WagonDepotModel>();
    // Looked up from the stored level before LevelUpBuilding raises it; afterwards the same call
    // would give the level after the one being claimed.
    const auto next = depot.GetNextDepotLevelDefinition();
    if (!next) {
        Log::Error("There is no more wagon depot level!", "WagonDepotFinishUpgradeCommand");
        return nullptr;
    }
    // Only levels with this flag raise the basic wagons, and with them reassembly is opened for
    // all locomotives.
    if (next->UpgradeCategories) {
        depot.UpgradeBasicWagons();
        Context()->Require<Locomotive::LocomotiveModel>().SetReassemblyAvailableToAllLocomotives();
    }
    depot.LevelUpBuilding();
    return CommandOutput::Server();
}

} // namespace Game::Model::WagonDepot
