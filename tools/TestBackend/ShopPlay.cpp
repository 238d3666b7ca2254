/*
 * Settles two purchase commands against a player's blocks. Install registers one rule for each;
 * apart from offers priced in coins, a rule finds the offer, tests its limit, takes the price,
 * books the rewards through RewardItems and raises the purchase count, in that order. It returns a
 * reason to refuse, or nothing when the purchase stands. A market offer's price and rewards come
 * from the player's own block, a regular offer's from the definitions.
 */
#include "TestBackend/ShopPlay.h"

#include <utility>

#include "TestBackend/RewardItems.h"

namespace TestBackend {

namespace {

using Json = ShopPlay::Json;

constexpr const char* CoinMaterial = "nuvo_coin";

// The shared empty array lets a reference be returned when there are no items. Otherwise the
// reference points into collection and is good only as long as that value is.
const Json& Items(const Json& collection) {
    static const Json none = Json::array();
    if (!collection.is_object() || !collection.contains("Items") || !collection["Items"].is_array()) return none;
    return collection["Items"];
}

} // namespace

void ShopPlay::Install(PlayerState& players, Lookup definitions, CoinSpending spendCoins) {
    // The lambda holds its own copies of both functions, so the rule does not depend on Install's
    // arguments staying alive.
    players.SetRule("Market:Offer:Purchase", [definitions, spendCoins](PlayerState::Player& player, const Json& parameters) {
        return PurchaseMarketOffer(player, parameters, definitions, spendCoins);
    });
    players.SetRule("RegularContentOffer:Purchase", [definitions](PlayerState::Player& player, const Json& parameters) {
        return PurchaseRegularOffer(player, parameters, definitions);
    });
}

std::optional<std::string> ShopPlay::PurchaseMarketOffer(PlayerState::Player& player, const Json& parameters,
                                                         const Lookup& definitions, const CoinSpending& spendCoins) {
    const std::string reference = parameters.value("MarketReference", "");
    const std::int64_t slot = parameters.value("Slot", std::int64_t{-1});
    Json* markets = player.Block("market");
    Json* offer = nullptr;
    if (markets != nullptr && markets->contains("Markets") && (*markets)["Markets"].is_array()) {
        for (Json& market : (*markets)["Markets"]) {
            if (market.value("MarketReference", "") != reference || !market.contains("Offers")) continue;
            for (Json& candidate : market["Offers"]) {
                if (candidate.value("Slot", std::int64_t{-1}) == slot) offer = &candidate;
            }
            break;
        }
    }
    if (offer == nullptr) return "no offer in slot " + std::to_string(slot) + " of market " + reference;
    // The items are copied because value() returns a temporary that is gone after this statement.
    const Json price = Items(offer->value("Price", Json::object()));
    // Only the first price item decides whether coins are due. This exits before the limit and the
    // booking below; with no coin function given, the command is accepted and nothing changes.
    if (!price.empty() && price.front().value("Value", "") == CoinMaterial)
        return spendCoins ? spendCoins(player, reference, slot, *offer) : std::nullopt;
    const std::int64_t purchased = offer->value("PurchasedCount", std::int64_t{0});
    const std::optional<std::int64_t> limit =
        definitions ? PlayerState::Integer(definitions("SELECT availability_count FROM market_offer WHERE id = ?",
                                                       offer->value("DefinitionId", "")))
                    : std::nullopt;
    // With a limit of 3, a count of 2 passes and a count of 3 is refused. An absent or negative
    // limit means unlimited.
    if (limit && *limit >= 0 && purchased >= *limit) return "the offer is sold out";
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const Json& item : price) {
        if (PlayerState::IsMaterial(item) && !player.Take(item.value("Value", ""), item.value("Amount", std::int64_t{0})))
            return "not enough " + item.value("Value", "");
    }
    RewardItems::Give(player, offer->value("Rewards", Json::object()));
    (*offer)["PurchasedCount"] = purchased + 1;
    return std::nullopt;
}

// Existence, limit and price are settled before the reward is read; a reward that is missing or
// not JSON books nothing, yet the purchase is still paid and counted.
std::optional<std::string> ShopPlay::PurchaseRegularOffer(PlayerState::Player& player, const Json& parameters,
                                                          const Lookup& definitions) {
    const std::string id = parameters.value("RegularContentOfferDefinitionId", "");
    // The price doubles as the test that the offer exists. A missing definitions function also
    // ends in the refusal below, so the later lookups can call it unchecked.
    const std::optional<std::string> priceText =
        definitions ? definitions("SELECT price FROM regular_content_offer WHERE id = ?", id) : std::nullopt;
    if (!priceText) return "no regular content offer " + id;
    const std::optional<std::int64_t> limit = PlayerState::Integer(
        definitions("SELECT max_purchase_count FROM regular_content_offer WHERE id = ?", id));
    Json* block = player.Block("regular_content_offer");
    if (block == nullptr) return "the player has no regular content offers";
    if (!block->contains("Offers") || !(*block)["Offers"].is_array()) (*block)["Offers"] = Json::array();
    Json* bought = nullptr;
    for (Json& entry : (*block)["Offers"]) {
        if (entry.value("DefinitionId", "") == id) bought = &entry;
    }
    // No entry yet means none bought: with a maximum of 1 the first purchase sees 0 and passes,
    // the second sees 1 and is refused.
    const std::int64_t count = bought != nullptr ? bought->value("PurchasedCount", std::int64_t{0}) : 0;
    if (limit && count >= *limit) return "the offer " + id + " is bought out";
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const auto& [material, amount] : PlayerState::Materials(priceText)) {
        if (!player.Take(material, amount)) return "not enough " + material;
    }
    // Its materials and wagons; its locomotives are the show room's to name (ShowRoomPlay.h).
    RewardItems::Give(player, Json::parse(definitions("SELECT reward FROM regular_content_offer WHERE id = ?", id).value_or(""),
                                          nullptr, false));
    if (bought == nullptr) {
        (*block)["Offers"].push_back(Json{{"DefinitionId", id}, {"PurchasedCount", 1}});
    } else {
        (*bought)["PurchasedCount"] = count + 1;
    }
    return std::nullopt;
}

} // namespace TestBackend
