/*
 * Defines the JSON conversions that the header declares, naming for each record the fields that
 * take part.
 */
#include "Scripts/Game/Model/EraGoal/EraGoalSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::EraGoal {

QUARROWE_BACKEND_JSON_DEFINE(EraGoalData, DefinitionId, LastCollectedLevelDefinitionId, Progress, CreatedAt,
                             LastUpdatedAt)
QUARROWE_BACKEND_JSON_DEFINE(EraGoalSessionData, EraGoals)

} // namespace Game::Model::EraGoal
