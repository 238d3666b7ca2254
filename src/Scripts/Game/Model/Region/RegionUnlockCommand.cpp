#include "Scripts/Game/Model/Region/RegionUnlockCommand.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "System/Exception.h"

namespace Game::Model::Region {

namespace {
RegionModel& Model(GameModelContext* context) {
    RegionModel* model = context->Get<RegionModel>();
    if (model == nullptr) throw System::NullReferenceException();
    return *model;
}
} // namespace

Quarrowe::Common::ValidationResult RegionUnlockCommand::Validate(RegionUnlockInput data) {
    return Model(Context()).IsRegionUnlocked(data.RegionDefinitionId) ? Fail(AlreadyUnlocked) : Pass();
}

const Quarrowe::Common::ICommandOutputData* RegionUnlockCommand::Execute(RegionUnlockInput data) {
    ::Definitions::GameDefinitions* definitions = Context()->Definitions();
    if (definitions == nullptr) throw System::NullReferenceException();
    const auto region = definitions->Get<::Definitions::RegionDefinition>(data.RegionDefinitionId.Id());
    if (region->Reward().has_value()) GameModelExtensions::AddReward(*Context(), *region->Reward());
    Model(Context()).UnlockRegion(data.RegionDefinitionId);
    return CommandOutput::Server();
}

} // namespace Game::Model::Region
