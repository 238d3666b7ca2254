#pragma once
// "Region:Unlock", issued by the unlock engine when the player holds the region's keys: pays the
// region's reward and records the region.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Region {

struct RegionUnlockInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RegionUnlockInput, "Game.Model.Region.RegionUnlockInput");
    Identifiers::RegionId RegionDefinitionId;
};

class RegionUnlockCommand : public Quarrowe::Common::CommandBase<GameModelContext, RegionUnlockInput> {
    QUARROWE_COMMAND(RegionUnlockCommand, "Game.Model.Region.RegionUnlockCommand",
                     Quarrowe::Common::CommandAttribute("Region:Unlock"));

public:
    // A region already unlocked is refused, so its reward is never paid twice.
    static constexpr std::int32_t AlreadyUnlocked = 1;

protected:
    Quarrowe::Common::ValidationResult Validate(RegionUnlockInput data) override;
    // A region id with no row throws DefinitionNotFoundException before anything changes.
    const Quarrowe::Common::ICommandOutputData* Execute(RegionUnlockInput data) override;
};

} // namespace Game::Model::Region
