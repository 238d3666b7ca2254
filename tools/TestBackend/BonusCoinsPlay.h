#pragma once
// What the test backend plays of the maker's coin for each player (PlayerState.h): a market offer
// priced in "nuvo_coin" is not paid by the purchase itself; the backend charges the coin balance
// and answers with a bonus-coin transaction. With a failing status (--coin-spending-fails STATUS)
// the charge fails: the answer to "Market:Offer:Purchase" creates the offer's transaction
// ("BonusCoins:Transaction:Create"), updates it as not consumable with that status
// ("BonusCoins:Transaction:Update") and ends the pending state ("BonusCoins:PendingStatus:Update");
// the balance, the offer and the warehouse stay as they were.
//
// "BonusCoins:Consume" claims a consumable transaction of the player's "bonus_coins" block: a
// market payload's offer (by its reference and slot in the "market" block) counts one purchase more
// and gives its rewards (an offer no longer there gives nothing), and the transaction, claimed,
// leaves the block so that a restart offers it no more. Refused: an unknown transaction, one not
// consumable, and one whose payload is not a market's.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class BonusCoinsPlay {
public:
    using Json = nlohmann::ordered_json;

    explicit BonusCoinsPlay(std::optional<std::int64_t> failingStatus) : _failingStatus(failingStatus) {}

    // The answer of each coin-priced purchase, after the shop's rule accepted it, and the rule of
    // the claim.
    void Install(Server& server, PlayerState& players);

    // The rule of "BonusCoins:Consume": the reason it is refused, or none once it is booked.
    static std::optional<std::string> Consume(PlayerState::Player& player, const Json& parameters);

    // The shop's rule for an offer priced in the coin: the reason it is refused, or none once the
    // charge's answer is kept for the purchase's answer.
    std::optional<std::string> Spend(PlayerState::Player& player, const std::string& reference, std::int64_t slot,
                                     const Json& offer);

    // The server commands a failed charge of that offer is answered with.
    static std::vector<Json> FailedCharge(const std::string& transactionId, const std::string& reference,
                                          std::int64_t slot, const Json& rewards, std::int64_t status);

private:
    std::optional<std::int64_t> _failingStatus;
    // The kept answers by market reference and slot, oldest first, each taken by the purchase's
    // responder (the rule runs first, for the same request). A request another rule refuses after
    // the charge leaves its answer for the next purchase of that slot.
    using Kept = std::map<std::string, std::deque<std::vector<Json>>>;
    std::shared_ptr<std::mutex> _mutex = std::make_shared<std::mutex>();
    std::shared_ptr<Kept> _answers = std::make_shared<Kept>();
    std::int64_t _transactions = 0;
};

} // namespace TestBackend
