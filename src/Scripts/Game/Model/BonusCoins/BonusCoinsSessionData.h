#pragma once
// The "bonus_coins" block: the backend's coin balance, whether a spending is in progress, and the
// spendings as transactions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/BonusCoins/TransactionPayload.h"

namespace Game::Model::BonusCoins {

struct TransactionSessionData {
    std::string TransactionId;
    // The backend has finished the spending: the reward may be claimed.
    bool IsConsumable = false;
    // Null when absent or of an unregistered category.
    std::shared_ptr<const TransactionPayloadEnvelope> Payload;
};

// Written by hand: the payload is read through the converter's registered categories.
void to_json(Quarrowe::Common::Backend::Json& j, const TransactionSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, TransactionSessionData& value);

struct BonusCoinsSessionData {
    std::int32_t BalanceAmount = 0;
    bool HasPendingTransaction = false;
    // An absent list reads as empty.
    std::vector<TransactionSessionData> Transactions;
};

QUARROWE_BACKEND_JSON_DECLARE(BonusCoinsSessionData);

} // namespace Game::Model::BonusCoins
