/*
 * Maps two definition tables onto row types. The public raw fields are bound to columns by name,
 * and typed accessors turn the raw ids and the reward text into model types through caches held in
 * the row. A milestone refers to its task through weekly_task_id; the weekly task model finds a
 * task's milestones by comparing that id with the current task's.
 */
#pragma once
// Rows of the weekly task tables: the tasks the backend assigns, one a week, and the milestones
// along each task's progress.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class WeeklyTaskDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WeeklyTaskDefinition, "Definitions.WeeklyTaskDefinition");
    static constexpr std::string_view TableName = "weekly_task";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &WeeklyTaskDefinition::IdRaw),
                          MapColumn("is_tutorial", &WeeklyTaskDefinition::IsTutorial),
                          MapColumn("order", &WeeklyTaskDefinition::Order)};
    }

    std::string IdRaw;
    bool IsTutorial = false;
    std::int32_t Order = 0;

    // Returns a reference rather than a copy, so keep the row alive while the result is in use.
    const Game::Model::Identifiers::WeeklyTaskId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }

    std::string Key() const override { return IdRaw; }

private:
    // Mutable because the const Id() passes it to the cache helper to be filled.
    mutable std::optional<Game::Model::Identifiers::WeeklyTaskId> _id;
};

class WeeklyTaskMilestone final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(WeeklyTaskMilestone, "Definitions.WeeklyTaskMilestone");
    static constexpr std::string_view TableName = "weekly_task_milestone";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &WeeklyTaskMilestone::IdRaw),
                          MapColumn("progress", &WeeklyTaskMilestone::Progress),
                          MapColumn("rewards", &WeeklyTaskMilestone::RewardsJson),
                          MapColumn("weekly_task_id", &WeeklyTaskMilestone::WeeklyTaskIdRaw)};
    }

    std::string IdRaw;
    // The task's progress at which the milestone is reached.
    std::int32_t Progress = 0;
    // Kept as the column's text; Reward() turns it into an item collection.
    std::string RewardsJson;
    // The owning task's raw id. Milestones are filtered on its typed form, WeeklyTaskId().
    std::string WeeklyTaskIdRaw;

    const Game::Model::Identifiers::WeeklyTaskMilestoneId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::WeeklyTaskId& WeeklyTaskId() const {
        return CachedColumns::CachedId(_weeklyTaskId, WeeklyTaskIdRaw);
    }
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const {
        // This call has to leave _reward filled, for an empty column too, because the next line
        // dereferences the optional without a check.
        CachedColumns::CachedPrice(_reward, RewardsJson);
        return *_reward;
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::WeeklyTaskMilestoneId> _id;
    mutable std::optional<Game::Model::Identifiers::WeeklyTaskId> _weeklyTaskId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
};

} // namespace Definitions
