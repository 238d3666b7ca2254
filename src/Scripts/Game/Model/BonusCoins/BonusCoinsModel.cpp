/*
 * Carries the backend's reports on coins into game state and pays out finished market spendings.
 * Init loads the session's transactions into a map keyed by id, which the queries read and the
 * create, update and consume methods change; PostInit then pushes the balance to the warehouse.
 * The changing methods write their state first and raise their event afterwards. Creating and
 * consuming also pass through OnTransactionsChanged, which speeds up the heartbeat and schedules
 * the return to its default.
 */
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/Delegate.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::BonusCoins {

namespace {

// The claimed flag starts as false because the session data carries none. The payload is null
// without an envelope and also for an envelope that holds no data; ConsumeTransaction throws for
// both once the transaction is consumable.
TransactionData ToTransactionData(const TransactionSessionData& session) {
    return TransactionData{session.TransactionId, session.IsConsumable,
                           session.Payload != nullptr ? session.Payload->PayloadData() : nullptr, false};
}

} // namespace

// From here on the map is the working copy: later changes to transactions are not written back to
// Data().Transactions, whereas the balance and the pending flag live in Data(). If the list
// repeats an id, the last entry wins.
void BonusCoinsModel::Init() {
    for (const TransactionSessionData& transaction : Data().Transactions)
        _transactions.insert_or_assign(transaction.TransactionId, ToTransactionData(transaction));
}

// The balance reaches the warehouse once every model exists.
void BonusCoinsModel::PostInit() { UpdateBalance(Data().BalanceAmount); }

void BonusCoinsModel::Dispose() {
    // The delayed heartbeat reset is bound to this object, so it must not stay scheduled after
    // disposal. During shutdown the scheduler may already be gone, hence both checks.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(
            System::Delegate<void()>::Bind<&BonusCoinsModel::SetHeartbeatDefaultAutoSendTimeCallback>(this));
    }
}

bool BonusCoinsModel::TryGetTransaction(const std::string& transactionId, TransactionData& transaction) const {
    const auto found = _transactions.find(transactionId);
    if (found == _transactions.end()) return false;
    // Hands out a copy, so later updates do not reach the caller; on failure the output argument
    // keeps its old content.
    transaction = found->second;
    return true;
}

// The result points into the map, so a later UpdateTransaction or ConsumeTransaction shows through
// it. Copy the value if a snapshot is needed.
const TransactionData* BonusCoinsModel::GetTransaction(const Predicate& predicate) const {
    for (const auto& [id, transaction] : _transactions) {
        // An empty std::function throws when called, so it is tested first and accepts everything.
        if (!predicate || predicate(transaction)) return &transaction;
    }
    return nullptr;
}

void BonusCoinsModel::GetTransactions(std::vector<TransactionData>& result, const Predicate& predicate) const {
    for (const auto& [id, transaction] : _transactions) {
        if (!predicate || predicate(transaction)) result.push_back(transaction);
    }
}

// Compares the reported amount with the warehouse stock, not with the previous balance, so any
// drift between the two is corrected as well. With 100 stored, an amount of 120 adds 20, 80
// removes 20, and 100 leaves the stock alone but still raises the event.
void BonusCoinsModel::UpdateBalance(std::int32_t amount) {
    Data().BalanceAmount = amount;
    auto& context = *Context();
    const Identifiers::MaterialId coin(BonusCoinsConstants::MaterialIds[0]);
    const std::int32_t stored = context.Require<Warehouse::IWarehouseModel>().GetAmount(coin);
    auto& warehouse = context.Require<Rewards::IWarehouseRewardTarget>();
    // The differences wrap as the runtime's int arithmetic does; the stock still ends at amount.
    if (amount > stored) {
        warehouse.Add(coin, ValueObjects::Detail::WrappingSubtract(amount, stored));
    } else if (amount < stored) {
        warehouse.Remove(coin, ValueObjects::Detail::WrappingSubtract(stored, amount));
    }
    TriggerEventAsync(BonusCoinsEvents::OnBalanceUpdated{});
}

void BonusCoinsModel::UpdatePendingStatus(bool hasPendingTransaction) {
    Data().HasPendingTransaction = hasPendingTransaction;
    TriggerEventAsync(BonusCoinsEvents::OnPendingStatusUpdated{});
}

