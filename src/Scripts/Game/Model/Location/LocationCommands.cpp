/*
 * Carries out the location commands by passing the location id to the models that hold the state.
 * Unlocking and disabling are single calls on LocationModel, while collecting an upgrade also
 * touches a separate counter. Each command returns the server output.
 */
#include "Scripts/Game/Model/Location/LocationCommands.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/RollingStockServices.h"

namespace Game::Model::Location {

const Quarrowe::Common::ICommandOutputData* LocationUnlockCommand::Execute(LocationUnlockInput data) {
    Context()->Require<LocationModel>().UnlockLocation(data.LocationDefinitionId);
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* LocationDisableCommand::Execute(LocationLockInput data) {
    Context()->Require<LocationModel>().LockLocation(data.LocationDefinitionId);
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* LocationIncrementVisualIndexCommand::Execute(
    LocationIncrementVisualIndexInput data) {
    // Takes one upgrade off the pending counter and then advances the location's visual index; the
    // two calls belong together.
    Context()->Require<RollingStock::ILocationVisualUpgradeCounter>().DecrementVisualUpgrade(data.LocationDefinitionId);
    Context()->Require<LocationModel>().IncrementVisualUpgrade(data.LocationDefinitionId);
    // Raised last, so handlers see both the counter and the index already changed.
    Context()->EventAggregator()->Trigger(
        LocationModelEvents::LocationUpgradeCollectedEvent{data.LocationDefinitionId});
    return CommandOutput::Server();
}

} // namespace Game::Model::Location
