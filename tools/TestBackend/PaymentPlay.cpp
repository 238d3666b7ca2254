/*
 * Carries a test purchase from its sale to its claim. The payment handler first sells a product
 * and remembers the receipt, then takes the client's report of that receipt, lists the payment as
 * verified in the player's state and queues a verify command. A later claim removes the payment
 * from that list, books its rewards and is answered with a consume command. Receipts, purchase
 * references, the serial and the remaining declines live in this object under one mutex, while the
 * verified list lives in the player's blocks.
 */
#include "TestBackend/PaymentPlay.h"

#include <iostream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = PaymentPlay::Json;

constexpr const char* ClaimCommand = "Payment:Claim";
constexpr const char* PaymentEndpoint = "payment";
constexpr const char* CollectionEndpoint = "command_processing_collection";
// The maker's own shop, whose purchases get a pack's bonus rewards.
constexpr const char* MakersShop = "nuvo_shop";

// "VERSION|TABLE|OFFER|PACK|IN_APP_PURCHASE"; none for another form.
struct Reference {
    std::string Table;
    std::string Offer;
    // Kept as text because it serves as a query key and is compared with a pack's id written out
    // by std::to_string.
    std::string Pack;
};
// For example, "1|offer_special|starter|12|34" gives table offer_special, offer starter and pack
// 12. The version and the last id are not handed on, but the last id must still be present.
std::optional<Reference> Decode(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
    if (parts.size() != 5 || parts[3].empty() || parts[4].empty()) return std::nullopt;
    // Only the characters are checked and nothing is converted to a number, so a long id cannot
    // overflow here.
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}}) {
        if (parts[i].find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
    }
    return Reference{parts[1], parts[2], parts[3]};
}

// Creates the list when it is absent or not an array, so callers can append or search at once.
// Null means the player has no payment block.
Json* Verified(PlayerState::Player& player) {
    Json* block = player.Block("payment");
    if (block == nullptr) return nullptr;
    if (!block->contains("Verified") || !(*block)["Verified"].is_array()) (*block)["Verified"] = Json::array();
    return &(*block)["Verified"];
}

void AddMaterials(PlayerState::Player& player, const std::optional<std::string>& items) {
    // Parsing with exceptions off turns malformed text into a discarded value, which the object
    // check below drops, so bad reward text adds nothing instead of throwing.
    const Json parsed = items && !items->empty() ? Json::parse(*items, nullptr, false) : Json();
    if (!parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) return;
    for (const Json& item : parsed["Items"]) {
        const Json category = item.value("Id", Json());
        // The category may be written as a name or as a number. Items of other categories are
        // passed over without refusing the claim.
        if (category == "material" || category == 1)
            player.Add(item.value("Value", ""), item.value("Amount", std::int64_t{0}));
    }
}

std::string RandomToken() {
    std::random_device device;
    std::ostringstream token;
    for (int i = 0; i < 4; ++i) token << std::hex << device();
    return token.str();
}

Reply Refusal(int status, const std::string& reason) { return Reply::Of(Json{{"Error", reason}}, status); }

} // namespace

PaymentPlay::PaymentPlay(PlayerState& players, PlayerState::Lookup definitions, int declinedPurchases)
    : _players(players), _definitions(std::move(definitions)), _declinesLeft(declinedPurchases) {}

