/*
 * Connects the payment commands to PaymentModel, which holds all the rules; the commands only
 * unpack their input and pass it on. The claim turns the model's yes or no into a server output or
 * none, while the two backend commands return nothing.
 */
#include "Scripts/Game/Model/Payment/PaymentCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Payment/PaymentModel.h"
#include "System/Exception.h"

namespace Game::Model::Payment {

QUARROWE_COMMAND_INPUT_DEFINE(PaymentClaimInput, TransactionId);
QUARROWE_BACKEND_JSON_DEFINE(VerifiedPaymentClaimData, ReferenceId, TransactionId, Store)
QUARROWE_BACKEND_JSON_DEFINE(ConsumePaymentData, OfferReference)

const Quarrowe::Common::ICommandOutputData* PaymentClaimCommand::Execute(PaymentClaimInput data) {
    return Context()->Require<PaymentModel>().Claim(data.TransactionId) ? CommandOutput::Server() : nullptr;
}

void PaymentVerifyCommand::Execute(const std::shared_ptr<VerifiedPaymentClaimData>& data) {
    // A missing payload throws before the model is touched, so no payment is recorded from it.
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<PaymentModel>().UpdateVerifiedPayment(data->TransactionId, data->ReferenceId, data->Store);
}

void PaymentConsumeCommand::Execute(const std::shared_ptr<ConsumePaymentData>& data) {
    // Checked first because the reference is read through this pointer.
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<PaymentModel>().Consume(data->OfferReference);
}

} // namespace Game::Model::Payment
