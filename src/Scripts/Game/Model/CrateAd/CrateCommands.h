#pragma once
// The commands of the premium ad crate and of the platform crates, and the backend's answers that
// carry their rewards. The wire names "AdCrate:Spawn" and "Crate:Spawn" are each both a client
// command and a backend command; each kind has its own registry. None rejects its input.
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Model::CrateAd {

struct AdCrateSpawnCommandInput {
    QUARROWE_COMMAND_INPUT(AdCrateSpawnCommandInput, "Game.Model.CrateAd.Commands.AdCrateSpawnCommandInput");
};
struct AdCrateClaimCommandInput {
    QUARROWE_COMMAND_INPUT(AdCrateClaimCommandInput, "Game.Model.CrateAd.Commands.AdCrateClaimCommandInput");
};
struct AdCrateResetLimitsCommandInput {
    QUARROWE_COMMAND_INPUT(AdCrateResetLimitsCommandInput,
                           "Game.Model.CrateAd.Commands.AdCrateResetLimitsCommandInput");
};
struct AdCrateSetOnRailCommandInput {
    QUARROWE_COMMAND_INPUT(AdCrateSetOnRailCommandInput, "Game.Model.CrateAd.Commands.AdCrateSetOnRailCommandInput",
                           RailId);
    Identifiers::RailId RailId;
};
struct CrateSpawnCommandInput {
    QUARROWE_COMMAND_INPUT(CrateSpawnCommandInput, "Game.Model.CrateAd.Commands.CrateSpawnCommandInput", CrateId,
                           CrateData);
    CrateSpawnCommandInput() = default;
    explicit CrateSpawnCommandInput(std::shared_ptr<CrateAd::CrateData> crate)
        : CrateId(crate ? crate->CrateId : std::string()), CrateData(std::move(crate)) {}
    std::string CrateId;
    std::shared_ptr<CrateAd::CrateData> CrateData;
};
struct CrateClaimCommandInput {
    QUARROWE_COMMAND_INPUT(CrateClaimCommandInput, "Game.Model.CrateAd.Commands.CrateClaimCommandInput", CrateId);
    std::string CrateId;
};

// Asks the backend for a premium crate; the answer is the backend command of the same name.
class AdCrateSpawnCommand : public Quarrowe::Common::CommandBase<GameModelContext, AdCrateSpawnCommandInput> {
    QUARROWE_COMMAND(AdCrateSpawnCommand, "Game.Model.CrateAd.Commands.AdCrateSpawnCommand",
                     Quarrowe::Common::CommandAttribute("AdCrate:Spawn").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(AdCrateSpawnCommandInput data) override;
};

// Applies the pending reward (if any), counts the claim and moves the next spawn time by the
// interval of the new count.
class AdCrateClaimCommand : public Quarrowe::Common::CommandBase<GameModelContext, AdCrateClaimCommandInput> {
    QUARROWE_COMMAND(AdCrateClaimCommand, "Game.Model.CrateAd.Commands.AdCrateClaimCommand",
                     Quarrowe::Common::CommandAttribute("AdCrate:Claim").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(AdCrateClaimCommandInput data) override;
};

// Local only: the claims and the next spawn start again.
class AdCrateResetLimitsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, AdCrateResetLimitsCommandInput> {
    QUARROWE_COMMAND(AdCrateResetLimitsCommand, "Game.Model.CrateAd.Commands.AdCrateResetLimitsCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(AdCrateResetLimitsCommandInput data) override;
};

// Local only: the platform the premium crate stands on.
class AdCrateSetOnRailCommand : public Quarrowe::Common::CommandBase<GameModelContext, AdCrateSetOnRailCommandInput> {
    QUARROWE_COMMAND(AdCrateSetOnRailCommand, "Game.Model.CrateAd.Commands.AdCrateSetOnRailCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(AdCrateSetOnRailCommandInput data) override;
};

// Keeps the new platform crate; the backend answers with its reward.
class CrateSpawnCommand : public Quarrowe::Common::CommandBase<GameModelContext, CrateSpawnCommandInput> {
    QUARROWE_COMMAND(CrateSpawnCommand, "Game.Model.CrateAd.Commands.CrateSpawnCommand",
                     Quarrowe::Common::CommandAttribute("Crate:Spawn").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CrateSpawnCommandInput data) override;
};

// Applies the crate's reward and lets it go. A crate the model does not hold (lost by a restart,
// or claimed already) is logged and nothing is sent.
class CrateClaimCommand : public Quarrowe::Common::CommandBase<GameModelContext, CrateClaimCommandInput> {
    QUARROWE_COMMAND(CrateClaimCommand, "Game.Model.CrateAd.Commands.CrateClaimCommand",
                     Quarrowe::Common::CommandAttribute("Crate:Claim").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CrateClaimCommandInput data) override;
};

struct AdCrateData {
    std::int32_t Claims = 0;
    System::DateTime NextSpawnAvailableAt;
    System::DateTime LimitResetAvailableAt;
    std::optional<ValueObjects::ItemCollectionVO> Rewards;
};
QUARROWE_BACKEND_JSON(AdCrateData, Claims, NextSpawnAvailableAt, LimitResetAvailableAt, Rewards)

struct AdCrateSpawnBackendCommandInput : Quarrowe::Common::Backend::ICommandData {
    CrateAd::AdCrateData AdCrateData;
};
QUARROWE_BACKEND_JSON(AdCrateSpawnBackendCommandInput, AdCrateData)

// The backend's counters and the premium crate's reward; a reset time in 1970 means no reset.
class AdCrateSpawnBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, AdCrateSpawnBackendCommandInput> {
    QUARROWE_BACKEND_COMMAND(AdCrateSpawnBackendCommand,
                             "Game.Model.CrateAd.BackendCommands.AdCrateSpawnBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("AdCrate:Spawn"));

protected:
    void Execute(const std::shared_ptr<AdCrateSpawnBackendCommandInput>& data) override;
};

struct CrateCommandData {
    std::string CrateId;
    std::optional<ValueObjects::ItemCollectionVO> Rewards;
};
QUARROWE_BACKEND_JSON(CrateCommandData, CrateId, Rewards)

struct CrateSpawnBackendCommandInput : Quarrowe::Common::Backend::ICommandData {
    CrateCommandData Crate;
};
QUARROWE_BACKEND_JSON(CrateSpawnBackendCommandInput, Crate)

// The reward of a platform crate. An answer for a crate the model does not hold (the client was
// restarted since it asked) is logged and ignored.
class CrateSpawnBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, CrateSpawnBackendCommandInput> {
    QUARROWE_BACKEND_COMMAND(CrateSpawnBackendCommand, "Game.Model.CrateAd.BackendCommands.CrateSpawnBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Crate:Spawn"));

protected:
    void Execute(const std::shared_ptr<CrateSpawnBackendCommandInput>& data) override;
};

} // namespace Game::Model::CrateAd