// The handlers keep this object and the server by pointer and reference, so both must outlive
// every request and command served through them.
void PaymentPlay::Install(Server& server) {
    server.SetHandler(PaymentEndpoint, [this, &server](const RecordedRequest& request) {
        const Json body = request.BodyJson();
        // The object check must come first: reading a member with value() throws on JSON that is
        // not an object.
        if (request.Method != "POST" || !body.is_object()) return Refusal(400, "not a purchase");
        if (request.Path == PurchasePath) {
            const std::string storeId = body.value("StoreId", "");
            std::lock_guard lock(_mutex);
            const bool sold =
                _definitions && _definitions("SELECT id FROM in_app_purchase WHERE google_play_store_id = ?", storeId);
            // An unknown product does not use up a decline. With one decline set, an unknown
            // product is refused, the first known one is refused too, and the next known one is
            // sold as test-transaction-1.
            if (!sold || _declinesLeft > 0) {
                if (sold) --_declinesLeft;
                std::cout << "Test backend: declined purchase " << storeId << std::endl;
                return Refusal(402, "The purchase was declined.");
            }
            const std::string transaction = "test-transaction-" + std::to_string(++_serial);
            const std::string receipt = RandomToken();
            _issued[receipt] = Receipt{transaction, body.value("PlayerId", ""), storeId};
            return Reply::Of(Json{{"TransactionId", transaction}, {"Receipt", receipt}});
        }
        const std::string playerId = request.Header(PlayerState::PlayerHeader).value_or("");
        std::optional<std::string> refused;
        {
            // The lock spans the whole change because TakePayment tests and then sets the
            // receipt's Reported mark. Without it, two simultaneous reports of one receipt could
            // both find it unreported.
            std::lock_guard lock(_mutex);
            _players.Change(server, playerId, [&](PlayerState::Player& player) {
                refused = TakePayment(_issued, player, playerId, body);
            });
        }
        if (refused) {
            std::cout << "Test backend: refused payment: " << *refused << std::endl;
            return Refusal(400, *refused);
        }
        const std::string transaction = body.value("TransactionId", "");
        const std::string reference = body.value("Payload", "");
        {
            std::lock_guard lock(_mutex);
            // Stored before the verify command is queued, so that the reference is in place when
            // the client answers with its claim.
            _references[transaction] = reference;
        }
        std::cout << "Test backend: payment " << transaction << " " << reference << std::endl;
        server.Commands().QueueServerCommands(
            CollectionEndpoint,
            {CommandEndpoints::ServerCommand(
                "Payment:Verify", "payment-verify-" + transaction,
                Json{{"ReferenceId", reference}, {"TransactionId", transaction}, {"Store", body.value("Store", "")}})});
        return Reply::Of(Json::object());
    });
    // The rule holds its own copy of the lookup and calls a static method, so it touches none of
    // the state behind the mutex.
    _players.SetRule(ClaimCommand, [definitions = _definitions](PlayerState::Player& player, const Json& parameters) {
        return Claim(player, parameters, definitions);
    });
    server.Commands().Respond(ClaimCommand, [this](const Json& parameters) {
        CommandNotes::Command(ClaimCommand, parameters);
        const std::string transaction = parameters.value("TransactionId", "");
        std::vector<Json> commands;
        std::lock_guard lock(_mutex);
        // The entry is read and not erased, so answering the same transaction again gives the same
        // consume command. An unknown transaction gets an empty answer.
        if (const auto found = _references.find(transaction); found != _references.end()) {
            commands.push_back(CommandEndpoints::ServerCommand("Payment:Consume", "payment-consume-" + transaction,
                                                               Json{{"OfferReference", found->second}}));
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

// All checks run before anything is changed, so a refused report leaves the receipt usable: one
// naming the wrong product can be followed by a correct one that is taken.
std::optional<std::string> PaymentPlay::TakePayment(std::map<std::string, Receipt>& issued, PlayerState::Player& player,
                                                    const std::string& playerId, const Json& report) {
    const auto found = issued.find(report.value("Receipt", ""));
    if (found == issued.end()) return "the receipt was not issued";
    Receipt& receipt = found->second;
    if (receipt.Reported) return "the receipt was reported before";
    if (receipt.TransactionId != report.value("TransactionId", "")) return "the receipt is of another transaction";
    if (receipt.StoreId != report.value("StoreId", "")) return "the receipt is of another product";
    // The empty id is refused on its own because a purchase sent without a player id issues a
    // receipt with an empty one, and the two would otherwise match.
    if (playerId.empty() || receipt.PlayerId != playerId) return "the receipt is of another player";
    const std::string reference = report.value("Payload", "");
    // Only the form matters here. The text is stored as it came, and Claim decodes it again.
    if (!Decode(reference)) return "no purchase reference";
    Json* verified = Verified(player);
    if (verified == nullptr) return "the player has no payments";
    receipt.Reported = true;
    verified->push_back(Json{{"ProductId", report.value("ProductId", "")},
                             {"TransactionId", receipt.TransactionId},
                             {"ReferenceId", reference},
                             {"Store", report.value("Store", "")}});
    return std::nullopt;
}

std::optional<std::string> PaymentPlay::Claim(PlayerState::Player& player, const Json& parameters,
                                              const PlayerState::Lookup& definitions) {
    const std::string transaction = parameters.value("TransactionId", "");
    Json* verified = Verified(player);
    if (verified == nullptr) return "no payment " + transaction;
    // The end iterator stands for not found. The loop runs on after a match, so the last entry
    // with this transaction would be the one claimed.
    auto payment = verified->end();
    for (auto it = verified->begin(); it != verified->end(); ++it) {
        if (it->value("TransactionId", "") == transaction) payment = it;
    }
    if (payment == verified->end()) return "no payment " + transaction;
    const std::optional<Reference> reference = Decode(payment->value("ReferenceId", ""));
    const bool bonus = payment->value("Store", "") == MakersShop;
    // Erasing invalidates the iterator, so the reference and the shop are read from the payment
    // beforehand.
    verified->erase(payment);
    // Without a readable reference or definitions the claim still succeeds: the payment is gone
    // from the list and no reward is added.
    if (!reference || !definitions) return std::nullopt;
    if (reference->Table == "offer_special") {
        AddMaterials(player, definitions("SELECT rewards FROM special_offer_pack WHERE id = ?", reference->Pack));
        if (bonus)
            AddMaterials(player,
                         definitions("SELECT bonus_rewards FROM special_offer_pack WHERE id = ?", reference->Pack));
        Json* offers = player.Block("special_offer");
        if (offers != nullptr && offers->contains("Offers") && (*offers)["Offers"].is_array()) {
            for (Json& offer : (*offers)["Offers"]) {
                // Offers are matched by definition id and packs by their number as text, so pack
                // 12 matches "12" and its count goes from 2 to 3, or from none to 1.
                if (offer.value("DefinitionId", "") != reference->Offer || !offer.contains("Packs")) continue;
                for (Json& pack : offer["Packs"]) {
                    if (std::to_string(pack.value("DefinitionId", std::int64_t{0})) == reference->Pack)
                        pack["Purchases"] = pack.value("Purchases", std::int64_t{0}) + 1;
                }
            }
        }
    } else if (reference->Table == "offer_market") {
        // Market rewards come from the offer as it stands in the player's own block, not from the
        // definitions. They are written out as text because AddMaterials parses text.
        if (Json* markets = player.Block("market"); markets != nullptr && markets->contains("Markets")) {
            for (const Json& market : (*markets)["Markets"]) {
                for (const Json& offer : market.value("Offers", Json::array())) {
                    if (offer.value("DefinitionId", "") == reference->Offer)
                        AddMaterials(player, offer.value("Rewards", Json::object()).dump());
                }
            }
        }
        if (bonus)
            AddMaterials(player, definitions("SELECT bonus_rewards FROM market_offer WHERE id = ?", reference->Offer));
    }
    // A reference to any other table also ends here, accepted with no reward.
    return std::nullopt;
}

} // namespace TestBackend
