/*
 * Runs the player's supply depot actions against the model. The two upgrade commands share one
 * path that differs only in the price taken, and the level stays as it is until the finish command
 * claims it. A refused command returns null; the others return the server output once the model
 * has changed. The changed event is raised here for an unlock and an upgrade start, while a claim
 * leaves its events to the model.
 */
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotCommands.h"

#include <algorithm>
#include <limits>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::SupplyDepot {

using ::Definitions::SupplyDepotLevelDefinition;
using ::Definitions::SupplyDepotLevelDefinitionExtension;
using Quarrowe::Common::ICommandOutputData;

namespace {

constexpr std::string_view LogTag = "SupplyDepotCommands";

// The row of the level after the stored one, of the same depot; null at the last level or while
// the depot is locked.
std::shared_ptr<const SupplyDepotLevelDefinition> NextLevel(GameModelContext& context) {
    const auto& data = context.Require<SupplyDepotModel>().GetData();
    if (!data.LevelDefinitionId) return nullptr;
    auto& definitions = context.RequireDefinitions();
    const auto current = definitions.Get<SupplyDepotLevelDefinition>(data.LevelDefinitionId.Id());
    // With level 3 stored, this asks for level 4 of the same depot.
    return SupplyDepotLevelDefinitionExtension::GetSupplyDepotLevelDefinition(
        definitions, current->SupplyDepotId(), ValueObjects::Detail::WrappingAdd(current->Level, 1));
}

const ICommandOutputData* Upgrade(GameModelContext& context, bool forGems) {
    const auto next = NextLevel(context);
    if (!next) {
        Log::Error("Cant upgrade supply depot: there is no next level", LogTag);
        return nullptr;
    }
    // Both prices stand on the row of the level being bought, not on the current one.
    GameModelExtensions::RemoveMaterials(context, forGems ? next->GemPrice() : next->UpgradePrice());
    context.Require<SupplyDepotModel>().BeginUpgrade();
    context.EventAggregator()->Trigger(SupplyDepotEvents::SupplyDepotChangedEvent{});
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* SupplyDepotUnlockCommand::Execute(SupplyDepotUnlockInput) {
    Context()->Require<SupplyDepotModel>().Unlock();
    // Unlock raises no event itself, so listeners hear of the new depot from here.
    Context()->EventAggregator()->Trigger(SupplyDepotEvents::SupplyDepotChangedEvent{});
    return CommandOutput::Server();
}

const ICommandOutputData* SupplyDepotUpgradeCommand::Execute(SupplyDepotUpgradeInput) {
    return Upgrade(*Context(), false);
}

const ICommandOutputData* SupplyDepotUpgradeForGemsCommand::Execute(SupplyDepotUpgradeForGemsInput) {
    return Upgrade(*Context(), true);
}

const ICommandOutputData* SupplyDepotSpeedUpUpgradeCommand::Execute(SupplyDepotSpeedUpUpgradeInput) {
    auto& depot = Context()->Require<SupplyDepotModel>();
    // The payment must come before the speed-up, which overwrites the end time with the current
    // server time and would leave no remaining time to charge.
    GameModelExtensions::PayGemSpeedUp(*Context(), depot.UpgradeFinishedAt());
    depot.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const ICommandOutputData* SupplyDepotFinishUpgradeCommand::Execute(SupplyDepotFinishUpgradeInput) {
    auto& depot = Context()->Require<SupplyDepotModel>();
    // LevelUpBuilding returns nothing to its caller, so the missing level is tested here to give a
    // null output.
    if (!depot.NextLevelDefinition()) {
        Log::Error("Cant finish the supply depot upgrade: there is no next level", LogTag);
        return nullptr;
    }
    depot.LevelUpBuilding();
    return CommandOutput::Server();
}

} // namespace Game::Model::SupplyDepot
