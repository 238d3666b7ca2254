#pragma once
// The "weekly_task" block: this week's task as the backend counts it.
#include <cstdint>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::WeeklyTask {

struct WeeklyTaskSessionData {
    Identifiers::WeeklyTaskId DefinitionId;
    std::int32_t Progress = 0;
    // The end of the week.
    System::DateTime AvailableTo;
    // Absent while nothing was claimed this week.
    Identifiers::WeeklyTaskMilestoneId LastClaimedMilestoneDefinitionId;
};

QUARROWE_BACKEND_JSON_DECLARE(WeeklyTaskSessionData);

} // namespace Game::Model::WeeklyTask
