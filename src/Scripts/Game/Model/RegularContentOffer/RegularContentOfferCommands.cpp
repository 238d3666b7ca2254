/*
 * Runs the purchase command by passing the offer id to the model's Purchase, which takes the
 * price, grants the reward and counts the buy; the command keeps no state.
 */
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"

namespace Game::Model::RegularContentOffer {

QUARROWE_COMMAND_INPUT_DEFINE(RegularContentOfferPurchaseInput, RegularContentOfferDefinitionId);

const Quarrowe::Common::ICommandOutputData* RegularContentOfferPurchaseCommand::Execute(
    RegularContentOfferPurchaseInput data) {
    // Require looks the model up at each run, so the command holds no reference to it.
    Context()->Require<RegularContentOfferModel>().Purchase(data.RegularContentOfferDefinitionId);
    return CommandOutput::Server();
}

} // namespace Game::Model::RegularContentOffer
