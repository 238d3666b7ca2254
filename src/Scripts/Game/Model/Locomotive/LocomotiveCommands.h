#pragma once
// The commands that change a locomotive outside a dispatch: the four stat upgrades, a durability
// consumable, speeding up a trip, taking a train apart after its job, and the backend's reference
// for a rewarded locomotive. None overrides validation; one that cannot apply returns no output
// and is not sent.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Trainyard {
class RailPoint;
}

namespace Game::Model::Locomotive {

struct LocomotiveUpgradePowerStatInput {
    QUARROWE_COMMAND_INPUT(LocomotiveUpgradePowerStatInput,
                           "Game.Model.Locomotive.Commands.LocomotiveUpgradePowerStatInput", Reference);
    Identifiers::LocomotiveReferenceId Reference;
};
struct LocomotiveUpgradeSpeedStatInput {
    QUARROWE_COMMAND_INPUT(LocomotiveUpgradeSpeedStatInput,
                           "Game.Model.Locomotive.Commands.LocomotiveUpgradeSpeedStatInput", Reference);
    Identifiers::LocomotiveReferenceId Reference;
};
struct LocomotiveUpgradeFuelEfficiencyStatInput {
    QUARROWE_COMMAND_INPUT(LocomotiveUpgradeFuelEfficiencyStatInput,
                           "Game.Model.Locomotive.Commands.LocomotiveUpgradeFuelEfficiencyStatInput", Reference);
    Identifiers::LocomotiveReferenceId Reference;
};
struct LocomotiveUpgradeDurabilityStatInput {
    QUARROWE_COMMAND_INPUT(LocomotiveUpgradeDurabilityStatInput,
                           "Game.Model.Locomotive.Commands.LocomotiveUpgradeDurabilityStatInput", Reference);
    Identifiers::LocomotiveReferenceId Reference;
};

// The stat an upgrade command raises.
enum class LocomotiveStat { Power, Speed, FuelEfficiency, Durability };

// At or above the stat's level cap, or with the price not held: no output, nothing sent.
template <class TInput, LocomotiveStat Stat>
class LocomotiveUpgradeStatCommand : public Quarrowe::Common::CommandBase<GameModelContext, TInput> {
protected:
    const Quarrowe::Common::ICommandOutputData* Execute(TInput data) override;
};

class LocomotiveUpgradePowerStatCommand
    : public LocomotiveUpgradeStatCommand<LocomotiveUpgradePowerStatInput, LocomotiveStat::Power> {
    QUARROWE_COMMAND(LocomotiveUpgradePowerStatCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveUpgradePowerStatCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:UpgradePowerStat"));
};
class LocomotiveUpgradeSpeedStatCommand
    : public LocomotiveUpgradeStatCommand<LocomotiveUpgradeSpeedStatInput, LocomotiveStat::Speed> {
    QUARROWE_COMMAND(LocomotiveUpgradeSpeedStatCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveUpgradeSpeedStatCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:UpgradeSpeedStat"));
};
class LocomotiveUpgradeFuelEfficiencyStatCommand
    : public LocomotiveUpgradeStatCommand<LocomotiveUpgradeFuelEfficiencyStatInput, LocomotiveStat::FuelEfficiency> {
    QUARROWE_COMMAND(LocomotiveUpgradeFuelEfficiencyStatCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveUpgradeFuelEfficiencyStatCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:UpgradeFuelEfficiencyStat"));
};
class LocomotiveUpgradeDurabilityStatCommand
    : public LocomotiveUpgradeStatCommand<LocomotiveUpgradeDurabilityStatInput, LocomotiveStat::Durability> {
    QUARROWE_COMMAND(LocomotiveUpgradeDurabilityStatCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveUpgradeDurabilityStatCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:UpgradeDurabilityStat"));
};

struct LocomotiveUseDurabilityConsumableInput {
    QUARROWE_COMMAND_INPUT(LocomotiveUseDurabilityConsumableInput,
                           "Game.Model.Locomotive.Commands.LocomotiveUseDurabilityConsumableInput", Reference,
                           LocomotiveDurabilityConsumableDefinitionId);
    Identifiers::LocomotiveReferenceId Reference;
    Identifiers::LocomotiveDurabilityConsumableId LocomotiveDurabilityConsumableDefinitionId;
};

// One unit of the consumable's material for its durability points, beyond the maximum if need be.
class LocomotiveUseDurabilityConsumableCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveUseDurabilityConsumableInput> {
    QUARROWE_COMMAND(LocomotiveUseDurabilityConsumableCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveUseDurabilityConsumableCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:UseDurabilityConsumable"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveUseDurabilityConsumableInput data) override;
};

// The trainyard rail point a train holds, as a command input carries it. The point is used only
// while the command executes (inside Process, where the caller holds it); what is sent is the id
// taken when the reference was made, so a point gone by the time the collection is written is never
// read. A point without a rail id is left out of the parameters.
class RailPointReference {
public:
    RailPointReference() = default;
    explicit RailPointReference(Trainyard::RailPoint* point);

    Trainyard::RailPoint* Point() const noexcept { return _point; }
    const std::string& Id() const noexcept { return _id; }

private:
    Trainyard::RailPoint* _point = nullptr;
    std::string _id;
};
void to_json(nlohmann::ordered_json& json, const RailPointReference& point);

struct LocomotiveDisassembleTrainInput {
    QUARROWE_COMMAND_INPUT(LocomotiveDisassembleTrainInput,
                           "Game.Model.Locomotive.Commands.LocomotiveDisassembleTrainInput", Reference, RailId,
                           RailPoint);
    Identifiers::LocomotiveReferenceId Reference;
    // The cargo crane rail the train stands on.
    Identifiers::RailId RailId;
    RailPointReference RailPoint;
};

// The wagons go back to the depot, the locomotive stops being a train, the crane rail is freed,
// the route removed and the rail point's reservation cleared.
class LocomotiveDisassembleTrainCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveDisassembleTrainInput> {
    QUARROWE_COMMAND(LocomotiveDisassembleTrainCommand,
                     "Game.Model.Locomotive.Commands.LocomotiveDisassembleTrainCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:DisassembleTrain").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveDisassembleTrainInput data) override;
};

struct LocomotiveSpeedUpInput {
    QUARROWE_COMMAND_INPUT(LocomotiveSpeedUpInput, "Game.Model.Locomotive.Commands.LocomotiveSpeedUpInput", Reference);
    Identifiers::LocomotiveReferenceId Reference;
};

// Pays the trip's speed-up price and ends the trip now. A locomotive without a route: no output.
class LocomotiveSpeedUpCommand : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveSpeedUpInput> {
    QUARROWE_COMMAND(LocomotiveSpeedUpCommand, "Game.Model.Locomotive.Commands.LocomotiveSpeedUpCommand",
                     Quarrowe::Common::CommandAttribute("Locomotive:SpeedUp").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveSpeedUpInput data) override;
};

struct LocomotiveAssignReferenceInput : Quarrowe::Common::Backend::ICommandData {
    Identifiers::LocomotiveId LocomotiveDefinitionId;
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    Identifiers::LocomotiveStatId StatDefinitionId;
    Identifiers::EventId EventId;
};
QUARROWE_BACKEND_JSON(LocomotiveAssignReferenceInput, LocomotiveDefinitionId, LocomotiveReference, StatDefinitionId,
                      EventId)

class LocomotiveAssignReferenceCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, LocomotiveAssignReferenceInput> {
    QUARROWE_BACKEND_COMMAND(LocomotiveAssignReferenceCommand,
                             "Game.Model.Locomotive.Commands.LocomotiveAssignReferenceCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Locomotive:AssignReference"));

protected:
    void Execute(const std::shared_ptr<LocomotiveAssignReferenceInput>& data) override;
};

} // namespace Game::Model::Locomotive
