#include "TestBackend/SupplyDepotPlay.h"

#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend::SupplyDepotPlay {

void Install(Server& server) {
    for (const char* command :
         {"SupplyDepot:Unlock", "SupplyDepot:Upgrade", "SupplyDepot:UpgradeForGems", "SupplyDepot:SpeedUpUpgrade",
          "SupplyDepot:FinishUpgrade", "CargoAutomationLine:Unlock", "CargoAutomationLine:UnlockSlot",
          "CargoAutomationLine:SyncLocomotiveToSlots", "CargoAutomationLine:CollectIncome", "CargoAutomationLine:SpeedUp",
          "CargoAutomationLine:ClaimAdBonus"}) {
        server.Commands().Respond(command, [command](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

} // namespace TestBackend::SupplyDepotPlay
