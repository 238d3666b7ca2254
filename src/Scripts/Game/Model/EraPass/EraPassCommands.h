#pragma once
// The player's claims of era pass milestones, and the backend's progress and new passes.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/EraPass/EraPassSessionData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EraPass {

// The row record travels as the model holds it; the claim moves the model's own record of that row.
struct EraPassClaimMilestoneRewardsInput {
    QUARROWE_COMMAND_INPUT(EraPassClaimMilestoneRewardsInput,
                           "Game.Model.EraPass.Commands.EraPassClaimMilestoneRewardsInput", DefinitionId,
                           EraPassRowData, IsRewardDoubled);
    Identifiers::EraPassMilestoneId DefinitionId;
    EraPass::EraPassRowData EraPassRowData;
    bool IsRewardDoubled = false;
};

struct EraPassClaimMilestoneRewardsWithVideoAdInput {
    QUARROWE_COMMAND_INPUT(EraPassClaimMilestoneRewardsWithVideoAdInput,
                           "Game.Model.EraPass.Commands.EraPassClaimMilestoneRewardsWithVideoAdInput", DefinitionId,
                           EraPassRowData);
    Identifiers::EraPassMilestoneId DefinitionId;
    EraPass::EraPassRowData EraPassRowData;
};

// One milestone's rewards, scaled to the era's consumables; a doubleable item twice when the claim
// doubles. Neither whether the milestone is reached nor its place in the row is checked here.
class EraPassClaimMilestoneRewardsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, EraPassClaimMilestoneRewardsInput> {
    QUARROWE_COMMAND(EraPassClaimMilestoneRewardsCommand,
                     "Game.Model.EraPass.Commands.EraPassClaimMilestoneRewardsCommand",
                     Quarrowe::Common::CommandAttribute("EraPass:ClaimMilestoneRewards"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EraPassClaimMilestoneRewardsInput data) override;
};

// The same after a watched video ad, always doubled.
class EraPassClaimMilestoneRewardsWithVideoAdCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, EraPassClaimMilestoneRewardsWithVideoAdInput> {
    QUARROWE_COMMAND(EraPassClaimMilestoneRewardsWithVideoAdCommand,
                     "Game.Model.EraPass.Commands.EraPassClaimMilestoneRewardsWithVideoAdCommand",
                     Quarrowe::Common::CommandAttribute("EraPass:ClaimMilestoneRewardsWithVideoAd"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EraPassClaimMilestoneRewardsWithVideoAdInput data) override;
};

struct EraPassIncreaseProgress : Quarrowe::Common::Backend::ICommandData {
    Identifiers::EraPassId DefinitionId;
    std::int32_t IncreasedBy = 0;
};
QUARROWE_BACKEND_JSON(EraPassIncreaseProgress, DefinitionId, IncreasedBy)

class EraPassIncreaseProgressCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EraPassIncreaseProgress> {
    QUARROWE_BACKEND_COMMAND(EraPassIncreaseProgressCommand,
                             "Game.Model.EraPass.BackendCommands.EraPassIncreaseProgressCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("EraPass:IncreaseProgress"));

protected:
    void Execute(const std::shared_ptr<EraPassIncreaseProgress>& data) override;
};

struct EraPassUnlock : Quarrowe::Common::Backend::ICommandData {
    EraPassData EraPass;
};
QUARROWE_BACKEND_JSON(EraPassUnlock, EraPass)

class EraPassUnlockCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EraPassUnlock> {
    QUARROWE_BACKEND_COMMAND(EraPassUnlockCommand, "Game.Model.EraPass.BackendCommands.EraPassUnlockCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("EraPass:Unlock"));

protected:
    void Execute(const std::shared_ptr<EraPassUnlock>& data) override;
};

} // namespace Game::Model::EraPass
