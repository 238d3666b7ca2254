/*
 * Ties each command of a family to its rule in the player state and to a responder on the server.
 */
#include "TestBackend/TimedRules.h"

#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

void InstallTimedRules(Server& server, PlayerState& players, const PlayerState::Lookup& definitions,
                       std::span<const char* const> commands, TimedRule rule) {
    for (const char* command : commands) {
        // The lambda copies definitions and rule but keeps only the pointer to the command's text,
        // which must outlive it. The clock is read at each booking.
        players.SetRule(command, [command, definitions, rule](PlayerState::Player& player,
                                                              const PlayerState::Json& parameters) {
            return rule(command, player, parameters, definitions, std::chrono::system_clock::now());
        });
        server.Commands().Respond(command, [command](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

} // namespace TestBackend
