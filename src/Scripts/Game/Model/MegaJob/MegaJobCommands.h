#pragma once
// The mega-job commands, all sent at once, and the backend's "LocomotiveMegaJob:Unlock" (the same
// wire name as the client's unlock; each kind has its own registry). None rejects its input, but a
// dispatch of a mega job not held returns no output and is not sent. A dispatch appends its slots
// to those the mega job holds, so dispatching twice holds both sets (and the speed-up price counts
// them all). The wagon mega-job commands, the video-ad speed-up and the client unlock change
// nothing and are sent.
#include <cstdint>
#include <memory>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Model::MegaJob {

using MegaJobId = Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId;
using WagonMegaJobId = Identifiers::MegaJobIdentifiers::WagonMegaJobId;

struct LocomotiveMegaJobDispatchInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobDispatchInput, "Game.Model.MegaJob.Commands.LocomotiveMegaJobDispatchInput",
                           LocomotiveMegaJobDefinitionId, Slots, TravelTime, FuelCost, DurabilityCost);
    struct LocomotiveMegaJobDispatchSlot {
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobSlotId DefinitionId;
        std::string LocomotiveReference;
    };
    MegaJobId LocomotiveMegaJobDefinitionId;
    std::vector<LocomotiveMegaJobDispatchSlot> Slots;
    std::int32_t TravelTime = 0;
    std::int32_t FuelCost = 0;
    std::int32_t DurabilityCost = 0;
};
QUARROWE_BACKEND_JSON(LocomotiveMegaJobDispatchInput::LocomotiveMegaJobDispatchSlot, DefinitionId, LocomotiveReference)

struct LocomotiveMegaJobSpeedUpCommandInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobSpeedUpCommandInput,
                           "Game.Model.MegaJob.Commands.LocomotiveMegaJobSpeedUpCommandInput",
                           LocomotiveMegaJobDefinitionId);
    MegaJobId LocomotiveMegaJobDefinitionId;
};
struct LocomotiveMegaJobCollectCommandInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobCollectCommandInput,
                           "Game.Model.MegaJob.Commands.LocomotiveMegaJobCollectCommandInput",
                           LocomotiveMegaJobDefinitionId, Rewards);
    MegaJobId LocomotiveMegaJobDefinitionId;
    ValueObjects::ItemCollectionVO Rewards;
};
struct LocomotiveMegaJobForceCollectInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobForceCollectInput,
                           "Game.Model.MegaJob.Commands.LocomotiveMegaJobForceCollectInput",
                           LocomotiveMegaJobDefinitionId);
    MegaJobId LocomotiveMegaJobDefinitionId;
};
// The unlock engine builds this input; it is the command's own.
using LocomotiveMegaJobUnlockInput = UnlockKey::LocomotiveMegaJobUnlockInput;
struct LocomotiveMegaJobSpeedUpWithVideoAdCommandInput {
    QUARROWE_COMMAND_INPUT(LocomotiveMegaJobSpeedUpWithVideoAdCommandInput,
                           "Game.Model.MegaJob.Commands.LocomotiveMegaJobSpeedUpWithVideoAdCommandInput",
                           LocomotiveMegaJobId);
    MegaJobId LocomotiveMegaJobId;
};
struct WagonMegaJobCollectCommandInput {
    QUARROWE_COMMAND_INPUT(WagonMegaJobCollectCommandInput,
                           "Game.Model.MegaJob.Commands.WagonMegaJobCollectCommandInput", WagonMegaJobDefinitionId,
                           MaterialAmounts);
    WagonMegaJobId WagonMegaJobDefinitionId;
    std::vector<ValueObjects::Material> MaterialAmounts;
};
struct WagonMegaJobDispatchCommandInput {
    QUARROWE_COMMAND_INPUT(WagonMegaJobDispatchCommandInput,
                           "Game.Model.MegaJob.Commands.WagonMegaJobDispatchCommandInput", WagonMegaJobDefinitionId,
                           Slots);
    struct WagonMegaJobDispatchSlot {
        // A mega-job id, as the wire form has it.
        WagonMegaJobId DefinitionId;
        std::vector<WagonDepot::WagonData> WagonAmounts;
    };
    WagonMegaJobId WagonMegaJobDefinitionId;
    std::vector<WagonMegaJobDispatchSlot> Slots;
};
QUARROWE_BACKEND_JSON(WagonMegaJobDispatchCommandInput::WagonMegaJobDispatchSlot, DefinitionId, WagonAmounts)
struct WagonMegaJobSpeedUpCommandInput {
    QUARROWE_COMMAND_INPUT(WagonMegaJobSpeedUpCommandInput,
                           "Game.Model.MegaJob.Commands.WagonMegaJobSpeedUpCommandInput", WagonMegaJobDefinitionId);
    WagonMegaJobId WagonMegaJobDefinitionId;
};
struct WagonMegaJobUnlockCommandInput {
    QUARROWE_COMMAND_INPUT(WagonMegaJobUnlockCommandInput, "Game.Model.MegaJob.Commands.WagonMegaJobUnlockCommandInput",
                           WagonMegaJobDefinitionId);
    WagonMegaJobId WagonMegaJobDefinitionId;
};

