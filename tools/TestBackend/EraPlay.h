#pragma once
// What the test backend plays of an era change for each player (PlayerState.h): "Era:UnlockNext"
// needs a released next era of the player's era and the current era's map points; it moves the
// player's era block on to that era (its year to the next year), spends the map points, pays the
// new era's rewards and adds the new era's pass, with no progress and its rows unbought, to the
// player's passes. It is answered with "EraPass:Unlock" carrying that pass. A change refused is
// answered with the refusal alone.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class EraPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of "Era:UnlockNext": the reason it is refused, or none once the era has moved on.
    static std::optional<std::string> UnlockNext(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                                 Clock::time_point now);
    // The pass of the era as "EraPass:Unlock" carries it; null when the era has none.
    static Json PassOf(const PlayerState::Lookup& definitions, const std::string& era);
};

} // namespace TestBackend
