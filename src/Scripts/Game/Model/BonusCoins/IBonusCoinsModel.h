#pragma once
// The maker's coin as the shop reads it: the balance, the pending flag that locks the coin
// buttons, and the transactions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Model/BonusCoins/TransactionPayload.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"

namespace Game::Model::BonusCoins {

// The model's view of one transaction.
struct TransactionData {
    std::string TransactionId;
    bool IsConsumable = false;
    // Null when the envelope was absent.
    std::shared_ptr<const TransactionPayload> Payload;
    // Consumed, or the backend reported a non-zero status.
    bool IsClaimed = false;
};

class IBonusCoinsModel : public virtual IReadOnlyModel {
public:
    using Predicate = std::function<bool(const TransactionData&)>;

    virtual std::int32_t BalanceAmount() const = 0;
    virtual bool HasPendingTransaction() const = 0;
    virtual bool TryGetTransaction(const std::string& transactionId, TransactionData& transaction) const = 0;
    // The first accepted, in the order the transactions arrived; null when none.
    virtual const TransactionData* GetTransaction(const Predicate& predicate) const = 0;
    // Appends every transaction, or those accepted when a predicate is given.
    virtual void GetTransactions(std::vector<TransactionData>& result, const Predicate& predicate = nullptr) const = 0;
    // The shop's mark before it sends a coin purchase, until the backend reports the status.
    virtual void SetActivePendingStatus() = 0;
};

} // namespace Game::Model::BonusCoins
