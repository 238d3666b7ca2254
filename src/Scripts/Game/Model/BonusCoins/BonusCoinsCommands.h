/*
 * Declares two kinds of commands on the game model. The consume command starts from the player's
 * input, a transaction id, and can be refused in Validate. The others carry backend news: each has
 * a data struct, its JSON declaration and a command class tied to a backend command name. The
 * structs only transport values, and the commands apply them to BonusCoinsModel in Execute.
 */
#pragma once
// The player's claim of a finished coin spending, and the backend's balance, pending flag and
// transactions.
#include <cstdint>
#include <memory>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsSessionData.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::BonusCoins {

// Holds no more than the id; whether the transaction may be claimed is looked up in the model and
// not taken from the input.
struct ConsumeTransactionData {
    QUARROWE_COMMAND_INPUT_DECLARE(ConsumeTransactionData, "Game.Model.BonusCoins.Commands.ConsumeTransactionData");
    std::string TransactionId;
};

// Queued with the current collection. A claimed transaction passes and changes nothing.
class BonusCoinsConsumeCommand : public Quarrowe::Common::CommandBase<GameModelContext, ConsumeTransactionData> {
    // The type name and the command name are written out as texts, so renaming the C++ class
    // changes neither. The same holds for the backend commands below.
    QUARROWE_COMMAND(BonusCoinsConsumeCommand, "Game.Model.BonusCoins.Commands.BonusCoinsConsumeCommand",
                     Quarrowe::Common::CommandAttribute("BonusCoins:Consume"));

protected:
    // TransactionNotFound (9800) for an unknown id, TransactionNotConsumable (9810).
    Quarrowe::Common::ValidationResult Validate(ConsumeTransactionData data) override;
    // Claims the transaction in the model. It makes no check of its own and relies on Validate for
    // that.
    const Quarrowe::Common::ICommandOutputData* Execute(ConsumeTransactionData data) override;
};

// Derives from ICommandData like the other backend payloads, which arrive in Execute as a shared
// pointer that may be null.
struct BalanceUpdatedData : Quarrowe::Common::Backend::ICommandData {
    std::int32_t BalanceAmount = 0;
};
// Pairs with the definition in the .cpp file, where the mapped fields are listed.
QUARROWE_BACKEND_JSON_DECLARE(BalanceUpdatedData);

// Passes the amount to the model as it came, without a range check.
class BonusCoinsBalanceAmountUpdateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, BalanceUpdatedData> {
    QUARROWE_BACKEND_COMMAND(BonusCoinsBalanceAmountUpdateCommand,
                             "Game.Model.BonusCoins.BackendCommands.BonusCoinsBalanceAmountUpdateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("BonusCoins:BalanceAmount:Update"));

protected:
    void Execute(const std::shared_ptr<BalanceUpdatedData>& data) override;
};

// Tells whether a transaction is pending, but not which one; the transaction commands below carry
// the ids.
struct PendingStatusUpdatedData : Quarrowe::Common::Backend::ICommandData {
    bool HasPendingTransaction = false;
};
QUARROWE_BACKEND_JSON_DECLARE(PendingStatusUpdatedData);

// Touches just the pending flag. Creating or updating a transaction is left to the two commands
// below, and neither of those sets this flag in its own code.
class BonusCoinsPendingStatusUpdateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, PendingStatusUpdatedData> {
    QUARROWE_BACKEND_COMMAND(BonusCoinsPendingStatusUpdateCommand,
                             "Game.Model.BonusCoins.BackendCommands.BonusCoinsPendingStatusUpdateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("BonusCoins:PendingStatus:Update"));

protected:
    void Execute(const std::shared_ptr<PendingStatusUpdatedData>& data) override;
};

// Carries a full TransactionSessionData, the session form, while the consume check reads a
// TransactionData from the model.
struct TransactionCreatedData : Quarrowe::Common::Backend::ICommandData {
    TransactionSessionData Transaction;
};
QUARROWE_BACKEND_JSON_DECLARE(TransactionCreatedData);

class BonusCoinsTransactionCreateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, TransactionCreatedData> {
    QUARROWE_BACKEND_COMMAND(BonusCoinsTransactionCreateCommand,
                             "Game.Model.BonusCoins.BackendCommands.BonusCoinsTransactionCreateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("BonusCoins:Transaction:Create"));

protected:
    void Execute(const std::shared_ptr<TransactionCreatedData>& data) override;
};

// Holds the id and the two values that can change. The id selects the transaction, so other
// details of it cannot be altered through this command.
struct TransactionUpdatedData : Quarrowe::Common::Backend::ICommandData {
    std::string TransactionId;
    // Starts as false, so a payload object that was never filled does not mark a transaction as
    // claimable.
    bool IsConsumable = false;
    // Kept as a plain number and passed on without being checked or converted here.
    std::int32_t Status = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(TransactionUpdatedData);

class BonusCoinsTransactionUpdateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, TransactionUpdatedData> {
    QUARROWE_BACKEND_COMMAND(BonusCoinsTransactionUpdateCommand,
                             "Game.Model.BonusCoins.BackendCommands.BonusCoinsTransactionUpdateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("BonusCoins:Transaction:Update"));

protected:
    // Sends all three values to the model in one call, so flag and status are handed over
    // together.
    void Execute(const std::shared_ptr<TransactionUpdatedData>& data) override;
};

} // namespace Game::Model::BonusCoins
