/*
 * Plays both steps of an account restore: the request that reports a conflict between two players,
 * and the decision that settles it. Install first gives the platform's player its blocks, then
 * registers two handlers that share one mutex-guarded flag. While the flag is unset a restore
 * request shows both candidates, and one accepted decision sets it and picks the server's player.
 * Both handlers check the device's token before anything else.
 */
#include "TestBackend/RestorePlay.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>

#include "TestBackend/PlayerState.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = RestorePlay::Json;

// Where the decision stands; the handlers share it.
struct Offer {
    std::mutex Mutex;
    // Goes from false to true once, on the first accepted decision, and is not reset. Read and
    // written under Mutex.
    bool Bound = false;
};

// A missing key, a value that is not a string and a body that is not an object all give an empty
// text, so callers need no checks of their own.
std::string Text(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json Profile(const Player& player) {
    return {{"PlayerId", player.PlayerId}, {"Email", nullptr}, {"LoginTypes", player.LoginTypes}};
}

// What the restore popup shows of a player, from its blocks.
Json GameData(const PlayerState::Player& blocks, const std::string& lastLogin) {
    const Json* profile = blocks.Block("player");
    const Json* era = blocks.Block("era");
    return {{"Gems", blocks.Amount("gem")},
            {"EraYear", era != nullptr ? era->value("YearDefinitionId", "") : ""},
            {"Logo", profile != nullptr ? profile->value("HeadquartersLogo", "") : ""},
            {"Name", profile != nullptr ? profile->value("Name", "") : ""},
            {"LastLogin", lastLogin}};
}

// The token appears here because the client has to send the restored candidate's one back with a
// "restore" decision.
Json Candidate(const Player& player, const Json& gameData) {
    return {{"RememberMeToken", player.RememberMeToken}, {"Profile", Profile(player)}, {"GameData", gameData},
            {"PlayerId", player.PlayerId}};
}

// Built afresh on each call from constants, so the player offered in the conflict and the one
// later logged in carry the same tokens.
Player PlatformPlayer() {
    Player player;
    player.PlayerId = RestorePlay::PlatformPlayerId;
    player.Email = "";
    player.GameAccessToken = "platform-game-access-token-1";
    player.RememberMeToken = RestorePlay::PlatformRememberMeToken;
    return player;
}

} // namespace

void RestorePlay::Install(Server& server, PlayerState& players) {
    // The platform's player: a company of its own, richer in gems than a new one.
    players.Change(server, PlatformPlayerId, [](PlayerState::Player& player) {
        if (Json* profile = player.Block("player")) {
            (*profile)["Id"] = PlatformPlayerId;
            (*profile)["Name"] = "Harbour Lines";
            (*profile)["HeadquartersLogo"] = "2;3;4;5;6;7";
        }
        // Adds the difference to reach 250 whatever the player started with: from 100 gems it adds
        // 150.
        player.Add("gem", 250 - player.Amount("gem"));
    });
    auto offer = std::make_shared<Offer>();
    server.SetHandler("login_restore_url", [&server, &players, offer](const RecordedRequest& request) {
        const Json body = request.BodyJson();
        const Player device = server.CurrentPlayer();
        // This also turns away a body that is not an object, whose token reads as empty, before
        // body.value below, which would throw on it.
        if (Text(body, "CurrentRememberMeToken") != device.RememberMeToken)
            return Reply::Of(server.ErrorEnvelope(2, "Invalid or expired login token"));
        const Json with = body.value("RestoreWith", Json::object());
        if (!with.is_object() || Text(with, "Identity").empty())
            return Reply::Of(server.ErrorEnvelope(PlayerState::RefusedCode, "No platform identity to restore with"));
        // Held until the reply is built, so a decision cannot fall between the result and the
        // candidates that belong to it.
        std::lock_guard lock(offer->Mutex);
        Json data = {{"Result", offer->Bound ? "ok" : "conflict"}, {"RememberMeToken", device.RememberMeToken},
                     {"Profile", Profile(device)}};
        // Only a conflict carries the two candidates. Once bound, the reply is just the result
        // with the current player's token and profile.
        if (!offer->Bound) {
            const auto now = TrainyardPlay::Clock::now();
            // Stands in for a player without blocks, so the popup's era, logo and name come out as
            // empty texts instead of the request failing.
            const PlayerState::Player empty;
            const auto deviceBlocks = players.Of(device.PlayerId);
            const auto platformBlocks = players.Of(PlatformPlayerId);
            data["CurrentPlayer"] = Candidate(device, GameData(deviceBlocks.value_or(empty), TrainyardPlay::Iso(now)));
            data["RestoredPlayer"] = Candidate(
                PlatformPlayer(),
                GameData(platformBlocks.value_or(empty), TrainyardPlay::Iso(now - std::chrono::hours(26))));
        }
        return Reply::Of(server.Envelope(data));
    });
    server.SetHandler("restore_decision_url", [&server, offer](const RecordedRequest& request) {
        const Json body = request.BodyJson();
        const Player device = server.CurrentPlayer();
        if (Text(body, "CurrentRememberMeToken") != device.RememberMeToken)
            return Reply::Of(server.ErrorEnvelope(2, "Invalid or expired login token"));
        const std::string action = Text(body, "Action");
        // Covers the check of the flag through to the change of player. Of two decisions arriving
        // together, one is booked and the other finds the flag set and is refused.
        std::lock_guard lock(offer->Mutex);
        if (offer->Bound) return Reply::Of(server.ErrorEnvelope(PlayerState::RefusedCode, "No restore is offered"));
        // Starts as the device's player, which is already the outcome of "replace", so only
        // "restore" has to change it.
        Player chosen = device;
        if (action == "restore") {
            if (Text(body, "RestoredRememberMeToken") != PlatformRememberMeToken)
                return Reply::Of(server.ErrorEnvelope(PlayerState::RefusedCode, "Not the offered player's token"));
            chosen = PlatformPlayer();
        } else if (action != "replace") {
            return Reply::Of(server.ErrorEnvelope(PlayerState::RefusedCode, "Unknown action: " + action));
        }
        // Set after every refusal has had its chance to return, so a wrong token or an unknown
        // action leaves the offer open for another try.
        offer->Bound = true;
        server.SetPlayer(chosen);
        std::cout << "Test backend: restore decided " << action << " for " << chosen.PlayerId << std::endl;
        return Reply::Of(server.Envelope(
            {{"RememberMeToken", chosen.RememberMeToken}, {"Profile", Profile(chosen)}, {"LoginTypes", chosen.LoginTypes}}));
    });
}

} // namespace TestBackend
