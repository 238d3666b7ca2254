#pragma once
// The player's actions on cargo automation lines. None validates its input: the automation screens
// send each only when it applies (a line unlocked once, a locomotive on no other line, a price that
// can be paid). The few refusals happen inside the execution; what was done before stays done.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

namespace Game::Model::CargoAutomation {

// The unlock engine builds this input; it is the command's own.
using CargoAutomationLineUnlockInput = UnlockKey::CargoAutomationLineUnlockInput;

struct CargoAutomationLineUnlockSlotInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CargoAutomationLineUnlockSlotInput,
                                   "Game.Model.CargoAutomation.CargoAutomationLineUnlockSlotInput");
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
    Identifiers::CargoAutomationLineSlotId CargoAutomationLineSlotDefinitionId;
};

// The whole wanted setup of a line: a slot without an entry is emptied.
struct CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(
        CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput,
        "Game.Model.CargoAutomation.CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput");
    struct SlotsConfigurationData {
        // The slot's position in its line, not its row id.
        std::int32_t SlotId = 0;
        Identifiers::LocomotiveReferenceId LocomotiveReference;
    };
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
    std::vector<SlotsConfigurationData> SlotsConfiguration;
};
QUARROWE_BACKEND_JSON_DECLARE(CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput::SlotsConfigurationData);

struct CargoAutomationLineCollectIncomeInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CargoAutomationLineCollectIncomeInput,
                                   "Game.Model.CargoAutomation.CargoAutomationLineCollectIncomeInput");
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
    // Only the first entry is used: the material and amount to collect.
    ValueObjects::MaterialItems MaterialAmounts;
};

struct CargoAutomationLineSpeedUpInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CargoAutomationLineSpeedUpInput,
                                   "Game.Model.CargoAutomation.CargoAutomationLineSpeedUpInput");
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
};

struct CargoAutomationLineClaimAdBonusInput {
    QUARROWE_COMMAND_INPUT_DECLARE(CargoAutomationLineClaimAdBonusInput,
                                   "Game.Model.CargoAutomation.CargoAutomationLineClaimAdBonusInput");
    Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
};

#define CORVALE_CARGO_AUTOMATION_COMMAND(Name, Input, Wire)                       \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {  \
        QUARROWE_COMMAND(Name, "Game.Model.CargoAutomation.Commands." #Name,      \
                         Quarrowe::Common::CommandAttribute(Wire));               \
                                                                                  \
    protected:                                                                    \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override; \
    }

// A new line whose first cycle runs from now without a milestone, with its free slots. Nothing is paid.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationLineUnlockCommand, CargoAutomationLineUnlockInput,
                                 "CargoAutomationLine:Unlock");
// Appends the slot and pays its price.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationLineUnlockSlotCommand, CargoAutomationLineUnlockSlotInput,
                                 "CargoAutomationLine:UnlockSlot");
// Puts the configured locomotives into the slots and releases the others. The first fill of a
// line leaves it standing still with one full cycle's income ready and applies its first-time
// reward.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsCommand,
                                 CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput,
                                 "CargoAutomationLine:SyncLocomotiveToSlots");
// Moves the claim from the uncollected income to the warehouse and restarts a line that stands still.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationLineCollectIncomeCommand, CargoAutomationLineCollectIncomeInput,
                                 "CargoAutomationLine:CollectIncome");
// Pays fuel and finishes the cycle now with exactly one cycle's income uncollected.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationLineSpeedUpCommand, CargoAutomationLineSpeedUpInput,
                                 "CargoAutomationLine:SpeedUp");
// The video-ad bonus goes to the warehouse; the line's income and cycle stay as they are.
CORVALE_CARGO_AUTOMATION_COMMAND(CargoAutomationLineClaimAdBonusCommand, CargoAutomationLineClaimAdBonusInput,
                                 "CargoAutomationLine:ClaimAdBonus");

#undef CORVALE_CARGO_AUTOMATION_COMMAND

} // namespace Game::Model::CargoAutomation
