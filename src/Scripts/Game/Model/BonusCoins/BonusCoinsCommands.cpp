/*
 * Connects the bonus coin commands to BonusCoinsModel, which holds the state; the commands
 * themselves keep none. The consume command checks a transaction before claiming it, and the four
 * backend commands unpack their data and pass it to one model method each. The JSON definitions
 * here complete the declarations in the header.
 */
#include "Scripts/Game/Model/BonusCoins/BonusCoinsCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "System/Exception.h"

namespace Game::Model::BonusCoins {

QUARROWE_COMMAND_INPUT_DEFINE(ConsumeTransactionData, TransactionId);
// A field added to one of these structs must be named here as well to be part of its mapping.
QUARROWE_BACKEND_JSON_DEFINE(BalanceUpdatedData, BalanceAmount)
QUARROWE_BACKEND_JSON_DEFINE(PendingStatusUpdatedData, HasPendingTransaction)
QUARROWE_BACKEND_JSON_DEFINE(TransactionCreatedData, Transaction)
QUARROWE_BACKEND_JSON_DEFINE(TransactionUpdatedData, TransactionId, IsConsumable, Status)

Quarrowe::Common::ValidationResult BonusCoinsConsumeCommand::Validate(ConsumeTransactionData data) {
    // Filled by the lookup and read only after that succeeds. The order also fixes the error: an
    // unknown id gives TransactionNotFound before the consumable flag is considered.
    TransactionData transaction;
    if (!Context()->Require<BonusCoinsModel>().TryGetTransaction(data.TransactionId, transaction))
        return Fail(BonusCoinsErrors::TransactionNotFound);
    if (!transaction.IsConsumable) return Fail(BonusCoinsErrors::TransactionNotConsumable);
    return Pass();
}

const Quarrowe::Common::ICommandOutputData* BonusCoinsConsumeCommand::Execute(ConsumeTransactionData data) {
    // Works from the id again, since the transaction found in Validate was local to that method.
    Context()->Require<BonusCoinsModel>().ConsumeTransaction(data.TransactionId);
    return CommandOutput::Server();
}

void BonusCoinsBalanceAmountUpdateCommand::Execute(const std::shared_ptr<BalanceUpdatedData>& data) {
    // Missing data ends in an exception before the model is touched. The three commands below do
    // the same.
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<BonusCoinsModel>().UpdateBalance(data->BalanceAmount);
}

void BonusCoinsPendingStatusUpdateCommand::Execute(const std::shared_ptr<PendingStatusUpdatedData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<BonusCoinsModel>().UpdatePendingStatus(data->HasPendingTransaction);
}

void BonusCoinsTransactionCreateCommand::Execute(const std::shared_ptr<TransactionCreatedData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    // Hands over the whole transaction, unlike the update below, which names an existing one by
    // id.
    Context()->Require<BonusCoinsModel>().CreateTransaction(data->Transaction);
}

void BonusCoinsTransactionUpdateCommand::Execute(const std::shared_ptr<TransactionUpdatedData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    // The flag passed here has the same name as the one Validate tests before a claim.
    Context()->Require<BonusCoinsModel>().UpdateTransaction(data->TransactionId, data->IsConsumable, data->Status);
}

} // namespace Game::Model::BonusCoins
