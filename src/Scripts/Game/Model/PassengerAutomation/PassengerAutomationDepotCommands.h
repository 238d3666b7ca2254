#pragma once
// The player's actions on the passenger automation depot. None validates its input: the
// automation screens send each only when it applies (a line unlocked once, a train on no other
// line, a price that can be paid). The few refusals happen inside the execution; what was done
// before stays done.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"

namespace Game::Model::PassengerAutomation {

// The unlock engine builds this input; it is the command's own.
using PassengerAutomationDepotUnlockInput = UnlockKey::PassengerAutomationDepotUnlockInput;
// The automatic popups build this input; it is the command's own. Every entry is collected.
using PassengerAutomationDepotCollectIncomeInput = Trainyard::PassengerAutomationDepotCollectIncomeInput;

struct PassengerAutomationDepotUnlockLineSlotInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PassengerAutomationDepotUnlockLineSlotInput,
                                   "Game.Model.PassengerAutomation.PassengerAutomationDepotUnlockLineSlotInput");
    // The slot row names its line.
    Identifiers::PassengerAutomationLineSlotId PassengerAutomationLineSlotDefinitionId;
};

// The whole wanted setup of a line: a slot without an entry is emptied.
struct PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(
        PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput,
        "Game.Model.PassengerAutomation.PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput");
    struct SlotsConfigurationData {
        // The slot's position in its line, not its row id.
        std::int32_t SlotId = 0;
        Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    };
    Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
    std::vector<SlotsConfigurationData> SlotsConfiguration;
};
QUARROWE_BACKEND_JSON_DECLARE(PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput::SlotsConfigurationData);

#define CORVALE_PASSENGER_AUTOMATION_COMMAND(Name, Input, Wire)                   \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {  \
        QUARROWE_COMMAND(Name, "Game.Model.PassengerAutomation.Commands." #Name,  \
                         Quarrowe::Common::CommandAttribute(Wire));               \
                                                                                  \
    protected:                                                                    \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override; \
    }

// A new line without trains; the depot's first line starts the shared cycle. Nothing is paid.
CORVALE_PASSENGER_AUTOMATION_COMMAND(PassengerAutomationDepotUnlockCommand, PassengerAutomationDepotUnlockInput,
                                     "PassengerAutomationDepot:UnlockLine");
// Appends the slot to its row's line and pays its price.
CORVALE_PASSENGER_AUTOMATION_COMMAND(PassengerAutomationDepotUnlockLineSlotCommand,
                                     PassengerAutomationDepotUnlockLineSlotInput,
                                     "PassengerAutomationDepot:UnlockLineSlot");
// Puts the configured trains into the slots and releases the others. A first fill restarts the
// shared cycle and applies the line's first-time reward.
CORVALE_PASSENGER_AUTOMATION_COMMAND(PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsCommand,
                                     PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput,
                                     "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots");
// Moves every entry from the depot's uncollected income to the warehouse, money through the era's
// money reduction, and restarts a depot that stands still.
CORVALE_PASSENGER_AUTOMATION_COMMAND(PassengerAutomationDepotCollectIncomeCommand,
                                     PassengerAutomationDepotCollectIncomeInput,
                                     "PassengerAutomationDepot:CollectIncome");

#undef CORVALE_PASSENGER_AUTOMATION_COMMAND

} // namespace Game::Model::PassengerAutomation
