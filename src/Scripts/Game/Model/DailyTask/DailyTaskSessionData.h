#pragma once
// The "daily_task" block: today's set and its tasks' progress, replaced whole by the backend when
// the set is regenerated.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::DailyTask {

struct DailyTaskData {
    Identifiers::DailyTaskId DailyTaskDefinitionId;
    std::int32_t Progress = 0;
};

QUARROWE_BACKEND_JSON_DECLARE(DailyTaskData);

struct DailyTaskSessionData {
    // Absent while the player has no daily tasks.
    Identifiers::DailyTaskSetId DailyTaskSetDefinitionId;
    // The end of the set's day.
    System::DateTime AvailableTo;
    // The default date-time while the set's reward is unclaimed.
    System::DateTime ClaimedAt;
    std::vector<DailyTaskData> Tasks;
};

QUARROWE_BACKEND_JSON_DECLARE(DailyTaskSessionData);

} // namespace Game::Model::DailyTask
