#pragma once
// Records a watched ad of a placement; local, never sent.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"

namespace Game::Model::VideoAd {

struct SetVideoAdWatchedCommandInput {
    QUARROWE_COMMAND_INPUT_DECLARE(SetVideoAdWatchedCommandInput,
                                   "Game.Model.VideoAd.Commands.SetVideoAdWatchedCommandInput");
    Identifiers::AdPlacementId AdPlacementId = Identifiers::AdPlacementId::None;
};

// An unknown placement, or one still in its cooldown, is logged and fails.
class SetVideoAdWatchedCommand : public Quarrowe::Common::CommandBase<GameModelContext, SetVideoAdWatchedCommandInput> {
    QUARROWE_COMMAND(SetVideoAdWatchedCommand, "Game.Model.VideoAd.Commands.SetVideoAdWatchedCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SetVideoAdWatchedCommandInput data) override;
};

} // namespace Game::Model::VideoAd
