/*
 * Hands a backend-sent offer to the model, and answers the present command with the server output
 * while leaving the model untouched.
 */
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "System/Exception.h"

namespace Game::Model::SpecialOffer {

QUARROWE_BACKEND_JSON_DEFINE(SpecialOfferTriggerBackendCommandData, SpecialOffer)
QUARROWE_COMMAND_INPUT_DEFINE(SpecialOfferPresentCommandInput, SpecialOfferDefinitionId);

void SpecialOfferTriggerBackendCommand::Execute(const std::shared_ptr<SpecialOfferTriggerBackendCommandData>& data) {
    // Rejected before the model is reached, so a missing payload changes nothing.
    if (data == nullptr) throw System::NullReferenceException();
    // The model copies the session entry, so its offer does not depend on this payload afterwards.
    Context()->Require<SpecialOfferModel>().AddSpecialOffer(data->SpecialOffer);
}

const Quarrowe::Common::ICommandOutputData* SpecialOfferPresentCommand::Execute(SpecialOfferPresentCommandInput) {
    return CommandOutput::Server();
}

} // namespace Game::Model::SpecialOffer
