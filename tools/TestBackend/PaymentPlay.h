#pragma once
// What the test backend plays of a real-money purchase for each player (PlayerState.h), with the
// client's store in its test mode (Platform/TestPaymentsStore.h):
// - The store's purchase server, at PurchasePath under the payment endpoint: it charges a product
//   the "in_app_purchase" table sells by its store id and answers with a transaction id and a
//   one-time receipt it keeps; a product it does not know, and the first DeclinedPurchases
//   purchases, are declined (HTTP 402, "Test backend: declined purchase STORE_ID").
// - The payment endpoint: the store's report of a purchase is taken only with a receipt the
//   purchase server issued for that transaction, that product and that player, and not reported
//   before, and with a purchase reference that decodes; otherwise it is refused (HTTP 400,
//   "Test backend: refused payment: REASON"). A taken payment is kept in the player's "payment"
//   block as verified, so a later login lists it, and "Payment:Verify" goes to the client with the
//   next answer of the command collections ("Test backend: payment TRANSACTION REFERENCE").
// - "Payment:Claim": the transaction must be a verified payment of the player's; it leaves the
//   verified list, the pack's material rewards enter the warehouse (its bonus rewards only for a
//   purchase in the maker's own shop) and, for a special-offer pack, the player's purchases of the
//   pack rise by one. The claim is answered with "Payment:Consume" for the purchase reference, so
//   the client finishes the store purchase.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class PaymentPlay {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* PurchasePath = "/payment/test_store/purchase";

    // What the purchase server issued: by receipt, the transaction, the player and the store id.
    struct Receipt {
        std::string TransactionId;
        std::string PlayerId;
        std::string StoreId;
        bool Reported = false;
    };

    PaymentPlay(PlayerState& players, PlayerState::Lookup definitions, int declinedPurchases = 0);
    // The purchase server and the payment endpoint, the claim's rule and its answer.
    void Install(Server& server);

    // The rule of "Payment:Claim": the reason it is refused, or none once it is booked.
    static std::optional<std::string> Claim(PlayerState::Player& player, const Json& parameters,
                                            const PlayerState::Lookup& definitions);
    // The store's report of a purchase checked against what was issued, and booked as verified in
    // the player's blocks: the reason it is refused, or none once it is taken.
    static std::optional<std::string> TakePayment(std::map<std::string, Receipt>& issued, PlayerState::Player& player,
                                                  const std::string& playerId, const Json& report);

private:
    PlayerState& _players;
    PlayerState::Lookup _definitions;
    std::mutex _mutex;
    int _declinesLeft;
    std::uint64_t _serial = 0;
    std::map<std::string, Receipt> _issued;
    // The purchase reference of each payment taken, by transaction.
    std::map<std::string, std::string> _references;
};

} // namespace TestBackend
