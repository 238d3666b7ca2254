/*
 * Declares the command that carries one offer id to Execute, which hands it on to the model. The
 * input holds nothing but the id, so price and reward come from the definitions at the time the
 * command runs.
 */
#pragma once
// The player's purchase of one catalogue offer; the shops check the refusal reasons first.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::RegularContentOffer {

struct RegularContentOfferPurchaseInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RegularContentOfferPurchaseInput,
                                   "Game.Model.RegularContentOffer.Commands.RegularContentOfferPurchaseInput");
    // QUARROWE_COMMAND_INPUT_DEFINE lists this field by name, so a rename has to be made there as
    // well.
    Identifiers::RegularContentOfferId RegularContentOfferDefinitionId;
};

class RegularContentOfferPurchaseCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, RegularContentOfferPurchaseInput> {
    QUARROWE_COMMAND(RegularContentOfferPurchaseCommand,
                     "Game.Model.RegularContentOffer.Commands.RegularContentOfferPurchaseCommand",
                     Quarrowe::Common::CommandAttribute("RegularContentOffer:Purchase").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(RegularContentOfferPurchaseInput data) override;
};

} // namespace Game::Model::RegularContentOffer
