/*
 * Defines the backend JSON conversion of the weekly task session data, covering all four of its
 * fields.
 */
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::WeeklyTask {

QUARROWE_BACKEND_JSON_DEFINE(WeeklyTaskSessionData, DefinitionId, Progress, AvailableTo,
                             LastClaimedMilestoneDefinitionId)

} // namespace Game::Model::WeeklyTask