#define CORVALE_MEGA_JOB_COMMAND(Name, Input, Wire)                                          \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {             \
        QUARROWE_COMMAND(Name, "Game.Model.MegaJob.Commands." #Name,                         \
                         Quarrowe::Common::CommandAttribute(Wire).SetSendImmediately(true)); \
                                                                                             \
    protected:                                                                               \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override;            \
    }

// Fills the slots, wears each locomotive and pauses its regeneration for the trip, pays the fuel and
// starts the trip.
CORVALE_MEGA_JOB_COMMAND(LocomotiveMegaJobDispatchCommand, LocomotiveMegaJobDispatchInput,
                         "LocomotiveMegaJob:Dispatch");
// Pays the speed-up price and ends the trip now.
CORVALE_MEGA_JOB_COMMAND(LocomotiveMegaJobSpeedUpCommand, LocomotiveMegaJobSpeedUpCommandInput,
                         "LocomotiveMegaJob:SpeedUp");
// Removes the mega job, applies the input's rewards with the money reduction and counts the
// completion in the region of its location.
CORVALE_MEGA_JOB_COMMAND(LocomotiveMegaJobCollectCommand, LocomotiveMegaJobCollectCommandInput,
                         "LocomotiveMegaJob:Collect");
CORVALE_MEGA_JOB_COMMAND(LocomotiveMegaJobUnlockCommand, LocomotiveMegaJobUnlockInput, "LocomotiveMegaJob:Unlock");
CORVALE_MEGA_JOB_COMMAND(LocomotiveMegaJobSpeedUpWithVideoAdCommand, LocomotiveMegaJobSpeedUpWithVideoAdCommandInput,
                         "LocomotiveMegaJob:SpeedUpWithVideoAd");
CORVALE_MEGA_JOB_COMMAND(WagonMegaJobCollectCommand, WagonMegaJobCollectCommandInput, "MegaJobWagon:Collect");
CORVALE_MEGA_JOB_COMMAND(WagonMegaJobDispatchCommand, WagonMegaJobDispatchCommandInput, "WagonMegaJob:Dispatch");
CORVALE_MEGA_JOB_COMMAND(WagonMegaJobSpeedUpCommand, WagonMegaJobSpeedUpCommandInput, "MegaJobWagon:SpeedUp");
CORVALE_MEGA_JOB_COMMAND(WagonMegaJobUnlockCommand, WagonMegaJobUnlockCommandInput, "WagonMegaJob:Unlock");

#undef CORVALE_MEGA_JOB_COMMAND

// The definition's reward with no options: a developer button, so development builds only.
class LocomotiveMegaJobForceCollectCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, LocomotiveMegaJobForceCollectInput> {
    QUARROWE_COMMAND(LocomotiveMegaJobForceCollectCommand,
                     "Game.Model.MegaJob.Commands.LocomotiveMegaJobForceCollectCommand",
                     Quarrowe::Common::CommandAttribute("LocomotiveMegaJob:ForceCollect").SetSendImmediately(true));

public:
    static constexpr std::int32_t DevelopmentBuildOnly = 1;

protected:
    Quarrowe::Common::ValidationResult Validate(LocomotiveMegaJobForceCollectInput data) override;
    const Quarrowe::Common::ICommandOutputData* Execute(LocomotiveMegaJobForceCollectInput data) override;
};

struct LocomotiveMegaJobUnlockCommandServerInput : Quarrowe::Common::Backend::ICommandData {
    std::shared_ptr<LocomotiveMegaJobData> Data;
};
QUARROWE_BACKEND_JSON(LocomotiveMegaJobUnlockCommandServerInput, Data)

// A MinPower of 0 stands for a record to be made fresh; any other is taken as sent.
class LocomotiveMegaJobUnlockCommandServer final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext,
                                                           LocomotiveMegaJobUnlockCommandServerInput> {
    QUARROWE_BACKEND_COMMAND(LocomotiveMegaJobUnlockCommandServer,
                             "Game.Model.MegaJob.BackendCommands.LocomotiveMegaJobUnlockCommandServer",
                             Quarrowe::Common::Backend::BackendCommandAttribute("LocomotiveMegaJob:Unlock"));

protected:
    void Execute(const std::shared_ptr<LocomotiveMegaJobUnlockCommandServerInput>& data) override;
};

} // namespace Game::Model::MegaJob
