#pragma once
// The maker's coin: the backend keeps the balance and every spending. The model mirrors the
// balance into the warehouse as "nuvo_coin", keeps the pending flag, and holds the transactions;
// consuming a finished market transaction grants the market offer's reward. Its events are
// raised asynchronously. While transactions exist, each created or consumed one makes the
// heartbeat go every 2 s for the next 60 s.
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsSessionData.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {
class IBackendFacade;
}

namespace Game::Model::BonusCoins {

class BonusCoinsModel final : public ModelBase<BonusCoinsSessionData>, public IBonusCoinsModel {
public:
    QUARROWE_TYPE_NAME(BonusCoinsModel, "Game.Model.BonusCoins.BonusCoinsModel");
    static constexpr ModelAttribute Model{"bonus_coins"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IBonusCoinsModel>;
    static constexpr std::string_view LogTag = "BonusCoinsModel";
    static System::TimeSpan HeartbeatAutoSendTimeWhenTransactionIsPending() { return System::TimeSpan::FromSeconds(2); }
    static constexpr double HeartbeatMaxSendDurationWhenTransactionIsPending = 60.0;

    std::int32_t BalanceAmount() const override { return Data().BalanceAmount; }
    bool HasPendingTransaction() const override { return Data().HasPendingTransaction; }
    bool TryGetTransaction(const std::string& transactionId, TransactionData& transaction) const override;
    const TransactionData* GetTransaction(const Predicate& predicate) const override;
    void GetTransactions(std::vector<TransactionData>& result, const Predicate& predicate = nullptr) const override;
    void SetActivePendingStatus() override { UpdatePendingStatus(true); }

    // The warehouse's "nuvo_coin" is brought to the amount, then OnBalanceUpdated.
    void UpdateBalance(std::int32_t amount);
    void UpdatePendingStatus(bool hasPendingTransaction);
    // Replaces a transaction of the same id.
    void CreateTransaction(const TransactionSessionData& transactionData);
    // An unknown id is logged and changes nothing; a non-zero status marks it claimed.
    void UpdateTransaction(const std::string& transactionId, bool isConsumable, std::int32_t status);
    // Grants a consumable, unclaimed market transaction's offer and counts the purchase. An unknown
    // id is logged; a claimed or unconsumable one changes nothing. ArgumentException ("Payload")
    // for a transaction without payload or with another kind, changing nothing.
    void ConsumeTransaction(const std::string& transactionId);

    void PostInit() override;
    void Dispose() override;

protected:
    void Init() override;

private:
    void ConsumeMarket(const MarketPayload& payload);
    void OnTransactionsChanged();
    void SetHeartbeatDefaultAutoSendTimeCallback();
    Quarrowe::Common::Backend::IBackendFacade* Backend() const;

    tsl::ordered_map<std::string, TransactionData> _transactions;
};

} // namespace Game::Model::BonusCoins
