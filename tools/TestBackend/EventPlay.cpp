#include "TestBackend/EventPlay.h"

#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend::EventPlay {

void Install(Server& server) {
    for (const char* claim : {"EventPass:ClaimMilestoneRewards", "EventPass:ClaimMilestoneRewardsWithVideoAd"}) {
        server.Commands().Respond(claim, [claim](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(claim, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

} // namespace TestBackend::EventPlay
