/*
 * Declares a claim that the player issues with a level id and a progress report that arrives from
 * the backend as JSON. Each command pairs a payload type with a handler that runs against
 * GameModelContext, and the handlers leave the work to EraGoalModel. Neither command carries the
 * resulting state back to its sender: listeners learn of a change from the events the model
 * raises.
 */
#pragma once
// "EraGoal:CollectLevel", sent at once by a goal card's claim button, and the backend's
// "EraGoal:UpdateProgress".
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::EraGoal {

struct EraGoalCollectLevelInput {
    QUARROWE_COMMAND_INPUT(EraGoalCollectLevelInput, "Game.Model.EraGoal.Commands.EraGoalCollectLevelInput",
                           EraGoalLevelDefinitionId);
    // The level being claimed, not the goal; the model finds the goal through this level's
    // definition row.
    Identifiers::EraGoalLevelId EraGoalLevelDefinitionId;
};

class EraGoalCollectLevelCommand : public Quarrowe::Common::CommandBase<GameModelContext, EraGoalCollectLevelInput> {
    QUARROWE_COMMAND(EraGoalCollectLevelCommand, "Game.Model.EraGoal.Commands.EraGoalCollectLevelCommand",
                     Quarrowe::Common::CommandAttribute("EraGoal:CollectLevel").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EraGoalCollectLevelInput data) override;
};

struct EraGoalUpdateProgress : Quarrowe::Common::Backend::ICommandData {
    Identifiers::EraGoalId DefinitionId;
    // The new total, not an increment: a record at 40 that receives 55 ends at 55, not 95.
    std::int32_t Progress = 0;
    System::DateTime LastUpdatedAt;
};
QUARROWE_BACKEND_JSON(EraGoalUpdateProgress, DefinitionId, Progress, LastUpdatedAt)

class EraGoalUpdateProgressCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EraGoalUpdateProgress> {
    QUARROWE_BACKEND_COMMAND(EraGoalUpdateProgressCommand,
                             "Game.Model.EraGoal.BackendCommands.EraGoalUpdateProgressCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("EraGoal:UpdateProgress"));

protected:
    void Execute(const std::shared_ptr<EraGoalUpdateProgress>& data) override;
};

} // namespace Game::Model::EraGoal
