/*
 * Pairs each player command with a plain input struct that holds identifiers, not results, so
 * prices, levels and points have to be worked out from the model when Execute runs. The four stat
 * upgrades share one class template, and a local macro stamps out a named class for each of them.
 * The last command goes the other way: its data is read from backend JSON and its Execute returns
 * nothing. Only declarations stand here; the train state that the commands concern is kept by the
 * passenger train model.
 */
#pragma once
// The commands of a passenger train: parking it after its trip, speeding its trip up, the four
// stat upgrades and a durability consumable; and the backend's reference for a rewarded train.
// None overrides validation; one that cannot apply returns no output and is not sent.
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"

namespace Game::Model::PassengerTrain {

struct PassengerTrainParkToDepotInput {
    // The macro takes the input's full name and then its fields, apart from the declarations
    // below, so a field added to the struct is not covered until it is listed here too.
    QUARROWE_COMMAND_INPUT(PassengerTrainParkToDepotInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainParkToDepotInput", PassengerTrainReference,
                           RailId, RailPoint);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    // The type is written with its namespace because the member has the same name. An unqualified
    // RailId would change its meaning inside the struct, which C++ does not allow.
    Identifiers::RailId RailId;
    // Used while the command runs; the wire form carries its rail id only.
    Locomotive::RailPointReference RailPoint;
};
struct PassengerTrainSpeedUpInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainSpeedUpInput, "Game.Model.PassengerTrain.Commands.PassengerTrainSpeedUpInput",
                           PassengerTrainReference);
    // The train is all the input names. The price is not part of it, so it depends on the state of
    // the trip at the moment the command runs.
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerTrainUpgradeCapacityStatInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainUpgradeCapacityStatInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainUpgradeCapacityStatInput",
                           PassengerTrainReference);
    // Neither the stat nor its target level travels in the input: the stat is fixed by the command
    // class, and the level is the one the train has when the command runs.
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerTrainUpgradeDurabilityStatInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainUpgradeDurabilityStatInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainUpgradeDurabilityStatInput",
                           PassengerTrainReference);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerTrainUpgradeFuelEfficiencyStatInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainUpgradeFuelEfficiencyStatInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainUpgradeFuelEfficiencyStatInput",
                           PassengerTrainReference);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerTrainUpgradeSpeedStatInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainUpgradeSpeedStatInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainUpgradeSpeedStatInput",
                           PassengerTrainReference);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerTrainUseDurabilityConsumableInput {
    QUARROWE_COMMAND_INPUT(PassengerTrainUseDurabilityConsumableInput,
                           "Game.Model.PassengerTrain.Commands.PassengerTrainUseDurabilityConsumableInput",
                           PassengerTrainReference, LocomotiveDurabilityConsumableDefinitionId);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    // Names a consumable definition and carries no count or points, so using two units takes two
    // commands.
    Identifiers::LocomotiveDurabilityConsumableId LocomotiveDurabilityConsumableDefinitionId;
};

// The stat an upgrade command raises.
enum class PassengerTrainStat { Capacity, Durability, FuelEfficiency, Speed };

// At or above the stat's level cap, for a train not held, or with the price not held: no output.
template <class TInput, PassengerTrainStat Stat>
class PassengerTrainUpgradeStatCommand : public Quarrowe::Common::CommandBase<GameModelContext, TInput> {
protected:
    // Declared without a body, so the definition must be instantiated for each input and stat pair
    // used below, or the derived classes will not link. Stat is a template argument, which lets
    // one body choose its level, cap and price at compile time.
    const Quarrowe::Common::ICommandOutputData* Execute(TInput data) override;
};

