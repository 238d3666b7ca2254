/*
 * Declares two commands that bind to the backend by name. "SpecialOffer:Trigger" carries a
 * complete session entry into SpecialOfferModel, which decides whether the offer is live, pending
 * or merely kept. "SpecialOffer:Present" carries only an offer's number and leaves the model as it
 * was.
 */
#pragma once
// The backend's new offer for the player, and the client's note that an offer was shown.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferSessionData.h"

namespace Game::Model::SpecialOffer {

// The payload is one whole offer entry: its id, its time window and its packs with their purchase
// counts.
struct SpecialOfferTriggerBackendCommandData : Quarrowe::Common::Backend::ICommandData {
    SpecialOfferSessionData SpecialOffer;
};
QUARROWE_BACKEND_JSON_DECLARE(SpecialOfferTriggerBackendCommandData);

class SpecialOfferTriggerBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, SpecialOfferTriggerBackendCommandData> {
    QUARROWE_BACKEND_COMMAND(SpecialOfferTriggerBackendCommand,
                             "Game.Model.SpecialOffer.BackendCommands.SpecialOfferTriggerBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("SpecialOffer:Trigger"));

protected:
    // Throws NullReferenceException on null data; otherwise adds the offer, which may raise the
    // received event before this returns.
    void Execute(const std::shared_ptr<SpecialOfferTriggerBackendCommandData>& data) override;
};

// The offer id as the backend knows it: the definition's decimal text as a number.
struct SpecialOfferPresentCommandInput {
    QUARROWE_COMMAND_INPUT_DECLARE(SpecialOfferPresentCommandInput,
                                   "Game.Model.SpecialOffer.Commands.SpecialOfferPresentCommandInput");
    // An offer whose definition id is the text "17" is sent as the number 17.
    std::int32_t SpecialOfferDefinitionId = 0;
};

// No local effect.
class SpecialOfferPresentCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, SpecialOfferPresentCommandInput> {
    QUARROWE_COMMAND(SpecialOfferPresentCommand, "Game.Model.SpecialOffer.Commands.SpecialOfferPresentCommand",
                     Quarrowe::Common::CommandAttribute("SpecialOffer:Present"));

protected:
    // Does not read the input; the result is the same for any offer id.
    const Quarrowe::Common::ICommandOutputData* Execute(SpecialOfferPresentCommandInput data) override;
};

} // namespace Game::Model::SpecialOffer
