/*
 * Recomputes one locomotive's stored wagon capacity from its current boosted power, its advanced
 * wagons and the category of its basic wagon level, then withdraws the reassemble offer.
 */
#include "Scripts/Game/Model/CargoCrane/Commands/LocomotiveReassembleTrainCommand.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"

namespace Game::Model::CargoCrane::Commands {

const Quarrowe::Common::ICommandOutputData* LocomotiveReassembleTrainCommand::Execute(
    LocomotiveReassembleTrainInput data) {
    auto& model = Context()->Require<Locomotive::LocomotiveModel>();
    Locomotive::LocomotiveData& locomotive = model.RequireLocomotive(data.LocomotiveReference);
    // Leaves before anything is written, so the capacity and the ReassembleAvailable flag keep
    // their values.
    if (!locomotive.BasicWagonLevelDefinitionId) return nullptr;
    const auto level = Context()->RequireDefinitions().Get<::Definitions::WagonDefaultLevelDefinition>(
        locomotive.BasicWagonLevelDefinitionId.Id());
    // The power is computed afresh, boosts included, because the capacity below depends on it.
    const std::int32_t power = Locomotive::BoostedStats::GetStatPower(*Context(), locomotive);
    locomotive.WagonCapacity = Context()->Require<WagonDepot::WagonDepotModel>().GetWagonCapacityForLocomotive(
        power, locomotive.Wagons, level->CategoryId());
    // Cleared once the new capacity is stored.
    locomotive.ReassembleAvailable = false;
    return CommandOutput::Server();
}

} // namespace Game::Model::CargoCrane::Commands
