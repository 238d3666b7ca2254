/*
 * Moves cargo into and out of the train cargo model on command. A load appends the backend's
 * record. An unload takes an amount off the train's record, credits the warehouse where the
 * material's event allows it, and queues a rebuild of the train when the locomotive asks for one.
 * The change event comes from TrainCargoModel, so neither command raises it here.
 */
#include "Scripts/Game/Model/TrainCargo/TrainCargoCommands.h"

#include "Scripts/Game/Model/CargoCrane/Commands/LocomotiveReassembleTrainCommand.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/CommandProcessorExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"

namespace Game::Model::TrainCargo {

void TrainCargoLoadCommand::Execute(const std::shared_ptr<TrainCargoLoadData>& data) {
    if (!data || !data->TrainCargo) return;
    Context()->Require<TrainCargoModel>().AddTrainCargo(*data->TrainCargo);
}

const Quarrowe::Common::ICommandOutputData* TrainCargoUnloadCommand::Execute(TrainCargoUnloadInput data) {
    auto& cargos = Context()->Require<TrainCargoModel>();
    const TrainCargoData* cargo = cargos.GetTrainCargoData(data.TrainCargoReference);
    if (cargo == nullptr) return nullptr;
    // Copied before the removal below, which can erase the record that cargo points to; cargo must
    // not be read after that call.
    const Identifiers::MaterialId material = cargo->MaterialAmount.DefinitionId;
    cargos.RemoveAmountFromCargo(data.TrainCargoReference, data.Amount);
    const RollingStock::EventMembership membership =
        Context()->Require<RollingStock::IRollingStockEventModel>().IsJobFromActiveEvent(material);
    if (!membership.BelongsToEvent || membership.IsActiveOrInExpiration) {
        Context()->Require<Rewards::IWarehouseRewardTarget>().Add(material, data.Amount);
    }
    const auto& locomotive =
        Context()->Require<Locomotive::LocomotiveModel>().RequireLocomotive(data.TrainCargoReference);
    if (locomotive.ReassembleAvailable) {
        // The model's weak token goes along with the queued command, tying the deferred rebuild to
        // the lifetime of this model.
        CommandProcessorExtensions::ProcessAsync(
            *Context(), CargoCrane::Commands::LocomotiveReassembleTrainInput{data.TrainCargoReference},
            cargos.Liveness());
    }
    return CommandOutput::Server();
}

} // namespace Game::Model::TrainCargo
