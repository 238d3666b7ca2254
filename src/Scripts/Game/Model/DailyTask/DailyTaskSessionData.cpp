/*
 * Lists the fields that make up the JSON form of a task entry and of the daily set.
 */
#include "Scripts/Game/Model/DailyTask/DailyTaskSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::DailyTask {

QUARROWE_BACKEND_JSON_DEFINE(DailyTaskData, DailyTaskDefinitionId, Progress)
QUARROWE_BACKEND_JSON_DEFINE(DailyTaskSessionData, DailyTaskSetDefinitionId, AvailableTo, ClaimedAt, Tasks)

} // namespace Game::Model::DailyTask
