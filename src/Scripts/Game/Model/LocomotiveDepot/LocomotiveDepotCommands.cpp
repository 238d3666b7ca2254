/*
 * Carries out the depot's upgrade steps by joining payment, the depot model and the locomotives'
 * durability. Both upgrade commands charge the next level's price and start the timer, the
 * speed-up ends that timer for gems, and the finish command applies the level. The depot model
 * does not charge anything itself, so payment has to happen here, before the state changes.
 */
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotCommands.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"

namespace Game::Model::LocomotiveDepot {

const Quarrowe::Common::ICommandOutputData* LocomotiveDepotUpgradeCommand::Execute(LocomotiveDepotUpgradeInput) {
    auto& depot = Context()->Require<LocomotiveDepotModel>();
    const auto next = depot.NextLevelDefinition();
    if (!next) return nullptr;
    GameModelExtensions::RemoveMaterials(*Context(), next->UpgradePrice());
    depot.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* LocomotiveDepotUpgradeForGemsCommand::Execute(
    LocomotiveDepotUpgradeForGemsInput) {
    auto& depot = Context()->Require<LocomotiveDepotModel>();
    const auto next = depot.NextLevelDefinition();
    if (!next) return nullptr;
    GameModelExtensions::RemoveMaterials(*Context(), next->GemPrice());
    depot.BeginUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* LocomotiveDepotSpeedUpUpgradeCommand::Execute(
    LocomotiveDepotSpeedUpUpgradeInput) {
    auto& depot = Context()->Require<LocomotiveDepotModel>();
    // The price depends on the finish time, which SpeedUpUpgrade overwrites with the current time,
    // so payment must come first.
    GameModelExtensions::PayGemSpeedUp(*Context(), depot.UpgradeFinishedAt());
    depot.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* LocomotiveDepotFinishUpgradeCommand::Execute(
    LocomotiveDepotFinishUpgradeInput) {
    auto& depot = Context()->Require<LocomotiveDepotModel>();
    // Checked before durability is settled, so a claim without a next level leaves the locomotives
    // untouched as well.
    if (!depot.NextLevelDefinition()) return nullptr;
    // The locomotive model is optional here: without it the level is still applied and only the
    // durability steps are skipped.
    auto* locomotives = Context()->Get<Locomotive::LocomotiveModel>();
    // Durability earned so far counts at the old rate; the new rate counts from the claim on.
    if (locomotives != nullptr) locomotives->RegenerateDurability();
    depot.LevelUpBuilding();
    if (locomotives != nullptr) locomotives->ResetDurabilitRegenerationAtToAllLocomotives(Context()->ServerTime());
    return CommandOutput::Server();
}

} // namespace Game::Model::LocomotiveDepot
