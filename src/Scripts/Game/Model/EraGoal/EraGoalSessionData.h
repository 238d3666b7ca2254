#pragma once
// The "era_goal" block: one record per goal the backend has reported.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::EraGoal {

struct EraGoalData {
    Identifiers::EraGoalId DefinitionId;
    // The last level whose reward was collected; absent before the first collection.
    Identifiers::EraGoalLevelId LastCollectedLevelDefinitionId;
    // Measured by the backend; one value counts towards every level of the goal.
    std::int32_t Progress = 0;
    System::DateTime CreatedAt;
    System::DateTime LastUpdatedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(EraGoalData);

struct EraGoalSessionData {
    std::vector<EraGoalData> EraGoals;
};

QUARROWE_BACKEND_JSON_DECLARE(EraGoalSessionData);

} // namespace Game::Model::EraGoal
