/*
 * Declares three commands on the weekly task, split by who starts them. The claim derives from
 * CommandBase and has a Validate step besides Execute; the progress and regenerate commands derive
 * from BackendCommandBase and receive their data as a shared payload. Each command is tied to a
 * name such as "WeeklyTask:Regenerate", and the payload structs declare JSON conversions that the
 * .cpp defines.
 */
#pragma once
// The player's claim of the next weekly milestone, and the backend's progress count and new
// weekly task.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::WeeklyTask {

// Has no fields: the caller does not choose a milestone, the model works out the next one itself.
struct WeeklyTaskClaimMilestoneRewardsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(WeeklyTaskClaimMilestoneRewardsInput,
                                   "Game.Model.WeeklyTask.Commands.WeeklyTaskClaimMilestoneRewardsInput");
};

// Queued with the current collection.
class WeeklyTaskClaimMilestoneRewardsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, WeeklyTaskClaimMilestoneRewardsInput> {
    QUARROWE_COMMAND(WeeklyTaskClaimMilestoneRewardsCommand,
                     "Game.Model.WeeklyTask.Commands.WeeklyTaskClaimMilestoneRewardsCommand",
                     Quarrowe::Common::CommandAttribute("WeeklyTask:ClaimMilestoneRewards"));

public:
    // The code passed to Fail when the model has no claimable milestone.
    static constexpr std::int32_t NothingToClaim = 1;

protected:
    // Refused, with nothing sent, while no milestone is claimable.
    Quarrowe::Common::ValidationResult Validate(WeeklyTaskClaimMilestoneRewardsInput data) override;
    const Quarrowe::Common::ICommandOutputData* Execute(WeeklyTaskClaimMilestoneRewardsInput data) override;
};

// Carries the task but no amount. One command stands for one step, so a rise of 3 takes three
// commands.
struct WeeklyTaskIncreaseProgressData : Quarrowe::Common::Backend::ICommandData {
    // Has to equal the model's current task id; otherwise the model throws before it counts.
    Identifiers::WeeklyTaskId DefinitionId;
};
QUARROWE_BACKEND_JSON_DECLARE(WeeklyTaskIncreaseProgressData);

class WeeklyTaskIncrementProgressCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, WeeklyTaskIncreaseProgressData> {
    QUARROWE_BACKEND_COMMAND(WeeklyTaskIncrementProgressCommand,
                             "Game.Model.WeeklyTask.BackendCommands.WeeklyTaskIncrementProgressCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("WeeklyTask:IncrementProgress"));

protected:
    void Execute(const std::shared_ptr<WeeklyTaskIncreaseProgressData>& data) override;
};

// The values the model copies into its session data. The last claimed milestone is not among them,
// because the model clears that itself.
struct WeeklyTaskRegenerateData {
    Identifiers::WeeklyTaskId DefinitionId;
    // Replaces the old count rather than adding to it, so a new task may start above 0.
    std::int32_t Progress = 0;
    System::DateTime AvailableTo;
};
QUARROWE_BACKEND_JSON_DECLARE(WeeklyTaskRegenerateData);

// Holds the task data one level down, under WeeklyTask, which is why the command reads
// data->WeeklyTask.DefinitionId.
struct WeeklyTaskRegenerate : Quarrowe::Common::Backend::ICommandData {
    WeeklyTaskRegenerateData WeeklyTask;
};
QUARROWE_BACKEND_JSON_DECLARE(WeeklyTaskRegenerate);

class WeeklyTaskRegenerateCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, WeeklyTaskRegenerate> {
    QUARROWE_BACKEND_COMMAND(WeeklyTaskRegenerateCommand,
                             "Game.Model.WeeklyTask.BackendCommands.WeeklyTaskRegenerateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("WeeklyTask:Regenerate"));

protected:
    void Execute(const std::shared_ptr<WeeklyTaskRegenerate>& data) override;
};

} // namespace Game::Model::WeeklyTask
