#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/EmptyCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteSessionData.h"

namespace Game::Model::SocialInvite {

// Asks the backend for a link; it answers with "SocialInvite:ShareLink".
class SocialInviteGenerateLinkCommand final : public EmptyCommand<GameModelContext, SocialInviteGenerateLinkInput> {
    QUARROWE_COMMAND(SocialInviteGenerateLinkCommand, "Game.Model.SocialInvite.SocialInviteGenerateLinkCommand",
                     Quarrowe::Common::CommandAttribute("SocialInvite:GenerateLink").SetSendImmediately(true));
};

// Pays the waiting reward when the wait is over and starts a new wait; a share while waiting
// pays nothing and keeps the timer.
class SocialInviteShareLinkCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, SocialInviteShareLink> {
    QUARROWE_BACKEND_COMMAND(SocialInviteShareLinkCommand, "Game.Model.SocialInvite.SocialInviteShareLinkCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("SocialInvite:ShareLink"));

protected:
    void Execute(const std::shared_ptr<SocialInviteShareLink>& data) override;
};

} // namespace Game::Model::SocialInvite
