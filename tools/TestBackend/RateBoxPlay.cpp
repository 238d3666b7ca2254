#include "TestBackend/RateBoxPlay.h"

#include <atomic>
#include <memory>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend::RateBoxPlay {

void Install(Server& server, bool askRating) {
    for (const char* answer : {"RateBox:Accept", "RateBox:Reject", "RateBox:Postpone"}) {
        server.Commands().Respond(answer, [answer](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(answer, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
    if (!askRating) return;
    auto asked = std::make_shared<std::atomic<bool>>(false);
    server.Commands().AlsoRespond("Game:Heartbeat", [asked](const CommandEndpoints::Json&) {
        std::vector<CommandEndpoints::Json> commands;
        if (!asked->exchange(true)) commands.push_back(CommandEndpoints::ServerCommand("RateBox:Open", "rate-box-open-1"));
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend::RateBoxPlay