// Assigning over a known id also sets its claimed flag back to false, since the entry is rebuilt
// from session data.
void BonusCoinsModel::CreateTransaction(const TransactionSessionData& transactionData) {
    _transactions.insert_or_assign(transactionData.TransactionId, ToTransactionData(transactionData));
    OnTransactionsChanged();
    TriggerEventAsync(BonusCoinsEvents::OnTransactionCreated{transactionData.TransactionId});
}

void BonusCoinsModel::UpdateTransaction(const std::string& transactionId, bool isConsumable, std::int32_t status) {
    const auto found = _transactions.find(transactionId);
    if (found == _transactions.end()) {
        Log::Error("Trying to update non-existent transaction. TransactionId=[" + transactionId + "]", LogTag);
        return;
    }
    // Iterators of tsl::ordered_map give only const access to the value, so the entry is fetched
    // again through at() to be written.
    TransactionData& transaction = _transactions.at(transactionId);
    transaction.IsConsumable = isConsumable;
    // A status such as 9800 marks the entry claimed, which makes ConsumeTransaction return early
    // and keeps a failed spending from paying out.
    transaction.IsClaimed = status != 0;
    TriggerEventAsync(BonusCoinsEvents::OnTransactionUpdated{transactionId, status});
}

void BonusCoinsModel::ConsumeTransaction(const std::string& transactionId) {
    const auto found = _transactions.find(transactionId);
    if (found == _transactions.end()) {
        Log::Error("Trying to consume non-existent transaction. TransactionId=[" + transactionId + "]", LogTag);
        return;
    }
    // Tested before the payload is looked at, so a claimed or unfinished transaction with an
    // unsupported payload returns quietly instead of throwing.
    if (!found->second.IsConsumable || found->second.IsClaimed) return;
    const auto market = std::dynamic_pointer_cast<const MarketPayload>(found->second.Payload);
    // The cast yields null for a missing payload and for a special offer alike.
    if (market == nullptr) throw System::ArgumentException("The payload cannot be consumed. (Parameter 'Payload')");
    ConsumeMarket(*market);
    // This flag is what stops a second call for the same id from granting the reward again.
    _transactions.at(transactionId).IsClaimed = true;
    OnTransactionsChanged();
    TriggerEventAsync(BonusCoinsEvents::OnTransactionConsumed{transactionId});
}

void BonusCoinsModel::ConsumeMarket(const MarketPayload& payload) {
    auto& context = *Context();
    Market::MarketOffer* offer = context.Require<Market::MarketModel>().FindOffer(payload.Reference, payload.Slot);
    if (offer == nullptr) {
        Log::Error(System::String::Format("BonusCoinsModel - trying to consume market offer with unknown slot ({0})",
                                          payload.Slot),
                   LogTag);
        return;
    }
    const ValueObjects::ItemCollectionVO rewards = GameModelExtensions::ScaleRewards(context, offer->Rewards, false);
    offer->PurchasedCount += 1;
    GameModelExtensions::AddReward(context, rewards, RewardOptions::None);
    // Raised last, so that the purchase count and the reward are already in place for its
    // handlers.
    if (auto* bus = context.EventAggregator()) bus->Trigger(Market::MarketModelEvents::MarketChangedEvent{payload.Reference});
}

// Null while there is no session context; both callers then skip the heartbeat change.
Quarrowe::Common::Backend::IBackendFacade* BonusCoinsModel::Backend() const {
    CV2Application::Networking::MainContext* session = Context()->SessionContext();
    return session != nullptr ? session->Backend() : nullptr;
}

void BonusCoinsModel::OnTransactionsChanged() {
    auto* scheduler = ApplicationScheduler();
    // The same method and object are bound here as in Dispose, so that Unschedule can find the
    // call that was scheduled.
    const auto restore = System::Delegate<void()>::Bind<&BonusCoinsModel::SetHeartbeatDefaultAutoSendTimeCallback>(this);
    if (!_transactions.empty()) {
        if (scheduler != nullptr) scheduler->ScheduleOnce(restore, HeartbeatMaxSendDurationWhenTransactionIsPending);
        if (auto* backend = Backend())
            backend->SetHeartbeatAutoSendTimeCallback([] { return HeartbeatAutoSendTimeWhenTransactionIsPending(); });
    } else {
        if (scheduler != nullptr) scheduler->Unschedule(restore);
        SetHeartbeatDefaultAutoSendTimeCallback();
    }
}

void BonusCoinsModel::SetHeartbeatDefaultAutoSendTimeCallback() {
    if (auto* backend = Backend()) backend->SetHeartbeatAutoSendTimeCallback(nullptr);
}

} // namespace Game::Model::BonusCoins
