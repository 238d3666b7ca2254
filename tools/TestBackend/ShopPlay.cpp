#include "TestBackend/ShopPlay.h"

#include <utility>

namespace TestBackend {

namespace {

using Json = ShopPlay::Json;

constexpr const char* CoinMaterial = "nuvo_coin";

const Json& Items(const Json& collection) {
    static const Json none = Json::array();
    if (!collection.is_object() || !collection.contains("Items") || !collection["Items"].is_array()) return none;
    return collection["Items"];
}

} // namespace

void ShopPlay::Install(PlayerState& players, Lookup definitions) {
    players.SetRule("Market:Offer:Purchase", [definitions = std::move(definitions)](PlayerState::Player& player,
                                                                                   const Json& parameters) {
        return PurchaseMarketOffer(player, parameters, definitions);
    });
}

std::optional<std::string> ShopPlay::PurchaseMarketOffer(PlayerState::Player& player, const Json& parameters,
                                                         const Lookup& definitions) {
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
    const Json price = Items(offer->value("Price", Json::object()));
    if (!price.empty() && price.front().value("Value", "") == CoinMaterial) return std::nullopt;
    const std::int64_t purchased = offer->value("PurchasedCount", std::int64_t{0});
    const std::optional<std::int64_t> limit =
        definitions ? PlayerState::Integer(definitions("SELECT availability_count FROM market_offer WHERE id = ?",
                                                       offer->value("DefinitionId", "")))
                    : std::nullopt;
    if (limit && *limit >= 0 && purchased >= *limit) return "the offer is sold out";
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const Json& item : price) {
        if (PlayerState::IsMaterial(item) && !player.Take(item.value("Value", ""), item.value("Amount", std::int64_t{0})))
            return "not enough " + item.value("Value", "");
    }
    const Json rewards = Items(offer->value("Rewards", Json::object()));
    for (const Json& item : rewards) {
        if (PlayerState::IsMaterial(item)) player.Add(item.value("Value", ""), item.value("Amount", std::int64_t{0}));
    }
    (*offer)["PurchasedCount"] = purchased + 1;
    return std::nullopt;
}

} // namespace TestBackend
