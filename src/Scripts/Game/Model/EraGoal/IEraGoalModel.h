#pragma once
// The era goals as the headquarters and the map read them. Levels are collected one at a time along
// each goal's chain: level 1, then each level's next id.
#include "Scripts/Game/Model/EraGoal/EraGoalSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EraGoal {

class IEraGoalModel : public virtual IReadOnlyModel {
public:
    virtual const EraGoalSessionData& GetData() const = 0;
    // The first record of the goal; null when the backend has not reported it.
    virtual const EraGoalData* GetEraGoal(const Identifiers::EraGoalId& eraGoalId) const = 0;
    // The goal's current level exists, is not the last collected one, and the progress reaches it.
    // False for a goal the backend has not reported.
    virtual bool IsEraGoalReadyToClaim(const Identifiers::EraGoalId& eraGoalId) const = 0;
    virtual bool IsAnyEraGoalReadyToClaim() const = 0;
    // Whether a reported goal of the category is ready; false for a category without reported goals.
    virtual bool IsEraGoalReadyToClaim(const Identifiers::EraGoalCategoryId& eraGoalCategoryId) const = 0;
    // The level to collect next: level 1 before the first collection, then the next id of the last
    // collected level; an absent id after the last level and for a goal not reported.
    virtual Identifiers::EraGoalLevelId GetCurrentEraGoalLevel(const Identifiers::EraGoalId& eraGoalId) const = 0;
};

} // namespace Game::Model::EraGoal
