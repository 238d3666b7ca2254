/*
 * Declares the messages that move the daily set between client and backend. Client commands pair
 * with an input struct, and backend commands receive a shared pointer to a payload. Regeneration
 * is a round trip: the input goes to the command processor, the client command marks the model as
 * waiting, and the backend's payload later reaches DailyTasksRegenerateBackendCommand. The JSON
 * field lists are in the matching source file, so a new payload field must be added in both
 * places.
 */
#pragma once
// The daily set's claim and the regeneration request, and the backend's progress count and new
// set. "DailyTasks:Regenerate" names two commands, one in each direction.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskSessionData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::DailyTask {

// Carries no fields: the set to claim is the one the model holds when the command executes.
struct DailyTasksClaimRewardsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DailyTasksClaimRewardsInput,
                                   "Game.Model.DailyTask.Commands.DailyTasksClaimRewardsInput");
};

// Queued with the current collection.
class DailyTasksClaimRewardsCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, DailyTasksClaimRewardsInput> {
    QUARROWE_COMMAND(DailyTasksClaimRewardsCommand, "Game.Model.DailyTask.Commands.DailyTasksClaimRewardsCommand",
                     Quarrowe::Common::CommandAttribute("DailyTasks:ClaimRewards"));

public:
    // The code Validate hands to Fail when there is no set, too few tasks are completed or the
    // reward is already claimed.
    static constexpr std::int32_t NothingToClaim = 1;

protected:
    // Refused, with nothing sent, while the reward is not claimable.
    Quarrowe::Common::ValidationResult Validate(DailyTasksClaimRewardsInput data) override;
    // Relies on Validate having passed, as the model throws when the reward is not claimable.
    const Quarrowe::Common::ICommandOutputData* Execute(DailyTasksClaimRewardsInput data) override;
};

struct DailyTasksRegenerateInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DailyTasksRegenerateInput, "Game.Model.DailyTask.Commands.DailyTasksRegenerateInput");
};

// Marks the request pending; the backend answers with its own "DailyTasks:Regenerate".
class DailyTasksRegenerateCommand : public Quarrowe::Common::CommandBase<GameModelContext, DailyTasksRegenerateInput> {
    QUARROWE_COMMAND(DailyTasksRegenerateCommand, "Game.Model.DailyTask.Commands.DailyTasksRegenerateCommand",
                     Quarrowe::Common::CommandAttribute("DailyTasks:Regenerate"));

protected:
    // Leaves the old set in place, so its tasks stay readable until the answer arrives.
    const Quarrowe::Common::ICommandOutputData* Execute(DailyTasksRegenerateInput data) override;
};

// IncreaseBy is an amount to add, not a new total: with Progress 3 and IncreaseBy 2 the task ends
// at 5.
struct DailyTasksIncreaseProgressData : Quarrowe::Common::Backend::ICommandData {
    Identifiers::DailyTaskId DailyTaskDefinitionId;
    std::int32_t IncreaseBy = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(DailyTasksIncreaseProgressData);

class DailyTaskIncreaseProgressCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, DailyTasksIncreaseProgressData> {
    QUARROWE_BACKEND_COMMAND(DailyTaskIncreaseProgressCommand,
                             "Game.Model.DailyTask.BackendCommands.DailyTaskIncreaseProgressCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("DailyTask:IncreaseProgress"));

protected:
    void Execute(const std::shared_ptr<DailyTasksIncreaseProgressData>& data) override;
};

// Holds a whole session block, not a difference: the tasks, the end time and the claim time all
// take the values sent here.
struct DailyTasksRegenerate : Quarrowe::Common::Backend::ICommandData {
    DailyTaskSessionData DailyTasks;
};
QUARROWE_BACKEND_JSON_DECLARE(DailyTasksRegenerate);

class DailyTasksRegenerateBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, DailyTasksRegenerate> {
    // The registered name ends in DailyTasksRegenerateCommand, unlike the class name; its
    // BackendCommands part tells it from the client command.
    QUARROWE_BACKEND_COMMAND(DailyTasksRegenerateBackendCommand,
                             "Game.Model.DailyTask.BackendCommands.DailyTasksRegenerateCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("DailyTasks:Regenerate"));

protected:
    void Execute(const std::shared_ptr<DailyTasksRegenerate>& data) override;
};

} // namespace Game::Model::DailyTask
