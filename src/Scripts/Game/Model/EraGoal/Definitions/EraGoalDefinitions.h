/*
 * Binds three tables to row objects and declares a lookup over the level rows. Ids and rewards
 * arrive as raw text and become typed values in accessors that keep the result in mutable members;
 * the next level's id is the exception, built anew on each call. A level points to its goal and to
 * the level after it, but a goal holds no list of its levels, so going from goal to level takes a
 * scan of the level table. Raw members should be final before the accessors run, since nothing
 * here clears a kept value.
 */
#pragma once
// Rows of the era goal tables: the goals, their numbered levels chained by next id, and the kinds
// of progress the backend counts.
#include <cstdint>
#include <memory>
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

// A forward declaration is enough, as this header uses the class only by reference.
class GameDefinitions;

// Describes a goal without any amounts: the progress needed and the rewards sit on the level rows
// that name this goal.
class EraGoalDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraGoalDefinition, "Definitions.EraGoalDefinition");
    static constexpr std::string_view TableName = "era_goal";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraGoalDefinition::IdRaw),
                          MapColumn("category_id", &EraGoalDefinition::CategoryIdRaw),
                          MapColumn("completion_type_id", &EraGoalDefinition::CompletionTypeIdRaw),
                          MapColumn("name_loca_key", &EraGoalDefinition::NameLocaKey),
                          MapColumn("desc_loca_key", &EraGoalDefinition::DescLocaKey),
                          MapColumn("sprite_id", &EraGoalDefinition::SpriteId)};
    }

    std::string IdRaw;
    std::string CategoryIdRaw;
    // Refers to a CompletionTypeDefinition by its id; the row is not looked up here.
    std::string CompletionTypeIdRaw;
    std::string NameLocaKey;
    std::string DescLocaKey;
    std::string SpriteId;

    const Game::Model::Identifiers::EraGoalId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EraGoalCategoryId& CategoryId() const {
        return CachedColumns::CachedId(_categoryId, CategoryIdRaw);
    }
    const Game::Model::Identifiers::CompletionTypeId& CompletionTypeId() const {
        return CachedColumns::CachedId(_completionTypeId, CompletionTypeIdRaw);
    }
    // Another name for the sprite_id column, returned as raw text with no typed id behind it.
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    // Empty until the matching accessor is first called, and mutable because those accessors are
    // const.
    mutable std::optional<Game::Model::Identifiers::EraGoalId> _id;
    mutable std::optional<Game::Model::Identifiers::EraGoalCategoryId> _categoryId;
    mutable std::optional<Game::Model::Identifiers::CompletionTypeId> _completionTypeId;
};

// One step of a goal. The row has its own id as key, so the pair of goal id and level number is
// not the key and has to be searched for.
class EraGoalLevelDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraGoalLevelDefinition, "Definitions.EraGoalLevelDefinition");
    static constexpr std::string_view TableName = "era_goal_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraGoalLevelDefinition::IdRaw),
                          MapColumn("goal_id", &EraGoalLevelDefinition::GoalIdRaw),
                          MapColumn("level", &EraGoalLevelDefinition::Level),
                          MapColumn("min_completion_progress", &EraGoalLevelDefinition::MinCompletionProgress),
                          MapColumn("reward", &EraGoalLevelDefinition::RewardJson),
                          MapColumn("next_id", &EraGoalLevelDefinition::NextIdRaw)};
    }

    std::string IdRaw;
    // Must hold the id text of an era_goal row for the goal lookup to match, since ids are
    // compared and not row pointers.
    std::string GoalIdRaw;
    // 1 for the first level.
    std::int32_t Level = 0;
    // The progress at which the level is reached.
    std::int32_t MinCompletionProgress = 0;
    std::string RewardJson;
    // May be unset or empty, and NextId treats both as the end of the chain.
    std::optional<std::string> NextIdRaw;

    const Game::Model::Identifiers::EraGoalLevelId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EraGoalId& GoalId() const { return CachedColumns::CachedId(_goalId, GoalIdRaw); }
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const {
        // Fills _reward on the first call, which the dereference below relies on.
        CachedColumns::CachedPrice(_reward, RewardJson);
        return *_reward;
    }
    // The following level; an absent id after the last level.
    Game::Model::Identifiers::EraGoalLevelId NextId() const {
        // The test for a value comes first because calling empty() through an unset optional would
        // be undefined behaviour. With "b" in the column the result is the id "b"; with no value
        // or "" it is an absent id.
        if (!NextIdRaw || NextIdRaw->empty()) return {};
        return Game::Model::Identifiers::EraGoalLevelId(*NextIdRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    // There is no slot for the next id, which is why NextId returns by value while the other
    // accessors return references.
    mutable std::optional<Game::Model::Identifiers::EraGoalLevelId> _id;
    mutable std::optional<Game::Model::Identifiers::EraGoalId> _goalId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
};

// Carries nothing but its id: the table lists which kinds of progress exist, and goals refer to
// them by that id.
class CompletionTypeDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CompletionTypeDefinition, "Definitions.CompletionTypeDefinition");
    static constexpr std::string_view TableName = "completion_type";
    // A tuple of one, so the table has the same Columns form as those with more columns.
    static constexpr auto Columns() { return std::tuple{PrimaryKeyColumn("id", &CompletionTypeDefinition::IdRaw)}; }

    std::string IdRaw;

    const Game::Model::Identifiers::CompletionTypeId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }

    // Returns the raw text by value, so callers may keep it after the row is gone.
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CompletionTypeId> _id;
};

// Holds static lookups only; the deleted constructor keeps anyone from creating an instance.
class EraGoalLevelDefinitionExtension {
public:
    EraGoalLevelDefinitionExtension() = delete;

    // The first level row of the goal with that level number; null when there is none.
    static std::shared_ptr<const EraGoalLevelDefinition> GetEraGoalLevelByGoalAndLevel(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraGoalId& eraGoalId, std::int32_t level);
};

} // namespace Definitions
