/*
 * Unlocks a region by its id. The duplicate test reads the same entries that UnlockRegion appends
 * to, so once Execute has run, the same id is refused with AlreadyUnlocked. The reward comes from
 * the definition row, since the input carries nothing but the id.
 */
#include "Scripts/Game/Model/Region/RegionUnlockCommand.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "System/Exception.h"

namespace Game::Model::Region {

Quarrowe::Common::ValidationResult RegionUnlockCommand::Validate(RegionUnlockInput data) {
    return Context()->Require<RegionModel>().IsRegionUnlocked(data.RegionDefinitionId) ? Fail(AlreadyUnlocked) : Pass();
}

const Quarrowe::Common::ICommandOutputData* RegionUnlockCommand::Execute(RegionUnlockInput data) {
    const auto region =
        Context()->RequireDefinitions().Get<::Definitions::RegionDefinition>(data.RegionDefinitionId.Id());
    // The reward is optional: a row without one pays nothing, yet the region is still recorded.
    if (region->Reward().has_value()) GameModelExtensions::AddReward(*Context(), *region->Reward());
    Context()->Require<RegionModel>().UnlockRegion(data.RegionDefinitionId);
    return CommandOutput::Server();
}

QUARROWE_COMMAND_INPUT_DEFINE(RegionUnlockInput, RegionDefinitionId);

} // namespace Game::Model::Region
