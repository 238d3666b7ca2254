/*
 * Keeps a progress record for each reported goal and works out from the definition tables which
 * level comes next and whether it can be claimed. The current level is not stored: it is derived
 * on each read from the last collected level and the chain of next ids. Backend updates create or
 * overwrite records, a collection sets the last collected level, and both raise their events after
 * the data has changed.
 */
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraGoal/Definitions/EraGoalDefinitions.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "System/Exception.h"

namespace Game::Model::EraGoal {

using namespace Identifiers;
using ::Definitions::EraGoalDefinition;
using ::Definitions::EraGoalLevelDefinition;
using ::Definitions::EraGoalLevelDefinitionExtension;

// A linear scan that returns the first match. The pointer leads into the vector's storage, so it
// must not be kept across UpdateProgress, whose push_back may reallocate.
EraGoalData* EraGoalModel::FindGoal(const EraGoalId& eraGoalId) {
    for (EraGoalData& goal : Data().EraGoals) {
        if (goal.DefinitionId == eraGoalId) return &goal;
    }
    return nullptr;
}

const EraGoalData* EraGoalModel::GetEraGoal(const EraGoalId& eraGoalId) const {
    // The cast lets the const read share FindGoal's search; the result is const again, so callers
    // cannot write through it.
    return const_cast<EraGoalModel*>(this)->FindGoal(eraGoalId);
}

EraGoalLevelId EraGoalModel::GetCurrentEraGoalLevel(const EraGoalId& eraGoalId) const {
    const EraGoalData* goal = GetEraGoal(eraGoalId);
    if (goal == nullptr) return {};
    auto& definitions = Context()->RequireDefinitions();
    if (!goal->LastCollectedLevelDefinitionId) {
        const auto first = EraGoalLevelDefinitionExtension::GetEraGoalLevelByGoalAndLevel(definitions, eraGoalId, 1);
        return first ? first->Id() : EraGoalLevelId();
    }
    return definitions.Get<EraGoalLevelDefinition>(goal->LastCollectedLevelDefinitionId.Id())->NextId();
}

bool EraGoalModel::IsEraGoalReadyToClaim(const EraGoalId& eraGoalId) const {
    const EraGoalData* goal = GetEraGoal(eraGoalId);
    if (goal == nullptr) return false;
    const EraGoalLevelId current = GetCurrentEraGoalLevel(eraGoalId);
    // An absent level means the chain has ended or the goal has no level 1. The second test keeps
    // a level whose next id is its own from being claimable over and over.
    if (!current || current == goal->LastCollectedLevelDefinitionId) return false;
    // Reaching the threshold is enough: with a minimum of 50, progress 50 is ready and 49 is not.
    // A collection leaves Progress untouched, so the next level can be ready straight away.
    return goal->Progress >=
           Context()->RequireDefinitions().Get<EraGoalLevelDefinition>(current.Id())->MinCompletionProgress;
}

bool EraGoalModel::IsAnyEraGoalReadyToClaim() const {
    // With no reported goals the range is empty and any_of gives false.
    return std::any_of(Data().EraGoals.begin(), Data().EraGoals.end(),
                       [&](const EraGoalData& goal) { return IsEraGoalReadyToClaim(goal.DefinitionId); });
}

bool EraGoalModel::IsEraGoalReadyToClaim(const EraGoalCategoryId& eraGoalCategoryId) const {
    auto& definitions = Context()->RequireDefinitions();
    return std::any_of(Data().EraGoals.begin(), Data().EraGoals.end(), [&](const EraGoalData& goal) {
        // The category is compared first, so the level lookup runs only for goals that belong to
        // it.
        return definitions.Get<EraGoalDefinition>(goal.DefinitionId.Id())->CategoryId() == eraGoalCategoryId &&
               IsEraGoalReadyToClaim(goal.DefinitionId);
    });
}

EraGoalData* EraGoalModel::GetEraGoalByLevelId(const EraGoalLevelId& eraGoalLevelId) {
    return FindGoal(Context()->RequireDefinitions().Get<EraGoalLevelDefinition>(eraGoalLevelId.Id())->GoalId());
}

void EraGoalModel::CollectLevel(const EraGoalLevelId& eraGoalLevelId) {
    const auto level = Context()->RequireDefinitions().Get<EraGoalLevelDefinition>(eraGoalLevelId.Id());
    EraGoalData* goal = FindGoal(level->GoalId());
    if (goal == nullptr)
        throw System::InvalidOperationException("The era goal " + level->GoalIdRaw + " has not been reported.");
    GameModelExtensions::AddReward(*Context(), level->Reward());
    goal->LastCollectedLevelDefinitionId = eraGoalLevelId;
    // Carries the level just collected, not the next one to collect.
    TriggerEvent(Era::EraGoalEvents::EraGoalChangedEvent{level->GoalId(), eraGoalLevelId});
}

void EraGoalModel::UpdateProgress(const EraGoalId& eraGoalId, std::int32_t progress, System::DateTime lastUpdatedAt) {
    EraGoalLevelId level;
    if (EraGoalData* goal = FindGoal(eraGoalId)) {
        goal->Progress = progress;
        goal->LastUpdatedAt = lastUpdatedAt;
        level = goal->LastCollectedLevelDefinitionId;
    } else {
        // One reading of the server time supplies both stamps of a new record, so they start out
        // equal.
        const System::DateTime now = Context()->ServerTime();
        Data().EraGoals.push_back(EraGoalData{eraGoalId, EraGoalLevelId(), progress, now, now});
    }
    // Still empty for a new record or one with nothing collected; the events then name level 1, or
    // no level if the goal has none. Otherwise they name the last collected level: after levels 1
    // and 2 they carry 2, not 3.
    if (!level) {
        const auto first = EraGoalLevelDefinitionExtension::GetEraGoalLevelByGoalAndLevel(
            Context()->RequireDefinitions(), eraGoalId, 1);
        if (first) level = first->Id();
    }
    TriggerEvent(Era::EraGoalEvents::EraGoalChangedEvent{eraGoalId, level});
    TriggerEvent(Era::EraGoalEvents::EraGoalProgressUpdatedEvent{eraGoalId, level});
}

} // namespace Game::Model::EraGoal
