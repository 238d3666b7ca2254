#pragma once
// The player's claim of a gift and the backend's new gifts.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Gifts/GiftsModel.h"

namespace Game::Model::Gifts {

struct GiftClaimInput {
    QUARROWE_COMMAND_INPUT(GiftClaimInput, "Game.Model.Gifts.Commands.GiftClaimInput", Reference, Version);
    Identifiers::GiftReferenceId Reference;
    // The gift's version, for the backend only.
    std::int32_t Version = 0;
};

// Applies the gift's rewards and lets it go. A gift the model does not hold is logged and nothing
// is sent.
class GiftClaimCommand : public Quarrowe::Common::CommandBase<GameModelContext, GiftClaimInput> {
    QUARROWE_COMMAND(GiftClaimCommand, "Game.Model.Gifts.Commands.GiftClaimCommand",
                     Quarrowe::Common::CommandAttribute("Gift:Claim").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(GiftClaimInput data) override;
};

struct GiftCreateBackendCommandData : Quarrowe::Common::Backend::ICommandData {
    GiftData Gift;
};
QUARROWE_BACKEND_JSON(GiftCreateBackendCommandData, Gift)

// A new gift; a cross-promotion gift goes to the warehouse instead of the list.
class GiftCreateBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, GiftCreateBackendCommandData> {
    QUARROWE_BACKEND_COMMAND(GiftCreateBackendCommand, "Game.Model.Gifts.BackendCommands.GiftCreateBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Gift:Create"));

protected:
    void Execute(const std::shared_ptr<GiftCreateBackendCommandData>& data) override;
};

} // namespace Game::Model::Gifts
