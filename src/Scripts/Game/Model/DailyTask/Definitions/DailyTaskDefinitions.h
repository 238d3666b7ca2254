/*
 * Binds two tables to plain row objects: each Columns tuple pairs a column name with the member
 * that receives it, the primary key first. Ids, the id list and the reward arrive as raw text in
 * public members and become typed values in accessors, which keep the result in a mutable member.
 * Nothing here clears a kept value, so the raw members should hold their final text before an
 * accessor runs. A set names its tasks by id only; finding the task rows is left to the caller.
 */
#pragma once
// Rows of the daily task tables: the tasks the backend counts and the sets it hands out, one a day.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class DailyTaskDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(DailyTaskDefinition, "Definitions.DailyTaskDefinition");
    static constexpr std::string_view TableName = "daily_task";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &DailyTaskDefinition::IdRaw),
                          MapColumn("completion_type_id", &DailyTaskDefinition::CompletionTypeIdRaw),
                          MapColumn("total_progress", &DailyTaskDefinition::TotalProgress),
                          MapColumn("task_name_loca_key", &DailyTaskDefinition::TaskNameLocaKey),
                          MapColumn("task_sprite_id", &DailyTaskDefinition::TaskSpriteId)};
    }

    std::string IdRaw;
    std::string CompletionTypeIdRaw;
    // The progress at which the task is complete.
    std::int32_t TotalProgress = 0;
    std::string TaskNameLocaKey;
    std::string TaskSpriteId;

    const Game::Model::Identifiers::DailyTaskId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // The id refers to a kind of progress, and the row itself is not looked up here.
    const Game::Model::Identifiers::CompletionTypeId& CompletionTypeId() const {
        return CachedColumns::CachedId(_completionTypeId, CompletionTypeIdRaw);
    }

    // The key is a copy of the raw text, so it does not depend on the typed id having been built.
    std::string Key() const override { return IdRaw; }

private:
    // Mutable because the const accessors fill them.
    mutable std::optional<Game::Model::Identifiers::DailyTaskId> _id;
    mutable std::optional<Game::Model::Identifiers::CompletionTypeId> _completionTypeId;
};

class DailyTaskSetDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(DailyTaskSetDefinition, "Definitions.DailyTaskSetDefinition");
    static constexpr std::string_view TableName = "daily_task_set";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &DailyTaskSetDefinition::IdRaw),
                          MapColumn("daily_task_ids", &DailyTaskSetDefinition::DailyTaskIdsRaw),
                          MapColumn("rewards", &DailyTaskSetDefinition::RewardsJson),
                          MapColumn("is_tutorial", &DailyTaskSetDefinition::IsTutorial),
                          MapColumn("order", &DailyTaskSetDefinition::Order),
                          MapColumn("min_completed_tasks", &DailyTaskSetDefinition::MinCompletedTasks)};
    }

    std::string IdRaw;
    // For example "a;b" gives the ids "a" and "b", while "a;;b" gives three, the middle one empty.
    std::string DailyTaskIdsRaw;
    std::string RewardsJson;
    bool IsTutorial = false;
    std::int32_t Order = 0;
    // How many of the set's tasks must be complete for the reward.
    std::int32_t MinCompletedTasks = 0;

    const Game::Model::Identifiers::DailyTaskSetId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // Split at ";" on first use, empty entries kept.
    const std::vector<Game::Model::Identifiers::DailyTaskId>& DailyTaskIds() const;
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const {
        // This has to come first: it fills _reward, and dereferencing an empty optional in the
        // return would be undefined behaviour.
        CachedColumns::CachedPrice(_reward, RewardsJson);
        return *_reward;
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::DailyTaskSetId> _id;
    // The optional tells a list that has not been split yet from one that was split and came out
    // empty.
    mutable std::optional<std::vector<Game::Model::Identifiers::DailyTaskId>> _dailyTaskIds;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
};

} // namespace Definitions
