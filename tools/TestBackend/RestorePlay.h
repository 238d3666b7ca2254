#pragma once
// The account restore of a device whose platform login already holds another player's progress
// (the backend's --offer-restore). The device logs in as the server's player; the platform's
// player ("platform-player-1", a company of its own with 250 gems, last seen 26 hours ago) has
// blocks of its own in PlayerState. A restore request ("login_restore_url") with the device's
// remember-me token and a platform identity answers "conflict" with both players: their tokens,
// profiles and game data (gems, era year, company logo and name, last login) read from their
// blocks. The decision ("restore_decision_url"), with the device's token: "restore" needs the
// platform player's token and makes that player the one the server logs in; "replace" keeps the
// device's player and binds the identity to it. Either way the identity is then bound, and later
// restores answer "ok". A wrong token answers the token error; a decision without a conflict, or
// another action, is refused with 400.
//
// Safe from any thread.
#include <nlohmann/json.hpp>

namespace TestBackend {

class PlayerState;
class Server;

class RestorePlay {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* PlatformPlayerId = "platform-player-1";
    static constexpr const char* PlatformRememberMeToken = "platform-remember-me-token-1";

    static void Install(Server& server, PlayerState& players);
};

} // namespace TestBackend
