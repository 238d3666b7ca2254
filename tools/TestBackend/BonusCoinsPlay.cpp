/*
 * Plays a failing coin charge and the later claim of a coin transaction. Spend, called while a
 * purchase is being checked, builds the failure's server commands and queues them by offer; the
 * purchase responder set up in Install then takes the oldest queued answer and sends it. Both
 * sides share the queue and its mutex and have to build the key alike. Consume works apart from
 * the queue, on the player's own blocks.
 */
#include "TestBackend/BonusCoinsPlay.h"

#include <algorithm>
#include <utility>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/RewardItems.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* PurchaseCommand = "Market:Offer:Purchase";
constexpr const char* ConsumeCommand = "BonusCoins:Consume";

// Reference "shop" and slot 3 give "shop#3", so the slots of one market queue apart.
std::string KeyOf(const std::string& reference, std::int64_t slot) { return reference + "#" + std::to_string(slot); }

} // namespace

void BonusCoinsPlay::Install(Server& server, PlayerState& players) {
    players.SetRule(ConsumeCommand, [](PlayerState::Player& player, const Json& parameters) { return Consume(player, parameters); });
    server.Commands().Respond(ConsumeCommand, [](const Json& parameters) {
        CommandNotes::Command(ConsumeCommand, parameters);
        return std::vector<Json>();
    });
    // Captures the shared pointers and not the object itself, so the responder can still run after
    // the object that installed it is gone.
    server.Commands().AlsoRespond(PurchaseCommand, [mutex = _mutex, answers = _answers](const Json& parameters) {
        std::vector<Json> commands;
        {
            std::lock_guard lock(*mutex);
            const auto kept = answers->find(KeyOf(parameters.value("MarketReference", ""),
                                                  parameters.value("Slot", std::int64_t{-1})));
            // A queue stays in the map after its last answer is taken, so an empty one also means
            // nothing to send. A purchase for which Spend queued nothing ends here too.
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
    // Without a failing status the purchase is accepted and no answer is queued.
    if (!_failingStatus) return std::nullopt;
    // The block has to exist, but its balance is neither compared with the price nor reduced,
    // since the charge fails.
    const Json* coins = player.Block("bonus_coins");
    if (coins == nullptr) return "the player has no coin balance";
    std::lock_guard lock(*_mutex);
    // Counted under the lock; the first id is "coin-transaction-1".
    const std::string id = "coin-transaction-" + std::to_string(++_transactions);
    (*_answers)[KeyOf(reference, slot)].push_back(
        FailedCharge(id, reference, slot, offer.value("Rewards", Json::object()), *_failingStatus));
    return std::nullopt;
}

// The refusals all come before the first change, so a refused claim leaves the transaction and the
// offer as they were.
std::optional<std::string> BonusCoinsPlay::Consume(PlayerState::Player& player, const Json& parameters) {
    const std::string id = parameters.value("TransactionId", "");
    Json* coins = player.Block("bonus_coins");
    if (coins == nullptr || !coins->contains("Transactions") || !(*coins)["Transactions"].is_array())
        return "no transaction " + id;
    Json& transactions = (*coins)["Transactions"];
    const auto found = std::find_if(transactions.begin(), transactions.end(), [&](const Json& transaction) {
        return transaction.is_object() && transaction.value("TransactionId", "") == id;
    });
    if (found == transactions.end()) return "no transaction " + id;
    if (!found->value("IsConsumable", false)) return "transaction " + id + " is not consumable";
    const Json payload = found->value("Payload", Json());
    const Json data = payload.is_object() ? payload.value("Data", Json()) : Json();
    if (!payload.is_object() || payload.value("Category", "") != "market" || !data.is_object())
        return "transaction " + id + " holds no market offer";
    const std::string reference = data.value("Reference", "");
    const std::int64_t slot = data.value("Slot", std::int64_t{-1});
    // Stays empty when no offer matches; the claim still succeeds and removes the transaction.
    Json rewards = Json::object();
    if (Json* markets = player.Block("market"); markets != nullptr && markets->value("Markets", Json()).is_array()) {
        for (Json& market : (*markets)["Markets"]) {
            if (!market.is_object() || market.value("MarketReference", "") != reference || !market.value("Offers", Json()).is_array())
                continue;
            for (Json& offer : market["Offers"]) {
                if (!offer.is_object() || offer.value("Slot", std::int64_t{-1}) != slot) continue;
                // Takes the rewards from the offer as the market block holds it now, not from the
                // payload's own list. The copy stays readable while Give changes the player's
                // blocks.
                rewards = offer.value("Rewards", Json::object());
                offer["PurchasedCount"] = offer.value("PurchasedCount", std::int64_t{0}) + 1;
            }
        }
    }
    transactions.erase(found);
    // Last: a reward may add a block, which moves the others.
    RewardItems::Give(player, rewards);
    return std::nullopt;
}

std::vector<BonusCoinsPlay::Json> BonusCoinsPlay::FailedCharge(const std::string& transactionId,
                                                               const std::string& reference, std::int64_t slot,
                                                               const Json& rewards, std::int64_t status) {
    // Created as not consumable already, so Consume would refuse a claim of it.
    const Json transaction{
        {"TransactionId", transactionId},
        {"IsConsumable", false},
        {"Payload", {{"Category", "market"}, {"Data", {{"Reference", reference}, {"Slot", slot}, {"Rewards", rewards}}}}}};
    // The order counts: the update names the transaction that the first command creates. The
    // suffixes keep the three command ids distinct.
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
