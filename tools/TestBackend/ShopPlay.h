#pragma once
// What the test backend plays of the shop for each player (PlayerState.h): a market offer bought
// with "Market:Offer:Purchase" is checked and booked in the player's own blocks as the client
// books it. The offer must be in the player's market under that reference and slot, not sold out
// (its "market_offer" row's availability count, when not negative, above the offer's purchase
// count), and paid by the warehouse; then its purchase count rises, its price leaves the
// warehouse and its materials and wagons are booked (RewardItems.h). An offer priced in the maker's coin is the coin
// service's to charge (the coin spending given, BonusCoinsPlay.h): the shop books nothing for it. Rewards are booked as the offer lists
// them (materials without a scale of their own, as the test data's are).
// A vehicle bought with "RegularContentOffer:Purchase" must be a "regular_content_offer" row not
// bought out (the player's purchase count of it below its max purchase count) and paid by the
// warehouse; then its price leaves the warehouse, its materials and wagons are booked
// (RewardItems.h) and the player's purchase count of it rises. Its locomotives are named by the
// show room (ShowRoomPlay.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class ShopPlay {
public:
    using Json = nlohmann::ordered_json;
    using Lookup = PlayerState::Lookup;

    // Charges the coin price of the offer in that market's slot: the reason it is refused, or none.
    using CoinSpending = std::function<std::optional<std::string>(PlayerState::Player& player, const std::string& reference,
                                                                  std::int64_t slot, const Json& offer)>;

    static void Install(PlayerState& players, Lookup definitions, CoinSpending spendCoins = {});
    // The rule of "Market:Offer:Purchase": the reason it is refused, or none once it is booked.
    static std::optional<std::string> PurchaseMarketOffer(PlayerState::Player& player, const Json& parameters,
                                                          const Lookup& definitions, const CoinSpending& spendCoins = {});
    // The rule of "RegularContentOffer:Purchase": the reason it is refused, or none once it is booked.
    static std::optional<std::string> PurchaseRegularOffer(PlayerState::Player& player, const Json& parameters,
                                                           const Lookup& definitions);
};

} // namespace TestBackend
