/*
 * Three commands carry the player's answer out, and a fourth brings the backend's request in. The
 * answer commands declare no body of their own: the command attribute gives the name they are sent
 * under and asks for immediate sending. RateBoxOpenCommand runs the other way: its data holds
 * nothing, so its arrival is the whole message, and it passes this on to RateBoxModel.
 */
#pragma once
// The prompt's answers only travel to the backend, at once.
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/EmptyCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Model/RateBox/RateBoxSessionData.h"
#include "System/Exception.h"

namespace Game::Model::RateBox {

class RateBoxAcceptCommand final : public EmptyCommand<GameModelContext, RateBoxAcceptInput> {
    QUARROWE_COMMAND(RateBoxAcceptCommand, "Game.Model.RateBox.RateBoxAcceptCommand",
                     Quarrowe::Common::CommandAttribute("RateBox:Accept").SetSendImmediately(true));
};

class RateBoxPostponeCommand final : public EmptyCommand<GameModelContext, RateBoxPostponeInput> {
    QUARROWE_COMMAND(RateBoxPostponeCommand, "Game.Model.RateBox.RateBoxPostponeCommand",
                     Quarrowe::Common::CommandAttribute("RateBox:Postpone").SetSendImmediately(true));
};

class RateBoxRejectCommand final : public EmptyCommand<GameModelContext, RateBoxRejectInput> {
    QUARROWE_COMMAND(RateBoxRejectCommand, "Game.Model.RateBox.RateBoxRejectCommand",
                     Quarrowe::Common::CommandAttribute("RateBox:Reject").SetSendImmediately(true));
};

class RateBoxOpenCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, RateBoxOpenData> {
    QUARROWE_BACKEND_COMMAND(RateBoxOpenCommand, "Game.Model.RateBox.RateBoxOpenCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("RateBox:Open"));

protected:
    // The parameter is unnamed because RateBoxOpenData has no members to read. The concrete model
    // is required here since IRateBoxModel declares nothing that opens the prompt.
    void Execute(const std::shared_ptr<RateBoxOpenData>&) override {
        Context()->Require<RateBoxModel>().OnRateBoxOpenRequestedFromServer();
    }
};

} // namespace Game::Model::RateBox
