#pragma once
// What the test backend plays of the player's tutorial for each player (PlayerState.h): the
// groups the client enables and disables with "Tutorial:Group:Add" and "Tutorial:Group:Remove"
// are kept in the player's "tutorial" block, and once a new player's first session has been
// served its block says so ("IsAlreadyUsed"), so a client started again goes on where the
// tutorial stood instead of starting it over.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class TutorialPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players);
    // The rules of the two commands: the reason one is refused, or none once it is booked. A group
    // added twice, or removed when it is not there, changes nothing.
    static std::optional<std::string> AddGroup(PlayerState::Player& player, const Json& parameters);
    static std::optional<std::string> RemoveGroup(PlayerState::Player& player, const Json& parameters);
    // The player's first session has been served: its next start is a returning player's.
    static void FirstSessionServed(PlayerState::Player& player);
};

} // namespace TestBackend
