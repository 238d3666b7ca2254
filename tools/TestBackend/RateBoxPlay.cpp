/*
 * Installs rules that store the player's answer to the rate box, responders that note each answer,
 * and, when asked for, a heartbeat responder that opens the box. The rules write to the player's
 * blocks, while the heartbeat part shares one flag across its calls.
 */
#include "TestBackend/RateBoxPlay.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend::RateBoxPlay {

void Install(Server& server, PlayerState& players, bool askRating) {
    for (const char* answer : {"RateBox:Accept", "RateBox:Reject", "RateBox:Postpone"}) {
        players.SetRule(answer, [answer](PlayerState::Player& player, const PlayerState::Json&) -> std::optional<std::string> {
            // The block is created on the first answer and looked up again afterwards, because
            // push_back may move the blocks. A later answer overwrites the earlier one.
            if (player.Block("rate_box") == nullptr)
                player.Blocks.push_back(InitialDataEndpoints::Block("rate_box", PlayerState::Json::object()));
            PlayerState::Json& box = *player.Block("rate_box");
            box["Answer"] = std::string(answer).substr(std::string("RateBox:").size());
            box["AnsweredAt"] = TrainyardPlay::Iso(TrainyardPlay::Clock::now());
            return std::nullopt;
        });
        server.Commands().Respond(answer, [answer](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(answer, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
    if (!askRating) return;
    auto asked = std::make_shared<std::atomic<bool>>(false);
    server.Commands().AlsoRespond("Game:Heartbeat", [asked](const CommandEndpoints::Json&) {
        std::vector<CommandEndpoints::Json> commands;
        // exchange returns the old value, so even with heartbeats arriving together only the first
        // sends the command. The flag belongs to this Install, not to a player.
        if (!asked->exchange(true)) commands.push_back(CommandEndpoints::ServerCommand("RateBox:Open", "rate-box-open-1"));
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend::RateBoxPlay
