#pragma once
// What the test backend plays of the player's level for each player (PlayerState.h):
// "Player:LevelUp" takes the next level's level points (its "player_level" row's min_level_point)
// from the warehouse, raises the level of the "player" block by one and pays the material rewards
// of that row; without the points, without a row above the level, or at the top level (999) it is
// refused. The client asks for it whenever its level points change, and only sends it when its own
// check passed.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class LevelUpPlay {
public:
    using Json = nlohmann::ordered_json;
    static constexpr std::int64_t MaxLevel = 999;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of "Player:LevelUp": the reason it is refused, or none once it is booked.
    static std::optional<std::string> LevelUp(PlayerState::Player& player, const PlayerState::Lookup& definitions);
};

} // namespace TestBackend
