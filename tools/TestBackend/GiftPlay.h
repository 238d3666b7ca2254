#pragma once
// What the test backend plays of the player's gifts for each player (PlayerState.h): a gift
// claimed with "Gift:Claim" must be in the player's "gifts" block under that reference and
// version; its material rewards enter the warehouse and the gift leaves the block, so a client
// started again is not offered it twice.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class GiftPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players);
    // The rule of "Gift:Claim": the reason it is refused, or none once it is booked.
    static std::optional<std::string> Claim(PlayerState::Player& player, const Json& parameters);
};

} // namespace TestBackend
