/*
 * Declares the three commands through which a completed payment moves, together with their
 * payloads. A verify report records the payment in the model, the player's claim later grants its
 * reward by transaction id, and a consume request finishes the purchase in the store. Claim and
 * consume do not depend on each other here: one looks up a transaction, the other carries only an
 * offer reference.
 */
#pragma once
// The player's claim of a completed payment, and the backend's report of one and its request to
// finish the store purchase.
#include <memory>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Payment {

struct PaymentClaimInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PaymentClaimInput, "Game.Model.Payment.Commands.PaymentClaimInput");
    // The key under which the verify report recorded the payment; a claim sent before that report
    // finds nothing.
    std::string TransactionId;
};

// Sent at once. An unknown or already claimed transaction produces no output: nothing changes and
// nothing is sent.
class PaymentClaimCommand : public Quarrowe::Common::CommandBase<GameModelContext, PaymentClaimInput> {
    QUARROWE_COMMAND(PaymentClaimCommand, "Game.Model.Payment.Commands.PaymentClaimCommand",
                     Quarrowe::Common::CommandAttribute("Payment:Claim").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PaymentClaimInput data) override;
};

// Has the same three values as an entry of the login block, and both end in the same recording
// method. ReferenceId is still raw text here; the model parses it and drops the report if that
// fails.
struct VerifiedPaymentClaimData : Quarrowe::Common::Backend::ICommandData {
    std::string ReferenceId;
    std::string TransactionId;
    std::string Store;
};
QUARROWE_BACKEND_JSON_DECLARE(VerifiedPaymentClaimData);

class PaymentVerifyCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, VerifiedPaymentClaimData> {
    QUARROWE_BACKEND_COMMAND(PaymentVerifyCommand, "Game.Model.Payment.BackendCommands.PaymentVerifyCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Payment:Verify"));

protected:
    void Execute(const std::shared_ptr<VerifiedPaymentClaimData>& data) override;
};

struct ConsumePaymentData : Quarrowe::Common::Backend::ICommandData {
    // Raw text in the form that PaymentReferenceId parses, not a transaction id.
    std::string OfferReference;
};
QUARROWE_BACKEND_JSON_DECLARE(ConsumePaymentData);

class PaymentConsumeCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, ConsumePaymentData> {
    QUARROWE_BACKEND_COMMAND(PaymentConsumeCommand, "Game.Model.Payment.BackendCommands.PaymentConsumeCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Payment:Consume"));

protected:
    void Execute(const std::shared_ptr<ConsumePaymentData>& data) override;
};

} // namespace Game::Model::Payment