// Name is used twice: as the class name and, through #Name, as the end of the registered type
// name. Wire is given separately because it cannot be built from Name:
// PassengerTrainUpgradeSpeedStatCommand goes with "PassengerTrain:UpgradeSpeedStat". The closing
// semicolon is left to the place of use.
#define CORVALE_PASSENGER_UPGRADE(Name, Input, Stat, Wire)                                                             \
    class Name : public PassengerTrainUpgradeStatCommand<Input, PassengerTrainStat::Stat> {                            \
        QUARROWE_COMMAND(Name, "Game.Model.PassengerTrain.Commands." #Name, Quarrowe::Common::CommandAttribute(Wire)); \
    }
CORVALE_PASSENGER_UPGRADE(PassengerTrainUpgradeCapacityStatCommand, PassengerTrainUpgradeCapacityStatInput, Capacity,
                          "PassengerTrain:UpgradeCapacityStat");
CORVALE_PASSENGER_UPGRADE(PassengerTrainUpgradeDurabilityStatCommand, PassengerTrainUpgradeDurabilityStatInput,
                          Durability, "PassengerTrain:UpgradeDurabilityStat");
CORVALE_PASSENGER_UPGRADE(PassengerTrainUpgradeFuelEfficiencyStatCommand, PassengerTrainUpgradeFuelEfficiencyStatInput,
                          FuelEfficiency, "PassengerTrain:UpgradeFuelEfficiencyStat");
CORVALE_PASSENGER_UPGRADE(PassengerTrainUpgradeSpeedStatCommand, PassengerTrainUpgradeSpeedStatInput, Speed,
                          "PassengerTrain:UpgradeSpeedStat");
#undef CORVALE_PASSENGER_UPGRADE

// The route removed, the station rail released, the job cleared, the rail point's reservation
// cleared.
class PassengerTrainParkToDepotCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, PassengerTrainParkToDepotInput> {
    // Parking and speeding up both set the send-immediately flag, while the upgrades and the
    // consumable leave it at its default. Keep that difference in mind when copying a command.
    QUARROWE_COMMAND(PassengerTrainParkToDepotCommand,
                     "Game.Model.PassengerTrain.Commands.PassengerTrainParkToDepotCommand",
                     Quarrowe::Common::CommandAttribute("PassengerTrain:ParkToDepot").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PassengerTrainParkToDepotInput data) override;
};

// Pays the trip's speed-up price and ends the trip now. A train without a route: no output.
class PassengerTrainSpeedUpCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, PassengerTrainSpeedUpInput> {
    QUARROWE_COMMAND(PassengerTrainSpeedUpCommand, "Game.Model.PassengerTrain.Commands.PassengerTrainSpeedUpCommand",
                     Quarrowe::Common::CommandAttribute("PassengerTrain:SpeedUp").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PassengerTrainSpeedUpInput data) override;
};

// One unit of the consumable's material for its durability points, beyond the maximum if need be.
class PassengerTrainUseDurabilityConsumableCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, PassengerTrainUseDurabilityConsumableInput> {
    QUARROWE_COMMAND(PassengerTrainUseDurabilityConsumableCommand,
                     "Game.Model.PassengerTrain.Commands.PassengerTrainUseDurabilityConsumableCommand",
                     Quarrowe::Common::CommandAttribute("PassengerTrain:UseDurabilityConsumable"));

protected:
    // Points above the maximum survive later regeneration passes: the model's RegenerateDurability
    // restarts the clock of an overfull train and does not cut its durability back.
    const Quarrowe::Common::ICommandOutputData* Execute(PassengerTrainUseDurabilityConsumableInput data) override;
};

// Carries the same four values, in the same order, as the parameters of the model's
// AssignPassengerTrainReference. The definition id finds the waiting reward, and the other three
// are written onto the train.
struct PassengerTrainAssignReferenceInput : Quarrowe::Common::Backend::ICommandData {
    Identifiers::PassengerTrainId PassengerTrainDefinitionId;
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    Identifiers::PassengerTrainStatId PassengerTrainStatDefinitionId;
    Identifiers::EventId EventId;
};
// Lists the JSON fields by member name, so renaming a member here also changes the key that is
// read from the backend's message.
QUARROWE_BACKEND_JSON(PassengerTrainAssignReferenceInput, PassengerTrainDefinitionId, PassengerTrainReference,
                      PassengerTrainStatDefinitionId, EventId)

class PassengerTrainAssignReferenceCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, PassengerTrainAssignReferenceInput> {
    QUARROWE_BACKEND_COMMAND(PassengerTrainAssignReferenceCommand,
                             "Game.Model.PassengerTrain.Commands.PassengerTrainAssignReferenceCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("PassengerTrain:AssignReference"));

protected:
    // The data arrives through a shared pointer and there is no output to return, unlike the
    // player commands above, which take their input by value.
    void Execute(const std::shared_ptr<PassengerTrainAssignReferenceInput>& data) override;
};

} // namespace Game::Model::PassengerTrain
