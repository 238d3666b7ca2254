#include "TestBackend/BonusCoinsPlay.h"

#include <utility>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* PurchaseCommand = "Market:Offer:Purchase";

std::string KeyOf(const std::string& reference, std::int64_t slot) { return reference + "#" + std::to_string(slot); }

} // namespace

void BonusCoinsPlay::Install(Server& server) {
    server.Commands().AlsoRespond(PurchaseCommand, [mutex = _mutex, answers = _answers](const Json& parameters) {
        std::vector<Json> commands;
        {
            std::lock_guard lock(*mutex);
            const auto kept = answers->find(KeyOf(parameters.value("MarketReference", ""),
                                                  parameters.value("Slot", std::int64_t{-1})));
            if (kept == answers->end() || kept->second.empty()) return commands;
            commands = std::move(kept->second.front());
            kept->second.pop_front();
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

std::optional<std::string> BonusCoinsPlay::Spend(PlayerState::Player& player, const std::string& reference,
                                                 std::int64_t slot, const Json& offer) {
    if (!_failingStatus) return std::nullopt;
    const Json* coins = player.Block("bonus_coins");
    if (coins == nullptr) return "the player has no coin balance";
    std::lock_guard lock(*_mutex);
    const std::string id = "coin-transaction-" + std::to_string(++_transactions);
    (*_answers)[KeyOf(reference, slot)].push_back(
        FailedCharge(id, reference, slot, offer.value("Rewards", Json::object()), *_failingStatus));
    return std::nullopt;
}

std::vector<BonusCoinsPlay::Json> BonusCoinsPlay::FailedCharge(const std::string& transactionId,
                                                               const std::string& reference, std::int64_t slot,
                                                               const Json& rewards, std::int64_t status) {
    const Json transaction{
        {"TransactionId", transactionId},
        {"IsConsumable", false},
        {"Payload", {{"Category", "market"}, {"Data", {{"Reference", reference}, {"Slot", slot}, {"Rewards", rewards}}}}}};
    return {
        CommandEndpoints::ServerCommand("BonusCoins:Transaction:Create", transactionId + "-create",
                                        Json{{"Transaction", transaction}}),
        CommandEndpoints::ServerCommand("BonusCoins:Transaction:Update", transactionId + "-update",
                                        Json{{"TransactionId", transactionId}, {"IsConsumable", false}, {"Status", status}}),
        CommandEndpoints::ServerCommand("BonusCoins:PendingStatus:Update", transactionId + "-pending",
                                        Json{{"HasPendingTransaction", false}}),
    };
}

} // namespace TestBackend
