#pragma once
// The player's factory commands: build a factory, schedule a recipe, collect a product, buy a slot,
// use a worker consumable and the four steps of an upgrade. None validates: the factory screens
// check workers, materials, free slots and prices before they send one. Only scheduling into a
// factory whose slots are all busy is refused (no output, nothing sent).
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

namespace Game::Model::Factory {

using Trainyard::FactoryFinishUpgradeInput;
using Trainyard::FactorySpeedUpUpgradeInput;
using Trainyard::FactoryUpgradeForGemsInput;
using Trainyard::FactoryUpgradeInput;
using UnlockKey::FactoryUnlockInput;

// A developer's factory: unlocked on the model alone.
struct DEBUG_CreateFactoryDataInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DEBUG_CreateFactoryDataInput, "Game.Model.Factory.DEBUG_CreateFactoryDataInput");
    Identifiers::FactoryId FactoryDefinitionId;
};

struct FactoryScheduleProductProductionInput {
    QUARROWE_COMMAND_INPUT_DECLARE(FactoryScheduleProductProductionInput,
                                   "Game.Model.Factory.FactoryScheduleProductProductionInput");
    Identifiers::FactoryId FactoryDefinitionId;
    Identifiers::FactoryRecipeId FactoryRecipeDefinitionId;
    Identifiers::FactorySlotId FactorySlotId;
};
struct FactoryCollectProductInput {
    QUARROWE_COMMAND_INPUT_DECLARE(FactoryCollectProductInput, "Game.Model.Factory.FactoryCollectProductInput");
    Identifiers::FactoryId FactoryDefinitionId;
    Identifiers::FactorySlotId FactorySlotId;
    // The first entry is the material and amount collected.
    ValueObjects::MaterialItems MaterialAmounts;
};
struct FactoryPurchaseSlotInput {
    QUARROWE_COMMAND_INPUT_DECLARE(FactoryPurchaseSlotInput, "Game.Model.Factory.FactoryPurchaseSlotInput");
    Identifiers::FactoryId FactoryDefinitionId;
};
struct FactoryUseWorkerConsumableInput {
    QUARROWE_COMMAND_INPUT_DECLARE(FactoryUseWorkerConsumableInput,
                                   "Game.Model.Factory.FactoryUseWorkerConsumableInput");
    Identifiers::FactoryId FactoryDefinitionId;
    Identifiers::FactoryWorkerConsumableId FactoryWorkerConsumableDefinitionId;
};

#define CORVALE_FACTORY_COMMAND(Name, Input, Attribute)                           \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {  \
        QUARROWE_COMMAND(Name, "Game.Model.Factory.Commands." #Name, Attribute);  \
                                                                                  \
    protected:                                                                    \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override; \
    }

// A developer's factory at its lowest level, executed locally and never sent; a factory the player
// has already gets a second record.
CORVALE_FACTORY_COMMAND(DEBUG_CreateFactoryDataCommand, DEBUG_CreateFactoryDataInput, Quarrowe::Common::CommandAttribute());
// A new factory at its lowest level, full of workers.
CORVALE_FACTORY_COMMAND(FactoryUnlockCommand, FactoryUnlockInput, Quarrowe::Common::CommandAttribute("Factory:Unlock"));
// The recipe goes into the given slot: its (event-scaled) price and workers are taken.
CORVALE_FACTORY_COMMAND(FactoryScheduleProductProductionCommand, FactoryScheduleProductProductionInput,
                        Quarrowe::Common::CommandAttribute("Factory:ScheduleProductProduction"));
// The requested amount goes to the warehouse; the slot keeps what is left, or goes.
CORVALE_FACTORY_COMMAND(FactoryCollectProductCommand, FactoryCollectProductInput,
                        Quarrowe::Common::CommandAttribute("Factory:CollectProduct"));
// Pays the gems of the next slot and adds it.
CORVALE_FACTORY_COMMAND(FactoryPurchaseSlotCommand, FactoryPurchaseSlotInput,
                        Quarrowe::Common::CommandAttribute("Factory:PurchaseSlot"));
// Uses one unit of the consumable's material for its workers, above the maximum if need be.
CORVALE_FACTORY_COMMAND(FactoryUseWorkerConsumableCommand, FactoryUseWorkerConsumableInput,
                        Quarrowe::Common::CommandAttribute("Factory:UseWorkerConsumable"));
// Pays the next level's material price and starts the timer.
CORVALE_FACTORY_COMMAND(FactoryUpgradeCommand, FactoryUpgradeInput,
                        Quarrowe::Common::CommandAttribute("Factory:Upgrade"));
// Pays the next level's gem price and starts the timer.
CORVALE_FACTORY_COMMAND(FactoryUpgradeForGemsCommand, FactoryUpgradeForGemsInput,
                        Quarrowe::Common::CommandAttribute("Factory:UpgradeForGems"));
// Pays gems for the whole seconds left and ends the timer now.
CORVALE_FACTORY_COMMAND(FactorySpeedUpUpgradeCommand, FactorySpeedUpUpgradeInput,
                        Quarrowe::Common::CommandAttribute("Factory:SpeedUpUpgrade"));
// Applies the next level.
CORVALE_FACTORY_COMMAND(FactoryFinishUpgradeCommand, FactoryFinishUpgradeInput,
                        Quarrowe::Common::CommandAttribute("Factory:FinishUpgrade"));

#undef CORVALE_FACTORY_COMMAND

} // namespace Game::Model::Factory
